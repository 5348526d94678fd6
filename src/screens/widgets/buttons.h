#pragma once

#include <QToolButton>

namespace yp {

/// One of the program's icons with its caption under it. The caption, else the tooltip, is its accessible name.
class PictureButton : public QToolButton {
public:
    PictureButton(const QString& iconName, const QString& caption, const QString& toolTip);

    QSize sizeHint() const override;
};

/// Underlined text under a hand pointer.
class LinkLabel : public QAbstractButton {
public:
    explicit LinkLabel(const QString& text);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace yp
