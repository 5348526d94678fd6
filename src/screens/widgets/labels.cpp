/*
 * Makes the program's text labels, symbols and pictures. The text kinds all start from label() and
 * differ in wrapping, size, weight or colour, which restyled() and paragraph() add.
 */
#include "screens/widgets/labels.h"

#include "screens/look/look.h"

#include <QPainter>

namespace yp {
namespace {

class Symbol : public QWidget {
public:
    explicit Symbol(const QString& iconName) : icon_(icon(iconName)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        icon_.paint(&painter, rect());
    }

private:
    QIcon icon_;
};

// Scales the size the label already has, so 10 points at 1.45 become 14.5. The font must be sized
// in points, since pointSizeF() is -1 for one set in pixels.
QLabel* restyled(QLabel* label, double scale, QFont::Weight weight)
{
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

} // namespace

QLabel* label(const QString& text)
{
    auto* result = new QLabel;
    // Plain text keeps Qt from reading markup into file names and other outside text.
    result->setTextFormat(Qt::PlainText);
    result->setText(text);
    return result;
}

QLabel* paragraph(const QString& text)
{
    QLabel* result = label(text);
    result->setWordWrap(true);
    return result;
}

QLabel* note(const QString& text)
{
    QLabel* result = restyled(paragraph(text), 0.92, QFont::Normal);
    // A palette role rather than a fixed colour, so the note follows a change of palette.
    result->setForegroundRole(QPalette::PlaceholderText);
    return result;
}

QLabel* heading(const QString& text)
{
    return restyled(label(text), 1, QFont::DemiBold);
}

QLabel* title(const QString& text)
{
    return restyled(label(text), 1.45, QFont::DemiBold);
}

QWidget* symbol(const QString& iconName, int size)
{
    auto* result = new Symbol(iconName);
    result->setFixedSize(size, size);
    return result;
}

QLabel* picture(const QString& file, int width)
{
    auto* result = new QLabel;
    result->setAlignment(Qt::AlignCenter);
    // If the file cannot be loaded, the caller still gets a label, without a picture.
    if (const QPixmap whole(file); !whole.isNull()) {
        const qreal ratio = result->devicePixelRatioF();
        // Scaled to device pixels to stay sharp: a width of 200 at ratio 1.5 gives 300 pixels,
        // which the ratio set below shows as 200 again.
        QPixmap scaled = whole.scaledToWidth(qRound(width * ratio), Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        result->setPixmap(scaled);
    }
    return result;
}

void setBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace yp
