/*
 * Runs the pages of a template into an outlet, which is either one printer job or a PDF file for
 * each page that may then be delivered. Both forms of printreport pick the outlet and leave the
 * rest to runInto, which opens it, puts the typed-in recipient's page before those of the print
 * list, closes it and shows the account. Outlets write what became of the pages into that
 * RunAccount, while the rows given back are the list rows whose page was taken. Marking them as
 * printed is a separate step for the caller.
 */
#include "core/output/batch.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "core/fill/page_lines.h"
#include "core/output/mailing.h"
#include "core/output/page_maker.h"
#include "core/output/pdf_names.h"
#include "core/output/run_account.h"
#include "core/ports/printing.h"
#include "core/shell/maker.h"
#include "store/read_memory.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <span>

namespace yp {
namespace {

// Taken puts a list row among those given back, LeftOut passes over it and goes on, and Failed
// ends the run.
enum class Outcome { Taken, LeftOut, Failed };

/// Where the pages of a run go.
class Outlet {
public:
    virtual ~Outlet() = default;

    virtual RunAccount account(int pageCount) const = 0;

    /// False calls the run off. The paper is that of the template.
    virtual bool open(const QString& title, int pageCount, QSizeF paper) = 0;

    /// A failure, which the account tells of, stops the run.
    virtual Outcome put(const Page& page, const PageRecipient& recipient, RunAccount& account) = 0;

    /// Told of each recipient that a failure left without a page.
    virtual void notReached(const PageRecipient&, RunAccount&) {}

    // Does nothing by default, which suits the PDF outlet, as it finishes each file within put.
    virtual void close(RunAccount&) {}
};

class PrinterOutlet : public Outlet {
public:
    explicit PrinterOutlet(Printers& printers) : printers_(printers) {}

    RunAccount account(int pageCount) const override { return {RunAccount::Output::Printer, pageCount}; }

    bool open(const QString& title, int pageCount, QSizeF paper) override
    {
        // No job means the run is called off; runInto then returns before put or close could use
        // the null pointer.
        job_ = printers_.startJob({title, pageCount, paper});
        return job_ != nullptr;
    }

    Outcome put(const Page& page, const PageRecipient&, RunAccount& account) override
    {
        // The job is asked about its last page, so this must come straight after add and before
        // the next page.
        job_->add(page);
        if (!job_->keptLastPage())
            return Outcome::LeftOut;
        account.madePage();
        return Outcome::Taken;
    }

    void close(RunAccount& account) override
    {
        job_->finish();
        account.jobWentTo(job_->destination());
    }

private:
    Printers& printers_;
    std::unique_ptr<PageSink> job_;
};

class PdfOutlet : public Outlet {
public:
    PdfOutlet(const Ports& ports, const PdfRun& run, Occasion occasion) : ports_(ports), run_(run), occasion_(occasion)
    {
    }

    RunAccount account(int pageCount) const override
    {
        // A run with a deliver function is accounted for as mail, one without as files in the
        // folder.
        return {run_.deliver ? RunAccount::Output::Mail : RunAccount::Output::Files, pageCount,
                QDir::toNativeSeparators(QDir::cleanPath(run_.lcpath))};
    }

    bool open(const QString&, int, QSizeF) override
    {
        names_.reserve(manualfile); // the files of a mailing lie beside the user guide
        return true;
    }

    Outcome put(const Page& page, const PageRecipient& recipient, RunAccount& account) override
    {
        const QString path = QDir(run_.lcpath).filePath(names_.next(recipient.name));
        // Covers only the making of the file. An Error from deliver further down is not caught
        // here but goes up to runInto, which closes the outlet and throws it on.
        try {
            const std::unique_ptr<PageSink> file =
                ports_.pdfPrinter.startFile(path, keepsakeTitle(occasion_, recipient.name));
            file->add(page);
            file->finish();
        } catch (const Error& error) {
            account.stoppedAt(recipient, error.forTheUser());
            return Outcome::Failed;
        }
        account.madePage();
        if (run_.deliver) {
            const Delivery delivery = run_.deliver(path, recipient);
            account.delivered(recipient, delivery);
            // Looked at only after delivery, so that a file which is gone by then is not counted
            // as kept.
            if (QFileInfo::exists(path))
                account.keptFile();
            // The page is already counted as made and its delivery noted, yet Failed keeps this
            // recipient out of the rows given back. The reason is held for notReached.
            if (delivery.stopsRun) {
                refusal_ = delivery.reason;
                account.stoppedAt(recipient, "every other mail would fail alike");
                return Outcome::Failed;
            }
        }
        return Outcome::Taken;
    }

