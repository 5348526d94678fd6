#include "core/import/text_import.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/import/column_map.h"
#include "store/upkeep.h"

#include <QDeadlineTimer>

namespace yp {
namespace {

using namespace std::chrono_literals;

/// Painting a notice takes far longer than storing a row.
constexpr auto progressInterval = 100ms;

/// Month/day/year, after which a spreadsheet may put a time of day, or the eight digits that our own export writes.
QDate importedDate(const QString& text)
{
    if (isDigits(text))
        return dateFromKey(text);
    const qsizetype colon = text.indexOf(':');
    return parseDate(colon < 0 ? text : text.left(text.lastIndexOf(' ', colon)));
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

Recipient the_ifs(const DelimitedRecord& row, const std::vector<ColumnMap::Pairing>& pairings)
{
    Recipient recipient;
    for (const auto& [field, column] : pairings) {
        const QString text = row.text(column - 1).trimmed();
        field->set(recipient, field->type() == ColumnType::Date ? QVariant(importedDate(text)) : QVariant(text));
    }
    completeNames(recipient);
    return recipient;
}

} // namespace

StagedFile::StagedFile(const QString& path) : start_(path)
{
    visitRows(0, [this](const DelimitedRecord&) {
        ++rowCount_;
        return true;
    });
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

    QDeadlineTimer nextNotice(progressInterval);
    addInBulk(session.store.database, Recipient::table, file.rowCount(), [&] {
        file.visitRows(skipFirst ? 1 : 0, [&](const DelimitedRecord& row) {
            const Recipient recipient = the_ifs(row, pairings);
            if (!recipient.rcpt_name.isEmpty() || recipient.brth_date.isValid())
                session.store.cust.add(recipient);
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
}

} // namespace yp
