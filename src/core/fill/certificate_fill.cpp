/*
 * Fills a certificate's report variables for the page's date. Each slot of the current template
 * gets its heading and a block laid out by the table it draws on. The films' names, standing texts
 * and shared birthdays are then set whether or not a slot asks for them. Lookups by date fall back
 * to a blank row, so most missing content prints as empty text without a notice.
 */
#include "base/dates.h"
#include "base/text.h"
#include "core/fill/block_text.h"
#include "core/fill/content_lookup.h"
#include "core/fill/fill.h"
#include "core/fill/slot_walk.h"

namespace yp {
namespace {

/// Without a row every field reads as blank.
TextRow rowOrBlank(const TextTable& table, QDate date)
{
    return rowForDate(table, date).value_or(table.blankRow());
}

QString headingOf(Store& store, const QString& whichdbf)
{
    // An unknown category gives the heading of a default one instead of failing.
    return store.dbfs.byHeading(whichdbf).value_or(Category{}).heading();
}

QString moviesBlock(const TextRow& films, QDate date)
{
    // A blank row would otherwise print lines holding nothing but a dash.
    if (isBlank(films.key()))
        return {};
    const auto value = [&](const char* column) { return films[column].trimmed(); };
    QStringList lines{value("bstmovie"), value("bstactor") + '-' + value("actrrole"),
                      value("bstactrs") + '-' + value("actsrole")};
    if (date.year() <= lastYearBeforeAwards)
        lines << "........The Academy Awards will begin in 1927........";
    return lines.join('\n');
}

QString pricesBlock(const TextRow& prices)
{
    QStringList lines;
    // Every column gives a line, even when its value is blank, so the blocks of then and now match
    // line for line. The order here is the printed order.
    for (const char* column : {"year", "milk", "bread", "car", "gas", "house", "income", "dow"})
        lines << prices[column].trimmed();
    return lines.join('\n');
}

QString birthdaysBlock(const TextRow& people)
{
    QStringList lines;
    for (const char* column : {"person1", "person2", "person3", "person4", "person5"}) {
        const QString person = people[column].trimmed();
        // Raises the first letter only: "mary ann" becomes "Mary ann".
        lines << person.left(1).toUpper() + person.mid(1);
    }
    return lines.join('\n');
}

/// Sets the then and now blocks and this year's prices; gives the block of then.
QString fillCostOfLiving(const Session& session, const TextTable& costlive, const TextRow& then)
{
    ReportVariables& variables = session.state.page.variables;
    const QDate today = session.today();
    setPresentPrices(variables, rowOrBlank(costlive, today));
    // Must follow setPresentPrices, which sets the year from the row: with no row for today it
    // would be blank.
    variables.cyear = yearKey(today);
    variables.txt204_1 = pricesBlock(then);
    // The block of now uses the latest complete row, while the single price variables above come
    // from today's row, so the two can differ.
    variables.txt204_2 = pricesBlock(latestCompletePrices(costlive).value_or(costlive.blankRow()));
    return variables.txt204_1;
}

// Tables with a layout of their own are handled first; the rest share plainText with the cards.
QString blockFor(const Session& session, const Slot& slot, const TextTable& table)
{
    const QDate date = session.state.page.the_date;
    const TextRow row = rowOrBlank(table, date);
    const QString& name = table.name();

    if (name == "movies")
        return moviesBlock(row, date);
    if (name == "costlive")
        return fillCostOfLiving(session, table, row);
    if (name == "birthday")
        return birthdaysBlock(row);
    // A row without an id gives an empty block, where filling the pattern would leave its fixed
    // words with gaps between them.
    if (name == "songs")
        return row.id() == 0 ? QString() : withPlaceholdersFilled(session.settings().songdesc, row);
    if (name == "stone")
        return row["stone"];
    // In txt340_2 the zodiac falls through to plainText, which adds the description below the
    // sign.
    if (name == "zodiac" && !sameName(slot.code.variable, u"txt340_2"))
        return row["sign"];
    if (name == "presveep")
        return slot.category.heading().trimmed() + " - " + row["presveep"].trimmed();
    return plainText(table, row);
}

void loadscrn(const Session& session, const Slot& slot)
{
    PageState& page = session.state.page;
    const TextTable table = session.store.table(slot.category.dbfname);
    page.variables.set(headingVariableOf(slot.code.variable), slot.category.heading());
    // For prices, blockFor has already set txt204_1 and txt204_2; the slot's own variable receives
    // the block of then as well.
    page.variables.set(slot.code.variable, blockFor(session, slot, table));
}

void fillStoneAndSign(const Session& session)
{
    PageState& page = session.state.page;
    // With the setting off both are cleared, so nothing from an earlier fill stays on the page.
    if (session.settings().pstone == 0) {
        page.variables.txt015_1.clear();
        page.variables.txt015_2.clear();
        return;
    }
    page.variables.txt015_2 = rowOrBlank(session.store.table("zodiac"), page.the_date)["sign"];
    if (const std::optional<TextRow> stone = rowForDate(session.store.table("stone"), page.the_date))
        page.variables.txt015_1 = (*stone)["stone"];
}

} // namespace

void loaddflt(const Session& session)
{
    Store& store = session.store;
    const QDate date = session.state.page.the_date;
    ReportVariables& variables = session.state.page.variables;

    const std::vector<Slot> slots = slotsOfCurrentTemplate(session);
    // A template without slots skips both branches, and with them the birthstone and sign.
    if (!date.isValid()) {
        blankpro(slots, variables);
    } else if (!slots.empty()) {
        for (const Slot& slot : slots)
            loadscrn(session, slot);
        fillStoneAndSign(session);
    }

    // From here on the variables do not depend on the slots, so a template may print them without
    // having a block for them.
    const TextRow films = rowOrBlank(store.table("movies"), date);
    for (const char* column : {"bstactor", "actrrole", "bstactrs", "actsrole"})
        variables.set(column, films[column].trimmed());

    for (const StandingText& standing : certificateTexts) {
        // The table's name also serves as the name of the column that holds its text.
        variables.set(standing.variable, rowOrBlank(store.table(standing.table), date)[standing.table]);
        variables.set(standing.headingVariable, headingOf(store, standing.category));
    }
    variables.birthdays = birthdaysBlock(rowOrBlank(store.table("birthday"), date));
    variables.birthdays_heading = headingOf(store, "Birthdays");
}

} // namespace yp
