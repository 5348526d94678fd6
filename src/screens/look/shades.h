#pragma once

#include <QColor>
#include <QPalette>

// The in-between colours of the look. They derive from a palette, so a palette set on one widget carries through.
namespace yp {

/// `from` moved towards `to`: 0 leaves it, 1 gives `to`.
inline QColor mixed(const QColor& from, const QColor& to, double amount)
{
    const auto mix = [amount](int a, int b) { return qRound(a + (b - a) * amount); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

inline bool isDark(const QPalette& palette)
{
    return palette.window().color().lightness() < palette.windowText().color().lightness();
}

/// The line around a control.
inline QColor outlineColour(const QPalette& palette)
{
    return palette.currentColorGroup() == QPalette::Disabled ? palette.midlight().color() : palette.mid().color();
}

/// The quieter line between things.
inline QColor ruleColour(const QPalette& palette)
{
    return mixed(palette.mid().color(), palette.window().color(), 0.4);
}

/// A surface with a wash of the accent: under the pointer, pressed or switched on.
inline QColor washed(const QPalette& palette, QPalette::ColorRole surface, double amount)
{
    return mixed(palette.color(surface), palette.highlight().color(), amount);
}

} // namespace yp
