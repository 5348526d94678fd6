/*
 * Imports recipients or templates from another installation. Both entry points first check the
 * typed name, refuse our own files and tell the user why they stop, and return true only after an
 * import. Recipients are all read before the first is added. Templates are copied as files and
 * entered in the catalogue within one transaction, and FileCopies removes the files again if that
 * transaction fails, so that folder and catalogue stay in step.
 */
#include "core/import/earlier_version.h"

#include "base/error.h"
#include "core/import/earlier_catalogue.h"
#include "core/import/imported_recipients.h"
#include "core/shell/data_merge.h"
#include "store/transfer.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace yp {
namespace {

bool isSamePlace(const QString& a, const QString& b)
{
    // The canonical path is empty for a file that does not exist. Without the isEmpty test, two
    // different missing files would count as the same place.
    const QString target = QFileInfo(a).canonicalFilePath();
    return a.compare(b, Qt::CaseInsensitive) == 0 || (!target.isEmpty() && target == QFileInfo(b).canonicalFilePath());
}

/// Copies files, and takes the copies back unless they are kept.
class FileCopies {
public:
    // Q_DISABLE_COPY_MOVE declares constructors, which suppresses the implicit default one.
    // Copying must stay off, since two objects with the same list would both delete its files.
    FileCopies() = default;
    Q_DISABLE_COPY_MOVE(FileCopies)

    ~FileCopies()
    {
        // Runs on every way out, including an exception. After keep() the list is empty and
        // nothing is removed.
        for (const QString& path : made_)
            QFile::remove(path);
    }

    struct Outcome {
        QStringList copied;
        QStringList unreadable;
    };

    /// Passes over the files that `to` holds already.
    Outcome copyMissing(const QString& from, const QString& to)
    {
        Outcome outcome;
        makeFolder(to);
        for (const QString& name : listFiles(from)) {
            // A file that is there already appears in neither list, so takeOverTemplates leaves
            // its catalogue row alone too.
            if (isPlainFileName(name) && QFileInfo::exists(pathIn(to, name)))
                continue;
            if (!isPlainFileName(name) || !QFile(pathIn(from, name)).open(QIODevice::ReadOnly)) {
                outcome.unreadable << name;
                continue;
            }
            // The path is noted before the copy starts, so that a copy that breaks off halfway is
            // removed as well.
            made_ << pathIn(to, name);
            copyFile(pathIn(from, name), made_.last());
            outcome.copied << name;
        }
        return outcome;
    }

    void keep() { made_.clear(); }

private:
    QStringList made_;
};

FileCopies::Outcome takeOverTemplates(const Session& session, const QString& folder, const EarlierCatalogue& catalogue)
{
    const QString reportFolder = session.reportFolder();
    // Declared outside the transaction so that it outlives it: if the transaction throws, the
    // destructor takes the copies back.
    FileCopies copies;
    FileCopies::Outcome outcome;
    session.store.transact([&] {
        outcome = copies.copyMissing(folder, reportFolder);
        for (const QString& name : outcome.copied) {
            // Other files of a template are copied too, but only the .frx names a catalogue row.
            // RPT00007.frx is looked up as RPT00007.
            if (name.endsWith(".frx", Qt::CaseInsensitive))
                catalogue.takeOver(session.store, QFileInfo(name).completeBaseName());
        }
        if (QFileInfo(graphicsFolder(folder)).isDir())
            copies.copyMissing(graphicsFolder(folder), graphicsFolder(reportFolder));
    });
    // Only now, with the transaction complete, may the files stay. Keeping them sooner would leave
    // files behind without their catalogue rows if it failed.
    copies.keep();
    return outcome;
}

/// The undeleted rows of an earlier table of recipients. One that cannot be used is the user's to replace.
std::vector<Recipient> earlierRecipients(const QString& file)
{
    try {
        if (!QFileInfo(file).isFile())
            throw Error(QString("There is no table %1.").arg(QDir::toNativeSeparators(file)), Error::Kind::Recognised);
        const DbfTable source = readForeignTable(file, Recipient::table);
        const auto isShared = [&](const Field<Recipient>& field) {
            return source.columnIndex(QString(field.name)) >= 0;
        };
        // One field in common is enough to accept the table. With none, each row would give a
        // blank recipient.
        if (std::ranges::none_of(Recipient::fields(), isShared))
            throw Error(QString("%1 is not a table of recipients.").arg(file), Error::Kind::Recognised);

        std::vector<Recipient> recipients;
        for (const DbfRow& row : source.rows) {
            if (!row.deleted)
                copyFields(source, row, recipients.emplace_back());
        }
        return recipients;
    } catch (const Error& error) {
        // Another installation's damaged name list fails in the database, which cannot tell it from a fault of its
        // own; but nothing here does more than read the file that the user chose.
        if (error.kind() != Error::Kind::Recognised && error.kind() != Error::Kind::General)
            throw;
        // The errors thrown in the try block above pass through here as well, so they too get the
        // closing advice. Other kinds of error go on unchanged.
        throw Error(error.message() + "\n\nNothing was imported. Choose another table to import.",
                    Error::Kind::Recognised);
    }
}

QString storedAlready(const QString& file, std::size_t count)
{
    const QString where = QDir::toNativeSeparators(file);
    // Each arg() fills the lowest marker left, so the count must come before the path. With the
    // path last, a percent sign and digit in a folder name are not taken for a marker.
    return (count == 1 ? QString("The recipient in %1 is among your recipients already, with the same name and dates.")
                             .arg(where)
                       : QString("All %1 recipients in %2 are among your recipients already, with the same names and "
                                 "dates.")
                             .arg(count)
                             .arg(where)) +
           "\n\nAdd " + (count == 1 ? "it" : "them") + " a second time?";
}

} // namespace

