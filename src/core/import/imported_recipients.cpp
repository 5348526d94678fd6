/*
 * Stores the recipients that an import has read, in one transaction, and tells by their names and
 * dates whether a whole list is there already.
 */
#include "core/import/imported_recipients.h"

#include "store/upkeep.h"

#include <QSet>

namespace yp {
namespace {

QString sameness(const Recipient& recipient)
{
    // The null character keeps the fields apart; without it Ann with Lee and An with nLee would
    // give the same text.
    return QStringList{recipient.rcpt_name,
                       recipient.f_name,
                       recipient.l_name,
                       recipient.brth_date.toString(Qt::ISODate),
                       recipient.anniv_date.toString(Qt::ISODate),
                       recipient.othr_date.toString(Qt::ISODate)}
        .join(QChar(0));
}

} // namespace

void addImportedRecipients(Store& store, int expected, const RecipientFeed& feed)
{
    addInBulk(store.database, Recipient::table, expected, [&] {
        feed([&](const Recipient& imported) {
            Recipient recipient = imported;
            recipient.chosen = false;
            recipient.picked = false;
            store.cust.add(recipient);
        });
    });
}

bool areAllStoredAlready(const Store& store, const std::vector<Recipient>& recipients)
{
    // As a set, it holds a recipient repeated in the list once, so a single stored match settles
    // all its copies.
    QSet<QString> missing;
    for (const Recipient& recipient : recipients)
        missing << sameness(recipient);
    if (missing.isEmpty())
        return false;
    store.cust.forEach(RecipientSet::All, RecipientOrder::Stored,
                       [&](const Recipient& stored) { missing.remove(sameness(stored)); });
    return missing.isEmpty();
}

} // namespace yp
