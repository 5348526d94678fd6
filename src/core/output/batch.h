#pragma once

#include "core/output/run_account.h"
#include "core/session.h"

// A run: one page of the current template for the typed-in recipient, then one for each row of the print list.
namespace yp {

/// Shows how far the print list has got, from its first page on, and lets the user stop the run.
class PrintStatus {
public:
    virtual ~PrintStatus() = default;

    /// On to the next page.
    virtual void incpage() = 0;

    /// Asked between two pages.
    virtual bool wasCancelled() = 0;
};

using OpenPrintStatus = std::function<std::unique_ptr<PrintStatus>(int pages)>;

/// One PDF file a recipient.
struct PdfRun {
    QString lcpath; ///< their folder
    std::function<Delivery(const QString& file, const PageRecipient& recipient)> deliver = {};
};

/// Prints the run as one job, after the printer dialog; a run that stops early still delivers its pages. Gives the
/// rows of the print list whose page went to the printer, which leaves out those beyond the dialog's range.
///
/// A run that was not called off ends with a message of what it made and sent, and of what it did not and why.
std::vector<PageRecipient> printreport(const Session& session, const OpenPrintStatus& openStatus);

/// The same into files. One that cannot be written stops the run.
std::vector<PageRecipient> printreport(const Session& session, const OpenPrintStatus& openStatus, const PdfRun& run);

/// Notes that these recipients have had their birthday greeting today, and unmarks them.
void markPrinted(const Session& session, const std::vector<RowId>& recipients);

} // namespace yp
