#include "core/designer/save_as.h"

#include "base/files.h"
#include "base/text.h"
#include "core/catalogue/design_numbers.h"
#include "core/catalogue/template_names.h"

#include <QFileInfo>

namespace yp {
bool saveDesignAs(const Session& session, DesignDocument& document, const QString& typedName)
{
    const auto refuse = [&](const Message& reason) {
        session.prompts().show(reason);
        return false;
    };
    QString name = typedName.trimmed().toUpper();
    if (name.endsWith(".FRX"))
        name.chop(4);
    // Held to the catalogue's rules here, while the user is still at the design, rather than when it is taken in.
    if (const std::optional<Message> objection = objectionToTemplateName(name))
        return refuse(*objection);
    // Even its own name: changes to a shipped template are saved with Save, which warns of what that means.
    // A deleted row counts too, since the catalogue would bring it back as the shipped template.
    if (isShippedTemplateName(session.store.scrntabl, name, TemplateCatalogue::Rows::WithDeleted))
        return refuse(reservedNameMessage);

    const QString path = pathIn(session.reportFolder(), name + ".FRX");
    const auto replaced = session.store.scrntabl.byReport(name, TemplateCatalogue::Rows::WithDeleted);
    const bool another = !sameName(name, document.name());
    if (another) {
        // The catalogue never takes such a file in, so the design would be lost to the user.
        if (isDesignCopyName(name))
            return refuse({"Names that begin with RPT0 are kept for saved card designs. Please enter another name."});
        if (isUtilityReport(name))
            return refuse({"That name belongs to one of the program's lists. Please enter another name."});
        if (QFileInfo::exists(path) &&
            !session.prompts().confirm(QString("There is already a template named %1. Replace it?").arg(name)))
            return false;
    }
    document.saveAs(path);
    // The design that bore the name, live or deleted, is gone: what its row kept would stay with the new design, which
    // the catalogue is to take in as any other, with what the template it was made from prints, and make current.
    if (replaced && (replaced->deleted || another))
        session.store.scrntabl.remove(*replaced);
    return true;
}

} // namespace yp
