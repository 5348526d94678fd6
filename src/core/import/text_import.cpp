#include "core/import/text_import.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/import/column_map.h"
#include "core/import/imported_recipients.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <string_view>

namespace yp {
namespace {

using namespace std::chrono_literals;

/// Painting a notice takes far longer than storing a row.
constexpr auto progressInterval = 100ms;

/// Year-month-day, as many spreadsheets and address books write it, perhaps followed by a time of day.
QDate yearMonthDay(const QString& text)
{
    static const QRegularExpression pattern(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T].*)?$)");
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                            : QDate();
}

struct ImportedDate {
    QDate date;
    bool twoDigitYear = false;
};

/// Month/day/year, after which a spreadsheet may put a time of day, or year-month-day, or the eight digits that our
/// own export writes.
ImportedDate importedDate(const QString& text)
{
    if (isDigits(text))
        return {dateFromKey(text)};
    if (const QDate date = yearMonthDay(text); date.isValid())
        return {date};
    const qsizetype colon = text.indexOf(':');
    const QString written = colon < 0 ? text : text.left(text.lastIndexOf(' ', colon));
    const QDate date = parseDate(written);
    return {date, date.isValid() && written.section('/', -1).trimmed().size() == 2};
}

/// The program's own words for the genders that files abbreviate or write in other letter cases; others as they are.
QString importedGender(const QString& text)
{
    for (const QString own : {"Male", "Female"}) {
        if (text.compare(own, Qt::CaseInsensitive) == 0 || text.compare(own.first(1), Qt::CaseInsensitive) == 0)
            return own;
    }
    return text;
}

void completeNames(Recipient& recipient)
{
    if (recipient.rcpt_name.isEmpty()) {
        recipient.rcpt_name = (recipient.f_name + ' ' + recipient.l_name).trimmed();
    } else if (recipient.f_name.isEmpty() && recipient.l_name.isEmpty()) {
        NameParts parts = splitName(recipient.rcpt_name);
        if (parts.last.isEmpty())
            std::swap(parts.first, parts.last); // in an import, a single word is a last name
        recipient.f_name = parts.first;
        recipient.l_name = parts.last;
    }
}

/// What the closing account tells beyond the count.
struct ImportAccount {
    int unreadDates = 0;              ///< that were written, but not so that they could be read
    std::map<int, int> twoDigitYears; ///< by the century they were read in
    int cutTexts = 0;
    QStringList cutFields; ///< in the order first met

    void add(const ImportAccount& row)
    {
        unreadDates += row.unreadDates;
        for (const auto& [century, count] : row.twoDigitYears)
            twoDigitYears[century] += count;
        cutTexts += row.cutTexts;
        for (const QString& field : row.cutFields) {
            if (!cutFields.contains(field))
                cutFields << field;
        }
    }
};

struct ImportedRow {
    Recipient recipient;
    ImportAccount account;
};

/// A text is cut to the width of its field, so that whatever comes in can be backed up, and never inside a character.
void cutToWidths(ImportedRow& imported)
{
    for (const Field<Recipient>& field : Recipient::fields()) {
        if (field.type() != ColumnType::Text)
            continue;
        QString text = field.get(imported.recipient).toString();
        if (text.size() <= recipientTextWidth)
            continue;
        text.truncate(recipientTextWidth - (text.at(recipientTextWidth - 1).isHighSurrogate() ? 1 : 0));
        field.set(imported.recipient, text.trimmed());
        ++imported.account.cutTexts;
        imported.account.cutFields << fieldCaption(field);
    }
}

ImportedRow the_ifs(const DelimitedRecord& row, const std::vector<ColumnMap::Pairing>& pairings, QDate today)
{
    ImportedRow imported;
    ImportAccount& account = imported.account;
    for (const auto& [field, column] : pairings) {
        const QString text = row.text(column - 1).trimmed();
        if (field->type() == ColumnType::Date) {
            auto [date, twoDigitYear] = importedDate(text);
            // A spreadsheet writes two digits of the year by default, and nobody is born in the future.
            if (twoDigitYear && std::string_view(field->name) == "brth_date" && date > today)
                date = date.addYears(-100);
            account.unreadDates += !text.isEmpty() && !date.isValid();
            if (twoDigitYear)
                ++account.twoDigitYears[date.year() / 100 * 100];
            field->set(imported.recipient, date);
        } else {
            field->set(imported.recipient, std::string_view(field->name) == "gender" ? importedGender(text) : text);
        }
    }
    completeNames(imported.recipient);
    cutToWidths(imported);
    return imported;
}

QString counted(int count, const char* one, const char* many)
{
    return QString(count == 1 ? one : many).arg(count);
}

