#pragma once

#include "core/session.h"

#include <optional>
#include <vector>

namespace yp {

/// Checks the text of a date box of the record editor. Gives its date, which is no date for an empty box; or, after
/// a notice, nothing when the entry is refused.
std::optional<QDate> datevalid(Prompts& prompts, const QString& typed);

/// Steps through the marked recipients, in the order that the name list had at the start, and saves, adds and deletes
/// them. It starts on the first, or on a new recipient when nobody is marked.
class RecordEditor {
public:
    explicit RecordEditor(const Session& session);

    /// As stored; blank for a new recipient and when none is left.
    const Recipient& current() const { return current_; }

    /// Add mode: the current recipient has no row until it is saved.
    bool isAdding() const { return m_newrec_; }
    bool isOnStoredRow() const { return current_.id != 0; }

    void first();
    void last();
    void next();
    void previous();
    void add();

    /// Stores an edited copy of current(). False, after a notice, when it lacks a name or has no date.
    bool save(Recipient edited);

    /// Deletes the current recipient and moves to the next, else to the previous one.
    void remove();

private:
    void moveTo(qsizetype place);
    bool currentIsMarked() const;
    qsizetype placeAmongMarked(RowId id) const;

    const Session& session_;
    RecipientOrder order_;
    std::vector<RowId> marked_;
    qsizetype place_ = 0; ///< of the current recipient in `marked_`; for one just added, where it would stand
    Recipient current_;
    bool m_newrec_ = false;
};

} // namespace yp