    /// Those after a refusal of every mail are not sent for the same reason, unless they have no address.
    void notReached(const PageRecipient& recipient, RunAccount& account) override
    {
        // Without a refusal, as when a file could not be written, nothing is noted for the
        // recipients that remain.
        if (!refusal_.isEmpty())
            account.delivered(recipient, untried(recipient, refusal_));
    }

private:
    // Ports and run are held by reference and must outlive the outlet; printreport's arguments do.
    const Ports& ports_;
    const PdfRun& run_;
    const Occasion occasion_;
    PdfNames names_;
    QString refusal_;
};

// Prefers the current entry when its report is the chosen form, and otherwise looks the form up by
// report. Nothing found makes runInto refuse the run.
std::optional<TemplateEntry> templateToPrint(const Session& session)
{
    const QString& the_form = session.state.current.the_form;
    const std::optional<TemplateEntry> current = currentEntry(session);
    return current && sameName(current->report, the_form) ? current : session.store.scrntabl.byReport(the_form);
}

void leaveOut(Outlet& outlet, std::span<const PageRecipient> recipients, RunAccount& account)
{
    for (const PageRecipient& recipient : recipients)
        outlet.notReached(recipient, account);
}

// Gives back the rows taken so far however the loop ends, so a cancelled or failed run still
// reports its earlier pages.
std::vector<PageRecipient> putList(const Session& session, PageMaker& maker, Outlet& outlet, PrintStatus& status,
                                   RunAccount& account)
{
    const std::vector<PageRecipient>& temp = session.state.temp;
    std::vector<PageRecipient> made;
    for (const PageRecipient& recipient : temp) {
        // Compares addresses, which works because the loop goes over the vector by reference. The
        // first page is neither counted on nor open to cancelling, as the status starts at it.
        if (&recipient != &temp.front()) {
            if (status.wasCancelled()) {
                account.cancelled();
                break;
            }
            status.incpage();
        }
        // A row without a date ends the run rather than being skipped, and the rows after it are
        // not passed to notReached.
        if (!recipient.date.isValid()) {
            session.state.page.lttr_date = noOccasionDate;
            account.stoppedAt(recipient, "No Records to Print");
            break;
        }
        const Outcome outcome = outlet.put(maker.pageFor(recipient), recipient, account);
        if (outcome == Outcome::Failed) {
            // The index comes from the row's address: if row 2 of 5 fails, the span starts at 3
            // and covers rows 3 and 4.
            leaveOut(outlet, std::span(temp).subspan(static_cast<std::size_t>(&recipient - temp.data()) + 1), account);
            break;
        }
        if (outcome == Outcome::Taken)
            made.push_back(recipient);
    }
    return made;
}

std::vector<PageRecipient> runInto(Outlet& outlet, const Session& session, const OpenPrintStatus& openStatus)
{
    const std::optional<TemplateEntry> entry = templateToPrint(session);
    if (!entry) {
        session.prompts().inform("Please select a valid report format");
        return {};
    }
    const PageRecipient typedIn = typedInRecipient(session.state);
    // The typed-in recipient takes part only with a valid date. As a number this adds one page, so
    // 12 list rows make a run of 13.
    const bool withTypedIn = typedIn.date.isValid();
    const int listPages = static_cast<int>(session.state.temp.size());
    if (!withTypedIn && listPages == 0) {
        session.prompts().notice("No Records to Print");
        return {};
    }

    // Fill and chart go by the current key, so it must be that of the template being printed.
    const QScopedValueRollback key(session.state.current.m_scrnname, entry->scrnname);
    const ReadMemory contentLookUps(session.store.database);
    PageMaker maker(session, *entry);
    if (!outlet.open(editionName(session.gversion), listPages + withTypedIn, maker.paper()))
        return {};

    RunAccount account = outlet.account(listPages + withTypedIn);
    std::vector<PageRecipient> made;
    try {
        // A failure on the typed-in page leaves out the whole list. Otherwise the status that
        // openStatus gives lives just until putList returns, and is not opened at all for an empty
        // list.
        const bool goesOn = !withTypedIn || outlet.put(maker.pageFor(typedIn), typedIn, account) != Outcome::Failed;
        if (!goesOn)
            leaveOut(outlet, session.state.temp, account);
        else if (listPages > 0)
            made = putList(session, maker, outlet, *openStatus(listPages), account);
    } catch (const Error&) {
        // Closing before throwing on finishes the printer job with the pages it already has. The
        // account is then dropped without a message.
        outlet.close(account);
        throw;
    }
    outlet.close(account);
    // The progress window has gone by now, so the account covers nothing.
    session.prompts().show(account.message());
    return made;
}

} // namespace

std::vector<PageRecipient> printreport(const Session& session, const OpenPrintStatus& openStatus)
{
    PrinterOutlet outlet(session.ports.printers);
    return runInto(outlet, session, openStatus);
}

std::vector<PageRecipient> printreport(const Session& session, const OpenPrintStatus& openStatus, const PdfRun& run)
{
    PdfOutlet outlet(session.ports, run, session.state.occasion.occ_radio);
    return runInto(outlet, session, openStatus);
}

void markPrinted(const Session& session, const std::vector<RowId>& recipients)
{
    // Each record is read afresh, so that only the print date and the mark change; an id that is
    // no longer stored is passed over.
    session.store.transact([&] {
        for (const RowId id : recipients) {
            if (std::optional<Recipient> recipient = session.store.cust.find(id)) {
                recipient->lastprint = session.today();
                recipient->picked = false;
                session.store.cust.update(*recipient);
            }
        }
    });
}

} // namespace yp
