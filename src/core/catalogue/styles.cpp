/*
 * Holds the certificate styles and derives the starting template from the stored settings: a
 * certificate style first, then a card with an alignment, then the catalogue row's description.
 */
#include "core/catalogue/styles.h"

#include "core/catalogue/card_inserts.h"

namespace yp {

std::span<const CertificateStyle> certificateStyles()
{
    static constexpr CertificateStyle styles[] = {
        {"NEWS", "WITH", "WITH_NO", "News Form"},           {"CHRONICLE", "CHRON", "CHRON_NO", "Chronicle Form"},
        {"NEWSLETTER", "LTR", "LTR_NO", "Newsletter Form"}, {"PLAIN", "WITHOUT", "WO_NO", "Plain Paper Form"},
        {"ON", "ON", "ON_NO", "On This Day Form"},          {"BIRTH", "BIRTH", "BIRTH_NO", "Birthday News Form"},
    };
    return styles;
}

CurrentTemplate firstTemplate(Store& store)
{
    const Settings settings = store.sysinfo.read();
    const QString formtype = settings.formtype.trimmed();

    if (settings.cardtype.startsWith("CERT")) {
        for (const CertificateStyle& style : certificateStyles()) {
            // An empty form type counts as NEWS, so with shwzodsign set it gives key WITH and name
            // News Form.
            if ((formtype.isEmpty() ? "NEWS" : formtype) == style.word)
                return {style.key(settings.shwzodsign), style.name};
        }
        return {formtype, formtype};
    }
    // An aln_type of 1 reads the first name; outside the list value() is empty and the catalogue
    // decides.
    if (const QString alignment = alignmentNames().value(settings.aln_type - 1); !alignment.isEmpty())
        return {formtype, "Card " + formtype.right(1) + ",  " + alignment};
    return {formtype, store.scrntabl.byKey(formtype).value_or(TemplateEntry{}).rptdesc.trimmed()};
}

} // namespace yp
