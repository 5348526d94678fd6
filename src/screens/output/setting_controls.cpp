/*
 * Builds input controls tied to one member of Settings, named by a member pointer. Each builder
 * fills its control first and connects it afterwards, so that showing the stored value does not
 * write it back. Later changes go through writerOf, which stores the member inside the form's
 * guard.
 */
#include "screens/output/setting_controls.h"

#include "screens/widgets/labels.h"

namespace yp {
namespace {

// The writer refers to the form, so it must not outlive it. The connections below name the form as
// their context and therefore end with it.
template <typename Value>
std::function<void(Value)> writerOf(Form& form, Value Settings::*setting)
{
    return [&form, setting](Value value) {
        form.guard([&] { form.store().sysinfo.change([&](Settings& settings) { settings.*setting = value; }); });
    };
}

} // namespace

TextBox* settingBox(Form& form, const QString& name, QString Settings::*setting, int length)
{
    auto* box = new TextBox(name, length);
    box->showText(form.session().settings().*setting);
    QObject::connect(box, &QLineEdit::textEdited, &form,
                     [write = writerOf(form, setting)](const QString& text) { write(text); });
    return box;
}

MemoBox* settingMemo(Form& form, const QString& name, QString Settings::*setting)
{
    auto* memo = new MemoBox(name);
    memo->setPlainText(form.session().settings().*setting);
    // This signal also fires for changes made by code and carries no text, so the handler reads
    // the whole memo.
    QObject::connect(memo, &QPlainTextEdit::textChanged, &form,
                     [memo, write = writerOf(form, setting)] { write(memo->toPlainText()); });
    return memo;
}

QCheckBox* settingCheck(Form& form, const QString& name, const QString& caption, int Settings::*setting)
{
    auto* check = named(name, new QCheckBox(caption));
    // Any value but 0 shows as ticked.
    check->setChecked(form.session().settings().*setting != 0);
    QObject::connect(check, &QCheckBox::toggled, &form, [write = writerOf(form, setting)](bool on) { write(on); });
    return check;
}

OptionGroup* settingOptions(Form& form, const QString& name, const QStringList& captions, int Settings::*setting,
                            Qt::Orientation orientation)
{
    auto* options = new OptionGroup(name, captions, orientation);
    options->setValue(form.session().settings().*setting);
    options->onChosen(writerOf(form, setting));
    return options;
}

} // namespace yp
