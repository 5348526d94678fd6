#pragma once

#include "core/session.h"

namespace yp {

/// The recipients of a content editor screen, the typed-in one first and then the print list, and which of them the
/// page is filled for. It begins on the first.
class RecipientWalk {
public:
    explicit RecipientWalk(const Session& session) : session_(session) {}

    /// For a screen that opens: fills the page unless it is this recipient's already, and builds the two lines.
    void begin() const;

    /// These fill the page for the neighbour. At either end they only give a notice.
    void prev_name();
    void next_name();

    /// Prints a page for each, as a job and with a printer dialog of its own; Cancel there ends the run, and one in the
    /// first calls it off. `onPage` is called whenever the page is another recipient's. However the run ends, the page
    /// is the first one's again, with the date line that the settings print, and then a run that was not called off
    /// tells what it printed.
    void prt_info(const std::function<void()>& onPage);

private:
    std::size_t count() const;
    PageRecipient at(std::size_t place) const;
    void moveTo(std::size_t place);
    void showLines() const;

    const Session& session_;
    std::size_t place_ = 0;
};

} // namespace yp
