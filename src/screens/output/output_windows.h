#pragma once

#include "core/occasion.h"

// The windows on the way from a request to its pages, and those that set how pages print.
namespace yp {

class Desktop;

/// Checks the request and builds the print list `state.temp`, asking about the marked names that cannot be printed.
/// False when the request is refused or the user goes back. A refusal may move the focus in the open screen.
bool loadtabl(Desktop& desktop);

/// Pick Milestone. It stays beside the screen, but is modal while the birth date was typed without a year.
void milestn(Desktop& desktop, Occasion occasion);

/// Asks which birthday or anniversary a typed date of today or later is, and moves that date back by so many years.
void futuredate(Desktop& desktop);

/// Print Options, modal, for the print list that loadtabl() has built.
void frmPrintOptions(Desktop& desktop);

/// How the date of birth, birthstone and chart print.
void birthdaydetails(Desktop& desktop, const QString& caption);

/// Set Graph: for every template, beside the screen; or modal, for the templates whose key begins with the name.
void setgraph(Desktop& desktop, const QString& templateName = {});

/// The way of sending mail and the SMTP account. It stays beside the screen.
void EmailSetting(Desktop& desktop);

/// Says that charts cannot be drawn, unless the user has switched the notice off.
void NoExcel(Desktop& desktop);

} // namespace yp
