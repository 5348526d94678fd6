#pragma once

#include "base/whole_writes.h"
#include "report/page_painter.h"
#include "report/page_sink.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace yp {

/// A PDF file with vector graphics, embedded fonts and searchable text. Pages are written as they come, beside the
/// file, which appears only when finish() succeeds; without a page, none does. Every failure throws an Error naming it.
class PdfFile : public PageSink {
public:
    explicit PdfFile(const QString& path, const QString& title = {});

    void add(const Page& page) override;
    void finish() override;
    QString destination() const override { return file_.fileName(); }

private:
    [[noreturn]] void fail() const;

    WholeWrites<QSaveFile> file_;
    QPdfWriter writer_;
    PagePainter painter_;
};

} // namespace yp
