/*
 * Registers two SQL functions that match texts by Qt's rules for case, and holds their callbacks,
 * which look at SQLite's own UTF-16 buffers and answer 1 or 0.
 */
#include "store/text_functions.h"

#include "base/error.h"

#include <sqlite3.h>

namespace yp {
namespace {

QStringView textOf(sqlite3_value* value)
{
    const auto* characters = static_cast<const char16_t*>(sqlite3_value_text16(value));
    // The text is asked for before its size, since the first call may convert the value. The size
    // is in bytes: 6 make 3 units. The view holds only during the callback.
    return {characters, sqlite3_value_bytes16(value) / qsizetype{sizeof(char16_t)}};
}

void containsText(sqlite3_context* call, int, sqlite3_value** arguments)
{
    sqlite3_result_int(call, textOf(arguments[0]).contains(textOf(arguments[1]), Qt::CaseInsensitive));
}

void beginsWithText(sqlite3_context* call, int, sqlite3_value** arguments)
{
    sqlite3_result_int(call, textOf(arguments[0]).trimmed().startsWith(textOf(arguments[1]), Qt::CaseInsensitive));
}

} // namespace

void addTextFunctions(sqlite3* connection)
{
    constexpr int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;
    for (const auto& [name, function] :
         {std::pair{"contains_text", &containsText}, std::pair{"begins_with_text", &beginsWithText}}) {
        if (sqlite3_create_function(connection, name, 2, flags, nullptr, function, nullptr, nullptr) != SQLITE_OK)
            throw Error(sqlite3_errmsg(connection));
    }
}

} // namespace yp
