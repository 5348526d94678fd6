/*
 * Takes DesignDocument through longer sequences: merging and undoing edits, saving, and saving
 * under another name. DesignHistory works on the small design alone, while ShippedDesigns opens
 * templates from a session's report folder with page values for a name and a date. There, a design
 * goes from file to document and back, and is compared as data and as a rendered page. The last
 * test applies many random edits and walks the history to both ends.
 */
#include "base/files.h"
#include "core/catalogue/synchronisation.h"
#include "core/designer/clipping.h"
#include "core/designer/edits.h"
#include "core/designer/place_tool.h"
#include "core/designer/save_as.h"
#include "core/designer/select_tool.h"
#include "core/designer/vocabulary.h"
#include "core/output/page_maker.h"
#include "design_fixture.h"
#include "report/field_text.h"
#include "support/session_test.h"

#include <QRandomGenerator>

namespace yp::test {
namespace {

using Merge = DesignDocument::Merge;

class DesignHistory : public DesignTest {
protected:
    // The same label and Merge::Yes are used for every nudge, so what keeps two of them apart is
    // the selection or a save in between.
    void nudge(double by)
    {
        document.change(
            "Nudge",
            [&](Template& design) {
                moveObjects(design, document.selection(), {by, 0});
            },
            Merge::Yes);
    }
};

TEST_F(DesignHistory, LikeStepsMergeButNotAcrossASelectionOrASave)
{
    document.select({title});
    nudge(1);
    nudge(1);
    EXPECT_EQ(document.history().count(), 1);
    document.select({body});
    nudge(1);
    document.save();
    nudge(1);
    EXPECT_EQ(document.history().count(), 3);
    // This merges with the step made after the save and cancels it, so that step vanishes. The
    // count falls from 3 to 2 and the design is the saved one again.
    nudge(-1);
    EXPECT_EQ(document.history().count(), 2);
    EXPECT_FALSE(document.isModified());
}

TEST_F(DesignHistory, UndoBringsBackTheSelectionAndEvenARevertedDesign)
{
    document.select({title});
    document.change("Delete", [](Template& design) { removeObjects(design, {title}); });
    EXPECT_EQ(document.selection(), Selection{});
    document.revert();
    EXPECT_EQ(document.design(), smallDesign());
    EXPECT_FALSE(document.isModified());

    // Reverting is itself a step. The first undo returns to the design without the title, and the
    // second restores the title and its selection.
    document.history().undo();
    EXPECT_TRUE(document.isModified());
    document.history().undo();
    EXPECT_EQ(document.selection(), Selection{title});
}

class ShippedDesigns : public SessionTest {
protected:
    // The order matters: preparePage works on the current template, so useTemplate has to come
    // first. The path assumes that the file is named after the key.
    QString open(const QString& key)
    {
        useTemplate(key);
        preparePage(session, {.name = "Ada Lovelace", .date = QDate(1969, 7, 20)});
        return pathIn(session.reportFolder(), key + ".FRX");
    }
};

TEST_F(ShippedDesigns, OpenedAndSavedUnchangedTheyRenderAsBefore)
{
    const QStringList files = listFiles(session.reportFolder(), "*.FRX");
    ASSERT_GE(files.size(), 56);
    Typesetter typesetter;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Chopping four characters takes off ".FRX", because the catalogue holds report names
        // without it. A file with no entry is rendered with the values left from the file before.
        if (const std::optional<TemplateEntry> entry = store.scrntabl.byReport(file.chopped(4)))
            open(entry->scrnname);
        const QString path = pathIn(session.reportFolder(), file);
        const Template before = loadTemplate(path);
        // The temporary document saves over the file it was loaded from, so the design has to be
        // read before this line.
        DesignDocument(path, pageValues(session)).save();
        const Template after = loadTemplate(path);
        EXPECT_EQ(after, before);
        const auto rendered = [&](const Template& design) {
            return layOut(design, pageValues(session), typesetter).toImage(36);
        };
        EXPECT_EQ(rendered(after), rendered(before));
    }
}

TEST_F(ShippedDesigns, TheirFieldsReadInPlainWordsAndComeBackExactly)
{
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        const Template design = loadTemplate(open(entry.scrnname));
        // Made after open, once the session has turned to the template whose words are wanted.
        const Vocabulary words(session);
        for (const PlacedObject& placed : placedObjects(design)) {
            const QString shown = words.textOf(placed.object);
            ReportObject retyped = placed.object;
            words.setText(retyped, shown);
            // Setting the shown text on a copy must give back the stored object in full. The check
            // after it makes sure that no raw field name was left for the reader.
            EXPECT_EQ(retyped, placed.object) << entry.scrnname << ": " << shown;
            EXPECT_FALSE(shown.contains("{txt") || shown.contains("{titl")) << entry.scrnname << ": " << shown;
        }
    }
    open("B-1");
    ReportObject label;
    // Names after "with" and "without" become conditions, the second with an exclamation mark. The
    // format after the colon is kept, and {other}, which is no known word, stays as typed.
    Vocabulary(session).setText(label, "[with Chart, without Songs] {Name}: {Sports:2-|join} {other}");
    EXPECT_EQ(label.kind, ReportObject::Kind::Field);
    EXPECT_EQ(label.text, "[graphprint !txt340_2] {person}: {txt340_1:2-|join} {other}");