bool importEarlierRecipients(const Session& session, const QString& typedFile)
{
    Prompts& prompts = session.prompts();
    const QStringList tableFiles{"cust.dbf", recipientsFileName};
    const auto isNamed = [&](const QString& name) { return typedFile.trimmed().endsWith(name, Qt::CaseInsensitive); };
    if (std::ranges::none_of(tableFiles, isNamed)) {
        prompts.inform("Please select only CUST.DBF", "CUST.DBF");
        return false;
    }
    const QString file = resolvePath(typedFile);
    // Both table names are checked in our data folder, so neither can be imported into itself,
    // whichever way its path was typed.
    const auto isOwn = [&](const QString& name) { return isSamePlace(file, pathIn(session.folder.dbfs(), name)); };
    if (std::ranges::any_of(tableFiles, isOwn)) {
        prompts.inform("You are trying to import the current file", "Error");
        return false;
    }

    // An unusable table throws here, before anything is added.
    const std::vector<Recipient> recipients = earlierRecipients(file);
    // Both the first installation and this import can bring in the same earlier names.
    if (areAllStoredAlready(session.store, recipients) && !prompts.confirm(storedAlready(file, recipients.size())))
        return false;

    addImportedRecipients(session.store, static_cast<int>(recipients.size()), [&](const auto& add) {
        for (const Recipient& recipient : recipients)
            add(recipient);
    });
    prompts.inform("No. of Records Inserted : " + QString::number(recipients.size()), "Import Complete");
    return true;
}

bool importEarlierTemplates(const Session& session, const QString& typedFolder)
{
    Prompts& prompts = session.prompts();
    if (!withOwnSeparators(typedFolder.trimmed()).endsWith("rpts/", Qt::CaseInsensitive)) {
        prompts.inform("Please select only RPTS folder", "RPTS");
        return false;
    }
    const QString folder = resolvePath(typedFolder);
    if (isSamePlace(folder, session.folder.rpts()) || isSamePlace(folder, session.reportFolder())) {
        prompts.inform("You are trying to import the current folder", "Error");
        return false;
    }
    // The catalogue is sought in the data folder of the installation around the chosen folder. For
    // /old/rpts, path() gives /old; with a closing slash it would give /old/rpts, so `folder` must
    // come without one.
    const QString catalogueFile = fileOfTable(ProgramFolder(QFileInfo(folder).path()).dbfs(), TemplateEntry::table);
    if (!QFileInfo::exists(catalogueFile)) {
        prompts.inform("Data files are missing of the prior version", "Error");
        return false;
    }

    // The catalogue is read before takeOverTemplates starts, so a file that is no catalogue throws
    // before any template is copied.
    const FileCopies::Outcome outcome = takeOverTemplates(session, folder, EarlierCatalogue(catalogueFile));
    // Files that could not be read do not stop the import. They are named one by one before the
    // count of those that were copied.
    for (const QString& name : outcome.unreadable)
        prompts.inform("Unable to Import " + QDir(folder).filePath(name) + ". File is open", "Open");
    prompts.inform("No. of Report templates copied : " + QString::number(outcome.copied.size()), "Import Complete");
    return true;
}

} // namespace yp
