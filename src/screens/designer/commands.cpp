/*
 * Carries out the designer's commands on a Workbench. Cut, copy and select all go to a text box
 * that has the focus, and otherwise to the document's selected objects. Printing and the preview
 * first settle unsaved changes and then read the template back from its file. Saving runs through
 * savingSucceeds(), which turns an Error into a message and a false result, so that callers stop
 * instead of going on with an unsaved design.
 */
#include "screens/designer/commands.h"

#include "base/error.h"
#include "base/files.h"
#include "core/catalogue/template_names.h"
#include "core/designer/edits.h"
#include "core/fill/decade_chart.h"
#include "core/output/page_maker.h"
#include "core/output/utility_reports.h"
#include "report/template_file.h"
#include "screens/designer/dialogs.h"
#include "screens/output/preview.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

namespace yp {
namespace {

using Kind = ReportObject::Kind;

/// False when the user cancels, or saving fails.
bool offerToSave(const Workbench& bench, const QString& before, const QString& withoutCaption)
{
    if (!bench.document.isModified())
        return true;
    const QString question = QString("Save your changes to %1 before %2?").arg(bench.document.name(), before);
    const Answer answer = askAboutChanges(bench, question, withoutCaption);
    if (answer == Answer::Yes)
        return saveDesign(bench);
    // Any answer but Yes and Cancel goes on without saving. After Yes, only a save that succeeded
    // lets the caller continue.
    return answer != Answer::Cancel;
}

/// From the document's own file, which after Save As is not yet the catalogue's current one.
Page savedPage(const Workbench& bench)
{
    // Read from the file and not from the design in memory, so that a user who declined to save
    // gets the last saved state.
    const Template design = loadTemplate(bench.document.path());
    genGraphs(bench.form.session(), design); // the chart may have been added or removed
    Typesetter typesetter;
    return layOut(design, pageValues(bench.form.session()), typesetter);
}

/// Calls a slot of the text box that has the focus. False when there is none.
bool passToTextBox(const Workbench& bench, const char* slot)
{
    QWidget* focused = bench.form.focusWidget();
    QWidget* box = qobject_cast<QPlainTextEdit*>(focused);
    // A spin box takes the focus itself, but its text and the editing slots belong to the
    // QLineEdit inside it.
    if (qobject_cast<QAbstractSpinBox*>(focused))
        box = focused->findChild<QLineEdit*>();
    // QPlainTextEdit and QLineEdit have slots of the same names but no common base class that
    // declares them, so the slot is called by name. With no box the result is false and the caller
    // turns to the objects.
    return box && QMetaObject::invokeMethod(box, slot);
}

std::optional<Clipping> choosePicture(const Workbench& bench)
{
    const QString file = bench.form.prompts().openFile("Choose a Picture", "Pictures (*.png *.jpg *.jpeg *.bmp *.gif)");
    if (file.isEmpty())
        return std::nullopt;
    try {
        return newPicture(readFile(file));
    } catch (const Error& error) {
        // The user picked the wrong file, which is no fault of the program's: say so, and let them pick again.
        bench.form.prompts().alert(error.message() +
                                   "\n\nPlease choose a photo or logo saved as PNG, JPEG, BMP or GIF.");
        return std::nullopt;
    }
}

Clipping prepareChart(const Workbench& bench)
{
    const Session& session = bench.form.session();
    const Clipping chart = newChart();
    // The chart is tried out on a copy. The document gets the object only when the caller adds the
    // returned clipping, so giving up before that leaves the design unchanged.
    Template withChart = bench.document.design();
    addObjects(withChart, chart);
    if (genGraphs(session, withChart)) {
        bench.document.showChart(*session.state.page.tempgraph);
        return chart;
    }
    // Reached when genGraphs() reports no chart. The user is told where to set one up only if the
    // current template has no details yet; the chart object is returned either way.
    if (!session.store.graphdetails.forTemplate(session.state.current.m_scrnname))
        session.prompts().inform("The chart prints once you have chosen what it shows, under Edit > Utilities > Set "
                                 "Graph in the Recipient Window.");
    bench.document.assume("graphprint", true);
    return chart;
}

} // namespace

bool savingSucceeds(const Workbench& bench, const std::function<bool()>& save)
{
    try {
        // A false from `save` passes through without a message, since nothing went wrong when the
        // user merely cancelled.
        return save();
    } catch (const Error& error) {
        bench.form.prompts().alert("The template could not be saved.\n\n" + error.message() +
                                   "\n\nYour changes are still here. Try again, or use Save As to save them under "
                                   "another name.");
        return false;
    }
}

bool saveDesign(const Workbench& bench)
{
    // Restore Default Reports is the only way back from changes saved into a shipped template.
    const Session& session = bench.form.session();
    // Asks at most until the user has once agreed to change the shipped template. Yes leads to
    // Save As instead, and Cancel counts as not saved.
    if (!bench.changesShippedTemplate && isShippedTemplateName(session.store.scrntabl, bench.document.name())) {
        const Answer answer = askAboutShippedTemplate(bench);
        if (answer == Answer::Yes)
            return saveAsDialog(bench);
        if (answer == Answer::Cancel)
            return false;
        // Set before the save, so that a failed attempt can be repeated without the same question.
        bench.changesShippedTemplate = true;
    }
    return savingSucceeds(bench, [&bench] {
        bench.document.save();
        return true;
    });
}

bool mayClose(const Workbench& bench)
{
    // Starts as false so that the designer stays open if an error ends the question or the save
    // before it has set an answer.
    bool settled = false;
    bench.form.guard([&] { settled = offerToSave(bench, "closing", "&Don't Save"); });
    return settled;
}

void revertDesign(const Workbench& bench)
{
    if (bench.form.prompts().confirm(
            QString("Discard your changes and go back to %1 as last saved?").arg(bench.document.name())))
        bench.document.revert();
}

void printDesign(const Workbench& bench)
{
    if (offerToSave(bench, "printing", "Print &Last Saved"))
        printPages(bench.form.session().ports.printers, bench.document.name(), {savedPage(bench)});
}

void previewDesign(const Workbench& bench)
{
    if (offerToSave(bench, "the preview", "Show &Last Saved"))
        previewPages(bench.form.desktop(), bench.document.name(), {savedPage(bench)});
}

void cutSelection(const Workbench& bench)
{
    if (passToTextBox(bench, "cut"))
        return;
    // No text box has the focus here, so this copies the objects. The clipboard must be filled
    // before the next line removes them.
    copySelection(bench);
    editSelection(bench, "Cut", removeObjects);
}

void copySelection(const Workbench& bench)
{
    const DesignDocument& document = bench.document;
    // With nothing selected the clipboard keeps what it holds, instead of being replaced by an
    // empty clipping.
    if (passToTextBox(bench, "copy") || document.selection().isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(Clipping::mimeType, copyObjects(document.design(), document.selection()).toBytes());
    // The clipboard takes ownership of the data, which is why it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void pasteClipboard(const Workbench& bench)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard's contents decide, not the focus: copied objects go onto the page, and
    // anything else is offered to the focused text box. Without such a box nothing happens.
    if (!data || !data->hasFormat(Clipping::mimeType)) {
        passToTextBox(bench, "paste");
        return;
    }
    const Clipping clipping = Clipping::fromBytes(data->data(Clipping::mimeType));
    bench.document.add("Paste", [&](Template& design) { return pasteObjects(design, clipping); });
}

void selectEverything(const Workbench& bench)
{
    if (!passToTextBox(bench, "selectAll"))
        bench.document.select(allObjects(bench.document.design()));
}

void editSelection(const Workbench& bench, const QString& name,
                   const std::function<void(Template&, const Selection&)>& edit)
{
    // The selection is read while the change runs, and the whole of `edit` counts as one step
    // under `name`.
    bench.document.change(name, [&](Template& design) { edit(design, bench.document.selection()); });
}

std::optional<Clipping> prepareObject(const Workbench& bench, Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return newLabel();
    case Kind::Field:
        // A new field is made with the sample's value for the chosen name as well as the name
        // itself. Cancelling the choice yields nothing.
        if (const std::optional<FieldName> field = chooseField(bench))
            return newField(field->name, bench.document.sample().values().text(field->name));
        return {};
    case Kind::Line:
        return newLine();
    case Kind::Box:
        return newBox();
    case Kind::Picture:
        return choosePicture(bench);
    case Kind::Chart:
        return prepareChart(bench);
    }
    return {};
}

void changePicture(const Workbench& bench)
{
    const std::optional<Clipping> chosen = choosePicture(bench);
    if (!chosen)
        return;
    editSelection(bench, "Change Picture", [&](Template& design, const Selection& ids) {
        // The picture goes into the design in the same step that points the objects to it, so the
        // history never holds one without the other.
        design.pictures.insert(chosen->pictures);
        // The selection may be mixed: with two pictures and a label selected, both pictures take
        // the new key and the label stays as it is. firstKey() needs a clipping that holds a
        // picture.
        editObjects(design, ids, [&](ReportObject& object) {
            if (object.kind == Kind::Picture)
                object.picture = chosen->pictures.firstKey();
        });
    });
}

} // namespace yp
