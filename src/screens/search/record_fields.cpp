/*
 * Shows one recipient in boxes and gives back a copy with what they hold. texts_ and dates_ tie
 * each box to a member of Recipient, so load() and appliedTo() walk the same lists, and a box made
 * by textBox() or dateBox() is both shown and saved without further code. Comments and gender have
 * no such tie and are handled separately. The first and last name are derived from the full name,
 * on loading and whenever that box is left.
 */
#include "screens/search/record_fields.h"

#include "base/text.h"
#include "core/recipients/record_editor.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

// The order matters: an option's value is its place here plus 1, so 1 is "Male", 2 is "Female" and
// 0 means that none is chosen.
const QStringList genders{"Male", "Female"};

/// A further box on a line, with its own caption.
QLayout* beside(const QString& caption, QWidget* box)
{
    box->setAccessibleName(caption);
    return row({label(caption), box});
}

QWidget* described(const QString& accessibleName, QWidget* box)
{
    box->setAccessibleName(accessibleName);
    return box;
}

} // namespace

RecordFields::RecordFields(Form& form)
    : form_(form), genderoption_(new OptionGroup("genderoption", genders, Qt::Horizontal))
{
    edtComments_->setAccessibleName("Comments:");
    edtComments_->setHeightInLines(3);
    // With the vertical size hint ignored, the box takes the height that the stretching last row
    // of the grid has left.
    edtComments_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    // Tab follows the order in which the panels are added.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(controlSpacing);
    grid->addWidget(personPanel(), 0, 0);
    grid->addWidget(datesPanel(), 0, 1);
    grid->addWidget(addressPanel(), 1, 0);
    grid->addWidget(phonePanel(), 1, 1);
    grid->addWidget(panel("Comments:", column({edtComments_})), 2, 0, 1, 2);
    grid->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 64);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(2, 1);
}

void RecordFields::load(const Recipient& recipient)
{
    for (const auto& [box, field] : texts_) {
        // A text stored longer than the field (from an earlier version or an old backup) is shown and saved whole.
        box->setMaxLength(static_cast<int>(std::max(recipientTextWidth, (recipient.*field).size())));
        // The limit has to be set first, or a long text would be cut as it is shown. It is set for
        // every recipient, so one long text does not leave the box wider for the next.
        box->showText(recipient.*field);
    }
    for (const auto& [box, field] : dates_)
        box->setDate(recipient.*field);
    edtComments_->setPlainText(recipient.comments);
    showGender(recipient.gender);
    // Comes after the loop, so the derived names replace the stored ones on the screen, and are
    // what the next save takes.
    splitFullName();
}

// Works on its own copy, so members that have no box here come back as they were passed in.
Recipient RecordFields::appliedTo(Recipient recipient) const
{
    for (const auto& [box, field] : texts_)
        recipient.*field = box->text().trimmed();
    for (const auto& [box, field] : dates_)
        recipient.*field = box->date();
    // Unlike toPlainText(), this keeps a no-break space.
    recipient.comments = edtComments_->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
    // With no option chosen the index is 0 - 1 = -1, for which value() returns the fallback, the
    // gender already stored. Option 2 gives index 1, "Female".
    recipient.gender = genders.value(genderoption_->value() - 1, recipient.gender);
    return recipient;
}

void RecordFields::showGender(const QString& gender)
{
    // An unknown or empty gender is not found, and -1 + 1 = 0 leaves no option chosen. " Female "
    // is trimmed, found at 1 and shown as option 2.
    genderoption_->setValue(static_cast<int>(genders.indexOf(gender.trimmed())) + 1);
}

TextBox* RecordFields::textBox(const QString& name, QString Recipient::*field)
{
    // As wide as the field, as the import cuts a text, so that whatever is saved can be backed up.
    auto* box = new TextBox(name, recipientTextWidth);
    box->keepFocusWhenFull();
    // Default member initialisers call this before the constructor's body runs, so texts_ must
    // stay declared ahead of the boxes that are made that way.
    return texts_.emplace_back(box, field).first;
}

