/*
 * Links the shipped greeting-card inserts to their catalogue keys, and makes a chosen one the
 * occasion's template. A key is built from alignment and design, and is read back by building the
 * candidates and comparing.
 */
#include "core/catalogue/card_inserts.h"

#include "base/text.h"
#include "core/catalogue/current_template.h"
#include "core/catalogue/template_tree.h"
#include "core/fill/fill.h"

namespace yp {

QStringList alignmentNames()
{
    return {"Left", "Right", "Center", "Middle"};
}

QString CardInsert::key() const
{
    // Alignment counts from 1 and the list from 0; an alignment outside 1 to 4 leaves only the
    // design number.
    return QStringList{"LEFT", "RIGHT", "CENTER", "CARD"}.value(aln_type - 1) + zeroPadded(design, 2);
}

QString CardInsert::name() const
{
    return QString("Card %1, %2").arg(design).arg(alignmentNames().value(aln_type - 1));
}

std::optional<CardInsert> CardInsert::fromKey(const QString& key)
{
    for (int design = 1; design <= cardDesignCount; ++design) {
        for (int aln_type = 1; aln_type <= cardAlignmentCount; ++aln_type) {
            if (const CardInsert insert{design, aln_type}; sameName(insert.key(), key))
                return insert;
        }
    }
    return {};
}

int currentCardDesign(const Session& session)
{
    const Settings settings = session.settings();
    const QString& key = settings.*sysinfoform(session.state.occasion.occ_radio);
    // LEFT03 gives 3; a key that does not end in a digit gives 0.
    return settings.cardtype.startsWith("CARD") ? key.trimmed().right(1).toInt() : 0;
}

void chooseCardInsert(const Session& session, CardInsert insert)
{
    // Comes before the transaction, so that a refusal by exception leaves the settings as they
    // were.
    if (const std::optional<TemplateEntry> entry = session.store.scrntabl.byKey(insert.key()))
        refuseUnreadable(session, *entry);
    session.store.transact([&] {
        session.store.sysinfo.change([&](Settings& settings) { settings.aln_type = insert.aln_type; });
        makeCurrent(session, insert.key(), insert.name(), insert.key());
    });
    // Filled last, when the chosen insert is already current.
    lddfltks(session);
}

} // namespace yp
