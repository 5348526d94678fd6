#include "core/import/text_import.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/import/column_map.h"
#include "core/import/imported_recipients.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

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

/// Month/day/year, after which a spreadsheet may put a time of day, or year-month-day, or the eight digits that our
/// own export writes.
QDate importedDate(const QString& text)
{
    if (isDigits(text))
        return dateFromKey(text);
    if (const QDate date = yearMonthDay(text); date.isValid())
        return date;
    const qsizetype colon = text.indexOf(':');
    return parseDate(colon < 0 ? text : text.left(text.lastIndexOf(' ', colon)));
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

struct ImportedRow {
    Recipient recipient;
    int unreadDates = 0; ///< that were written, but not so that they could be read
};

ImportedRow the_ifs(const DelimitedRecord& row, const std::vector<ColumnMap::Pairing>& pairings)
{
    ImportedRow imported;
    for (const auto& [field, column] : pairings) {
        const QString text = row.text(column - 1).trimmed();
        if (field->type() == ColumnType::Date) {
            const QDate date = importedDate(text);
            imported.unreadDates += !text.isEmpty() && !date.isValid();
            field->set(imported.recipient, date);
        } else {
            field->set(imported.recipient, std::string_view(field->name) == "gender" ? importedGender(text) : text);
        }
    }
    completeNames(imported.recipient);
    return imported;
}

QString counted(int count, const char* one, const char* many)
{
    return QString(count == 1 ? one : many).arg(count);
}

/// What came in, and what did not and why.
QString outcome(int added, int passedOver, int unreadDates)
{
    QStringList lines{counted(added, "%1 recipient was imported.", "%1 recipients were imported.")};
    if (passedOver > 0)
        lines << counted(passedOver, "%1 line was passed over because it has no name and no birth date.",
                         "%1 lines were passed over because they have no name and no birth date.");
    if (unreadDates > 0)
        lines << counted(unreadDates, "%1 date could not be read and was left empty.",
                         "%1 dates could not be read and were left empty.")
              << "\nDates are read as month/day/year (07/04/1950) or as year-month-day (1950-07-04).";
    return lines.join('\n');
}

} // namespace

StagedFile::StagedFile(const QString& path)
{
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
    int unreadDates = 0;
    QDeadlineTimer nextNotice(progressInterval);
    addImportedRecipients(session.store, file.rowCount(), [&](const auto& add) {
        file.visitRows(skipFirst ? 1 : 0, [&](const DelimitedRecord& row) {
            const ImportedRow imported = the_ifs(row, pairings);
            if (!imported.recipient.rcpt_name.isEmpty() || imported.recipient.brth_date.isValid()) {
                add(imported.recipient);
                ++added;
                unreadDates += imported.unreadDates;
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
    prompts.inform(outcome(added, passedOver, unreadDates));
}

} // namespace yp
