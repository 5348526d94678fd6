/*
 * Sets short texts into a frame and checks what comes back: type size, line breaks, position,
 * extent and whether anything was cut. Most tests go through setOf, which wraps one text in a
 * field, lays it out and hands back the first text of the page. Tests that lay out many pages, or
 * change a design between two layouts, call layOut themselves with one Typesetter for the whole
 * test, so that anything carried over from an earlier page would show in a later one.
 */
#include "report/designs.h"
#include "support/testing.h"

#include <QRandomGenerator>

namespace yp::test {
namespace {

const QRectF frame(100, 100, 200, 100);

QString sentences(int count)
{
    return QString("The band plays on until the morning comes. ").repeated(count).trimmed();
}

SetText setOf(const QString& text, const TextStyle& style = {}, const QRectF& in = frame)
{
    return laidOut(field(text, in, style)).texts().at(0);
}

// The margin of 0.01 absorbs floating-point rounding. QRectF::contains is false for a rectangle
// without width or height, so a text that may come out empty needs a check of its own first.
bool isInside(const SetText& set, const QRectF& in = frame)
{
    return in.adjusted(-0.01, -0.01, 0.01, 0.01).contains(set.extent);
}

TEST(Text, GrowsKeepsItsSizeShrinksAndOnlyThenIsCut)
{
    EXPECT_EQ(setOf(sentences(1)).size, 10);
    EXPECT_EQ(setOf(sentences(1), {.growTo = 14}).size, 14);

    const SetText shrunk = setOf(sentences(12));
    EXPECT_THAT(shrunk.size, testing::AllOf(testing::Gt(7), testing::Lt(10)));
    // The breaks between set lines become spaces again here, so equality means that no word was
    // lost.
    EXPECT_EQ(shrunk.text.simplified(), sentences(12));
    // With 85 of the frame's 100 units filled, the type has shrunk no further than it had to.
    EXPECT_GT(shrunk.extent.height(), 85);
    EXPECT_FALSE(shrunk.cut);

    const Page page = laidOut(field(sentences(40), frame));
    EXPECT_TRUE(page.hasCutText());
    EXPECT_EQ(page.smallestTextSize(), 7);
    EXPECT_TRUE(page.text().endsWith(u'…'));
    EXPECT_TRUE(isInside(page.texts()[0]));
}

TEST(Text, AWordWiderThanItsFrameShrinksAndThenBreaks)
{
    EXPECT_EQ(setOf(QString(25, 'm')).text, QString(25, 'm'));
    const SetText broken = setOf(QString(90, 'm'));
    // Breaking may add line ends inside the word but must not drop a letter.
    EXPECT_EQ(QString(broken.text).remove('\n'), QString(90, 'm'));
    EXPECT_TRUE(isInside(broken));
}

TEST(Text, StandsWhereItsAlignmentSays)
{
    const QRectF centred = setOf("Word", {.align = Align::Center, .verticalAlign = VerticalAlign::Middle}).extent;
    EXPECT_LT((centred.center() - frame.center()).manhattanLength(), 0.01);
    const QRectF cornered = setOf("Word", {.align = Align::Right, .verticalAlign = VerticalAlign::Bottom}).extent;
    EXPECT_LT((cornered.bottomRight() - frame.bottomRight()).manhattanLength(), 0.01);
    EXPECT_NEAR(setOf(sentences(2), {.align = Align::Justify}).extent.width(), frame.width(), 0.01);
    EXPECT_NEAR(setOf("Milk\t$1\t$20").extent.right(), frame.right(), 0.01);
}

TEST(Text, NoLineEndsInAWordThatLeansOnTheNext)
{
    const QString text = "Vice President Ford and F. W. Smith sing “The Mikado” in St. Louis, a No. 1 hit.";
    // Moving the right edge in steps of 5 shifts every line end, so that the short words get their
    // chance to come last on a line.
    for (double width = 80; width < 300; width += 5) {
        const QString set = setOf(text, {}, {100, 100, width, 200}).text;
        EXPECT_EQ(set.simplified(), text);
        for (const char* stranded : {"Vice\n", "F.\n", "W.\n", "“The\n", "St.\n", "No.\n"})
            EXPECT_FALSE(set.contains(stranded)) << set;
    }
}

TEST(Text, ASongThatNeedsTwoLinesBreaksAtItsDashAndIsNotStretched)
{
    const QString song = "“I Wonder Who’s Kissing Her” –";
    // The frame is 20 wider than the song alone, too narrow for the band's name. The first line
    // must therefore keep its natural width, even when justified.
    const QRectF narrow(100, 100, setOf(song).extent.width() + 20, 100);
    for (const Align align : {Align::Left, Align::Center, Align::Justify}) {
        const SetText set = setOf(song + " Al and His Merry Band", {.align = align}, narrow);
        EXPECT_EQ(set.text, song + "\nAl and His Merry Band");
        EXPECT_NEAR(set.extent.width(), narrow.width() - 20, 0.01);
    }
}

TEST(Text, ColumnsBreakBetweenSectionsRatherThanEvenly)
{
    // Eight lines would split evenly as 4 and 4. The break belongs before "# B", which leaves five
    // lines in the first column and three in the second.
    const SetText set = setOf("# A\n1\n2\n3\n4\n# B\n5\n6", {.columns = 2}, {100, 100, 200, 250});
    EXPECT_GT(set.extent.right(), frame.center().x());
    EXPECT_EQ(set.extent.height(), setOf("# A\n1\n2\n3\n4").extent.height());
}

TEST(Text, AHeadingNeverEndsAColumnOrFrameWithoutTwoLinesOfItsText)
{
    const QString headingFont = "TeX Gyre Heros Cn";
    Typesetter typesetter;
    for (const int count : {1, 2, 3}) {
        const QRectF in(100, 100, 150 * count, 160);
        const TextStyle style{.growTo = 12, .columns = count, .heading = {.font = headingFont}};
        for (int first = 1; first <= 30; ++first) {
            for (const int second : {3, 12, 40}) {
                const QString text = "# Alpha\n" + sentences(first) + "\n# Beta\n" + sentences(second);
                const Page page = layOut(pageOf({field(text, in, style)}), {}, typesetter);
                // A page on which no heading is found to measure counts as 2 and passes.
                EXPECT_GE(leastLinesBelowAHeading(page, in, count, headingFont).value_or(2), 2)
                    << count << " columns, " << first << " and " << second << " sentences";
            }
        }
    }
}

TEST(Text, AnEarlierPageNeverShowsThroughALaterOne)
{
    Typesetter typesetter;
    Template design = pageOf({field("{person}\n[pstone] Ruby", frame)});
    PageValues values{{"person", "Ann"}};
    // Captures by reference, so each call sees the design and the values as they stand at that
    // moment.
    const auto set = [&] { return layOut(design, values, typesetter).texts().at(0); };

    EXPECT_EQ(set().text, "Ann");
    values.setText("person", "Bob");
    EXPECT_EQ(set().text, "Bob");
    values.setFlag("pstone", true);
    EXPECT_EQ(set().text, "Bob\nRuby");
    design.bands[0].objects[0].style.size = 20;
    EXPECT_EQ(set().size, 20);
    design.page.topMargin = 50;
    // The frame starts at 100, and the new margin of 50 pushes it down to 150.
    EXPECT_EQ(set().extent.top(), 150);
}

TEST(Text, AnyTextStaysInsideAnyFrameThatHoldsALine)
{
    const QStringList bits{
        "a",     "word", " ",   " ", " ",    "\n",   "\t",         "\n# ",           "\n> ",
        "\n*: ", ": ",   " – ", "é", "שלום", "漢字", "well-known", QString(40, 'W'), QString(QChar(1)),
        "\u200b"};
    // A fixed seed repeats the same rounds in every run, so the round number printed with a
    // failure is enough to find it again.
    QRandomGenerator random(1);
    Typesetter typesetter;
    for (int round = 0; round < 400; ++round) {
        QString text;
        for (int count = random.bounded(80); count > 0; --count)
            text += bits[random.bounded(bits.size())];
        const QRectF in(10, 10, random.bounded(130, 400), random.bounded(14, 300));
        const TextStyle style{.growTo = 14,
                              .align = static_cast<Align>(random.bounded(4)),
                              .verticalAlign = static_cast<VerticalAlign>(random.bounded(3)),
                              .bullet = round % 2 ? "•" : "",
                              .spread = round % 3 == 0,
                              .columns = random.bounded(1, 4)};
        const Page page = layOut(pageOf({field(text, in, style)}), {}, typesetter);
        for (const SetText& set : page.texts())
            EXPECT_TRUE(set.extent.isEmpty() || isInside(set, in)) << round;

        // A frame too small for anything must merely do no harm.
        layOut(pageOf({field(text, {0, 0, round % 9 - 1.0, round % 5 - 1.0}, style)}), {}, typesetter);
    }
}

} // namespace
} // namespace yp::test
