#include "core/recipients/backup.h"

#include "base/dates.h"
#include "base/error.h"
#include "base/text.h"
#include "core/recipients/list_order.h"
#include "store/delimited_text.h"

#include <QDir>
#include <QFileInfo>

namespace yp {
namespace {

Fields<Recipient> backedUpFields()
{
    return Recipient::fields().first(Recipient::fields().size() - 1); // `comments` comes last
}

/// Ten times the width of a recipient's text, for lists stored before every door kept to it. A value of hundreds of
/// megabytes would take minutes and gigabytes to restore.
constexpr qsizetype longestValue = 10 * recipientTextWidth;

/// In bytes of UTF-8, quotes and commas, with room to spare.
qsizetype longestLine()
{
    return backedUpFields().size() * (longestValue + 3) * 3;
}

Error notABackup(const QString& file, int line, const QString& reason)
{
    return Error(QString("%1 is not a backup of the name list: line %2 %3. Nothing was restored.\n\n"
                         "Put a Backup.txt that this program wrote into that folder, then restore again.")
                     .arg(file, QString::number(line), reason),
                 Error::Kind::Recognised);
}

/// A spreadsheet that saves the file again leaves out the columns that are empty on every line, so a line may lack
/// its last values, as long as every line lacks the same.
Recipient recipientFrom(const DelimitedRecord& record, qsizetype valuesOnEachLine, const QString& file)
{
    const auto refusal = [&](const QString& reason) { return notABackup(file, record.line, reason); };
    const qsizetype count = std::ssize(record.values);
    const qsizetype expected = std::ssize(backedUpFields());
    if (count > expected || count != valuesOnEachLine) {
        throw refusal(QString("has %1 values, not %2").arg(count).arg(count > expected ? expected : valuesOnEachLine));
    }

    Recipient recipient;
    qsizetype position = 0;
    for (const Field<Recipient>& field : backedUpFields()) {
        const QString text = record.text(position++);
        if (field.type() != ColumnType::Date) {
            field.set(recipient, text);
            continue;
        }
        const QDate date = dateFromKey(text.trimmed());
        if (!date.isValid() && !isBlank(text))
            throw refusal(QString("has no date as value %1").arg(position));
        field.set(recipient, date);
    }
    return recipient;
}

void readBackup(const QString& file, const std::function<void(const Recipient&)>& visit)
{
    try {
        DelimitedReader reader(file, ',', {.lineBytes = longestLine(), .valueCharacters = longestValue});
        DelimitedRecord record;
        if (!reader.next(record))
            return;
        const qsizetype valuesOnEachLine = std::ssize(record.values);
        do {
            visit(recipientFrom(record, valuesOnEachLine, file));
        } while (reader.next(record));
    } catch (const UnreadableText& unreadable) {
        throw notABackup(file, unreadable.line, "cannot be read: " + unreadable.reason);
    }
}

/// No backup is written that could not be restored.
QString checkedForBackup(const Recipient& recipient, const Field<Recipient>& field)
{
    QString text = field.get(recipient).toString();
    if (text.size() > longestValue) {
        throw Error(QString("The name list was not backed up: the %1 of %2 is longer than %3 characters.\n\n"
                            "Shorten it in the record editor, then back up again.")
                        .arg(fieldCaption(field), recipient.rcpt_name.simplified().left(60))
                        .arg(longestValue),
                    Error::Kind::Recognised);
    }
    return text;
}

} // namespace

void backup_cust(Store& store, const QString& file)
{
    DelimitedWriter writer;
    store.cust.forEach(RecipientSet::All, nameListOrder(store.sysinfo.read()), [&](const Recipient& recipient) {
        for (const Field<Recipient>& field : backedUpFields()) {
            if (field.type() == ColumnType::Date)
                writer.addDate(field.get(recipient).toDate());
            else
                writer.addText(checkedForBackup(recipient, field));
        }
        writer.endRecord();
    });
    writeFile(file, writer.contents());
}

void restore_cust(Store& store, const QString& file)
{
    // The whole file is checked before a row is touched. An empty one is more likely a casualty than a backup.
    int lines = 0;
    readBackup(file, [&](const Recipient&) { ++lines; });
    if (lines == 0 && store.cust.count(RecipientSet::All) > 0)
        throw Error(file + " holds no names. Nothing was restored.\n\n"
                           "Put a Backup.txt that this program wrote into that folder, then restore again.",
                    Error::Kind::Recognised);

    store.transact([&] {
        store.cust.remove(RecipientSet::All);
        readBackup(file, [&](const Recipient& recipient) { store.cust.add(recipient); });
    });
    try {
        store.cust.giveBackRoom();
    } catch (const Error& error) {
        if (!error.isForTheUser())
            throw; // a full disk leaves the file as large as it was, and the names restored
    }
}

void askAndBackUp(const Session& session, const QString& question)
{
    if (!session.prompts().confirm(question))
        return;
    backup_cust(session.store, session.folder.backupFile());
    session.prompts().notice("Backup Complete.");
}

bool askAndRestore(const Session& session)
{
    Prompts& prompts = session.prompts();
    const QString file = session.folder.backupFile();
    if (!QFileInfo::exists(file)) {
        prompts.inform("Backup.txt File is not Found in DBFS Folder.");
        return false;
    }
    if (!prompts.confirm("CAUTION: Restoring replaces the name list with the most currently backed up list. "
                         "The name list contains your client information.\n\n"
                         "CLICK NO if you are not absolutely sure your name list backup is current."))
        return false;

    restore_cust(session.store, file);
    prompts.notice("Data successfully restored.");
    return true;
}

QString backupQuestion(const ProgramFolder& folder, const QString& copied)
{
    return QString("Client name and birthdate information will be %1 to a file named Backup.txt, located in the "
                   "folder %2. If you want to backup your name list now, click YES.\n\nContinue?")
        .arg(copied, QDir::toNativeSeparators(folder.dbfs()));
}

} // namespace yp
