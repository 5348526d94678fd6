#pragma once

#include "store/field.h"

#include <functional>
#include <optional>
#include <vector>

namespace yp {

class Database;

/// A row of `cust`. Backup.txt follows the order of fields(), so that order must never change.
struct Recipient {
    RowId id = 0;

    QString rcpt_name; ///< full name
    QString f_name;
    QString l_name;
    QString gender;
    QDate brth_date;
    QDate anniv_date;
    QString usr_def_de; ///< description of the own date
    QDate othr_date;    ///< the own date
    QString addr1;      ///< e-mail address
    QString addr2;
    QString addr3;
    QString city;
    QString state;
    QString zip;
    QString country;
    QString w_phone;
    QString w_ext;
    QString h_phone;
    QString fax;
    QDate lastprint;     ///< when a birthday greeting was last printed
    bool chosen = false; ///< in the name list
    bool picked = false; ///< marked for printing
    QDate temp_bdate;    ///< the birth date moved by the milestone; set only in the print list's copies
    QString comments;

    bool operator==(const Recipient&) const = default;

    static constexpr auto table = "cust";
    static Fields<Recipient> fields();
};

/// The most characters that a text of a recipient holds: what a text column of the tables of earlier versions held.
/// Every door by which a text comes in keeps to it, so that whatever came in can be backed up and restored.
inline constexpr qsizetype recipientTextWidth = 254;

/// What the user calls a field, as the text import lists it ("Address Line 1" for `addr2`).
QString fieldCaption(const Field<Recipient>& field);

/// Equal keys keep the order in which the rows were stored.
enum class RecipientOrder { Stored, FirstName, LastName, Birthday };

enum class RecipientSet {
    All,
    Listed, ///< `chosen`
    Marked, ///< `picked`, listed or not
    ListedAndMarked,
};

class RecipientTable {
public:
    explicit RecipientTable(Database& database) : database_(database) {}

    int count(RecipientSet set) const;
    std::optional<Recipient> find(RowId id) const;
    std::vector<RowId> ids(RecipientSet set, RecipientOrder order) const;

    /// Hands the recipients over one by one, so that a long list is never held whole.
    void forEach(RecipientSet set, RecipientOrder order, const std::function<void(const Recipient&)>& visit) const;

    RowId add(const Recipient& recipient);
    void update(const Recipient& recipient);
    void remove(RowId id);
    void remove(RecipientSet set);

    void setPicked(RowId id, bool picked);
    void setPicked(RecipientSet set, bool picked);

    /// Empties the name list and unmarks everyone.
    void clearMarks();

    /// Shrinks the file when most of it is room left by rows that are gone, as after a restore of a shorter list.
    /// Only outside a transaction.
    void giveBackRoom();

private:
    Database& database_;
};

} // namespace yp
