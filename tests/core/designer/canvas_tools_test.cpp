/*
 * Plays mouse gestures on the small design through SelectTool and PlaceTool and checks the
 * selection, the frames and the number of undo steps. A gesture is a press, some moves and a
 * release; hold stops before the release so that a test can look at or cancel a drag under way.
 * The extends and snaps fields are passed on with the press and the moves, so setting them affects
 * the gestures that follow.
 */
#include "core/designer/place_tool.h"
#include "core/designer/select_tool.h"
#include "design_fixture.h"

namespace yp::test {
namespace {

class CanvasTools : public DesignTest {
protected:
    void hold(CanvasTool& tool, QPointF from, QPointF to)
    {
        tool.press({.at = from, .extends = extends, .snaps = snaps});
        // The stop halfway gives the tool two moves, so a result that added up the offsets of both
        // would come out too large.
        for (const QPointF at : {(from + to) / 2, to})
            tool.move({.at = at, .extends = extends, .snaps = snaps});
    }

    void drag(CanvasTool& tool, QPointF from, QPointF to)
    {
        hold(tool, from, to);
        tool.release();
    }

    void drag(QPointF from, QPointF to) { drag(select, from, to); }
    void click(QPointF at) { drag(at, at); }

    SelectTool select{document};
    bool extends = false;
    bool snaps = true;
};

TEST_F(CanvasTools, AClickSelectsAndMovesNothingEvenWhenItSlips)
{
    // A slip of 3 by 2 points still counts as a click.
    drag({150, 80}, {153, 82});
    EXPECT_EQ(document.selection(), Selection{title});
    extends = true;
    click({150, 402});
    click({150, 250});
    // With extends set, clicking the selected title takes it out again, which leaves the rule and
    // the body.
    click({150, 80});
    EXPECT_EQ(document.selection(), (Selection{rule, body}));
    extends = false;
    click({150, 250});
    EXPECT_EQ(document.selection(), Selection{body});
    click({450, 300});
    EXPECT_EQ(document.selection(), Selection{}) << "a border is held by its stroke only";
    click({37, 300});
    EXPECT_EQ(document.selection(), Selection{border});
    EXPECT_EQ(document.history().count(), 0);
}

TEST_F(CanvasTools, ADragIsOneStepAndCanBeCancelled)
{
    snaps = false;
    hold(select, {150, 80}, {200, 100});
    Template sketched = document.design();
    // The sketch draws the unfinished drag into a copy. The title moves by 50 and 20 there, while
    // the document stays as it was.
    select.sketch(sketched);
    EXPECT_EQ(placedObjects(sketched, {title})[0].frame.topLeft(), QPointF(150, 81));
    EXPECT_TRUE(select.cancel());
    select.move({.at = {300, 300}});
    select.release();
    EXPECT_FALSE(document.isModified());

    drag({150, 80}, {200, 100});
    EXPECT_EQ(document.design(), sketched);
    EXPECT_EQ(document.history().count(), 1);
}

TEST_F(CanvasTools, DragsSnapToNeighboursBeforeTheGridAndKeepTheirRow)
{
    // The body starts at 130, 200. A shift of -29 puts its left edge at 101, which snaps to 100. A
    // shift of 125 puts its centre at 305, which snaps to 306, and the row stays at 200 despite
    // the 2 points down.
    const std::pair<QPointF, QPointF> cases[] = {
        {{-29, 0}, {100, 200}}, // the title's left edge
        {{125, 2}, {256, 200}}, // the middle of the paper
        {{30, 30}, {162, 234}}, // the grid
    };
    for (const auto& [by, corner] : cases) {
        drag({180, 250}, QPointF(180, 250) + by);
        EXPECT_EQ(frameOf(body).topLeft(), corner);
        document.history().undo();
    }
}

TEST_F(CanvasTools, HandlesResizeButNeverTurnAFrameInsideOut)
{
    snaps = false;
    click({150, 250});
    drag({231, 301}, {251, 341});
    EXPECT_EQ(frameOf(body), QRectF(130, 200, 120, 140));
    // The left side is dragged far past the right one at 250 and stops 2 points short of it. The
    // upward part of the drag has no effect on a side handle.
    drag({130, 270}, {500, 100});
    EXPECT_EQ(frameOf(body), QRectF(248, 200, 2, 140));

    click({200, 400});
    drag({300, 400}, {350, 403});
    // An end only 3 points off level is straightened even with snapping off. A line may also be
    // turned over, which gives it a negative width and height.
    EXPECT_EQ(frameOf(rule), QRectF(100, 400, 250, 0));
    drag({350, 400}, {50, 300});
    EXPECT_EQ(frameOf(rule), QRectF(100, 400, -50, -100));
}

TEST_F(CanvasTools, BothOfTwoObjectsInOnePlaceCanBeReached)
{
    click({400, 650});
    EXPECT_EQ(document.selection(), Selection{birthdays});
    document.assume("graphprint", true);
    // The birthdays are hidden once graphprint holds, so they drop out of the selection. Selecting
    // them by id turns the flag back, so that the selected object is visible.
    EXPECT_EQ(document.selection(), Selection{});
    click({400, 650});
    EXPECT_EQ(document.selection(), Selection{chart});

    document.select({birthdays});
    EXPECT_FALSE(document.sample().values().flag("graphprint"));

    drag({280, 580}, {520, 720});
    EXPECT_EQ(document.selection(), (Selection{chart, birthdays})) << "so that they move together";
}

TEST_F(CanvasTools, ANewObjectIsSetDownByAClickOrDrawnByADrag)
{
    PlaceTool clicked(document, newLabel());
    drag(clicked, {600, 452}, {600, 452});
    EXPECT_TRUE(clicked.isFinished());
    EXPECT_EQ(document.selection(), Selection{7});
    // A label 144 wide set down at 600 would pass the paper's edge at 612, so it is pushed left to
    // 468. Its top snaps from 452 to 450.
    EXPECT_EQ(frameOf(7), QRectF(468, 450, 144, 27));

    PlaceTool drawn(document, newBox());
    drag(drawn, {451, 181}, {359, 134});
    // Drawn from the lower right to the upper left, the box is still stored with a positive width
    // and height, and its corners lie on multiples of 9.
    EXPECT_EQ(frameOf(8), QRectF(360, 135, 90, 45));

    PlaceTool abandoned(document, newLine());
    hold(abandoned, {50, 50}, {90, 90});
    abandoned.cancel();
    abandoned.release();
    EXPECT_EQ(document.history().count(), 2);
}

} // namespace
} // namespace yp::test
