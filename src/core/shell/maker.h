#pragma once

#include <QString>

// Who publishes the program, and where.
namespace yp {

class Opener;

inline constexpr auto webAddress = "www.quillory.example";
inline constexpr auto publisherBlock = "Published by:\nQuillory\n1 Example Street\nAnytown\nNY 00000";
inline constexpr auto versionLine = "Version 2016 - 1.0";
inline constexpr auto manualfile = "manual_rev5.pdf";

/// Opens a page of the maker's site, such as "/support.htm"; the home page without one.
void openurl(Opener& opener, const QString& page = {});

} // namespace yp
