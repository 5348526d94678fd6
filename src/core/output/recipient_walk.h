#pragma once

#include "core/session.h"

namespace yp {

/// The recipients of a content editor screen, the typed-in one first and then the print list, and which of them the
/// page is filled for. It begins on the first.
class RecipientWalk {
public:
    explicit RecipientWalk(const Session& session) : session_(session) {}

    /// Builds the title line as it prints and the date line as a screen shows it, without filling any block.
    void showLines() const;

    /// These fill the page for the neighbour. At either end they only give a notice.
    void prev_name();
    void next_name();

    /// Prints a page for each, as a job and with a printer dialog of its own; Cancel there ends the run. `onPage` is
    /// called whenever the page is another recipient's. However the run ends, the page is the first one's again.
    void prt_info(const std::function<void()>& onPage);

private:
    std::size_t count() const;
    PageRecipient at(std::size_t place) const;
    void moveTo(std::size_t place);

    const Session& session_;
    std::size_t place_ = 0;
};

} // namespace yp
