/*
 * Keeps the open design and its selection as one snapshot, and changes the design by swapping
 * whole snapshots through an undo stack. An edit works on a copy; pushing the step makes Qt call
 * redo(), which installs that copy, and the stack's signal then leads to the observers. Selecting
 * and changing the sample bypass the history and announce themselves directly.
 */
#include "core/designer/design_document.h"

#include "report/template_file.h"

#include <QFileInfo>

namespace yp {

/// The one command of the history. Texts and pictures are shared between its snapshots, so they cost little.
class DesignDocument::Step : public QUndoCommand {
public:
    Step(DesignDocument& document, const QString& name, Snapshot after, Merge merge)
        : QUndoCommand(name), document_(document), before_(document.now_), after_(std::move(after)), merge_(merge)
    {
    }

    void undo() override { document_.now_ = before_; }
    void redo() override { document_.now_ = after_; }
    // Qt offers a step for merging only when both ids are equal and not -1, so both steps must
    // have asked for it.
    int id() const override { return merge_ == Merge::Yes ? 0 : -1; }

    bool mergeWith(const QUndoCommand* command) override
    {
        const auto& next = static_cast<const Step&>(*command);
        // Selecting makes no step, so a selection changed in between shows up here as a difference
        // and ends the run.
        if (next.text() != text() || next.before_.selection != after_.selection)
            return false;
        after_ = next.after_;
        // A run that leads back to its start, such as a nudge right and then left, is dropped from
        // the stack.
        setObsolete(after_.design == before_.design);
        return true;
    }

private:
    DesignDocument& document_;
    Snapshot before_;
    Snapshot after_;
    Merge merge_;
};

DesignDocument::DesignDocument(const QString& frxPath, const PageValues& values)
    : path_(frxPath), saved_(loadTemplate(frxPath)), now_{saved_, {}}, sample_(values)
{
    QObject::connect(&history_, &QUndoStack::indexChanged, [this] { changed(); });
}

DesignDocument::~DesignDocument()
{
    history_.disconnect(); // it announces its own end, when the observers are gone
}

void DesignDocument::change(const QString& name, const Edit& edit, Merge merge)
{
    Snapshot next = now_;
    // The edit runs before anything is pushed, so an exception leaves the current snapshot as it
    // was.
    edit(next.design);
    push(name, std::move(next), merge);
}

void DesignDocument::add(const QString& name, const std::function<Selection(Template&)>& edit)
{
    Snapshot next = now_;
    next.selection = edit(next.design);
    push(name, std::move(next), Merge::No);
}

void DesignDocument::push(const QString& name, Snapshot next, Merge merge)
{
    if (next.design == design())
        return;
    // Objects that the edit removed must leave the selection too.
    next.selection &= allObjects(next.design);
    history_.push(new Step(*this, name, std::move(next), merge));
}

void DesignDocument::select(const Selection& ids)
{
    now_.selection = ids & allObjects(design());
    changed();
}

std::vector<PlacedObject> DesignDocument::shown() const
{
    std::vector<PlacedObject> printing;
    for (const PlacedObject& placed : placedObjects(design())) {
        if (sample_.shows(placed.object))
            printing.push_back(placed);
    }
    return printing;
}

void DesignDocument::assume(const QString& flag, bool value)
{
    sample_.assume(flag, value);
    for (const PlacedObject& placed : selected()) {
        if (!sample_.shows(placed.object))
            now_.selection.remove(placed.object.id);
    }
    changed();
}

void DesignDocument::showChart(const Chart& chart)
{
    // Comes first because assume() already calls the observers, who should find the new chart.
    sample_.setChart(chart);
    assume("graphprint", true);
}

QString DesignDocument::name() const
{
    return QFileInfo(path_).completeBaseName().toUpper();
}

void DesignDocument::saveAs(const QString& frxPath)
{
    // Must precede the assignments: if writing throws, path and saved design still describe the
    // old file.
    saveTemplate(design(), frxPath);
    path_ = frxPath;
    saved_ = design();
    history_.setClean(); // no later step merges into what was saved
    changed();
}

void DesignDocument::revert()
{
    saved_ = loadTemplate(path_);
    change("Revert", [this](Template& design) { design = saved_; });
    // Needed even when the file equals the current design: then no step is pushed and no signal
    // comes, yet the saved design may have changed.
    changed();
}

void DesignDocument::changed()
{
    // Runs before the observers, so they see the sample in which a lone selected object prints.
    if (selection().size() == 1)
        sample_.reveal(selected().front().object);
    for (const auto& observer : observers_)
        observer();
}

} // namespace yp
