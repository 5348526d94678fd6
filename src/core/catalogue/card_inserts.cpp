#include "core/catalogue/card_inserts.h"

#include "base/text.h"
#include "core/catalogue/styles.h"

namespace yp {

QString CardInsert::key() const
{
    return QStringList{"LEFT", "RIGHT", "CENTER", "CARD"}.value(aln_type - 1) + zeroPadded(design, 2);
}

QString CardInsert::name() const
{
    return QString("Card %1, %2").arg(design).arg(alignmentWord(aln_type));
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

} // namespace yp
