/*
 * Paints a sample page as a white sheet with a soft shadow, or a blank letter-shaped sheet when
 * there is no picture. setFile keeps the full image, and paintEvent keeps a scaled copy until the
 * size changes.
 */
#include "screens/recipient/sample_picture.h"

#include <QPainter>

namespace yp {
namespace {

constexpr QSize letterPaper(85, 110);
constexpr int shadowWidth = 3;

} // namespace

SamplePicture::SamplePicture()
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setAccessibleName("Sample page");
}

void SamplePicture::setFile(const QString& file)
{
    // A name equal to the last one is not read again, even if the file's contents have changed.
    if (std::exchange(file_, file) == file)
        return;
    whole_ = file.isEmpty() ? QImage() : QImage(file).convertToFormat(QImage::Format_RGB32);
    scaled_ = {};
    update();
}

int SamplePicture::widthFor(int height)
{
    // The shadow is taken off before the ratio is applied and added back after: height 226 gives
    // 220 * 85 / 110 + 6 = 176.
    return (height - 2 * shadowWidth) * letterPaper.width() / letterPaper.height() + 2 * shadowWidth;
}

void SamplePicture::paintEvent(QPaintEvent*)
{
    const QSize room = size() - 2 * QSize(shadowWidth, shadowWidth);
    QRect sheet({}, (whole_.isNull() ? letterPaper : whole_.size()).scaled(room, Qt::KeepAspectRatio));
    sheet.moveCenter(rect().center());

    QPainter painter(this);
    // The three faint rectangles overlap, so the shadow is darkest next to the sheet.
    for (int spread = 1; spread <= shadowWidth; ++spread)
        painter.fillRect(sheet.adjusted(-spread, 1 - spread, spread, spread), QColor(0, 0, 0, 16));
    painter.fillRect(sheet, Qt::white);
    if (!whole_.isNull()) {
        // Compared in device pixels, so a move to a screen of another density also rescales the
        // picture.
        if (const QSize pixels = sheet.size() * devicePixelRatioF(); scaled_.size() != pixels)
            scaled_ = QPixmap::fromImage(whole_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawPixmap(sheet, scaled_);
    }
    painter.setPen(QColor(0, 0, 0, 30));
    painter.drawRect(sheet.adjusted(0, 0, -1, -1));
}

} // namespace yp
