#pragma once

#include "core/catalogue/design_copy.h"

// The topics that the user can give to a card's slots. Each shows what the card fill will print for it.
namespace yp {

/// The size class in a slot variable's name.
enum class SlotSize { Small = 204, Medium = 340, Large = 612 };

SlotSize slotSizeOf(const QString& variable);

struct Topic {
    const char* key;       ///< what its category's default heading begins with
    SlotSize smallestSlot; ///< that has room for it

    bool fits(SlotSize slot) const { return slot >= smallestSlot; }
};

inline constexpr Topic ks_greeting{"Greeting", SlotSize::Small};
inline constexpr Topic ks_poem{"Poem", SlotSize::Large};
inline constexpr Topic ks_presvp{"President/Vice President", SlotSize::Large};
inline constexpr Topic ks_events{"Events of the Month", SlotSize::Large};
inline constexpr Topic ks_brthday{"Birthdays", SlotSize::Medium};
inline constexpr Topic ks_costlive{"Cost of Living", SlotSize::Large};
inline constexpr Topic ks_entertn{"Entertainment", SlotSize::Medium};
inline constexpr Topic ks_songs{"Songs", SlotSize::Large};
inline constexpr Topic ks_movies{"Movies", SlotSize::Medium};
inline constexpr Topic ks_science{"Science & Technology", SlotSize::Small};
inline constexpr Topic ks_chinese{"Chinese Zodiac", SlotSize::Medium};
inline constexpr Topic ks_dayevnt{"Events of the Day", SlotSize::Large};
inline constexpr Topic ks_bstone{"Birthstone", SlotSize::Small};
inline constexpr Topic ks_zodiac{"Zodiac", SlotSize::Large};
inline constexpr Topic ks_weekday{"Week Day", SlotSize::Small};
inline constexpr Topic ks_sports{"Sports", SlotSize::Large};

/// A poem or greeting that the user has picked.
struct PickedItem {
    QString number;
    QString the_text; ///< as the user left it; a page prints the stored text
};

/// Lets the user pick from the table of a numbered list.
using ItemPicker = std::function<std::optional<PickedItem>(const TextTable& list)>;

/// Fills the slot of the variable `location`, and its heading, with a topic for `the_date`, and records the choice in
/// the design. Without content for the date the slot keeps its text, after a notice; without a pick nothing changes.
void applyTopic(const Session& session, DesignCopy& design, const QString& location, const Topic& topic,
                const ItemPicker& pick);

/// The items of a numbered list whose kind, in that column, begins with the one given: by kind, then as stored.
std::vector<TextRow> itemsOfKind(const TextTable& list, const QString& column, const QString& kind);

} // namespace yp
