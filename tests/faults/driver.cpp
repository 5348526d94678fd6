// fault_driver PLACE WORK: one run of the real program in PLACE/program, with nobody at the screen, doing one piece
// of work. Just before the work it prints "ready" and reads after how many microseconds to kill itself, 0 for never.
// It prints every message box, and at the end how long the work took.
#include "core/import/column_map.h"
#include "core/import/text_import.h"
#include "core/output/batch.h"
#include "core/recipients/backup.h"
#include "report/template_file.h"
#include "screens/shell/program.h"
#include "support/fake_ports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <csignal>
#include <iostream>
#include <thread>

namespace yp::test {
namespace {

struct LoggedPrompts : Prompts {
    Answer show(const Message& message) override
    {
        // What the work ends by telling, such as how many recipients came in, asks nothing; nor does the plain
        // word on a disk or folder that the user's machine refused.
        const bool onlyOk = message.buttons == Message::Buttons::Ok;
        const bool fails =
            message.icon == Message::Icon::Stop || (onlyOk && message.icon == Message::Icon::Exclamation);
        const bool tells = onlyOk && message.icon == Message::Icon::Information;
        std::cout << (fails   ? "error "
                      : tells ? "told "
                              : "question ")
                  << message.text.simplified().toStdString() << std::endl;
        return message.buttons == Message::Buttons::YesNo ? Answer::No : Answer::Ignore;
    }

    void notice(const QString&) override {}
    void noticeAndWait(const QString&, std::optional<std::chrono::milliseconds>) override {}
    void clearNotice() override {}
    void beep() override {}
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return {}; }

    QString chooseFolder(const QString& prompt) override
    {
        inform(prompt);
        return {};
    }
};

struct UnseenStatus : PrintStatus {
    void incpage() override {}
    bool wasCancelled() override { return false; }
};

void importText(const Session& session, const QString& home)
{
    importRows(session, StagedFile(pathIn(home, "clients.csv")), false);
}

/// The hardest save: the picture that the earlier design shows gives way to another.
void saveDesign(const Session& session, const QString& picture)
{
    const QString file = pathIn(session.reportFolder(), "B-1.FRX");
    Template design = loadTemplate(file);
    std::vector<ReportObject>& objects = design.bands.front().objects;
    std::erase_if(objects, [](const ReportObject& object) { return object.name == "photo"; });
    objects.push_back({.id = unusedObjectId(design),
                       .kind = ReportObject::Kind::Picture,
                       .name = "photo",
                       .frame = {36, 36, 72, 72},
                       .picture = addPicture(design, readFile(pathIn(session.folder.newdata(), picture)))});
    saveTemplate(design, file);
}

/// What the other works need to find.
void prepare(const Session& session, const QString&)
{
    for (int number = 1; number <= 8; ++number)
        session.store.cust.add({.rcpt_name = QString("Guest %1").arg(number), .brth_date = {1940 + number, 1, 20}});

    ColumnMap map(session.store);
    map.clear();
    map.pair("rcpt_name", 1);
    map.pair("brth_date", 2);
    saveDesign(session, "a-1.bmp");
}

void writePdfFiles(const Session& session, const QString& home)
{
    session.store.cust.forEach(RecipientSet::All, RecipientOrder::Stored, [&](const Recipient& recipient) {
        session.state.temp.push_back({.name = recipient.rcpt_name, .date = recipient.brth_date});
    });
    const auto status = [](int) { return std::make_unique<UnseenStatus>(); };
    printreport(session, status, {pathIn(home, "pages")});
}

using Work = std::function<void(const Session&, const QString& home)>;

/// None for "start", where starting is the work.
Work workNamed(const QString& name)
{
    const std::map<QString, Work> works{
        {"start", {}},
        {"prepare", prepare},
        {"import", importText},
        {"backup", [](const Session& s, const QString&) { backup_cust(s.store, s.folder.backupFile()); }},
        {"restore", [](const Session& s, const QString&) { restore_cust(s.store, s.folder.backupFile()); }},
        {"design", [](const Session& s, const QString&) { saveDesign(s, "b-1.bmp"); }},
        {"batch", writePdfFiles}};
    return works.at(name);
}

void atRisk(const std::function<void()>& work)
{
    std::cout << "ready" << std::endl;
    long long microseconds = 0;
    std::cin >> microseconds;
    if (microseconds > 0) {
        std::thread([microseconds] {
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
            std::raise(SIGKILL);
        }).detach();
    }

    QElapsedTimer timer;
    timer.start();
    work();
    std::cout << "took " << timer.nsecsElapsed() / 1000 << std::endl;
}

/// Cancels every window that waits for the user, such as the notice of the first start.
class Dismisser : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* form = dynamic_cast<Form*>(watched); form && event->type() == QEvent::Show && form->isModal())
            QCoreApplication::postEvent(form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        return false;
    }
};

int run(const QString& place, const Work& work)
{
    const QString home = pathIn(place, "home");
    FakePorts fake;
    LoggedPrompts prompts;
    State state;
    state.window.show_strt = false;
    const Ports ports{prompts,         fake.clock,       fake.opener, fake.printers,
                      fake.pdfPrinter, fake.chartServer, fake.mailer, fake.vault};
    Program program(Edition::Professional, ProgramFolder(pathIn(place, "program")), home, ports, state);

    bool started = false;
    if (work)
        started = program.start();
    else
        atRisk([&] { started = program.start(); });
    if (!started)
        return EXIT_FAILURE;

    Desktop& desktop = program.desktop();
    if (work)
        atRisk([&] { desktop.guard([&] { work(desktop.session(), home); }); });
    program.shutDown();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace yp::test

int main(int argc, char** argv)
{
    std::signal(SIGXFSZ, SIG_IGN); // a file size limit then fails a write, as a full disk does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    yp::test::Dismisser dismisser;
    application.installEventFilter(&dismisser);
    const QStringList arguments = QApplication::arguments();
    return yp::test::run(arguments.value(1), yp::test::workNamed(arguments.value(2)));
}
