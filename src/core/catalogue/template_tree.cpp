/*
 * Builds the tree of templates for each edition and carries out what is done with a leaf: picking,
 * naming, erasing and showing a sample picture. The catalogue rows say what exists and the pair of
 * files on disk says whether it can be used, so both are consulted. Building the tree only marks
 * damaged leaves, through the verdicts kept in TemplateChecks; a pick reads the design afresh and
 * throws if it is unreadable. Picking and erasing change the session's current template.
 */
#include "core/catalogue/template_tree.h"

#include "base/error.h"
#include "base/text.h"
#include "core/catalogue/current_template.h"
#include "core/catalogue/template_files.h"
#include "report/template_file.h"

#include <QFileInfo>

namespace yp {
namespace {

// The basic edition gets eight leaves, City before Plain Form and the pre-printed form last; the
// others get seven, with Plain Form before City.
std::vector<TemplateLeaf> fixedTemplates(Edition gversion)
{
    std::vector<TemplateLeaf> leaves{{"A-1", "(A-1) Anniversary"},
                                     {"B-1", "(B-1) Birthday"},
                                     {"B-2", "(B-2) Letter"},
                                     {"B-13", "(B-13) Chronicle"},
                                     {"B-12", "(B-12) News Letter"}};
    const TemplateLeaf city{"G-1", "(G-1) City"};
    const TemplateLeaf plain{"B-14", "(B-14) Plain Form"};
    if (gversion == Edition::Basic)
        leaves.insert(leaves.end(), {city, plain, {"NEWS", "(NEWS) Pre-Printed"}});
    else
        leaves.insert(leaves.end(), {plain, city});
    return leaves;
}

/// Empty when there is no such picture. The program's own folder serves a report folder that lacks it.
QString findPicture(const Session& session, const QString& name)
{
    // The name may come from a catalogue row, so it is tested before pathIn(), which throws for a
    // name leading outside the folder.
    if (!isPlainFileName(name))
        return {};
    for (const QString& folder : {session.reportFolder(), session.folder.rpts()}) {
        if (const QString file = pathIn(graphicsFolder(folder), name); QFileInfo(file).isFile())
            return file;
    }
    return {};
}

QStringList missingFiles(const Session& session, const TemplateEntry& entry)
{
    QStringList missing;
    for (const QString extension : {".FRX", ".FRT"}) {
        if (!QFileInfo::exists(templateFile(session, entry, extension)))
            missing << entry.report.trimmed() + extension;
    }
    return missing;
}

} // namespace

bool TemplateChecks::isDamaged(const QString& reportFolder, const TemplateEntry& entry)
{
    // Tested before pathIn() is called, since its exception would stop the building of the whole
    // tree for one bad row.
    if (!isPlainFileName(entry.report.trimmed()))
        return false; // no file of the folder, so a pick says that it is missing
    Verdict now;
    for (const QString extension : {".FRX", ".FRT"}) {
        const QFileInfo file(pathIn(reportFolder, entry.report.trimmed() + extension));
        if (!file.exists())
            return false; // a pick says in its own words that it is missing
        now.written << file.lastModified();
        now.sizes << file.size();
    }
    const QString frx = pathIn(reportFolder, entry.report.trimmed() + ".FRX");
    // Times and sizes of both files must match. If the .FRX is untouched but the .FRT grows from
    // 900 to 950 bytes, the lists differ and the design is read again.
    if (const auto known = verdicts_.constFind(frx);
        known != verdicts_.cend() && known->written == now.written && known->sizes == now.sizes)
        return known->damaged;
    now.damaged = !opensAsTemplate(frx);
    // The path is the key, so a new verdict replaces the old one for the same design.
    verdicts_.insert(frx, now);
    return now.damaged;
}

std::vector<TemplateFolder> templateFolders(const Session& session, TemplateChecks& checks)
{
    const std::vector<TemplateEntry> entries = session.store.scrntabl.all();
    const QString reportFolder = session.reportFolder();
    const auto folder = [&](const QString& text, const QString& key) {
        TemplateFolder made{text};
        for (const TemplateEntry& entry : entries) {
            // The user's own templates belong to U001 whatever category their row holds: one
            // marked B001 appears under Custom and not under Birthday.
            if ((entry.userrpt ? "U001" : entry.category.trimmed()) == key)
                made.leaves.push_back(
                    {entry.report.trimmed(), entry.formname.trimmed(), checks.isDamaged(reportFolder, entry)});
        }
        return made;
    };

    TemplateFolder fixed{"Templates", fixedTemplates(session.gversion)};
    for (TemplateLeaf& leaf : fixed.leaves) {
        const std::optional<TemplateEntry> entry = session.store.scrntabl.byReport(leaf.report);
        // A fixed leaf without a catalogue row stays in the tree and is not marked as damaged;
        // entryOfLeaf() deals with it when it is used.
        leaf.damaged = entry && checks.isDamaged(reportFolder, *entry);
    }
    const TemplateFolder custom = folder("Custom", "U001");
    // All the folders are built before one set is chosen, so rows are checked even for folders
    // that this edition does not show.
    return byEdition<std::vector<TemplateFolder>>(
        session.gversion,
        {folder("Birthday", "B001"), folder("Anniversary", "A001"), folder("General Purpose", "G001"), custom}, {fixed},
        {fixed, custom});
}

std::optional<TemplateEntry> entryOfLeaf(const Session& session, const TemplateLeaf& leaf)
{
    std::optional<TemplateEntry> entry = session.store.scrntabl.byReport(leaf.report);
    if (!entry && session.gversion == Edition::Card)
        session.prompts().inform("record not found in scrntabl:" + leaf.text + ':' + leaf.report);
    return entry;
}

QString nameInTree(const Session& session, const TemplateEntry& entry)
{
    const QString report = entry.report.trimmed();
    QString text = entry.formname.trimmed();
    // Shipped templates take the wording of the fixed leaves here, so that a message names them as
    // the tree does. A report without a fixed leaf keeps its formname.
    if (session.gversion != Edition::Professional && !entry.userrpt) {
        for (const TemplateLeaf& leaf : fixedTemplates(session.gversion)) {
            if (leaf.report == report)
                text = leaf.text;
        }
    }
    if (text.isEmpty() || sameName(text, report))
        return report;
    // With report B-1, the text "(B-1) Birthday" already holds the file name and stays as it is; a
    // text without it gets the name in brackets at its end.
    return text.contains('(' + report + ')', Qt::CaseInsensitive) ? text : text + " (" + report + ')';
}

bool pickTemplate(const Session& session, const TemplateEntry& entry)
{
    if (const QStringList missing = missingFiles(session, entry); !missing.isEmpty()) {
        session.prompts().noticeAndWait((missing.size() == 1 ? "Associated file " : "Associated files ") +
                                        missing.join(" and ") + " not found.");
        return false;
    }
    // Must come before makeCurrent(): when it throws, the template chosen before is still the
    // current one.
    refuseUnreadable(session, entry);
    makeCurrent(session, entry.scrnname.trimmed(), entry.report.trimmed(), entry.report.trimmed());
    return true;
}

void refuseUnreadable(const Session& session, const TemplateEntry& entry)
{
    // Missing files are left to the caller; pickTemplate() has already given its notice about
    // them.
    if (!missingFiles(session, entry).isEmpty())
        return;
    try {
        loadTemplate(templateFile(session, entry));
    } catch (const Error& error) {
        // Only a recognised error is reworded. Any other kind passes through unchanged, since it
        // does not say that the design itself is at fault.
        if (error.kind() != Error::Kind::Recognised)
            throw;
        // The basic edition has no menu entry to restore the shipped templates.
        const QString restoring = entry.userrpt || session.gversion == Edition::Basic
                                      ? ""
                                      : "\n\nRestore Default Reports, under Utilities in the Edit menu, puts the "
                                        "shipped template back.";
        throw Error(nameInTree(session, entry) + " cannot be used as a print template.\n\n" + error.message() +
                        restoring,
                    Error::Kind::Recognised);
    }
}

QStringList eraseTemplate(const Session& session, TemplateEntry entry)
{
    // Gathered before the removal, after which both files would count as missing.
    const QStringList missing = missingFiles(session, entry);
    const bool isCurrent = sameName(entry.scrnname, session.state.current.m_scrnname);
    const Occasion occasion = session.state.occasion.occ_radio;

    // The files go last, so an error while the settings or the row are being changed leaves them
    // on disk.
    session.store.transact([&] {
        if (isCurrent) {
            // The two member pointers select the fields of the occasion in use; the other
            // occasions keep their templates.
            session.store.sysinfo.change([&](Settings& settings) {
                (settings.*sysinfoform(occasion)).clear();
                (settings.*grptdesc(occasion)).clear();
            });
        }
        entry.deleted = true;
        session.store.scrntabl.update(entry);
        removeFile(templateFile(session, entry, ".FRX"));
        removeFile(templateFile(session, entry, ".FRT"));
    });
    // The state in memory follows only once the transaction has succeeded; an exception from it
    // leaves the current template set.
    if (isCurrent)
        session.state.current = {};
    return missing;
}

QString samplePicture(const Session& session, const std::optional<TemplateEntry>& entry)
{
    // In the basic edition an imgname of ROSE.BMP is looked up as t_ROSE.BMP. The default picture
    // below is sought without this prefix.
    const QString prefix = session.gversion == Edition::Basic ? "t_" : "";
    const QString own = entry ? findPicture(session, prefix + entry->imgname.trimmed()) : QString();
    return own.isEmpty()
               ? findPicture(session, byEdition(session.gversion, "yesterpress.bmp", "cradlewick.bmp", "falvoria.bmp"))
               : own;
}

QString cardInsertPicture(const Session& session)
{
    return session.gversion == Edition::Card ? findPicture(session, "insertcard.bmp") : samplePicture(session, {});
}

} // namespace yp
