#pragma once

#include "core/ports/prompts.h"
#include "store/template_catalogue.h"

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

/// Why the catalogue cannot hold a template of this name; nothing when it can.
std::optional<Message> objectionToTemplateName(const QString& name);

/// Why a template of the folder cannot be given this name; nothing when it can.
std::optional<Message> objectionToName(const QString& folder, const QString& name);

/// Whether a shipped template's files bear this name. No design of the user's may take it, since Restore Default
/// Reports writes over whatever does.
bool isShippedTemplateName(const TemplateCatalogue& scrntabl, const QString& name,
                           TemplateCatalogue::Rows rows = TemplateCatalogue::Rows::Live);

/// Said when a design is to take a shipped template's name.
inline const Message reservedNameMessage{"This name is reserved for system report. Please use another name"};

/// Renames both files or, when that fails, neither.
void renameTemplate(const QString& folder, const QString& oldName, const QString& newName);

} // namespace yp
