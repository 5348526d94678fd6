#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace yp {

/// One of the DOS and Windows character sets in which older programs wrote their text.
class CodePage {
public:
    static CodePage windows1252();

    /// The code page that the mark in a .dbf header stands for; none for an unknown mark.
    /// An unmarked table is taken to be Windows-1252.
    static std::optional<CodePage> fromDbfMark(quint8 mark);

    QString decode(QByteArrayView bytes);

private:
    explicit CodePage(const char* name);

    QStringDecoder decoder_;
};

} // namespace yp
