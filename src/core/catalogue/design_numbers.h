#pragma once

#include <QString>

#include <optional>

// A copy of a card design is numbered twice: in its key, and in the name of its files.
namespace yp {

inline constexpr int highestDesignNumber = 99'999;

/// A number as the counters `usrscnum` and `nextrpt` hold it.
QString designCounter(int number);

struct NumberedNames {
    const char* prefix;

    QString name(int number) const { return prefix + designCounter(number); }

    /// None for a name of any other form.
    std::optional<int> numberIn(const QString& name) const;
};

inline constexpr NumberedNames designKeys{"USR"};
inline constexpr NumberedNames designFiles{"RPT"};

/// Whether a file name, in capitals, is kept for such copies. The catalogue never takes one of these in.
bool isDesignCopyName(const QString& name);

} // namespace yp
