/*
 * Hands web addresses and documents to the desktop's own programs.
 */
#pragma once

#include "core/ports/opener.h"

namespace yp {

class DesktopOpener : public Opener {
public:
    void openUrl(const QUrl& url) override;
    Result openDocument(const QString& path) override;
};

} // namespace yp
