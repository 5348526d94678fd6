#pragma once

#include <QScrollArea>

namespace yp {

/// Holds a window's content, whole where the room allows and scrolled where it does not: on a small screen, or at a
/// large scale, every control can still be reached. Until it is given its room it only holds the content.
class FittedArea : public QScrollArea {
public:
    explicit FittedArea(QLayout* content);

    /// The most that the window can give its content.
    void setRoom(const QSize& room);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize fitted(QSize content) const;

    QSize room_;
};

} // namespace yp
