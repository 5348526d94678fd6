#pragma once

#include "store/field.h"

#include <functional>

namespace yp {

class Database;

/// The one row of `sysinfo`. A column that older data lacks is added with the value given here.
struct Settings {
    RowId id = 0;

    bool closed = true;     ///< the last run ended through the shutdown steps
    bool frsttime = false;  ///< the first-run notice is still to be answered
    bool multiuser = false; ///< the two folders below are forced to the program's own
    QString datapath;
    QString rptpath;                 ///< the report folder
    QString whichmenu = "MAIN MENU"; ///< or "MAIN IMPORT", for the alternative bar

    QString cardtype;       ///< kind of the template last picked: "CERT" or "CARD"
    QString formtype;       ///< template key for birthdays
    QString annivtype;      ///< ... for anniversaries
    QString othertype;      ///< ... for own dates
    QString rptbirth;       ///< template name for birthdays
    QString rptanniv;       ///< ... for anniversaries
    QString rptother;       ///< ... for own dates
    int aln_type = 0;       ///< card alignment: 1 Left, 2 Right, 3 Center, 4 Middle, 0 none
    bool shwzodsign = true; ///< use the template variants with birthstone and sign

    QString milestn;   ///< birthday milestone as shown
    int milebrth = 0;  ///< ... and its years
    QString milestn_a; ///< anniversary milestone as shown
    int mileanniv = 0; ///< ... and its years

    QString nameordr;           ///< order of the name list: "F", "L" or "B"
    int autoremind = 0;         ///< 1: the birthday reminder runs at the start
    int autodays = 0;           ///< days that the reminder looks ahead
    int graphmsg = 0;           ///< 1: the notice about missing charts is not shown again
    QString nextrpt = "00001";  ///< number of the next kept design's files
    QString usrscnum = "00001"; ///< number of its key
    QString songdesc;           ///< pattern of the certificates' songs block

    int mailchoice = 1; ///< 1 e-mail the greetings, 2 save them as PDF files
    QString mailsubject;
    QString mailbody;
    int emailtype = 1; ///< 1 the user's mail client, 2 SMTP
    QString cuser;
    QString cpassword; ///< never in the clear: see PasswordVault
    QString chost;
    QString cport;

    int dollarsign = 0; ///< 1: the user's own chart values carry no currency sign
    QString usrtitle;   ///< what those values measure
    int pdob = 1;       ///< the date line: 1 full date, 2 month and year, 3 none
    int pstone = 1;     ///< 1 print birthstone and sign

    // Title-line patterns: for a milestone, an anniversary date, a day of birth.
    QString cmilestone = "Turning back the clock to your {n}";
    QString canniv = "Turning back the clock to {d}";
    QString cdob = "Turning back the clock to {d}";

    // Kept for older data; nothing reads them.
    bool edithelp = false;
    QString colmeasure;
    QString graphheader;
    QString graphcolors;

    static constexpr auto table = "sysinfo";
    static Fields<Settings> fields();
};

class SettingsTable {
public:
    explicit SettingsTable(Database& database) : database_(database) {}

    Settings read() const;

    /// Stores what `edit` makes of the row, in one write.
    void change(const std::function<void(Settings&)>& edit);

private:
    Database& database_;
};

} // namespace yp
