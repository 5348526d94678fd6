/*
 * Builds the panel that offers the professional edition: a slogan, the offer, a list of features,
 * a lock picture beside three links, and the captions of the locked buttons. The helpers each make
 * one part and makeUpgradePanel() stacks them. Nothing here keeps state; the one action wired in
 * this code is the lock, which opens a floating panel of its own.
 */
#include "screens/recipient/upgrade_panel.h"

#include "core/shell/maker.h"
#include "screens/recipient/controls.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

QAbstractButton* lockPicture(Form& form)
{
    auto* cntLock = new FloatingPanel(form, "cntLock", 400, Qt::AlignRight | Qt::AlignVCenter);
    cntLock->setClosableContent(
        "Yesterpress Professional",
        column({paragraph("Yesterpress Professional is the full-featured, top-of-the-line client birthday program "
                          "published by Quillory.  "),
                paragraph(QString("Users of Cradlewick may upgrade to Yesterpress Professional anytime for about half "
                                  "its normal retail cost. Visit %1 for details.")
                              .arg(webAddress))}));

    auto* lock = named("Image1", new QToolButton);
    lock->setIcon(QIcon(pathIn(form.session().folder.bmpp(), "lock.jpg")));
    lock->setIconSize({48, 48});
    lock->setAutoRaise(true);
    lock->setCursor(Qt::PointingHandCursor);
    lock->setAccessibleName("About Yesterpress Professional");
    // The panel is made once, together with the lock, and each click presents that same one.
    form.onClick(lock, [cntLock] { cntLock->present(); });
    return lock;
}

/// "Heading: one - two" as a heading over a list.
QLayout* bulleted(const QString& text)
{
    // For "Heading: one - two" the colon is at 7, so itemsStart is 8: the heading is "Heading:"
    // and the rest splits into " one" and "two". Without a colon indexOf() gives -1, so the
    // heading is empty and the whole text goes into the list.
    const qsizetype itemsStart = text.indexOf(':') + 1;
    QBoxLayout* list = column({heading(text.left(itemsStart))}, 3);
    // Only a hyphen with a blank on both sides separates, so "batch-print" stays whole. Spare
    // blanks around an item are trimmed below.
    for (const QString& item : text.mid(itemsStart).split(" - ")) {
        QLabel* bullet = label("•");
        QLabel* line = paragraph(item.trimmed());
        // Keeps the bullet beside the first line of an item that runs over several.
        bullet->setAlignment(Qt::AlignTop);
        useSmallType(bullet);
        useSmallType(line);
        list->addLayout(row({bullet, {line, 1}}, 6));
    }
    return list;
}

/// The captions of the buttons that this edition lacks.
QLabel* lockedFeatures()
{
    // These are plain copies of the captions, so a button renamed elsewhere has to be renamed here
    // too.
    QStringList captions{"Search",
                         "Address",
                         "Mark All",
                         "Unmark",
                         "Print List",
                         "Delete",
                         "Import",
                         "Export",
                         "Backup",
                         "Restore",
                         "Design",
                         "Content Editor",
                         "Card Insert Templates",
                         "Select Card Insert",
                         "Delete Print Template"};
    // A line may break only after a dot: the blanks inside a caption and the one before the dot
    // are no-break ones. "Mark All" thus stays in one piece, with its dot, when "Unmark" moves to
    // the next line.
    return note(captions.replaceInStrings(" ", QString(QChar::Nbsp)).join(QChar::Nbsp + QString("· ")));
}

} // namespace

QWidget* makeUpgradePanel(Form& form)
{
    QLabel* product = heading("Yesterpress Professional");
    QFont larger = product->font();
    // Relative to the heading's own size, so 10 points become 12. This needs a font sized in
    // points, as pointSizeF() gives -1 for one sized in pixels.
    larger.setPointSizeF(larger.pointSizeF() * 1.2);
    product->setFont(larger);
    // A palette role instead of a fixed colour, so the name follows the palette in use.
    product->setForegroundRole(QPalette::Link);
    QLayout* slogan = column(
        {label("Upgrade to"), product, label("and unlock the power of our"), label("advanced software features")}, 1);
    QLabel* offer =
        paragraph("Upgrade to Yesterpress Professional at our special discounted price only for Cradlewick users.");
    useSmallType(offer);
    QLayout* links = column({form.link("lblDetails", "/pro.htm", "Upgrade Details"),
                             form.link("lblDiscounts", "/2000.htm", "Upgrade Discounts"),
                             form.link("lblTrial", "/free.htm", "Download a Free Trial")},
                            1);
    QLayout* features = bulleted("Get these powerful features: Send greetings via email  - Desktop publishing "
                                 "capabilities allow customization - Import clients, set up birthday reminders, print "
                                 "mailing labels, and batch-print greetings - Over 30 print templates.  ");
    // The stretch before the last part pushes the locked captions to the bottom of the panel.
    return panel(
        {}, column({slogan, offer, features, row({lockPicture(form), links, stretch}), stretch, lockedFeatures()}));
}

} // namespace yp
