#pragma once

#include "report/template.h"

// A template is a pair of files: the design in an .FRX, and its pictures in the .FRT of the same name.
// A path may be given with or without ".frx", in any letter case.
namespace yp {

/// Sizes in bytes beyond which a file is refused without being read: no design comes near them, and one that
/// did would take minutes and gigabytes to open. The pictures may hold a few large photos.
struct TemplateLimits {
    qint64 design = 16 << 20;
    qint64 pictures = 128 << 20;
};

/// Throws an Error naming the file when either of the pair is missing, damaged, of another format or too large. Such
/// a file is one of the user's, so the error is a recognised one; a file that cannot be read keeps the kind that says
/// why.
Template loadTemplate(const QString& frxPath, const TemplateLimits& limits = {});

/// Whether both files of the pair are there and read as a template.
bool opensAsTemplate(const QString& frxPath);

/// Writes the pair, so that it opens whenever the writing is cut short. Pictures that no object shows are left out.
/// Refuses pictures too large to be opened again.
void saveTemplate(const Template& design, const QString& frxPath, const TemplateLimits& limits = {});

/// Removes all of a template's stored printer setup but the orientation. A file that cannot be read or written is
/// left as it is, without a word.
void clearspool(const QString& frxPath);

} // namespace yp
