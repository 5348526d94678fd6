#pragma once

#include "base/error.h"
#include "store/dbf_memo_file.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace yp {

/// What the header of a .dbf file says about its rows, checked against the file's size.
struct DbfLayout {
    struct Field {
        QString name;
        char type = 'C';
        qsizetype offset = 0; ///< within the row, whose first byte is the deletion mark
        qsizetype width = 0;
        int decimals = 0;
    };

    std::vector<Field> fields;
    qsizetype firstRowOffset = 0;
    qsizetype rowSize = 0;
    qsizetype rowCount = 0;
    quint8 codePageMark = 0;
    DbfMemoFile::Format memoFormat = DbfMemoFile::Format::Dbt;
};

/// Throws unless every row and field lies inside the file. `path` is for the message.
DbfLayout readDbfLayout(QByteArrayView file, const QString& path);

Error damagedDbf(const QString& path, const QString& reason);

} // namespace yp
