#pragma once

#include "core/state.h"

#include <span>

namespace yp {

class Store;

/// A certificate style: two templates, with and without birthstone and sign.
struct CertificateStyle {
    const char* word; ///< as `formtype` may name it
    const char* withStone;
    const char* withoutStone;
    const char* name;

    QString key(bool shwzodsign) const { return shwzodsign ? withStone : withoutStone; }
};

std::span<const CertificateStyle> certificateStyles();

/// The template with which a run begins.
CurrentTemplate firstTemplate(Store& store);

} // namespace yp
