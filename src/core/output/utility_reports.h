#pragma once

#include "core/session.h"
#include "report/page.h"
#include "report/page_values.h"

// The lists and labels. They lie in the program's own report folder and are no templates of the catalogue.
namespace yp {

inline constexpr const char* utilityReportNames[] = {"names", "NAMELIST", "repemail", "help", "replabels"};

/// A recipient's fields under their column names, dates as they are shown.
PageValues rowValues(const Recipient& recipient);

/// The marked recipients, in the order of the name list.
std::vector<PageValues> markedRows(Store& store);

std::vector<Page> layOutUtilityReport(const Session& session, const QString& name, const std::vector<PageValues>& rows);

/// Prints as one job, after the printer dialog. False when the user cancels that.
bool printPages(Printers& printers, const QString& title, const std::vector<Page>& pages);

} // namespace yp