    for (const auto& [typed, stored] : {std::pair("For {name}", "For {person}"), {"In {year}", "In {year}"}}) {
        // Starts from an empty object again, so that the kind must come from setText.
        label = {};
        Vocabulary(session).setText(label, typed);
        EXPECT_EQ(label.kind, ReportObject::Kind::Field) << typed;
        EXPECT_EQ(label.text, stored);
    }
}

TEST_F(ShippedDesigns, SavedOverADesignOfTheUsersTheyBringItsTopicsButAShippedOneIsNeverReplaced)
{
    // The card gives "mine" its first set of topics. Saving the certificate over it must replace
    // those as well, or the film of 1969 would be absent from the page.
    DesignDocument card(open("CARD01"), {});
    ASSERT_TRUE(saveDesignAs(session, card, "mine"));
    synchroniseCatalogue(session);

    DesignDocument certificate(open("B-1"), {});
    prompts.expectMessage("MINE. Replace it?", Answer::Yes);
    ASSERT_TRUE(saveDesignAs(session, certificate, "mine"));
    synchroniseCatalogue(session); // as the designer's closing does
    useTemplate("MINE");
    const Page page =
        PageMaker(session, store.scrntabl.byKey("MINE").value()).pageFor({.name = "Ada", .date = {1969, 7, 20}});
    EXPECT_THAT(page.text(), HasText("Midnight Cowboy"));

    const QString shippedFile = pathIn(session.reportFolder(), "CARD01.FRX");
    const QByteArray shipped = readFile(shippedFile);
    prompts.expectMessage("reserved for system report");
    EXPECT_FALSE(saveDesignAs(session, certificate, "CARD01"));
    // Comparing the bytes shows that the refused save did not touch the file.
    EXPECT_EQ(readFile(shippedFile), shipped);
}

void editAtRandom(DesignDocument& document, QRandomGenerator& random)
{
    // The upper bounds are exclusive. The range goes beyond a page of 612 by 792, so gestures off
    // the paper occur too.
    const auto anywhere = [&] { return QPointF(random.bounded(-50, 700), random.bounded(-50, 850)); };
    const auto drag = [&](CanvasTool&& tool, QPointF from) {
        tool.press({.at = from});
        tool.move({.at = anywhere(), .snaps = random.bounded(2) == 0});
        tool.release();
    };
    const auto change = [&](const DesignDocument::Edit& edit) {
        // Turns 0 or 1 into a Merge value, so about half of the changes ask to be merged.
        document.change("Edit", edit, Merge(random.bounded(2)));
    };
    // Six entries, which the bounded(6) below must match. They are built on every call, so the
    // random colour is drawn even when no picture is placed.
    const Clipping novelties[] = {newLabel(), newField("person", {}),
                                  newLine(),  newBox(),
                                  newChart(), newPicture(pictureFile(QColor::fromRgb(random.generate())))};

    Selection ids;
    const std::vector<PlacedObject> objects = placedObjects(document.design());
    // Draws one to three times and may hit the same object twice. Once every object has been
    // removed the selection stays empty, and the edits must cope with that.
    for (int count = random.bounded(1, 4); count > 0 && !objects.empty(); --count)
        ids << objects[random.bounded(int(objects.size()))].object.id;
    document.select(ids);
    const QRectF bounds = boundsOf(document.selected());

    const std::function<void()> edits[] = {
        [&] { drag(SelectTool(document), bounds.center()); },
        [&] { drag(SelectTool(document), bounds.bottomRight()); },
        [&] { drag(PlaceTool(document, novelties[random.bounded(6)]), anywhere()); },
        [&] {
            change([&](Template& d) { alignObjects(d, ids, random.bounded(2) ? Qt::AlignRight : Qt::AlignVCenter); });
        },
        [&] { change([&](Template& d) { random.bounded(2) ? bringToFront(d, ids) : sendToBack(d, ids); }); },
        [&] { change([&](Template& d) { removeObjects(d, ids); }); },
        [&] { change([&](Template& d) { editObjects(d, ids, [](auto& o) { setPenColor(o, Qt::red); }); }); },
        [&] { change([&](Template& d) { setPageSize(d, d.page.size.transposed(), true); }); },
        [&] { document.add("Paste", [&](Template& d) { return pasteObjects(d, copyObjects(d, ids)); }); },
        [&] { document.history().undo(); },
    };
    edits[random.bounded(int(std::size(edits)))]();
}

TEST_F(ShippedDesigns, ALongRandomRunOfEditsUndoesToTheStartAndRedoesToTheEnd)
{
    const QString path = open("B-1");
    DesignDocument document(path, pageValues(session));
    const Template start = document.design();
    // A fixed seed, so that a failing run can be repeated.
    QRandomGenerator random(1969);
    for (int edit = 0; edit < 1500; ++edit)
        editAtRandom(document, random);
    const Template end = document.design();
    // The index is the current place in the history and not its length. After an undo it lies
    // below the count, and returning to it gives the design held in end.
    const int steps = document.history().index();
    // Guards against a run in which most edits did nothing.
    ASSERT_GT(steps, 700);

    document.history().setIndex(0);
    EXPECT_EQ(document.design(), start);
    EXPECT_FALSE(document.isModified());

    document.history().setIndex(steps);
    document.save();
    // The bands alone are compared, not the page settings or the pictures.
    EXPECT_EQ(loadTemplate(path).bands, end.bands);
}

} // namespace
} // namespace yp::test
