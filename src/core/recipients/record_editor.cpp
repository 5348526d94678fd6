/*
 * Steps through the marked recipients and adds, saves and removes records. The editor holds a list
 * of marked ids in name list order, a place in it and a copy of the current record; changes reach
 * the store only through save() and remove().
 */
#include "core/recipients/record_editor.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/recipients/list_order.h"

#include <QSet>

#include <algorithm>

namespace yp {

std::optional<QDate> datevalid(Prompts& prompts, const QString& typed)
{
    constexpr int slashes = 2;
    constexpr int shortestDate = 8;
    // An untouched field holds just its two slashes, which counts as no date and is accepted: the
    // result is then an invalid QDate, whereas nullopt means refused. "1/2/1990" has exactly the
    // eight characters needed.
    const qsizetype characters = typed.size() - typed.count(' ');
    if (characters <= slashes)
        return QDate();
    if (characters < shortestDate) {
        prompts.notice("Please Enter a Valid Date");
        return std::nullopt;
    }
    const QDate date = parseDate(typed);
    if (!date.isValid() || date.year() < firstYear) {
        prompts.notice("Date must be greater than 1880");
        return std::nullopt;
    }
    return date;
}

RecordEditor::RecordEditor(const Session& session)
    : session_(session), order_(nameListOrder(session.settings())),
      marked_(session.store.cust.ids(RecipientSet::Marked, order_))
{
    if (marked_.empty())
        add();
    else
        first();
}

void RecordEditor::first()
{
    if (!marked_.empty())
        moveTo(0);
}

void RecordEditor::last()
{
    if (!marked_.empty())
        moveTo(std::ssize(marked_) - 1);
}

void RecordEditor::next()
{
    if (marked_.empty())
        return;
    // For a record outside the marked list, the place already points to the marked one after it,
    // and adding one would skip that.
    const qsizetype following = currentIsMarked() ? place_ + 1 : place_;
    if (following == std::ssize(marked_))
        session_.prompts().notice("You are at the last record");
    moveTo(following);
}

void RecordEditor::previous()
{
    if (marked_.empty())
        return;
    if (place_ == 0)
        session_.prompts().notice("You are at the first record");
    moveTo(place_ - 1);
}

void RecordEditor::add()
{
    current_ = {};
    m_newrec_ = true;
}

bool RecordEditor::save(Recipient edited)
{
    const bool dated = edited.brth_date.isValid() || edited.anniv_date.isValid() || edited.othr_date.isValid();
    if (isBlank(edited.rcpt_name) || !dated) {
        session_.prompts().noticeAndWait("First & Last name field does not have an entry., Or Date not Entered");
        return false;
    }

    if (m_newrec_) {
        edited.id = session_.store.cust.add(edited);
        m_newrec_ = false;
        // The new record is not put into the marked list; the place only tells where it would
        // stand, so that next() and previous() go on from there.
        place_ = placeAmongMarked(edited.id);
    } else if (isOnStoredRow()) {
        edited.chosen = edited.picked = true;
        session_.store.cust.update(edited);
        // Saving marks the record, and inserting it at its place keeps the list in order.
        if (!currentIsMarked())
            marked_.insert(marked_.begin() + place_, edited.id);
    } else {
        return false;
    }
    current_ = std::move(edited);
    return true;
}

void RecordEditor::remove()
{
    session_.store.cust.remove(current_.id);
    std::erase(marked_, current_.id);
    current_ = {};
    // With the id erased, the same place now holds the record that followed; after removing the
    // last one, moveTo() falls back to the new last.
    if (!marked_.empty())
        moveTo(place_);
}

void RecordEditor::moveTo(qsizetype place)
{
    // Needs a non-empty list, which callers check first, since the upper bound would otherwise be
    // -1. Steps past either end stay on the end record.
    place_ = std::clamp<qsizetype>(place, 0, std::ssize(marked_) - 1);
    current_ = session_.store.cust.find(marked_[place_]).value_or(Recipient());
}

bool RecordEditor::currentIsMarked() const
{
    return place_ < std::ssize(marked_) && marked_[place_] == current_.id;
}

qsizetype RecordEditor::placeAmongMarked(RowId id) const
{
    // Counts the marked ids that come before this one in the whole list. With 7, 3, 9, 5 in order
    // and 7 and 5 marked, 9 gets place 1.
    const QSet<RowId> marked(marked_.begin(), marked_.end());
    const std::vector<RowId> all = session_.store.cust.ids(RecipientSet::All, order_);
    return std::count_if(all.begin(), std::ranges::find(all, id), [&](RowId each) { return marked.contains(each); });
}

} // namespace yp
