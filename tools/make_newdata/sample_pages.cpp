#include "make_newdata/sample_pages.h"

#include "base/error.h"
#include "core/fill/decade_chart.h"
#include "core/fill/fill.h"
#include "core/output/page_maker.h"
#include "core/ports/mail.h"
#include "core/ports/opener.h"
#include "core/ports/printing.h"
#include "report/template_file.h"

namespace yp {
namespace {

/// Filling a page reaches nothing outside, and anything it wants to tell the user is a fault of the shipped data.
class NoOutside final : Prompts, Clock, Opener, Printers, PdfPrinter, Mailer, PasswordVault {
public:
    explicit NoOutside(QDate today) : today_(today) {}
    // One object fills every place but that of the chart server, which is a member of its own.
    Ports ports() { return {*this, *this, *this, *this, *this, chartServer_, *this, *this}; }

private:
    // Being noreturn, it lets the overrides that have a return type end without a return
    // statement. The text of a refused message becomes the text of the error.
    [[noreturn]] static void refuse(const QString& what = "the outside") { throw Error("A sample needs " + what); }

    QDateTime now() const override { return today_.startOfDay(); }
    Answer show(const Message& message) override { refuse(message.text); }
    void notice(const QString& text) override { refuse(text); }
    void noticeAndWait(const QString& text, std::optional<std::chrono::milliseconds>) override { refuse(text); }
    void clearNotice() override {}
    void beep() override {}
    QString openFile(const QString&, const QString&, const QString&) override { refuse(); }
    QString saveFile(const QString&, const QString&, const QString&) override { refuse(); }
    QString chooseFolder(const QString&) override { refuse(); }
    std::optional<QColor> chooseColor(const QColor&) override { refuse(); }
    void openUrl(const QUrl&) override { refuse(); }
    Result openDocument(const QString&) override { refuse(); }
    std::unique_ptr<PageSink> startJob(const PrintJob&) override { refuse(); }
    void pageSetup(QSizeF, const QString&) override { refuse(); }
    // Answers instead of refusing, so merely asking does not stop a sample.
    bool isInstalled() const override { return false; }
    std::unique_ptr<PageSink> startFile(const QString&, const QString&) override { refuse(); }
    void sendBySmtp(const SmtpAccount&, const Mail&) override { refuse(); }
    void handToMailClient(const Mail&) override { refuse(); }
    QString protect(const QString&) override { refuse(); }
    std::optional<QString> reveal(const QString&) override { refuse(); }

    QDate today_;
    ChartServer chartServer_;
};

} // namespace

SamplePages::SamplePages(QString newdata, Store& store) : newdata_(std::move(newdata)), store_(store) {}

// The returned reference stays good while further designs are loaded, because a std::map does not
// move its elements on insertion.
const Template& SamplePages::design(const TemplateEntry& entry)
{
    // The right side of the assignment runs first, so a load that throws leaves no empty design
    // behind under this name.
    if (!designs_.contains(entry.report))
        designs_[entry.report] = loadTemplate(pathIn(newdata_, entry.report + ".FRX"));
    return designs_[entry.report];
}

PageValues SamplePages::values(const TemplateEntry& entry, const Sample& sample)
{
    // Today is taken from the data, so that a build gives the same pages on any day.
    const TextTable costlive = store_.table("costlive");
    // The key of the last costlive row is read as a year. If it is 2020, today becomes December
    // 31, 2020, and a sample dated in 2021 gets graphexist false below.
    const int lastYear = costlive.last().value_or(costlive.blankRow()).key().toInt();
    NoOutside outside({lastYear, 12, 31});

    State state{.occasion = {.occ_radio = sample.occasion}, .current = {entry.scrnname, entry.report}};
    if (!sample.milestone.isEmpty())
        state.occasion.m_milestne = sample.milestone;
    state.graphexist = sample.date.year() <= lastYear;
    const Session session{Edition::Professional, ProgramFolder(newdata_), outside.ports(), store_, state};

    // The order matters: the recipient goes into the state before the steps that are handed only
    // the session, and the values are collected after the graphs are made.
    setPageRecipient(state, {.name = sample.name, .date = sample.date, .description = sample.description});
    buildPageLines(session);
    fillReportVariables(session);
    genGraphs(session, design(entry));
    return pageValues(session);
}

Page SamplePages::page(const TemplateEntry& entry, const Sample& sample)
{
    // values() asks for the design too, but both calls share the kept copy, so the file is read
    // once.
    return layOut(design(entry), values(entry, sample), typesetter_);
}

} // namespace yp
