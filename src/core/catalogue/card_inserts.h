#pragma once

#include <QString>

#include <optional>

namespace yp {

inline constexpr int cardDesignCount = 9;
inline constexpr int cardAlignmentCount = 4;

/// A shipped greeting-card insert: one of the designs in one of the alignments.
struct CardInsert {
    int design = 1;
    int aln_type = 1;

    QString key() const;  ///< LEFT03, CARD07
    QString name() const; ///< "Card 3, Left", "Card 7, Middle"

    /// None for any key but those of the shipped inserts.
    static std::optional<CardInsert> fromKey(const QString& key);
};

} // namespace yp
