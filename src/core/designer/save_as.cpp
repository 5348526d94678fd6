#include "core/designer/save_as.h"

#include "base/files.h"
#include "base/text.h"
#include "core/catalogue/design_numbers.h"
#include "core/catalogue/template_files.h"
#include "core/catalogue/template_names.h"

#include <QFileInfo>

namespace yp {
namespace {

/// A template's row says which topics fill its blocks, so they go with a design that replaces another.
TemplateEntry withTopicsOf(TemplateEntry entry, const TemplateEntry& model)
{
    entry.cardtype = model.cardtype;
    for (const auto code : TemplateEntry::slotCodes)
        entry.*code = model.*code;
    return entry;
}

} // namespace

bool saveDesignAs(const Session& session, DesignDocument& document, const QString& typedName)
{
    const auto refuse = [&](const QString& reason) {
        session.prompts().inform(reason);
        return false;
    };
    QString name = typedName.trimmed().toUpper();
    if (name.endsWith(".FRX"))
        name.chop(4);
    if (name.isEmpty())
        return refuse("Please enter a name for the template.");
    if (!isPlainFileName(name) || name.startsWith('.'))
        return refuse("A template name cannot begin with a period or contain a slash.");

    const QString path = pathIn(session.reportFolder(), name + ".FRX");
    const std::optional<TemplateEntry> model = currentEntry(session);
    const auto replaced = session.store.scrntabl.byReport(name, TemplateCatalogue::Rows::WithDeleted);
    const bool topicsDiffer = model && replaced && withTopicsOf(*replaced, *model) != *replaced;
    if (!sameName(name, document.name())) {
        // The catalogue never takes such a file in, so the design would be lost to the user.
        if (isDesignCopyName(name))
            return refuse("Names that begin with RPT0 are kept for saved card designs. Please enter another name.");
        if (isUtilityReport(name))
            return refuse("That name belongs to one of the program's lists. Please enter another name.");
        // A shipped template keeps its topics, since Restore Default Reports brings back its files only.
        const QString warning =
            topicsDiffer && !replaced->userrpt ? " It prints other topics, which may not suit this design." : "";
        if (QFileInfo::exists(path) &&
            !session.prompts().confirm(
                QString("There is already a template named %1.%2 Replace it?").arg(name, warning)))
            return false;
    }
    document.saveAs(path);
    if (topicsDiffer && replaced->userrpt)
        session.store.scrntabl.update(withTopicsOf(*replaced, *model));
    return true;
}

} // namespace yp
