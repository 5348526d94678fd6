#pragma once

#include "store/settings.h"

#include <QDate>
#include <QString>

namespace yp {

/// The numbers are those of `occ_radio`.
enum class Occasion { Birthday = 1, Anniversary = 2, OwnDate = 3 };

/// Picks from a row of an occasion table.
template <typename Value>
Value byOccasion(Occasion occasion, Value birthday, Value anniversary, Value ownDate)
{
    return occasion == Occasion::Birthday ? birthday : occasion == Occasion::Anniversary ? anniversary : ownDate;
}

inline QString the_occasion(Occasion occasion)
{
    return byOccasion(occasion, "Birthday", "Anniversary", "User Defined");
}

/// The setting that holds an occasion's template key.
inline QString Settings::*sysinfoform(Occasion occasion)
{
    return byOccasion(occasion, &Settings::formtype, &Settings::annivtype, &Settings::othertype);
}

/// The setting that holds an occasion's template name.
inline QString Settings::*grptdesc(Occasion occasion)
{
    return byOccasion(occasion, &Settings::rptbirth, &Settings::rptanniv, &Settings::rptother);
}

// What the milestone is called when there is none.
inline constexpr auto dayOfBirth = "Day of Birth";
inline constexpr auto occasionDate = "Occasion Date";

/// Whom a page is made for.
struct PageRecipient {
    RowId id = 0; ///< the row in `cust`; 0 for the typed-in recipient
    QString name;
    QString email;
    QDate date;          ///< the occasion's date, with the milestone applied
    QString description; ///< of an own date
    QDate recorded;      ///< the occasion's date as the recipient's record holds it

    bool operator==(const PageRecipient&) const = default;
};

} // namespace yp
