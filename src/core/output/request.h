#pragma once

#include "core/session.h"

// What the Recipient window asks for: an occasion with its milestone and template, and someone to make a page for.
namespace yp {

inline constexpr auto noselectionmsg = "You must choose a name from the list, or enter a name and date";

/// How far back a birth date without its year goes when the user picks no milestone.
inline constexpr int yearsBackByDefault = 4;

/// Makes an occasion the one worked on, with the milestone and the template that the settings hold for it.
void changeOccasion(const Session& session, Occasion occasion);

/// Makes the template that the settings hold for the occasion current, or the one taken in for the run in its place.
void takeOccasionTemplate(const Session& session);

/// False, after a message, when no template is chosen.
bool checkTemplateChosen(const Session& session);

/// False, after a message, when the typed name lacks the occasion's date or there is nobody at all to print for.
bool checkSomeoneToPrint(const Session& session);

/// Whom a single page is for: the typed-in recipient, else the first of the print list. Nobody, after a notice, when
/// neither has a date.
std::optional<PageRecipient> recipientOfPage(const Session& session);

/// Prepares the page that the designer shows. The card edition words its title line without the patterns.
void prepareDesignPage(const Session& session, const PageRecipient& recipient);

/// The navigation name of the current template's content editor screen; "recipient" for a card that has none.
QString contentScreenName(const Session& session);

} // namespace yp
