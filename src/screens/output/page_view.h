#pragma once

#include <QAbstractScrollArea>

#include <functional>
#include <optional>

namespace yp {

class Page;

/// A sheet of paper on a desk. The page is drawn from its outlines at every zoom, so it is always sharp.
class PageView : public QAbstractScrollArea {
public:
    /// `zoomChanged` is also called when a fitted page follows the size of the view.
    explicit PageView(std::function<void()> zoomChanged);

    /// The page must outlive its showing.
    void showPage(const Page& page);

    /// 1 is true size.
    double zoom() const;
    bool canZoomIn() const;
    bool canZoomOut() const;

    void zoomIn();
    void zoomOut();

    /// Keeps the whole page in view, as at first.
    void fit();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setZoom(std::optional<double> zoom);
    void updateScrollRanges();
    double pixelsPerPoint() const;
    QRect paper() const;

    std::function<void()> zoomChanged_;
    const Page* page_ = nullptr;
    std::optional<double> zoom_; ///< none while the page is fitted
    int wheelTurn_ = 0;
};

} // namespace yp
