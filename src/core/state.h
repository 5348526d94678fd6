#pragma once

#include "core/occasion.h"
#include "core/report_variables.h"

#include <memory>
#include <optional>
#include <vector>

// What the windows share for the whole run, grouped by concern. docs/architecture.md has a glossary.
namespace yp {

struct Chart;

struct OccasionState {
    Occasion occ_radio = Occasion::Birthday;
    QString m_milestne = dayOfBirth;  ///< the milestone as shown: "40th Birthday"
    int m_milebrth = 0;               ///< its years
    bool glbirthdateprinting = false; ///< the name list came from the birthday reminder
};

struct CurrentTemplate {
    QString m_scrnname; ///< its key in the catalogue
    QString the_form;   ///< its name as shown; blank when none is chosen
    QString catag;      ///< the content that it prints
};

/// A template file that the catalogue took in: current for its occasion for the rest of the run, until the user chooses
/// another, while the settings keep the user's own pick for the next start.
struct TemplateForTheRun {
    Occasion occasion = Occasion::Birthday;
    QString m_scrnname;
};

/// The recipient typed into the Recipient window. Making a page never changes it, so it outlives any other screen.
struct TypedRecipient {
    QString save_person;
    QString email;
    QDate m_brth_date;
    bool glnoyearbdate = false; ///< the birth date was typed without a year, and stands in the current one
    QDate m_anniv_date;
    QString m_usr_def_de; ///< description of the own date
    QDate m_othr_date;    ///< the own date

    /// There is a typed-in recipient while a name and one of the dates are typed: a page needs both.
    bool isHeld() const
    {
        return !save_person.trimmed().isEmpty() &&
               (m_brth_date.isValid() || m_anniv_date.isValid() || m_othr_date.isValid());
    }

    /// As typed, with no milestone applied.
    QDate dateFor(Occasion occasion) const { return byOccasion(occasion, m_brth_date, m_anniv_date, m_othr_date); }
};

/// The page being shown or printed, or the last one that was.
struct PageState {
    QString person;
    QDate the_date;       ///< the occasion's date; the content editors open at it
    QString lttr_date;    ///< date line
    QString what_brthday; ///< title line
    ReportVariables variables;

    std::shared_ptr<const Chart> tempgraph; ///< null where the shared birthdays print in the chart's place
    QString gcgraphheader;

    bool graphprint() const { return tempgraph != nullptr; }
};

/// What the Recipient window remembers from one opening to the next.
struct RecipientWindowState {
    bool frst_in = true;   ///< it has not opened yet in this run
    bool show_strt = true; ///< the splash window is still to be shown
    QString srchtxt;       ///< the criterion of the last search
};

struct State {
    OccasionState occasion;
    CurrentTemplate current;
    std::optional<TemplateForTheRun> forTheRun;
    TypedRecipient typed;
    PageState page;
    RecipientWindowState window;
    std::vector<PageRecipient> temp; ///< the print list, in print order
    bool graphexist = false;         ///< charts can be drawn
};

} // namespace yp
