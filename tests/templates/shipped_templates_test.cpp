/*
 * Lays out the templates that the build made and judges the resulting pages: their text, the
 * extent of their ink, their fonts and their pictures. Sample values come from `samples`, and a
 * test changes a text or flag in them before layout to force the case it wants. `inkOf` measures a
 * page both for the margin check and for the position of cards. Lengths are in points, 72 to the
 * inch.
 */
#include "core/fill/slot_code.h"
#include "make_newdata/bmp_file.h"
#include "report/designs.h"
#include "report/field_text.h"
#include "templates/shipped.h"

#include <QFontDatabase>

namespace yp::test {
namespace {

using ShippedTemplates = Shipped;

// The union starts from a null rectangle, which adds nothing to it, so an empty page gives a null
// rectangle. Marks other than shapes do not count.
QRectF inkOf(const Page& page)
{
    QRectF ink;
    for (const SetText& set : page.texts())
        ink |= set.extent;
    for (const Mark& mark : page.marks()) {
        if (const auto* shape = std::get_if<ShapeMark>(&mark))
            ink |= shape->path.boundingRect();
    }
    return ink;
}

void expectFinished(const Page& page, double margin)
{
    EXPECT_FALSE(page.hasCutText());
    EXPECT_GE(page.smallestTextSize(), smallestTypeSize);
    EXPECT_FALSE(page.text().contains('{')) << page.text();
    // The long name may be broken over lines, so line breaks are folded into single spaces before
    // the search.
    EXPECT_THAT(page.text().simplified(), HasText(longName));
    // The hundredth of a point absorbs rounding where ink lies exactly on the margin.
    margin -= 0.01;
    EXPECT_TRUE(QRectF({}, page.size()).adjusted(margin, margin, -margin, -margin).contains(inkOf(page)));
    // Each pair of texts is compared once. Extents that merely touch at an edge do not intersect.
    for (auto one = page.texts().begin(); one != page.texts().end(); ++one) {
        for (auto other = one + 1; other != page.texts().end(); ++other)
            EXPECT_FALSE(one->extent.intersects(other->extent)) << one->text << "\nruns into\n" << other->text;
    }
}

TEST_F(ShippedTemplates, EveryPageIsFinishedWhateverItsDateAndLines)
{
    const QString title = "Turning back the clock to your 100th Anniversary";
    const QString dateLine = "Wednesday, September 24, 1969";
    const std::vector<TemplateEntry> entries = store.scrntabl.all();
    ASSERT_EQ(entries.size(), 56u);
    for (const TemplateEntry& entry : entries) {
        for (const int year : {1885, 1905, 1969, 2024, 2090}) {
            SCOPED_TRACE(entry.scrnname.toStdString() + " in " + std::to_string(year));
            // 1885 drops the title, 1905 drops the date line and the stone, and the other years
            // keep all three, so that both full pages and pages with gaps are laid out.
            PageValues values = samples.values(entry, {longName, {year, 9, 24}});
            values.setText("what_brthday", year == 1885 ? "" : title);
            values.setText("lttr_date", year == 1905 ? "" : dateLine);
            values.setFlag("pstone", year != 1905);
            const Page page = layOut(samples.design(entry), values, typesetter);
            // Half an inch for certificates, a quarter for the rest.
            expectFinished(page, entry.isCertificate() ? 36 : 18);
            // A line that was emptied above passes by itself, since every string contains the
            // empty one.
            for (const char* line : {"what_brthday", "lttr_date", entry.isCertificate() ? "txt340_4" : "txt102_2"})
                EXPECT_TRUE(page.text().simplified().contains(values.text(line), Qt::CaseInsensitive)) << line;
        }
    }
}

TEST_F(ShippedTemplates, AHeadingKeepsTwoLinesOfItsTextBelowItHoweverLongTheScienceOfItsYear)
{
    const QString sentence = "Engineers and scientists worked through the year on new instruments and methods. ";
    for (const char* key : {"B-1", "B-2", "B-12", "B-13"}) {
        const Template design = samples.design(entry(key));
        const QPointF corner = bandCorner(design, Band::Kind::Detail);
        // Each added sentence pushes the later text further along, so that headings meet the foot
        // of a column at different points.
        for (int sentences = 0; sentences <= 16; ++sentences) {
            PageValues values = samples.values(entry(key), {longName, {1969, 7, 20}});
            values.setText("science", values.text("science") + '\n' + sentence.repeated(sentences).trimmed());
            const Page page = layOut(design, values, typesetter);
            for (const ReportObject& object : design.bands[0].objects) {
                if (!namesIn(object.text).contains("science") || object.style.heading.font.isEmpty())
                    continue;
                // Object frames are relative to their band, so the band's corner moves them to
                // where they lie on the page.
                const std::optional<std::ptrdiff_t> least = leastLinesBelowAHeading(
                    page, object.frame.translated(corner), object.style.columns, object.style.heading.font);
                EXPECT_GE(least.value_or(2), 2) << key << " with " << sentences << " sentences more";
            }
        }
    }
}

TEST_F(ShippedTemplates, StoneSignAndChartComeAndGo)
{
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        if (!entry.isCertificate())
            continue;
        SCOPED_TRACE(entry.scrnname.toStdString());
        PageValues values = samples.values(entry, {"Ann", {1961, 11, 5}});
        // Holds `values` by reference and lays the page out anew on each call, so the flags set
        // further down take effect.
        const auto prints = [&](const QString& text) {
            return layOut(samples.design(entry), values, typesetter)
                .text()
                .simplified()
                .contains(text, Qt::CaseInsensitive);
        };
        const QString famous = values.text("birthdays").section(',', 0, 0);
        // 5 November has topaz as its stone and Scorpio as its sign. Templates whose name ends in
        // `_NO` print neither.
        EXPECT_EQ(prints("Topaz"), !entry.scrnname.endsWith("_NO"));
        EXPECT_EQ(prints("Scorpio"), !entry.scrnname.endsWith("_NO"));
        EXPECT_TRUE(prints(" in 1961:"));
        // The chart and the famous birthdays exclude each other: this name appears only once
        // `graphprint` is off.
        EXPECT_FALSE(prints(famous));

        values.setFlag("pstone", false);
        values.setFlag("graphprint", false);
        for (const char* gone :
             {"Topaz", "Scorpio", "birthstone", "gemstone", "stone of the", "birth sign", "star sign", " in 1961:"})
            EXPECT_FALSE(prints(gone)) << gone;
        EXPECT_TRUE(prints(famous));
    }
}

TEST_F(ShippedTemplates, OnlyThoseNamedForBirthdaysSpeakOfBirth)
{
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        if (!entry.isCertificate() || entry.formname.contains("Birthday"))
            continue;
        const QString text = samples.page(entry, {"Ann and Tom", {1969, 7, 20}}).text().toLower();
        EXPECT_FALSE(text.contains("birth") || text.contains("born under")) << entry.scrnname;
    }
}

