#pragma once

#include "screens/designer/page_scene.h"

#include <QAbstractScrollArea>

namespace yp {

class Ruler;

/// The page between its rulers. It hands the mouse to the current tool, and nudges the selection with the arrow keys.
class PageCanvas : public QAbstractScrollArea {
public:
    explicit PageCanvas(DesignDocument& document);

    /// Until it is finished; then selecting takes over again.
    void useTool(std::unique_ptr<CanvasTool> tool);

    /// Abandons the drag or the placing that is under way. False when there is none.
    bool cancel();

    /// 1 is the paper's true size.
    double zoom() const { return scale_ / trueScale(); }
    void zoomBy(int steps) { zoomAround(viewport()->rect().center(), steps); }

    /// Shows the whole page, whatever size it or the window is given, until the user zooms.
    void zoomToFit();

    void setShowsGrid(bool shows);
    void setSnaps(bool snaps) { snaps_ = snaps; }
    void scrollToSelection();

    /// From points on the paper to pixels of the viewport.
    QTransform view() const;

    std::function<void()> onZoomed;
    std::function<void()> onToolFinished;
    std::function<void()> onDoubleClick;
    std::function<void(QPoint onScreen)> onMenuRequest;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int, int) override { refresh(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double trueScale() const { return logicalDpiX() / pointsPerInch; }
    Pointer pointerAt(QPointF pixel, Qt::KeyboardModifiers modifiers) const;
    void zoomAround(QPointF pixel, double steps);
    void arrange();
    void afterTool();
    void refresh();

    DesignDocument& document_;
    PageScene scene_;
    std::unique_ptr<CanvasTool> tool_;
    Ruler* topRuler_;
    Ruler* leftRuler_;
    QRectF extent_; ///< the paper, and whatever lies off it
    double scale_ = 1;
    bool fits_ = true;
    bool showsGrid_ = false;
    bool snaps_ = false;
};

} // namespace yp
