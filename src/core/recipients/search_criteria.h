#pragma once

#include <array>

namespace yp {

/// Numbered as the options of the search window are.
enum class Criterion {
    Name = 1,
    BirthDate,
    AnniversaryDate,
    OwnDateDescription,
    OwnDate,
    Gender,
    City,
    State,
    Zip,
    Country,
    Email,
    Reminder,
    All,
};

struct CriterionTraits {
    /// What the user enters for it, and how that is compared.
    enum class Entry { PartOfText, StartOfText, Range, Gender, Reminder, None };

    const char* option;
    const char* toolTip;
    Entry entry;
    const char* column;  ///< null where there is no value that could be missing
    const char* srchtxt; ///< what the Recipient window calls such a search

    constexpr bool takesText() const { return entry == Entry::PartOfText || entry == Entry::StartOfText; }
};

inline constexpr auto searchCriteria = [] {
    using enum CriterionTraits::Entry;
    return std::to_array<CriterionTraits>({
        {"Name", "Search by Name", PartOfText, "rcpt_name", "Name"},
        {"Birthdate", "Search by Birthdates", Range, "brth_date", "Birth Date"},
        {"Anniversary Date", "Search by Anniversay Date", Range, "anniv_date", "Anniversary Date"},
        {"On This Day Description", "Search by On This Day Description", PartOfText, "usr_def_de",
         "User Date Description"},
        {"On This Day Date", "Search by On This Day Date", Range, "othr_date", "User Defined Date"},
        {"Gender", "Search by Gender", Gender, "gender", "Gender"},
        {"City", "Search by City", StartOfText, "city", "City"},
        {"State", "Search by State", StartOfText, "state", "State"},
        {"Zip Code", "Search by Zip Code", StartOfText, "zip", "ZIP Code"},
        {"Country", "Search by Country", StartOfText, "country", "Country"},
        {"Email", "Search by Email", StartOfText, "addr1", "Email"},
        {"BirthDate Reminder", "", Reminder, nullptr, "Birthday Reminder"},
        {"All", "", None, nullptr, "DBase Search"},
    });
}();

constexpr const CriterionTraits& traitsOf(Criterion criterion)
{
    return searchCriteria.at(static_cast<std::size_t>(criterion) - 1);
}

} // namespace yp
