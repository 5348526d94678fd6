/*
 * Paints a white bordered sheet and steers the PaperText widgets on it. A resize becomes one scale
 * against the natural size, which goes to every text so that it can fit its type. The accent goes
 * the same way, and also into the sheet's palette, where the texts inherit it as Link.
 */
#include "screens/content_screens/paper.h"

#include <QPainter>

namespace yp {

Paper::Paper(QSize naturalSize) : naturalSize_(naturalSize)
{
    QPalette colours(Qt::white, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, QColor(paperInk));
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Mid, QColor(0xC6BFB0));
    colours.setColor(QPalette::Highlight, QColor(plainAccent));
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::Link, QColor(plainAccent));
    setPalette(colours);
    setMinimumSize(naturalSize * 0.8);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void Paper::setAccent(const QColor& accent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Link, accent);
    setPalette(colours);
    for (PaperText* text : texts())
        text->setAccent(accent);
}

std::vector<PaperText*> Paper::texts() const
{
    std::vector<PaperText*> found;
    // PaperText declares no Q_OBJECT, so findChildren cannot pick it out by type; the cast does.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* text = dynamic_cast<PaperText*>(child))
            found.push_back(text);
    }
    return found;
}

void Paper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().mid().color());
    painter.setBrush(Qt::white);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Paper::resizeEvent(QResizeEvent*)
{
    // The tighter direction decides: a natural size of 400 by 600 shown at 800 by 900 gives
    // min(2.0, 1.5) = 1.5.
    const double scale = std::min(1.0 * width() / naturalSize_.width(), 1.0 * height() / naturalSize_.height());
    for (PaperText* text : texts())
        text->setScale(scale);
}

} // namespace yp
