#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

namespace yp {

/// A failure with a message fit to show the user. Caught at the action that the user started.
class Error : public std::runtime_error {
public:
    /// `Recognised`: a condition the program has recognised and the user can act on (a file of theirs that it
    /// cannot use, a program missing on their machine), not a fault of the program.
    enum class Kind { General, FileAccess, DiskFull, PrinterDriver, Recognised };

    explicit Error(const QString& message, Kind kind = Kind::General,
                   std::source_location where = std::source_location::current());

    QString message() const { return QString::fromUtf8(what()); }
    Kind kind() const { return kind_; }

    /// Whether it is the user's to mend (their file, their disk, their machine) rather than a fault of the program.
    bool isForTheUser() const;

    /// The message, with what the user can do where the kind tells it and the thrower could not.
    QString forTheUser() const;

    /// The bare name of the function that threw.
    QString method() const;
    int line() const { return static_cast<int>(where_.line()); }

private:
    Kind kind_;
    std::source_location where_;
};

} // namespace yp
