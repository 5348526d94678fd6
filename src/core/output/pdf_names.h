#pragma once

#include "core/occasion.h"

#include <QHash>
#include <QString>

namespace yp {

/// What a recipient's file is titled, such as "Birthday keepsake for Ann Lee".
QString keepsakeTitle(Occasion occasion, const QString& recipientName);

/// Names the PDF files of one run after their recipients.
class PdfNames {
public:
    /// A plain file name, whatever the recipient is called, that this run has not used: namesakes get " (2)", " (3)".
    QString next(const QString& recipientName);

    /// Keeps a file name from being given out.
    void reserve(const QString& fileName);

private:
    QHash<QString, int> taken_; ///< case-folded, each with the last number that a namesake got
};

} // namespace yp
