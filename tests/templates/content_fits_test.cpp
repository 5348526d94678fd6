/*
 * Checks that shipped content fits the space its templates give it, by looking for cut text after
 * layout. Certificates are laid out as whole pages over many dates, with `longName` as the
 * recipient. Cards are checked object by object, one topic text at a time. Both halves read the
 * build's store and templates through the Shipped fixture.
 */
#include "base/dates.h"
#include "core/fill/block_text.h"
#include "report/field_text.h"
#include "templates/shipped.h"

namespace yp::test {
namespace {

class ContentFitsCertificate : public Shipped, public testing::WithParamInterface<const char*> {};

TEST_P(ContentFitsCertificate, InEveryMonthAndOnEveryDay)
{
    // Each month on another day, so that every day of the year comes up, and then every day of a year that has no
    // content yet, when the events of the day stand in.
    std::vector<QDate> dates;
    const int lastYear = store.table("event").last()->key().left(4).toInt();
    // The offset is below the month's length, so the date stays in its month: January 1900 gives
    // 1900 % 31 = 9, the 10th, and January 1901 the 11th.
    for (QDate month(firstYear, 1, 1); month.year() <= lastYear; month = month.addMonths(1))
        dates.push_back(month.addDays(month.year() % month.daysInMonth()));
    // 2096 is a leap year, so 29 February is among its days.
    for (QDate day(2096, 1, 1); day.year() == 2096; day = day.addDays(1))
        dates.push_back(day);

    const TemplateEntry certificate = entry(GetParam());
    for (const QDate date : dates)
        ASSERT_FALSE(samples.page(certificate, {longName, date}).hasCutText()) << formatDate(date);
}

INSTANTIATE_TEST_SUITE_P(Each, ContentFitsCertificate,
                         testing::Values("A-1", "B-1", "B-2", "B-12", "B-13", "B-14", "G-1", "NEWS", "WITH", "CHRON",
                                         "LTR", "WITHOUT", "ON", "BIRTH"),
                         [](const auto& info) { return QString(info.param).remove('-').toStdString(); });

class ContentFitsCard : public Shipped, public testing::WithParamInterface<int> {
protected:
    // Rows of a described category are filled into the description for 1 January of the year in
    // their key. Where there is no description, the row prints plainly.
    QStringList textsOf(const Category& category)
    {
        const TextTable table = store.table(category.dbfname);
        QStringList texts;
        ReportVariables variables;
        for (const TextRow& row : table.rows()) {
            const auto pattern = category.isDescribed()
                                     ? descriptionTemplate(store, category, "001", {row.key().toInt(), 1, 1})
                                     : std::nullopt;
            texts << (pattern ? describedText(table, row, *pattern, variables) : plainText(table, row));
        }
        return texts;
    }
};

TEST_P(ContentFitsCard, EveryTopicThatASlotAccepts)
{
    const QStringList small{"18", "08", "10", "13"};
    const QStringList medium = small + QStringList{"03", "09", "05", "12"};
    const QStringList large = medium + QStringList{"01", "02", "04", "06", "07", "11", "14", "17"};
    const QMap<QString, QStringList> topics{{"txt204", small}, {"txt340", medium}, {"txt612", large}};

    const Template& design = samples.design(entry(QString("CARD0%1").arg(GetParam())));
    int blocks = 0;
    for (const ReportObject& object : design.bands[0].objects) {
        // The first six characters pick the topics: `txt340_4` looks up `txt340`. Any other
        // variable finds an empty list and is passed over.
        for (const QString& variable : namesIn(object.text)) {
            for (const QString& number : topics.value(variable.left(6))) {
                const Category category = store.dbfs.byNumber(number).value();
                for (const QString& text : textsOf(category)) {
                    const PageValues values{{variable, text}, {headingVariableOf(variable), category.heading()}};
                    ASSERT_FALSE(layOutObject(design, object, values, typesetter).hasCutText()) << variable << text;
                    ++blocks;
                }
            }
        }
    }
    // Without this count, a prefix that matched no variable would let the loops pass with nothing
    // checked.
    EXPECT_GT(blocks, 500);
}

INSTANTIATE_TEST_SUITE_P(Each, ContentFitsCard, testing::Range(1, 10));

} // namespace
} // namespace yp::test
