/*
 * Writes pages to PDF files and reads them back with the poppler tools, to compare text, fonts,
 * page sizes and measures with the page that was laid out. A file takes its place under its name
 * only when it is finished, which the last test checks by running out of disk.
 */
#include "base/files.h"
#include "report/designs.h"
#include "report/pdf_file.h"
#include "support/scratch_folder.h"
#include "support/testing.h"

#include <QProcess>
#include <QRandomGenerator>

namespace yp::test {
namespace {

QString poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished()) << tool;
    return process.readAllStandardOutput();
}

Page samplePage()
{
    return laidOut(
        field("Zoë Muñoz finds the office on the first floor, and files five waffles there.", {72, 72, 150, 100}));
}

TEST(PdfFile, HoldsSearchableTextInEmbeddedFontsBrokenAsOnThePage)
{
    const ScratchFolder folder;
    const Page page = samplePage();
    PdfFile pdf(folder / "a.pdf");
    pdf.add(page);
    pdf.add(Page({792, 612}));
    pdf.finish();

    // Two line ends mean the narrow frame broke the text into three lines. Without them the next
    // comparison would say nothing about line breaks.
    EXPECT_EQ(page.text().count('\n'), 2);
    EXPECT_EQ(poppler("pdftotext", {folder / "a.pdf", "-"}).trimmed(), page.text());
    EXPECT_THAT(poppler("pdffonts", {folder / "a.pdf"}).toStdString(), testing::ContainsRegex("Schola.* yes "));
    // Asked for pages up to the second, pdfinfo gives each size with its page number; otherwise it
    // tells only the first.
    const QString info = poppler("pdfinfo", {"-l", "2", folder / "a.pdf"});
    EXPECT_THAT(info, HasText("1 size:  612 x 792"));
    EXPECT_THAT(info, HasText("2 size:  792 x 612"));
}

TEST(PdfFile, TextStandsAndMeasuresAsTheFontIsDrawn)
{
    const ScratchFolder folder;
    PdfFile pdf(folder / "a.pdf");
    pdf.add(laidOut(field("0000000000", {72, 72, 200, 20})));
    pdf.finish();

    // A digit of this font is 0.556 em wide.
    const QString boxes = poppler("pdftotext", {"-bbox", folder / "a.pdf", "-"});
    const auto attribute = [&](const QString& name) { return boxes.section(name + "=\"", 1).section('"', 0, 0); };
    EXPECT_NEAR(attribute("xMin").toDouble(), 72, 0.05);
    // Ten digits of 0.556 em at 10 points are 55.6 wide.
    EXPECT_NEAR(attribute("xMax").toDouble(), 72 + 55.6, 0.1);
}

TEST(PdfFile, AnEarlierFileStaysUnlessTheNewOneIsWhole)
{
    const ScratchFolder folder;
    const QString path = folder.write("a.pdf", "earlier");
    const Page text = samplePage();
    // This file is destroyed at the end of the statement without being finished, so it too must
    // leave the earlier content alone.
    PdfFile{path}.add(text);
    // A large picture is written past the file's buffer, and the disk may fill up in the middle of it; a page of text
    // alone is written whole as the file is finished.
    Page picture = text;
    // Random pixels hardly compress, so the 640,000 bytes of this picture stay far above the room
    // given. The fixed seed makes every run write the same.
    QImage noise(400, 400, QImage::Format_RGB32);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(noise.bits()), 400 * 400);
    picture.add(PictureMark{noise, {0, 0, 400, 400}});
    const std::pair<const Page&, qint64> cases[] = {{picture, 500}, {picture, 40'000}, {text, 500}, {text, 4'000}};
    for (const auto& [page, room] : cases) {
        SCOPED_TRACE(room);
        const FullDisk disk(room);
        try {
            PdfFile pdf(path);
            pdf.add(page);
            pdf.finish();
            // Reached only if none of the three calls above threw.
            ADD_FAILURE() << "A full disk went unnoticed.";
        } catch (const Error& error) {
            EXPECT_THAT(error.message(), HasText("a.pdf"));
            EXPECT_THAT(error.message(), HasText(qt_error_string(EFBIG))) << "what the disk said";
            EXPECT_EQ(error.kind(), Error::Kind::DiskFull);
        }
    }
    EXPECT_EQ(readFile(path), "earlier");
    // No partly written file may be left beside the earlier one.
    EXPECT_EQ(listFiles(folder.path()), QStringList{"a.pdf"});
    EXPECT_THAT(errorFrom([&] { PdfFile pdf(folder / "none/b.pdf"); }), HasText("b.pdf"));
}

} // namespace
} // namespace yp::test