/// What came in, and what did not and why.
QString outcome(int added, int passedOver, const ImportAccount& account)
{
    QStringList lines{counted(added, "%1 recipient was imported.", "%1 recipients were imported.")};
    if (passedOver > 0)
        lines << counted(passedOver, "%1 line was passed over because it has no name and no birth date.",
                         "%1 lines were passed over because they have no name and no birth date.");
    if (account.cutTexts > 0)
        lines << counted(account.cutTexts, "%1 text was longer than its field and was cut to %2 characters (%3).",
                         "%1 texts were longer than their fields and were cut to %2 characters (%3).")
                     .arg(recipientTextWidth)
                     .arg(account.cutFields.join(", "));
    if (!account.twoDigitYears.empty()) {
        int count = 0;
        QStringList centuries;
        for (const auto& [century, inCentury] : account.twoDigitYears) {
            count += inCentury;
            centuries << QString("%1 in the %2s").arg(inCentury).arg(century);
        }
        const QString line = counted(count, "%1 date had a two-digit year", "%1 dates had a two-digit year");
        lines << (centuries.size() == 1 ? line + QString(", read in the %1s.").arg(account.twoDigitYears.begin()->first)
                                        : line + ": read " + centuries.join(" and ") + '.');
    }
    if (account.unreadDates > 0)
        lines << counted(account.unreadDates, "%1 date could not be read and was left empty.",
                         "%1 dates could not be read and were left empty.");
    if (account.unreadDates > 0)
        lines << "\nDates are read as month/day/year (07/04/1950) or as year-month-day (1950-07-04).";
    if (!account.twoDigitYears.empty())
        lines << "\nWhere a year of two digits was read in the wrong century, write the years with four digits and "
                 "import again.";
    return lines.join('\n');
}

/// A workbook is no text, and the user needs to hear what to do with it rather than that it is none.
void refuseSpreadsheetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return; // the reader says why
    const QByteArray start = file.read(8);
    // The zip container of .xlsx and .ods, and the compound file of .xls.
    if (!start.startsWith("PK\x03\x04") && !start.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return;
    throw Error(QString("%1 is a spreadsheet file, not text.\n\nOpen it in your spreadsheet program and save it as "
                        "CSV (text with commas between the values), then import the CSV file.")
                    .arg(QDir::toNativeSeparators(path)),
                Error::Kind::Recognised);
}

} // namespace

StagedFile::StagedFile(const QString& path)
{
    refuseSpreadsheetFile(path);
    try {
        start_ = DelimitedReader::recognisingSeparator(path);
        visitRows(0, [this](const DelimitedRecord&) {
            ++rowCount_;
            return true;
        });
    } catch (const UnreadableText& refusal) {
        // Here semicolons and tabs will do as well as commas.
        throw Error(QString("%1, line %2: %3.\n\nSave it again as text with commas, semicolons or tabs between the "
                            "values, as a spreadsheet saves it as CSV or as text, then import it again.")
                        .arg(path, QString::number(refusal.line), refusal.reason),
                    Error::Kind::Recognised);
    }
}

DelimitedRecord StagedFile::row(int number) const
{
    DelimitedRecord found;
    visitRows(number, [&](const DelimitedRecord& record) {
        found = record;
        return false;
    });
    return found;
}

void StagedFile::visitRows(int first, const std::function<bool(const DelimitedRecord&)>& visit) const
{
    if (!start_)
        return;
    DelimitedReader reader = *start_;
    DelimitedRecord record;
    for (int number = 0; reader.next(record); ++number) {
        if (number >= first && !visit(record))
            return;
    }
}

void importRows(const Session& session, const StagedFile& file, bool skipFirst)
{
    Prompts& prompts = session.prompts();
    if (file.rowCount() == 0) {
        prompts.noticeAndWait("There are no records to import.");
        return;
    }

    const std::vector<ColumnMap::Pairing> pairings = ColumnMap(session.store).pairings();
    int handled = 0;
    const auto showProgress = [&] {
        prompts.notice(QString("Record Imported: %1/%2").arg(handled).arg(file.rowCount()));
    };

    int added = 0;
    int passedOver = 0;
    ImportAccount account;
    const QDate today = session.today();
    QDeadlineTimer nextNotice(progressInterval);
    addImportedRecipients(session.store, file.rowCount(), [&](const auto& add) {
        file.visitRows(skipFirst ? 1 : 0, [&](const DelimitedRecord& row) {
            const ImportedRow imported = the_ifs(row, pairings, today);
            if (!imported.recipient.rcpt_name.isEmpty() || imported.recipient.brth_date.isValid()) {
                add(imported.recipient);
                ++added;
                account.add(imported.account);
            } else {
                ++passedOver;
            }
            ++handled;
            if (nextNotice.hasExpired()) {
                showProgress();
                nextNotice.setRemainingTime(progressInterval);
            }
            return true;
        });
    });
    if (handled > 0)
        showProgress();
    prompts.inform(outcome(added, passedOver, account));
}

} // namespace yp
