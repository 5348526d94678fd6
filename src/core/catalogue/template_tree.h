#pragma once

#include "core/session.h"

#include <QDateTime>
#include <QHash>

// What the Recipient window's tree of templates holds, and what can be done with its leaves.
namespace yp {

struct TemplateLeaf {
    QString report;
    QString text;
    bool damaged = false; ///< its files are there, but do not read as a template

    bool operator==(const TemplateLeaf&) const = default;
};

struct TemplateFolder {
    QString text;
    std::vector<TemplateLeaf> leaves;

    bool operator==(const TemplateFolder&) const = default;
};

/// Remembers which templates' files read as templates, so that they are read again only once they have changed.
class TemplateChecks {
public:
    /// Whether its files are there, in the report folder, but do not read as a template.
    bool isDamaged(const QString& reportFolder, const TemplateEntry& entry);

private:
    struct Verdict {
        QList<QDateTime> written; ///< of each of the pair
        QList<qint64> sizes;
        bool damaged = false;
    };

    QHash<QString, Verdict> verdicts_;
};

std::vector<TemplateFolder> templateFolders(const Session& session, TemplateChecks& checks);

/// The leaf's catalogue row. Only the card edition says so when there is none.
std::optional<TemplateEntry> entryOfLeaf(const Session& session, const TemplateLeaf& leaf);

/// The template as the tree names it, with its file name where that text lacks it: "Chronicle Form (CHRON)".
QString nameInTree(const Session& session, const TemplateEntry& entry);

/// Makes a template current, and the occasion's own. False, after a notice, when one of its files is missing. Throws a
/// recognised error when they do not read as a template.
bool pickTemplate(const Session& session, const TemplateEntry& entry);

/// Throws a recognised error, in the user's words, when the template's files are there but do not read as a template.
void refuseUnreadable(const Session& session, const TemplateEntry& entry);

/// Erases a template's files and hides its row. The current template's leaves the occasion without a template. Gives
/// the files that were gone already.
QStringList eraseTemplate(const Session& session, TemplateEntry entry);

/// The file of a template's sample picture; the edition's default picture without a template or a file.
QString samplePicture(const Session& session, const std::optional<TemplateEntry>& entry);

/// The picture that stands for any card insert.
QString cardInsertPicture(const Session& session);

} // namespace yp
