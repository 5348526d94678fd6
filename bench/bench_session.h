#pragma once

#include "core/session.h"
#include "support/fake_ports.h"
#include "support/installation.h"

namespace yp::bench {

/// Answers every message with OK and keeps all that was shown, for the benchmark to judge: the test prompts would
/// report what they did not expect into the benchmark's output.
struct ShownPrompts : Prompts {
    std::vector<Message> messages;
    QStringList notices; ///< waiting or not

    Answer show(const Message& message) override
    {
        messages.push_back(message);
        return Answer::Ok;
    }

    /// The texts of the messages shown since the last call, a blank line between two.
    QString takeMessages()
    {
        QStringList texts;
        for (const Message& message : std::exchange(messages, {}))
            texts << message.text;
        return texts.join("\n\n");
    }

    void notice(const QString& text) override { notices << text; }
    void noticeAndWait(const QString& text, std::optional<std::chrono::milliseconds>) override { notices << text; }
    void clearNotice() override {}
    void beep() override {}
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return {}; }
};

/// The shipped data in a folder of its own, with fakes at every port.
struct BenchSession : test::Installation {
    ShownPrompts prompts;
    test::FakeClock clock;
    test::FakeOpener opener;
    test::FakePrinters printers;
    test::FakePdfPrinter pdfPrinter;
    test::FakeChartServer chartServer;
    test::FakeMailer mailer;
    test::FakeVault vault;

    Store store{folder.dbfs()};
    State state{.graphexist = true};
    Session session{Edition::Professional,
                    folder,
                    {prompts, clock, opener, printers, pdfPrinter, chartServer, mailer, vault},
                    store,
                    state};
};

} // namespace yp::bench
