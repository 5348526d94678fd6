/*
 * Decides which names a template's pair of files may have, and renames the pair. One predicate,
 * isTemplateName(), underlies both the search for misnamed files and the objections shown to the
 * user, so the two agree on what is acceptable. The objections are tried from the most specific to
 * the general.
 */
#include "core/catalogue/template_names.h"

#include "base/error.h"
#include "base/text.h"
#include "core/output/utility_reports.h"

#include <QDir>

#include <algorithm>

namespace yp {
namespace {

bool holdsBlank(const QString& name)
{
    return std::ranges::any_of(name, [](QChar c) { return c.isSpace(); });
}

/// Taken from the listing, since the name may be one that pathIn() refuses. Empty when there is no such file.
QString listedFile(const QString& folder, const QString& fileName)
{
    const QStringList files = listFiles(folder);
    if (files.contains(fileName))
        return QDir(folder).filePath(fileName);
    // An exact spelling has been preferred above; only then does case stop mattering, so a wanted
    // CARD.FRT also finds card.frt, and the path returned keeps the spelling on disk.
    const auto found = std::ranges::find(files, fileName.toUpper(), [](const QString& file) { return file.toUpper(); });
    return found == files.end() ? QString() : QDir(folder).filePath(*found);
}

} // namespace

bool isTemplateName(const QString& name)
{
    // A leading full stop would hide the files from every listing.
    return name.size() <= longestTemplateName && !holdsBlank(name) && isPlainFileName(name) && !name.startsWith('.');
}

bool isUtilityReport(const QString& name)
{
    return std::ranges::any_of(utilityReportNames,
                               [&](const QString& each) { return name.compare(each, Qt::CaseInsensitive) == 0; });
}

QStringList reportNamesIn(const QString& folder)
{
    QStringList names;
    for (const QString& file : listFiles(folder, "*.FRX"))
        names << QFileInfo(file).completeBaseName();
    return names;
}

QStringList misnamedTemplates(const QString& folder)
{
    QStringList names = reportNamesIn(folder);
    // Utility reports are dropped as well, since they are not templates and so need no other name.
    names.removeIf([](const QString& name) { return isTemplateName(name) || isUtilityReport(name); });
    return names;
}

std::optional<Message> objectionToTemplateName(const QString& name)
{
    if (name.isEmpty())
        return Message{"Please Enter a Report File Name", "Missing"};
    if (holdsBlank(name))
        return Message{"Report File Name cannot contain spaces in between.", "Invalid"};
    if (name.size() > longestTemplateName)
        return Message{QString("Report File Name can have at most %1 characters.").arg(longestTemplateName), "Invalid"};
    if (!isTemplateName(name))
        return Message{"Report File Name cannot contain a slash or begin with a period.", "Invalid"};
    return {};
}

std::optional<Message> objectionToName(const QString& folder, const QString& name)
{
    // The form of the name is settled first, because pathIn() below refuses some names.
    if (std::optional<Message> objection = objectionToTemplateName(name))
        return objection;

    const auto exists = [&](const char* extension) { return QFileInfo::exists(pathIn(folder, name + extension)); };
    // Either half of a pair blocks the name: a lone .FRT would otherwise end up beside a design it
    // does not belong to.
    if (exists(".FRX") || exists(".FRT") || isUtilityReport(name))
        return Message{"This file name already exists. Please enter a new name", "Duplicate"};
    return {};
}

bool isShippedTemplateName(const TemplateCatalogue& scrntabl, const QString& name, TemplateCatalogue::Rows rows)
{
    const std::optional<TemplateEntry> namesake = scrntabl.byReport(name, rows);
    // A name that no row bears is not reserved, and neither is one whose row is the user's own.
    return namesake && !namesake->userrpt;
}

void renameTemplate(const QString& folder, const QString& oldName, const QString& newName)
{
    const QString companion = listedFile(folder, oldName + ".FRT");
    const QString newCompanion = pathIn(folder, newName.toUpper() + ".FRT");
    // The companion goes first and outside the try: if this move fails, nothing has been renamed
    // and nothing needs undoing.
    if (!companion.isEmpty())
        moveFile(companion, newCompanion);
    try {
        moveFile(listedFile(folder, oldName + ".FRX"), pathIn(folder, newName.toUpper() + ".FRX"));
    } catch (const Error&) {
        // The design did not move, so the companion returns to its old path, in its old spelling,
        // before the error goes on to the caller.
        if (!companion.isEmpty())
            moveFile(newCompanion, companion);
        throw;
    }
}

} // namespace yp
