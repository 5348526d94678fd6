#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace yp::test {

struct DbfSpec {
    enum class Kind { DBase3, Type30 };

    QString columns;          ///< as in "name C(30); born D; notes M; age N(3,0); paid L"
    QList<QVariantList> rows; ///< a missing or invalid value stays empty
    QList<int> deleted;       ///< positions in `rows`
    Kind kind = Kind::Type30;
    QString codePage = "cp1252";
};

/// Writes a table, its memo file and the folders above them with an independent writer, python3-dbf. Gives the path.
QString writeDbf(const QString& path, const DbfSpec& spec);

} // namespace yp::test
