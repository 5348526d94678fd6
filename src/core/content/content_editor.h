#pragma once

#include "core/content/editor_rules.h"
#include "core/session.h"

#include <QHash>

namespace yp {

/// What an editor has to say once its window shows the outcome.
struct EditorNotice {
    QString text; ///< empty for nothing
    bool waits = true;
    std::optional<std::chrono::milliseconds> atMost;
    bool warns = false; ///< it is a message box with a warning, which stays until the user closes it
};

/// The editor of a content table, without its window: where it stands in the table, and what its boxes hold.
/// Past the last row, and after a search that finds nothing, it stands at the end position, on no row.
/// This is the frame; the editors that differ by more than their rules override its steps.
class ContentEditor {
public:
    ContentEditor(const Session& session, EditorRules rules);
    virtual ~ContentEditor() = default;
    Q_DISABLE_COPY_MOVE(ContentEditor)

    const EditorRules& rules() const { return rules_; }

    /// The latest year that can be typed, where there is a limit.
    std::optional<int> yearLimit() const;

    /// The working values: the search values, and a copy of the row under the names of its columns.
    QString value(const QString& name) const { return values_.value(name); }
    void setValue(const QString& name, const QString& text) { values_.insert(name, text); }

    /// Goes to the row that prints for the occasion date; without a date, to the first.
    virtual EditorNotice open();

    virtual EditorNotice activate();

    /// A box has been left. For a search value that means a search.
    virtual EditorNotice leave(const QString& name);

    virtual EditorNotice next();
    EditorNotice previous();

    /// Says "Record saved" only when the row has been written, and warns when even the largest block that prints the
    /// text will cut it short. Throws when it cannot be written.
    EditorNotice save();

    /// A save has failed, and what it was to store is still in the working values: nothing has replaced them since.
    bool holdsUnstoredChanges() const { return unstored_; }

    /// Whether leaving this box searches, and so puts a row into the boxes. After a failed save, search values that
    /// are still those it was saved under would only find the same row again, so they search nothing.
    virtual bool searchesOnLeaving(const QString& name) const;

    /// Whether the activation puts the row into the boxes again.
    bool reloadsOnActivation() const { return rules_.activation != EditorRules::Activation::KeepsTyping; }

    /// The user stays with what a failed save left unstored: the search values go back to those it was saved under.
    void keepUnstoredChanges();

protected:
    /// The row that the search values lead to.
    virtual std::optional<TextRow> find() const { return table_.seek(joined(rules_.key)); }

    virtual EditorNotice search();

    // From the current row into the working values; blanks at the end position.
    virtual void loadKey();
    virtual void loadRow();

    /// The values that choose the row.
    virtual QStringList searchValues() const { return rules_.key; }

    /// Readies the working values for being stored, or says why they cannot be.
    virtual EditorNotice prepareSave() { return {}; }
    virtual EditorNotice savedNotice() const { return {"Record saved", false}; }

    /// Makes it the current row and loads it; without one, the boxes are emptied only where a row can be added.
    void standOn(std::optional<TextRow> row);
    void searchValuesFrom(QDate date);

    /// A month or day takes two digits, a year four.
    void pad(const QString& name) { setValue(name, padded(name)); }
    QString padded(const QString& name) const;
    void split(const QString& key, const QStringList& names);
    QString joined(const QStringList& names) const;

    const Session& session() const { return session_; }
    QDate the_date() const { return session_.state.page.the_date; }
    const TextTable& table() const { return table_; }
    const std::optional<TextRow>& current() const { return current_; }
    QString currentKey() const { return current_ ? current_->key() : QString(); }

    /// The date whose page prints the current row, in the occasion's month and day where the key has none.
    QDate dateOfRow() const;

private:
    void stepTo(std::optional<TextRow> row);

    const Session& session_;
    const EditorRules rules_;
    TextTable table_;
    QHash<QString, QString> values_;
    std::optional<TextRow> current_;
    bool atBeginning_ = false; ///< PREVIOUS has been pressed on the first row
    bool add_rec = false;      ///< the search values have no row, and SAVE appends one
    bool unstored_ = false;
    QHash<QString, QString> savedUnder_; ///< the search values of the save that failed
};

} // namespace yp
