#pragma once

#include "core/session.h"

// What the Recipient window's tree of templates holds, and what can be done with its leaves.
namespace yp {

struct TemplateLeaf {
    QString report;
    QString text;

    bool operator==(const TemplateLeaf&) const = default;
};

struct TemplateFolder {
    QString text;
    std::vector<TemplateLeaf> leaves;

    bool operator==(const TemplateFolder&) const = default;
};

std::vector<TemplateFolder> templateFolders(const Session& session);

/// The leaf's catalogue row. Only the card edition says so when there is none.
std::optional<TemplateEntry> entryOfLeaf(const Session& session, const TemplateLeaf& leaf);

/// Makes a template current, and the occasion's own. False, after a notice, when one of its files is missing.
bool pickTemplate(const Session& session, const TemplateEntry& entry);

/// Erases the current template's files and hides its row, which leaves the occasion without a template. Gives the
/// files that were gone already.
QStringList deleteCurrentTemplate(const Session& session);

/// The file of a template's sample picture; the edition's default picture without a template or a file.
QString samplePicture(const Session& session, const std::optional<TemplateEntry>& entry);

/// The picture that stands for any card insert.
QString cardInsertPicture(const Session& session);

} // namespace yp
