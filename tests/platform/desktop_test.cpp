#include "base/files.h"
#include "platform/desktop_opener.h"
#include "platform/mail_client.h"
#include "support/peers/stand_in_program.h"
#include "support/testing.h"

#include <QTest>

namespace yp::test {
namespace {

TEST(MailClient, GetsTheMailWithItsOwnCopyOfEachAttachment)
{
    const StandInMailClient client;
    const ScratchFolder folder;
    // Both rounds use the same file name and remove the file right after the call. The contents
    // read below can be right only if each mail got a copy of its own.
    for (const char* contents : {"first", "namesake"}) {
        const QString page = folder.write("Müller, Zoë.pdf", contents);
        composeInMailClient({"zoe@example.com", "Zoë & co\n100%", "One\nTwo&bcc=x@example.com", {page}});
        removeFile(page);
    }

    const QList<Mail> mails = client.mails();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].to, "zoe@example.com");
    // A line break in the subject becomes a blank, while the body keeps its own.
    EXPECT_EQ(mails[0].subject, "Zoë & co 100%");
    EXPECT_EQ(mails[0].body, "One\nTwo&bcc=x@example.com");
    // The comma is gone from the name of the copy.
    EXPECT_THAT(mails[0].attachments.value(0), HasText("/Müller Zoë.pdf"));
    EXPECT_EQ(readFile(mails[0].attachments.value(0)), "first");
    EXPECT_EQ(readFile(mails[1].attachments.value(0)), "namesake");
}

TEST(MailClient, TypedTextIsNoOptionToTheRealXdgEmail)
{
    const StandInProgram client("xdg-email-hook.sh");

    composeInMailClient({.to = "--attach?attach=/etc/passwd&x@example.com", .subject = "--help", .body = "a\\cb"});

    // The whole mail is one argument that begins with "mailto:", so neither "--attach" nor
    // "--help" stands where an option could. In the address ?, =, / and & are encoded, so it
    // cannot open a query with an attachment.
    EXPECT_EQ(
        client.calls(),
        QList<QStringList>{{"mailto:--attach%3Fattach%3D%2Fetc%2Fpasswd%26x@example.com?subject=--help&body=a%5Ccb"}});
}

TEST(MailClient, ReportsThatThereIsNone)
{
    // 3 is the exit code by which the xdg tools say that a program they need was not found.
    const StandInMailClient client("exit 3");
    try {
        composeInMailClient({.to = "a@example.com"});
        ADD_FAILURE() << "A missing e-mail program went unnoticed.";
    } catch (const Error& error) {
        EXPECT_THAT(error.message(), HasText("could not be handed"));
        EXPECT_EQ(error.kind(), Error::Kind::Recognised) << "the user's to mend, not the program's fault";
    }
}

TEST(Opener, TellsAMissingProgramFromAMissingDocument)
{
    const ScratchFolder folder;
    const QString guide = folder.write("guide.pdf", "%PDF");
    const StandInProgram nothingFound("xdg-open", "exit 3");

    EXPECT_EQ(DesktopOpener().openDocument(guide), Opener::Result::NoProgramForIt);
    EXPECT_EQ(DesktopOpener().openDocument(folder / "missing.pdf"), Opener::Result::Failed);
    // Only the guide reached xdg-open, so the missing document was noticed before any program was
    // started.
    EXPECT_EQ(nothingFound.calls(), QList<QStringList>{{guide}});
}

TEST(Opener, LeavesAViewerThatStaysOpenRunning)
{
    const ScratchFolder folder;
    const QString guide = folder.write("guide.pdf", "%PDF");
    // Runs for as long as the document exists, then leaves a file as a sign. If openDocument()
    // waited for the viewer to end, it would not return, as the guide is removed only afterwards.
    const StandInProgram viewer("xdg-open", R"(while [ -f "$1" ]; do sleep 0.05; done; touch "$1.closed")");

    EXPECT_EQ(DesktopOpener().openDocument(guide), Opener::Result::Opened);

    removeFile(guide);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(guide + ".closed"); }));
    QTest::qWait(200); // lets the finished process be cleared away
}

} // namespace
} // namespace yp::test
