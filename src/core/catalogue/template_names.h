#pragma once

#include "core/ports/prompts.h"

// What a template's pair of files may be called.
namespace yp {

inline constexpr int longestTemplateName = 8;

/// Whether the catalogue can hold it: short enough, without a blank, and naming a file inside the report folder.
bool isTemplateName(const QString& name);

/// The lists and labels lie among the templates without being any.
bool isUtilityReport(const QString& name);

/// The base names of a folder's ".FRX" files, spelled as on disk. Throws when the folder cannot be listed.
QStringList reportNamesIn(const QString& folder);

/// Those of the folder's templates that need another name.
QStringList misnamedTemplates(const QString& folder);

/// Why a template of the folder cannot be given this name; nothing when it can.
std::optional<Message> objectionToName(const QString& folder, const QString& name);

/// Renames both files or, when that fails, neither.
void renameTemplate(const QString& folder, const QString& oldName, const QString& newName);

} // namespace yp
