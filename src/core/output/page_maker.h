#pragma once

#include "core/session.h"
#include "report/layout.h"

// The one road of a page: recipient and date, report variables, renderer. Whatever shows or prints a page takes it.
namespace yp {

/// The typed-in recipient, with the date of the chosen occasion moved by the milestone: back for a birth date typed
/// without a year, otherwise forward. The date is empty when none was typed for this occasion, or no name.
PageRecipient typedInRecipient(const State& state);

/// Makes the recipient the one that the page is for, without filling anything.
void setPageRecipient(State& state, const PageRecipient& recipient);

/// Builds the date line and the title line as they print.
void buildPageLines(const Session& session);

/// Sets everything that the current template prints for a recipient: name, lines, report variables and chart.
void preparePage(const Session& session, const PageRecipient& recipient);

/// What a template can print, as it stands.
PageValues pageValues(const Session& session);

/// The paper that the current template is laid out on; US Letter when there is none that can be read.
QSizeF paperOf(const Session& session);

/// Makes pages of one template, which must be the current one.
class PageMaker {
public:
    /// Throws when the template's files are missing or damaged.
    PageMaker(const Session& session, const TemplateEntry& entry);

    /// Prepares the page as preparePage() does, and lays it out.
    Page pageFor(const PageRecipient& recipient);

    /// Fills nothing, so text typed into a block shows.
    Page pageAsItStands();

    /// In points; wider than high is landscape.
    QSizeF paper() const { return design_.page.size; }

private:
    const Session& session_;
    Template design_;
    Typesetter typesetter_;
};

} // namespace yp
