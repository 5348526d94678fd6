#pragma once

#include "core/session.h"

namespace yp {

inline constexpr int cardDesignCount = 9;
inline constexpr int cardAlignmentCount = 4;

/// As shown, for `aln_type` 1 to 4.
QStringList alignmentNames();

/// A shipped greeting-card insert: one of the designs in one of the alignments.
struct CardInsert {
    int design = 1;
    int aln_type = 1;

    QString key() const;  ///< LEFT03, CARD07
    QString name() const; ///< "Card 3, Left", "Card 7, Middle"

    /// None for any key but those of the shipped inserts.
    static std::optional<CardInsert> fromKey(const QString& key);
};

/// The design that the last digit of the occasion's template key names; 0 for none, and while a certificate is current.
int currentCardDesign(const Session& session);

/// Makes it the occasion's template, and fills it for the occasion date.
void chooseCardInsert(const Session& session, CardInsert insert);

} // namespace yp
