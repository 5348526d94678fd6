#include "screens/output/mail_windows.h"

#include "core/output/mailing.h"
#include "core/ports/opener.h"
#include "screens/output/output_windows.h"
#include "screens/output/pstatus.h"
#include "screens/output/setting_controls.h"
#include "screens/shell/dialog_parts.h"
#include "screens/widgets/buttons.h"

#include <QScopeGuard>

#include <exception>

namespace yp {
namespace {

constexpr int accountFieldLength = 100;
constexpr int portLength = 5;

void mailEveryone(Desktop& desktop)
{
    const Session& session = desktop.session();
    // One by one, so that an address the mail client refuses does not cost the others their greeting. Its failure is
    // told as any other is, and counted in the run's account.
    const auto mail = [&](const QString& file, const PageRecipient& recipient) {
        try {
            return ps2pdf(session, file, recipient);
        } catch (const std::exception& error) {
            const std::exception_ptr failure = std::current_exception();
            desktop.guard([&] { std::rethrow_exception(failure); });
            return Delivery{Delivery::Way::NotSent, QString::fromUtf8(error.what())};
        }
    };
    printreport(session, pstatus(desktop), {session.folder.root(), mail});
}

QLayout* withHint(QWidget* field, const QString& accessibleName, const QString& hint)
{
    field->setAccessibleName(accessibleName);
    field->setFixedWidth(240);
    QLabel* beside = note(hint);
    beside->setFixedWidth(330);
    return row({field, beside}, 14);
}

std::unique_ptr<Form> makeEmailSetting(Desktop& desktop)
{
    auto window = std::make_unique<Form>(desktop, "EmailSetting", "Email Setting", Form::CloseBox::Yes);
    Form& form = *window;
    OptionGroup* type =
        settingOptions(form, "optEmailType", {"Default Email Client", "SMTP"}, &Settings::emailtype, Qt::Horizontal);
    TextBox* user = settingBox(form, "txtSMTPuser", &Settings::cuser, accountFieldLength);
    TextBox* host = settingBox(form, "txtSMTPhost", &Settings::chost, accountFieldLength);
    TextBox* port = settingBox(form, "txtSMTPport", &Settings::cport, portLength);

    const std::optional<QString> stored = storedPassword(form.session());
    auto* password = new TextBox("txtSMTPpassword", accountFieldLength);
    password->setEchoMode(QLineEdit::Password);
    password->setText(stored.value_or(QString()));
    QObject::connect(password, &QLineEdit::textEdited, &form,
                     [&](const QString& typed) { form.guard([&] { storePassword(form.session(), typed); }); });

    QVBoxLayout* account = column({captioned(
        {{"User ID", withHint(user, "User ID", "User id you use to login to your email")},
         {"Password", withHint(password, "Password", "Password you use to login to your email")},
         {"SMTP Host", withHint(host, "SMTP Host",
                                "SMTP Host is the domain of your email provider. Example, smtp.gmail.com or "
                                "smtp.mail.yahoo.com")},
         {"SMTP Port", withHint(port, "SMTP Port",
                                "SMTP Port is the port used by your email provider to send email. Example, gmail "
                                "uses 465")}})});
    if (!stored)
        account->addLayout(row({symbol("caution", 20), named("lblPasswordLost", label(unreadablePassword)), stretch}));

    QPushButton* save = dismissButton(form, "cmdSave", "&Save");
    form.setContent(column({row({heading("Type"), Gap{}, type, stretch}),
                            panel("SMTP Settings         (web-based email)", account), row({stretch, save})},
                           14));
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    (stored ? user : password)->setFocus();
    return window;
}

} // namespace

void SendMail(Desktop& desktop)
{
    Form form(desktop, "SendMail", "Send Mail", Form::CloseBox::Yes);
    TextBox* subject = settingBox(form, "txtSubject", &Settings::mailsubject);
    MemoBox* message = settingMemo(form, "txtMessage", &Settings::mailbody);
    message->setHeightInLines(10);
    message->setMinimumWidth(440);

    QLabel* sending = named("lblSending", heading("Sending..."));
    sending->hide();
    std::vector<QWidget*> controls;
    const auto setSending = [&](bool on) {
        for (QWidget* control : controls)
            control->setEnabled(!on);
        sending->setVisible(on);
    };

    QPushButton* send = form.button("cmdSend", "&Send", [&] {
        if (needsPasswordAgain(form.session())) {
            form.prompts().inform(unreadablePassword);
            makeEmailSetting(desktop)->runModal(); // nothing beside the screen can be reached from here
            return;
        }
        // Windows stay alive while a mail server is slow, and this one must not start a second run meanwhile.
        setSending(true);
        const auto enable = qScopeGuard([&] { setSending(false); });
        mailEveryone(desktop);
        form.release();
    });
    QPushButton* close = form.button("cmdClose", "&Close", form.closer());
    form.setCancelButton(close);

    QWidget* help = helpButton(form, "sendmail");
    controls = {subject, message, help, send, close};
    form.setContent(column(
        {{captioned({{"Subject Line", subject}, {"Message", message}}), 1}, row({help, sending, stretch, send, close})},
        14));
    subject->setFocus();
    form.runModal();
}

void bullzip(Desktop& desktop)
{
    Form form(desktop, "bullzip", "Install Bullzip", Form::CloseBox::Yes);
    auto* text = new MemoBox("edtNotice");
    text->setReadOnly(true);
    text->setPlainText("BullZip PDF printer is missing.\n"
                       "To generate the PDF format of greetings the it is neccessary that you have BullZip PDF Printer "
                       "installed on your system.\n"
                       "After installation you will see 1 more printer in your printer folder, we will be using this "
                       "printer settings automatically to generate the required PDF files.\n"
                       "This is a free utility and can be downloaded and installed from the following link");
    text->setMinimumWidth(560);
    auto* download = named("lblDownload", new LinkLabel("Download Bullzip PDF Printer"));
    form.onClick(download, [&session = form.session()] {
        session.ports.opener.openDocument(pathIn(session.folder.root(), "setup.bat"));
    });
    QPushButton* ok = dismissButton(form, "cmdOk", "&Ok");
    runFixed(form, column({text, row({download, stretch, ok})}, 14), ok);
}

void EmailSetting(Desktop& desktop)
{
    desktop.openBeside(makeEmailSetting(desktop));
}

} // namespace yp
