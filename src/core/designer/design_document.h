#pragma once

#include "core/designer/placed_objects.h"
#include "core/designer/sample_page.h"

#include <QUndoStack>

#include <functional>

namespace yp {

/// A template that is open in the designer: its design and file, the selection, the history and the sample content.
class DesignDocument {
public:
    using Edit = std::function<void(Template&)>;

    /// Whether a step joins the one before, when that has the same name and selection: typing, nudging, spinning.
    enum class Merge { No, Yes };

    /// Throws when the template cannot be read.
    DesignDocument(const QString& frxPath, const PageValues& values);
    ~DesignDocument();

    const Template& design() const { return now_.design; }

    /// Called after every change of design, selection, sample or file.
    void observe(std::function<void()> observer) { observers_.push_back(std::move(observer)); }

    /// Makes an edit as one step of the history. An edit that throws or changes nothing leaves no trace.
    void change(const QString& name, const Edit& edit, Merge merge = Merge::No);

    /// A change that selects the objects whose ids it gives.
    void add(const QString& name, const std::function<Selection(Template&)>& edit);

    QUndoStack& history() { return history_; }

    const Selection& selection() const { return now_.selection; }
    std::vector<PlacedObject> selected() const { return placedObjects(design(), selection()); }

    /// An object that is selected alone is always shown, whatever its print condition.
    void select(const Selection& ids);

    const SamplePage& sample() const { return sample_; }

    /// The objects that print with the sample, from back to front.
    std::vector<PlacedObject> shown() const;

    /// Shows the page as it prints with a condition turned on or off. What that hides is no longer selected.
    void assume(const QString& flag, bool value);
    void showChart(const Chart& chart);

    const QString& path() const { return path_; }
    QString name() const;
    bool isModified() const { return design() != saved_; }

    /// The document belongs to that file from then on. A failure throws, and changes nothing.
    void saveAs(const QString& frxPath);
    void save() { saveAs(path_); }

    /// Reads the file again, as a step that can be undone.
    void revert();

private:
    struct Snapshot {
        Template design;
        Selection selection;
    };
    class Step;

    void push(const QString& name, Snapshot next, Merge merge);
    void changed();

    QString path_;
    Template saved_;
    Snapshot now_;
    SamplePage sample_;
    QUndoStack history_;
    std::vector<std::function<void()>> observers_;
};

} // namespace yp