TEST_F(ShippedTemplates, ADashPartsAStarFromTheMovieWhateverHyphensTheyHave)
{
    // The dash expected here is an en dash, while the hyphens inside names and titles stay as they
    // are.
    const auto printed = [&](int year) { return samples.page(entry("CHRON"), {"Ann", {year, 1, 1}}).text(); };
    EXPECT_THAT(printed(1989), HasText("Actor: Daniel Day-Lewis – My Left Foot"));
    EXPECT_THAT(printed(1959), HasText("Actor: Charlton Heston – Ben-Hur"));
    EXPECT_FALSE(printed(1885).contains("Actor"));
}

TEST_F(ShippedTemplates, PrintOnlyBlocksThatTheirSlotsFillInFontsThatAreInstalled)
{
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        QStringList filled{"txt015_1", "txt015_2", "txt204_2", entry.isCertificate() ? "txt340_4" : "txt102_2"};
        for (const auto code : TemplateEntry::slotCodes) {
            const QString variable = SlotCode::parse(entry.*code).variable;
            filled << variable << headingVariableOf(variable);
        }
        const PageValues values = samples.values(entry, {"Ann", {1961, 11, 5}});
        for (const ReportObject& object : samples.design(entry).bands[0].objects) {
            for (const QString& name : namesIn(object.text)) {
                // Variables that start with `txt` or `titl` must be filled by one of the entry's
                // slots or be in the fixed list above. The others only need a value among the
                // samples.
                const bool isBlock = name.startsWith("txt") || name.startsWith("titl");
                EXPECT_TRUE(isBlock ? filled.contains(name) : values.texts().contains(name)) << entry.scrnname << name;
            }
            for (const QString& font : {object.style.font, object.style.heading.font})
                EXPECT_TRUE(font.isEmpty() || QFontDatabase::hasFamily(font)) << font;
        }
    }
}

TEST_F(ShippedTemplates, ACardSitsOnItsSheetAsItsAlignmentSays)
{
    const auto insert = [&](const char* key) { return inkOf(samples.page(entry(key), {"Ann", {1961, 11, 5}})); };
    // The sheet is letter size on its side, 792 by 612 points, so its centre is (396, 306).
    EXPECT_EQ(insert("CARD05").center(), QPointF(396, 306));
    EXPECT_NEAR(insert("CENTER05").center().x(), 396, 0.01);
    EXPECT_LT(insert("CENTER05").top(), 36);
    EXPECT_LT(insert("LEFT05").left(), 36);
    EXPECT_GT(insert("RIGHT05").right(), 792 - 36);
    EXPECT_LT(insert("CARD05").width() / 2, 5 * 72);
    EXPECT_LT(insert("CARD05").height(), 7 * 72);
}

TEST_F(ShippedTemplates, EachHasItsPicture)
{
    QStringList names{"yesterpress.bmp", "cradlewick.bmp", "falvoria.bmp", "insertcard.bmp"};
    for (const TemplateEntry& entry : store.scrntabl.all())
        names << entry.imgname;
    for (const char* key : {"A-1", "B-1", "B-2", "B-12", "B-13", "B-14", "G-1", "NEWS"})
        names << "t_" + entry(key).imgname;
    names.removeDuplicates();
    // An unreadable file gives a null image of size 0 by 0, so this also catches a missing
    // picture. The size is a letter page at 100 dots to the inch.
    for (const QString& name : names)
        EXPECT_EQ(QImage(newdata + '/' + name).size(), QSize(850, 1100)) << name;
}

TEST_F(ShippedTemplates, APackedPictureShowsItsPage)
{
    const QImage page = samples.page(entry("BIRTH"), {"Ann", {1961, 11, 5}}).toImage(50);
    const QImage unpacked = QImage::fromData(packedBmp(page));
    ASSERT_EQ(unpacked.size(), page.size());
    int worst = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            worst = std::max(worst, qAbs(qGray(page.pixel(x, y)) - qGray(unpacked.pixel(x, y))));
    }
    // Packing may change the colours a little, so grey levels may differ by up to 23 of 255.
    EXPECT_LT(worst, 24);
}

} // namespace
} // namespace yp::test
