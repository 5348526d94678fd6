/*
 * Gives the whole application its style, palette and font. applyLook() first decides between light
 * and dark, builds the matching palette from one table of colours, and then installs everything.
 * The order matters, because the decision reads the desktop's palette, which the installation
 * replaces.
 */
#include "screens/look/look.h"

#include "screens/look/paper_style.h"
#include "screens/look/shades.h"

#include <QApplication>
#include <QToolTip>

namespace yp {
namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb light;
    QRgb dark;
};

// The light value comes first, then the dark one, both as 0xRRGGBB. A role not listed here keeps
// what a default QPalette gives it.
constexpr RoleColours roleColours[] = {
    {QPalette::Window, 0xF5F2EB, 0x292826},      {QPalette::WindowText, 0x25272D, 0xEBE7DE},
    {QPalette::Base, 0xFFFFFF, 0x1E1D1C},        {QPalette::AlternateBase, 0xFAF8F3, 0x242321},
    {QPalette::Text, 0x25272D, 0xEBE7DE},        {QPalette::PlaceholderText, 0x76726A, 0x9A958B},
    {QPalette::Button, 0xFDFCF9, 0x383634},      {QPalette::ButtonText, 0x25272D, 0xEBE7DE},
    {QPalette::Highlight, 0x2C5291, 0x8FB2EC},   {QPalette::HighlightedText, 0xFFFFFF, 0x121C2E},
    {QPalette::Link, 0x2C5291, 0x9DBDF2},        {QPalette::LinkVisited, 0x2C5291, 0x9DBDF2},
    {QPalette::ToolTipBase, 0x2E3138, 0x45423F}, {QPalette::ToolTipText, 0xF8F6F0, 0xF8F6F0},
    {QPalette::BrightText, 0xFFFFFF, 0xFFFFFF},  {QPalette::Light, 0xFFFFFF, 0x4A4744},
    {QPalette::Midlight, 0xE7E2D7, 0x3D3B38},    {QPalette::Mid, 0xC6BFB0, 0x58544F},
    {QPalette::Dark, 0x999284, 0x161514},        {QPalette::Shadow, 0x57524A, 0x0A0A09},
};

// Setting a role without a group covers active, inactive and disabled alike. The fades then
// overwrite the disabled group, mixing each active colour with the window colour so that disabled
// parts recede in both schemes.
QPalette makePalette(bool dark)
{
    QPalette palette;
    for (const RoleColours& colours : roleColours)
        palette.setColor(colours.role, QColor(dark ? colours.dark : colours.light));

    const QColor window = palette.window().color();
    const auto fade = [&](QPalette::ColorRole role, double amount) {
        palette.setColor(QPalette::Disabled, role, mixed(palette.color(QPalette::Active, role), window, amount));
    };
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Highlight})
        fade(role, 0.55);
    fade(QPalette::Base, 0.8);
    fade(QPalette::Button, 0.8);
    return palette;
}

// Exactly "dark" or "light" settles it. An unset variable or any other value, even "Dark", follows
// the desktop.
bool wantsDark(const QPalette& desktop)
{
    const QString theme = qEnvironmentVariable("YESTERPRESS_THEME");
    return theme == "dark" || (theme != "light" && isDark(desktop));
}

} // namespace

void applyLook(QApplication& /*application*/)
{
    // Read while the application still has the desktop's palette.
    const QPalette palette = makePalette(wantsDark(QApplication::palette()));
    // The application takes ownership of the style.
    QApplication::setStyle(new PaperStyle);
    QApplication::setPalette(palette);
    // Tool tips keep a palette of their own and would not follow the application's.
    QToolTip::setPalette(palette);

    QFont font("Inter", 10);
    // Leads the font matching to another sans serif where Inter is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

} // namespace yp
