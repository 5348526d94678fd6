#pragma once

#include <QString>
#include <QUrl>

namespace yp {

/// Hands a page or a document to the program that the user has for it.
class Opener {
public:
    enum class Result { Opened, NoProgramForIt, Failed };

    virtual ~Opener() = default;

    virtual void openUrl(const QUrl& url) = 0;
    virtual Result openDocument(const QString& path) = 0;
};

} // namespace yp
