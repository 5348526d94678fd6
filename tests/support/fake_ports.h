/*
 * Stands in for the clock, printers, mail and other outside services, so that tests touch none of
 * them. The fakes record what they were asked for in public members, and other public members let
 * a test choose the outcome, such as a cancelled dialog or a refused mail. FakePorts owns one of
 * each and bundles them for the code under test.
 */
#pragma once

#include "base/error.h"
#include "base/files.h"
#include "core/ports/mail.h"
#include "core/ports/opener.h"
#include "core/ports/ports.h"
#include "core/ports/printing.h"
#include "report/page.h"
#include "report/pdf_file.h"
#include "support/fake_prompts.h"

#include <functional>

namespace yp::test {

struct FakeClock : Clock {
    // A test may move the date; the time of day stays at 14:30.
    QDate date{2025, 6, 15};

    QDateTime now() const override { return {date, QTime(14, 30)}; }
};

struct FakeOpener : Opener {
    // Web addresses and document paths, in the order they came. A path is noted whatever the
    // result is.
    QStringList opened;
    Result result = Result::Opened;

    void openUrl(const QUrl& url) override { opened << url.toString(); }

    Result openDocument(const QString& path) override
    {
        opened << path;
        return result;
    }
};

struct FakePrinters : Printers {
    std::vector<std::vector<Page>> jobs; ///< those that were finished
    int dialogs = 0;
    int pageSetups = 0;
    QString pageSetupTitle;              ///< of the last
    std::optional<int> cancelledDialog;  ///< which printer dialog the user cancels, from 1
    std::function<void()> afterEachPage; ///< may throw, as a printer may
    std::vector<PrintJob> asked;         ///< by each printer dialog
    /// Where the user sends each job: by default to the printer.
    std::function<QString(const PrintJob&)> destinationOf = [](const PrintJob&) { return QString(); };

    std::unique_ptr<PageSink> startJob(const PrintJob& job) override
    {
        asked.push_back(job);
        // The count goes up before it is compared, so 1 cancels the first dialog. An empty
        // cancelledDialog equals no number. A cancelled job is still listed in asked, but gets no
        // sink.
        return ++dialogs == cancelledDialog ? nullptr : std::make_unique<Job>(*this, destinationOf(job));
    }

    void pageSetup(QSizeF, const QString& title) override
    {
        ++pageSetups;
        pageSetupTitle = title;
    }

private:
    // Gathers pages by itself and hands them to jobs only in finish(), so a job that is dropped or
    // stopped by an exception leaves no trace there. It keeps a reference to its FakePrinters,
    // which must outlive it.
    struct Job : PageSink {
        Job(FakePrinters& owner, QString where) : printers(owner), destination_(std::move(where)) {}

        void add(const Page& page) override
        {
            pages.push_back(page);
            // Runs after the page was added, so the page counts even if this throws.
            if (printers.afterEachPage)
                printers.afterEachPage();
        }

        // Moves the pages out, so it is meant to be called once for a job.
        void finish() override { printers.jobs.push_back(std::move(pages)); }
        QString destination() const override { return destination_; }

        FakePrinters& printers;
        std::vector<Page> pages;
        QString destination_;
    };
};

/// Writes real files.
struct FakePdfPrinter : PdfPrinter {
    bool installed = true;

    bool isInstalled() const override { return installed; }
    std::unique_ptr<PageSink> startFile(const QString& path, const QString& title) override
    {
        return std::make_unique<PdfFile>(path, title);
    }
};

struct FakeChartServer : ChartServer {
    bool installed = true;

    bool isInstalled() const override { return installed; }
};

struct FakeMailer : Mailer {
    struct Sent {
        Mail mail;
        std::optional<SmtpAccount> account; ///< none for the mail client
        QByteArray attached;
    };

    std::vector<Sent> sent;
    QString refusedAddress;

    void sendBySmtp(const SmtpAccount& account, const Mail& mail) override { take(mail, account); }
    void handToMailClient(const Mail& mail) override { take(mail, {}); }

private:
    // Reads the first attachment at once, so a test can check its contents even if the file is
    // deleted after sending. A refused mail throws before it is recorded.
    void take(const Mail& mail, std::optional<SmtpAccount> account)
    {
        if (mail.to == refusedAddress)
            throw Error("The mail was refused.");
        sent.push_back({mail, std::move(account), readFile(mail.attachments.value(0))});
    }
};

// Reversible, so that tests can compare: "ab" becomes "sealed:6162", and reveal() skips the 7
// characters of the prefix and decodes the rest. Stored text without the prefix gives no value,
// while an empty one stays an empty password.
struct FakeVault : PasswordVault {
    QString protect(const QString& password) override
    {
        return password.isEmpty() ? QString() : "sealed:" + password.toUtf8().toHex();
    }

    std::optional<QString> reveal(const QString& stored) override
    {
        if (!stored.isEmpty() && !stored.startsWith("sealed:"))
            return {};
        return QString::fromUtf8(QByteArray::fromHex(stored.mid(7).toUtf8()));
    }
};

/// One of each, for a fixture to inherit.
struct FakePorts {
    FakePrompts prompts;
    FakeClock clock;
    FakeOpener opener;
    FakePrinters printers;
    FakePdfPrinter pdfPrinter;
    FakeChartServer chartServer;
    FakeMailer mailer;
    FakeVault vault;

    // The order is the one in which Ports takes them.
    Ports ports() { return {prompts, clock, opener, printers, pdfPrinter, chartServer, mailer, vault}; }
};

} // namespace yp::test
