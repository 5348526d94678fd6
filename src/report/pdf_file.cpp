#include "report/pdf_file.h"

#include "base/error.h"
#include "base/files.h"

#include <QCoreApplication>

namespace yp {

PdfFile::PdfFile(const QString& path, const QString& title) : file_(path), writer_(&file_), painter_(writer_)
{
    if (!file_.open(QIODevice::WriteOnly))
        fail();
    writer_.setTitle(title);
    writer_.setCreator(QCoreApplication::applicationName());
}

void PdfFile::add(const Page& page)
{
    if (!painter_.add(page) || file_.error() != QFileDevice::NoError)
        fail();
}

void PdfFile::finish()
{
    // A failed flush would go unnoticed by commit(), and a failed write, which commit() does notice, loses its reason
    // there: the disk that filled up as the last page was written would be told as an unknown error.
    if (painter_.isActive() &&
        !(painter_.finish() && file_.flush() && file_.error() == QFileDevice::NoError && file_.commit()))
        fail();
}

void PdfFile::fail() const
{
    throw fileError("write", file_);
}

} // namespace yp
