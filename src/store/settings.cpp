/*
 * Loads and saves the program's settings as a single record. The table is treated as having one
 * row, the first by rowid, and before that row exists the defaults of the struct take its place. A
 * change is always a full cycle of reading, editing and writing back.
 */
#include "store/settings.h"

#include "store/record_sql.h"

namespace yp {

// A setting missing from this list would still compile, but would fall back to its default at each
// read().
Fields<Settings> Settings::fields()
{
    static constexpr Field<Settings> all[] = {
        {"closed", &Settings::closed},
        {"frsttime", &Settings::frsttime},
        {"multiuser", &Settings::multiuser},
        {"datapath", &Settings::datapath},
        {"rptpath", &Settings::rptpath},
        {"whichmenu", &Settings::whichmenu},
        {"cardtype", &Settings::cardtype},
        {"formtype", &Settings::formtype},
        {"annivtype", &Settings::annivtype},
        {"othertype", &Settings::othertype},
        {"rptbirth", &Settings::rptbirth},
        {"rptanniv", &Settings::rptanniv},
        {"rptother", &Settings::rptother},
        {"aln_type", &Settings::aln_type},
        {"shwzodsign", &Settings::shwzodsign},
        {"milestn", &Settings::milestn},
        {"milebrth", &Settings::milebrth},
        {"milestn_a", &Settings::milestn_a},
        {"mileanniv", &Settings::mileanniv},
        {"nameordr", &Settings::nameordr},
        {"autoremind", &Settings::autoremind},
        {"autodays", &Settings::autodays},
        {"graphmsg", &Settings::graphmsg},
        {"nextrpt", &Settings::nextrpt},
        {"usrscnum", &Settings::usrscnum},
        {"edithelp", &Settings::edithelp},
        {"songdesc", &Settings::songdesc},
        {"mailchoice", &Settings::mailchoice},
        {"mailsubject", &Settings::mailsubject},
        {"mailbody", &Settings::mailbody},
        {"dollarsign", &Settings::dollarsign},
        {"usrtitle", &Settings::usrtitle},
        {"colmeasure", &Settings::colmeasure},
        {"graphheader", &Settings::graphheader},
        {"graphcolors", &Settings::graphcolors},
        {"pdob", &Settings::pdob},
        {"pstone", &Settings::pstone},
        {"emailtype", &Settings::emailtype},
        {"cuser", &Settings::cuser},
        {"cpassword", &Settings::cpassword},
        {"chost", &Settings::chost},
        {"cport", &Settings::cport},
        {"cmilestone", &Settings::cmilestone},
        {"canniv", &Settings::canniv},
        {"cdob", &Settings::cdob},
    };
    return all;
}

// The defaults come with id 0, by which change() knows that there is no row yet. Under a
// ReadMemory the row may come from memory, but a write through the same database starts that over,
// so a later read sees the change.
Settings SettingsTable::read() const
{
    return selectRecord<Settings>(database_, "ORDER BY rowid").value_or(Settings{});
}

// An exception from `edit` leaves the stored row as it was, since nothing is written before it
// returns. `edit` must leave the id alone, because the id decides between a new row and an update.
void SettingsTable::change(const std::function<void(Settings&)>& edit)
{
    Settings settings = read();
    edit(settings);
    if (settings.id == 0)
        insertRecord(database_, settings);
    else
        updateRecord(database_, settings);
}

} // namespace yp