DateBox* RecordFields::dateBox(const QString& name, QDate Recipient::*field)
{
    DateBox* box = dates_.emplace_back(new DateBox(name), field).first;
    // Typing starts at the first position, wherever the cursor was left before.
    form_.onEnter(box, [box] { box->setCursorPosition(0); });
    form_.onLeave(box, [this, box] {
        // The date that was understood is written back, so the box shows what will be saved.
        // Without a valid one the box keeps its positions and the handler returns false.
        const std::optional<QDate> date = datevalid(form_.prompts(), box->positions());
        if (date)
            box->setDate(*date);
        return date.has_value();
    });
    return box;
}

QWidget* RecordFields::personPanel()
{
    // Tab passes these two by, since they normally follow from the full name. They can still be
    // clicked and corrected, but the correction is overwritten when the full name's box is left.
    for (const auto& [box, name] : {std::pair{txtF_name_, "First name"}, std::pair{txtL_name_, "Last name"}}) {
        box->setFocusPolicy(Qt::ClickFocus);
        box->setPlaceholderText(name);
        box->setAccessibleName(name);
    }
    form_.onLeave(txtRcpt_name_, [this] {
        splitFullName();
        return true;
    });
    return panel("Name", column({captioned({{"First & Last:", txtRcpt_name_},
                                            {{}, row({txtF_name_, txtL_name_})},
                                            {{}, row({genderoption_, stretch})}}),
                                 stretch}));
}

QWidget* RecordFields::datesPanel()
{
    // One caption serves two boxes, so both get it as their accessible name.
    const QString ownDate = "On This Day occasion and date:";
    return panel("Dates", column({captioned({{"Birthday:", dateBox("txtBrth_date", &Recipient::brth_date)},
                                             {"Anniversary:", dateBox("txtAnniv_date", &Recipient::anniv_date)}}),
                                  label(ownDate),
                                  row({described(ownDate, textBox("txtUsr_def_desc", &Recipient::usr_def_de)),
                                       described(ownDate, dateBox("txtOthr_date", &Recipient::othr_date))})}));
}

QWidget* RecordFields::addressPanel()
{
    // Boxes without a visible caption of their own, such as the second address line, are still
    // named for assistive tools through described().
    return panel("Address", captioned({{"Email:", textBox("txtAddr1", &Recipient::addr1)},
                                       {"Address:", textBox("txtAddr2", &Recipient::addr2)},
                                       {{}, row({described("Address:", textBox("txtAddr3", &Recipient::addr3))})},
                                       {"City:", textBox("txtCity", &Recipient::city)},
                                       {"State:", row({described("State:", textBox("txtState", &Recipient::state)),
                                                       beside("Zip:", textBox("txtZip", &Recipient::zip))})},
                                       {"Country:", textBox("txtCountry", &Recipient::country)}}));
}

QWidget* RecordFields::phonePanel()
{
    QWidget* txtW_phone = described("Work Phone:", textBox("txtW_phone", &Recipient::w_phone));
    // Room for 17 digits is kept, because the extension shares the line and could squeeze the
    // number.
    txtW_phone->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 17);
    TextBox* txtW_ext = textBox("txtW_ext", &Recipient::w_ext);
    // This sets only the width that is seen; a longer extension can still be typed, up to the
    // box's maximum length.
    txtW_ext->setWidthInDigits(4);
    return panel("Phone", captioned({{"Work Phone:", row({txtW_phone, beside("Ext.", txtW_ext)})},
                                     {"Home Phone:", textBox("txtH_phone", &Recipient::h_phone)},
                                     {"Fax:", textBox("txtFax", &Recipient::fax)}}));
}

// Works one way only: nothing writes the first and last name back into the full name.
void RecordFields::splitFullName()
{
    const NameParts parts = splitName(txtRcpt_name_->text());
    txtF_name_->showText(parts.first);
    txtL_name_->showText(parts.last);
}

} // namespace yp
