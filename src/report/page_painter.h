#pragma once

#include "report/page.h"

#include <QPainter>

class QPagedPaintDevice;

namespace yp {

/// Paints pages one after the other on a printer or PDF writer: at true size, from the paper's corner, each in its
/// own orientation. The job begins with the first page.
class PagePainter {
public:
    enum class Paper {
        OfPage,  ///< The device is asked for paper of the page's size.
        OfDevice ///< The device keeps its paper, and the page is centred between its sides.
    };

    explicit PagePainter(QPagedPaintDevice& device, Paper paper = Paper::OfPage) : device_(device), paper_(paper) {}

    /// False when the device refuses a page. Pages are painted a few at a time, so that may be an earlier one.
    [[nodiscard]] bool add(const Page& page);

    /// Ends the job; false when that fails.
    [[nodiscard]] bool finish();

    /// Whether a page was added and the job is not yet finished.
    bool isActive() const { return painter_.isActive(); }

private:
    bool paintWaiting();
    bool paint(const Page& page);
    void choosePaper(QSizeF size);

    QPagedPaintDevice& device_;
    Paper paper_;
    QSizeF pageSize_;
    QPainter painter_;
    std::vector<Page> waiting_;
};

} // namespace yp
