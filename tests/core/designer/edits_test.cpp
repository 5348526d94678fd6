/*
 * Calls the editing functions directly on a Template, with no document, tool or history between.
 * Each test changes its own copy of the small design and compares the frames or the drawing order
 * that result. Clippings are tested here too, since pasting has to carry pictures from one design
 * to another.
 */
#include "core/designer/clipping.h"
#include "core/designer/edits.h"
#include "design_fixture.h"

namespace yp::test {
namespace {

using testing::ElementsAre;

class DesignEdits : public DesignTest {
protected:
    QRectF at(int id) const { return placedObjects(design, {id}).at(0).frame; }

    // Lists the ids from the back of the design to the front.
    std::vector<int> order() const
    {
        std::vector<int> ids;
        for (const PlacedObject& placed : placedObjects(design))
            ids.push_back(placed.object.id);
        return ids;
    }

    Template design = smallDesign();
};

TEST_F(DesignEdits, ObjectsMoveTogetherAndStopAtThePapersEdge)
{
    // The title can go left by only 100 before it meets the edge. The body is held to the same
    // 100, so the distance between the two stays.
    moveObjects(design, {title, body}, {-500, 10});
    EXPECT_EQ(at(title), QRectF(0, 71, 200, 40));
    EXPECT_EQ(at(body), QRectF(30, 210, 100, 100));
}

TEST_F(DesignEdits, SeveralAlignWithEachOtherAndOneWithThePage)
{
    // Title and body together span 100 to 300 across and 61 to 300 down. Their middle is therefore
    // 200 and 180.5, which puts the body's corner at 150 or 130.5. Alone, the body is centred on
    // the paper: (612 - 100) / 2 = 256.
    const std::tuple<Selection, Qt::AlignmentFlag, QPointF> cases[] = {
        {{title, body}, Qt::AlignLeft, {100, 200}},      {{title, body}, Qt::AlignHCenter, {150, 200}},
        {{title, body}, Qt::AlignRight, {200, 200}},     {{title, body}, Qt::AlignTop, {130, 61}},
        {{title, body}, Qt::AlignVCenter, {130, 130.5}}, {{body, rule}, Qt::AlignBottom, {130, 300}},
        {{body}, Qt::AlignHCenter, {256, 200}},          {{body}, Qt::AlignLeft, {36, 200}},
    };
    for (const auto& [ids, edge, corner] : cases) {
        design = smallDesign();
        alignObjects(design, ids, edge);
        EXPECT_EQ(at(body), QRectF(corner, QSizeF(100, 100))) << edge;
    }
}

TEST_F(DesignEdits, ReorderingKeepsTheOrderWithinBothGroups)
{
    bringToFront(design, {body, border});
    // The border comes before the body as it did in the design, although the selection names them
    // the other way round.
    EXPECT_THAT(order(), ElementsAre(title, rule, chart, birthdays, border, body));
    sendToBack(design, {body, chart});
    // No object has the id 99, and it is passed over.
    removeObjects(design, {rule, 99});
    EXPECT_THAT(order(), ElementsAre(chart, body, title, birthdays, border));
}

TEST_F(DesignEdits, FramesCountFromThePaperInAnyBandAndALineKeepsItsSlope)
{
    design.page.leftMargin = 20;
    design.bands.push_back({.kind = Band::Kind::PageHeader, .height = 50});
    setFrame(design, rule, {100, 400, 200, -40});
    setBounds(design, {rule}, {100, 300, 50, 100});
    // The frame is stored relative to the band: 20 less for the margin and 50 less for the header,
    // even though the header comes last in the list. The line rose before, so it starts at the
    // bottom, 400, and its height is -100.
    EXPECT_EQ(design.bands[0].objects[3].frame, QRectF(80, 350, 50, -100));
}

TEST_F(DesignEdits, PasteBringsItsPictureAndNeverHidesBehindTheOriginal)
{
    Template other = smallDesign();
    const Selection picture = addObjects(other, newPicture(pictureFile(Qt::red)));
    // The trip through bytes shows that the clipping holds the picture itself and not a reference
    // into the other design.
    const Clipping copied = Clipping::fromBytes(copyObjects(other, picture).toBytes());

    EXPECT_EQ(pasteObjects(design, copied), Selection{7});
    EXPECT_EQ(pasteObjects(design, copied), Selection{8});
    EXPECT_EQ(at(7), QRectF(0, 0, 144, 72));
    // The second paste would cover the first exactly, so it is shifted by 9 both ways.
    EXPECT_EQ(at(8), QRectF(9, 9, 144, 72));
    EXPECT_EQ(design.pictures.value(design.bands[0].objects.back().picture), pictureFile(Qt::red));
    EXPECT_THAT(errorFrom([] { newPicture("plain words"); }), HasText("not a picture"));
}

TEST_F(DesignEdits, APhotoTakenWithTheCameraOnItsSideStandsUpright)
{
    QBuffer photo;
    QImage::fromData(pictureFile(Qt::red)).save(&photo, "JPG");
    const QByteArray quarterTurn = // an Exif segment that holds only the orientation
        QByteArray::fromHex("ffe10022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000");
    // The segment goes in after the two bytes that begin a JPEG file. The turn makes the wide
    // picture tall, so the frame is 72 by 144 instead of 144 by 72.
    EXPECT_EQ(newPicture(photo.buffer().insert(2, quarterTurn)).objects.at(0).frame.size(), QSizeF(72, 144));
}

TEST_F(DesignEdits, ANewPageSizeStretchesTheDesignOnlyWhenAsked)
{
    setPageSize(design, {306, 1584}, true);
    // The page becomes half as wide and twice as high, and the body's position and size follow.
    EXPECT_EQ(at(body), QRectF(65, 400, 50, 200));
    setPageSize(design, {612, 792}, false);
    EXPECT_EQ(at(body), QRectF(65, 400, 50, 200));
    // The band takes on the page's height even when the objects are not stretched.
    EXPECT_EQ(design.bands[0].height, 792);
}

} // namespace
} // namespace yp::test
