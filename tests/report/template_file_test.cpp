/*
 * Saves templates as a pair of files, the design in .FRX and its pictures in .FRT, and loads them
 * again whole, damaged, too large or cut short. The design is JSON text, so damage is done by
 * replacing pieces of a sound copy. A load has to give back an equal template or fail with an
 * error that names the file at fault. The color of the one picture tells which save it came from.
 */
#include "base/files.h"
#include "report/designs.h"
#include "report/template_file.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

#include <QBuffer>

namespace yp::test {
namespace {

using Kind = ReportObject::Kind;

// The picture's bytes are added to the design here, but the object that shows them is only
// returned; the caller has to put it into a band.
ReportObject pictureIn(Template& design, const QColor& color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, "BMP");
    return {.id = unusedObjectId(design),
            .kind = Kind::Picture,
            .frame = {0, 0, 72, 72},
            .picture = addPicture(design, file.data())};
}

Template withPicture(const QColor& color)
{
    Template design = pageOf({field("{person}", {72, 72, 100, 20})});
    // The field already has id 1 from pageOf, so the picture gets 2. The test of damaged files
    // relies on that to make a duplicate id.
    design.bands[0].objects.push_back(pictureIn(design, color));
    return design;
}

TEST(TemplateFile, EverythingComesBackAsItWasSaved)
{
    Template design = withPicture(Qt::red);
    design.page = {{792, 612}, 13.5, 36, 30, 3, 198};
    design.printerSetup = {{"DEVICE", "Laser"}};
    const HeadingStyle heading{"Serif", 1.5, false, true, true, 0.1, Qt::blue, Align::Right, HeadingStyle::Rule::Band};
    // These values go by the order in which the members are declared, so a member added in between
    // shifts all that follow.
    const TextStyle style{"Sans",
                          9.25,
                          12,
                          true,
                          true,
                          true,
                          QColor(1, 2, 3, 4),
                          Align::Justify,
                          VerticalAlign::Bottom,
                          1.1,
                          0.05,
                          0.3,
                          1,
                          "•",
                          true,
                          ":",
                          true,
                          true,
                          true,
                          2,
                          9,
                          true,
                          heading};
    design.bands.push_back({Band::Kind::PageFooter,
                            20,
                            {{7,
                              Kind::Box,
                              "TempOLE1",
                              {1.1, 2, -3, 0},
                              "!pstone",
                              "é\n\t\"",
                              style,
                              4,
                              true,
                              {2, Qt::green, Stroke::Style::Braid},
                              Qt::yellow,
                              5,
                              "M0 0 L1 1"}}});

    const ScratchFolder folder;
    // The name has no extension, and both files get theirs from the save. Loading then finds them
    // under a name in other case.
    saveTemplate(design, folder / "Mine");
    EXPECT_EQ(listFiles(folder.path()), QStringList({"Mine.FRT", "Mine.FRX"}));
    EXPECT_TRUE(loadTemplate(folder / "MINE.frx") == design);
    // No object here is of the chart kind. What the plain design below lacks is the footer band
    // with its TempOLE1 box.
    EXPECT_TRUE(holdsChart(design));
    EXPECT_FALSE(holdsChart(withPicture(Qt::red)));
}

TEST(TemplateFile, ADamagedOrForeignFileIsNamedAndLeftAlone)
{
    const ScratchFolder folder;
    Template design = withPicture(Qt::red);
    // Gives clearspool something to remove; otherwise it could leave the damaged files alone
    // simply for want of work.
    design.printerSetup = {{"DEVICE", "Laser"}};
    saveTemplate(design, folder / "A.FRX");
    const QByteArray sound = readFile(folder / "A.FRX");
    // Replaces each occurrence in a copy. If the text is not found the copy stays sound and the
    // load succeeds, which fails the test, so these pieces must match the spacing and order that a
    // save writes.
    const auto changed = [&](const char* from, const char* to) { return QByteArray(sound).replace(from, to); };
    // The file is one of the user's: what is wrong with it is for them to mend, not a fault of the program.
    const auto recognised = [&] {
        try {
            loadTemplate(folder / "A.FRX");
        } catch (const Error& error) {
            return error.kind() == Error::Kind::Recognised;
        }
        return false;
    };
    EXPECT_TRUE(opensAsTemplate(folder / "A.FRX"));

    // From an empty file and foreign bytes to JSON that reads well but breaks a rule: another
    // version, an unknown kind, a huge width, no columns, an id used twice, an unknown key, a
    // number for a text and no detail band.
    for (const QByteArray& damaged :
         {QByteArray(), QByteArray("\x30\x10\0\0", 4), QByteArray("{}"), sound.left(sound.size() / 2),
          changed("\"version\": 1", "\"version\": 2"), changed("\"field\"", "\"script\""),
          changed("\"width\": 612", "\"width\": 1e300"), changed("\"columns\": 1", "\"columns\": 0"),
          changed("\"id\": 2", "\"id\": 1"), changed("\"text\"", "\"run\""), changed("\"{person}\"", "7"),
          changed("\"detail\"", "\"pageFooter\"")}) {
        folder.write("A.FRX", damaged);
        EXPECT_THAT(errorFrom([&] { loadTemplate(folder / "A.FRX"); }), HasText("A.FRX")) << damaged.toStdString();
        EXPECT_TRUE(recognised()) << damaged.toStdString();
        EXPECT_FALSE(opensAsTemplate(folder / "A.FRX"));
        clearspool(folder / "A.FRX");
        // Clearing the printer settings must not rewrite a file that cannot be read as a template,
        // so its bytes stay the same.
        EXPECT_EQ(readFile(folder / "A.FRX"), damaged);
    }

    folder.write("A.FRX", sound);
    removeFile(folder / "A.FRT");
    // With the design sound again, the error has to name the pictures file, which is the one
    // missing.
    EXPECT_THAT(errorFrom([&] { loadTemplate(folder / "A.FRX"); }), HasText("A.FRT"));
    EXPECT_TRUE(recognised());
    EXPECT_FALSE(opensAsTemplate(folder / "A.FRX"));
}

TEST(TemplateFile, AStrokeIsNoneOrWideEnoughToBeDrawn)
{
    const ScratchFolder folder;
    const ReportObject braid{
        .kind = Kind::Line, .frame = {72, 72, 14000, 0}, .stroke = {1, Qt::red, Stroke::Style::Braid}};
    saveTemplate(pageOf({braid}), folder / "A.FRX");
    const QByteArray sound = readFile(folder / "A.FRX");
    // The cases below replace this very text. If it were written otherwise they would all load the
    // stroke of 1.
    ASSERT_TRUE(sound.contains("\"stroke\": 1,"));

    // Zero stands for no stroke. Otherwise 0.01 and 1000 are still taken, while 0.001, 1001 and a
    // negative width are refused.
    for (const auto& [width, opens] : {std::pair("0", true),
                                       {"0.01", true},
                                       {"1000", true},
                                       {"1e-300", false},
                                       {"0.001", false},
                                       {"-0.5", false},
                                       {"1001", false}}) {
        folder.write("A.FRX", QByteArray(sound).replace("\"stroke\": 1,", QByteArray("\"stroke\": ") + width + ','));
        const auto design = [&] { return loadTemplate(folder / "A.FRX"); };
        if (!opens) {
            EXPECT_THAT(errorFrom(design), HasText("\"stroke\" has no valid value")) << width;
            continue;
        }
        const ReportObject read = design().bands[0].objects[0];
        EXPECT_EQ(read.stroke.width, QByteArray(width).toDouble());
        // A width of zero leaves no marks on the page, and each other width that opens has to
        // leave some.
        EXPECT_EQ(laidOut(read).marks().empty(), read.stroke.width == 0) << width;
    }
}

TEST(TemplateFile, AFileTooLargeForATemplateIsRefusedUnreadAndNeverWritten)
{
    const ScratchFolder folder;
    saveTemplate(withPicture(Qt::red), folder / "A.FRX");
    const QByteArray sound = readFile(folder / "A.FRX");
    // The limits are exactly the sizes of the two files, so these just pass and a single blank
    // more is too much.
    const TemplateLimits limits{.design = sound.size(), .pictures = readFile(folder / "A.FRT").size()};
    EXPECT_NO_THROW(loadTemplate(folder / "A.FRX", limits));

    // Blanks after the document still read as JSON, so only the size can refuse it.
    folder.write("A.FRX", sound + ' ');
    EXPECT_THAT(errorFrom([&] { loadTemplate(folder / "A.FRX", limits); }),
                HasText("A.FRX is too large for a print template: the design"));
    folder.write("A.FRX", sound);
    folder.write("A.FRT", readFile(folder / "A.FRT") + ' ');
    EXPECT_THAT(errorFrom([&] { loadTemplate(folder / "A.FRX", limits); }),
                HasText("A.FRT is too large for a print template: the pictures"));
    // As many blanks as the default limit, on top of the design itself, are sure to exceed it.
    folder.write("A.FRX", sound + QByteArray(TemplateLimits().design, ' '));
    EXPECT_THAT(errorFrom([&] { loadTemplate(folder / "A.FRX"); }), HasText("may take at most 16 MB."));

    Template larger = withPicture(Qt::red);
    larger.pictures.first() += QByteArray(100, 'p');
    // A bitmap of 8 by 8 takes the same number of bytes in any color, so limits measured on the
    // red one fit the blue one too.
    saveTemplate(withPicture(Qt::blue), folder / "B.FRX", limits);
    const QByteArray earlier = readFile(folder / "B.FRT");
    EXPECT_THAT(errorFrom([&] { saveTemplate(larger, folder / "B.FRX", limits); }), HasText("smaller pictures"));
    // The save is refused before it touches the pictures already there.
    EXPECT_EQ(readFile(folder / "B.FRT"), earlier);
}

TEST(TemplateFile, ASaveCutShortBetweenItsFilesLeavesTheEarlierDesignWhole)
{
    const ScratchFolder folder;
    const Template earlier = withPicture(Qt::red);
    saveTemplate(earlier, folder / "A.FRX");

    Template later = withPicture(Qt::blue);
    // The text alone needs 20,000 bytes, twice the room given below, while the small picture fits
    // easily. So the pictures are saved and the design fails.
    later.bands[0].objects[0].text = QString(20'000, 'x');
    {
        const FullDisk roomForThePicturesOnly(10'000);
        EXPECT_THAT(errorFrom([&] { saveTemplate(later, folder / "A.FRX"); }), HasText("A.FRX"));
    }
    Typesetter typesetter;
    const Page page = layOut(loadTemplate(folder / "A.FRX"), {}, typesetter);
    // The earlier design is still in place beside pictures that may be newer, and must find its
    // red one among them. The point is the middle of the picture's frame.
    EXPECT_EQ(page.toImage(72).pixelColor(36, 36), QColor(Qt::red));

    saveTemplate(later, folder / "A.FRX");
    // Once a save goes through, nothing kept for the earlier design may show in what is loaded.
    EXPECT_TRUE(loadTemplate(folder / "A.FRX") == later);
}

TEST(TemplateFile, APictureIsNeverReadFromAFileThatItsNameGives)
{
    const ScratchFolder folder;
    const Template design = withPicture(Qt::red);
    // The file is a real picture at a path that exists, so a page without marks means it was not
    // used, not that it could not be read.
    const QString path = folder.write("secret.bmp", design.pictures.first());
    EXPECT_TRUE(laidOut({.kind = Kind::Picture, .frame = {0, 0, 72, 72}, .picture = path}).marks().empty());
}

TEST(TemplateFile, ClearspoolLeavesOnlyTheOrientation)
{
    const ScratchFolder folder;
    Template design = withPicture(Qt::red);
    design.printerSetup = {{"DEVICE", "Laser"}, {"orientation", "1"}, {"COPIES", "3"}};
    saveTemplate(design, folder / "A.FRX");

    // The name is given without extension and in lower case, and still has to reach A.FRX. A name
    // without a file is passed over: it neither throws nor leaves a new file, so the folder still
    // holds two.
    clearspool(folder / "a");
    clearspool(folder / "missing");
    design.printerSetup = {{"orientation", "1"}};
    // The comparison covers the whole template, so apart from the two settings removed nothing may
    // have changed.
    EXPECT_TRUE(loadTemplate(folder / "A.FRX") == design);
    EXPECT_EQ(listFiles(folder.path()).size(), 2);
}

} // namespace
} // namespace yp::test
