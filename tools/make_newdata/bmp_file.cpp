/*
 * Turns a page image into the bytes of an 8-bit BMP file. A palette is chosen from the page's own
 * colours, the image is converted to it, and the rows are packed into a string. The headers are
 * written after that, since they state the packed size, and the pixels are appended to them.
 */
#include "make_newdata/bmp_file.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace yp {
namespace {

constexpr int paletteSize = 256;
constexpr int longestRun = 255;

/// Greys for the type, and then the most frequent inks and tints.
QList<QRgb> paletteFor(const QImage& image)
{
    struct Shade {
        QRgb color = 0;
        int count = 0;
    };
    // One entry for each combination of the upper four bits of red, green and blue: 0xff7a1c1c is
    // counted at 0x711.
    std::vector<Shade> similar(1 << 12);
    Shade* const shades = similar.data();
    // Reads the image as 32-bit pixels, so it must come in such a format.
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constBits());
    // Every third pixel is sampled. The end lies one pixel early because pixel[1] is read too.
    for (const QRgb* const end = pixel + image.sizeInBytes() / 4 - 1; pixel < end; pixel += 3) {
        // Equal when red, green and blue are all the same; the fixed greys below serve those
        // pixels.
        if ((*pixel & 0xffff) == (*pixel >> 8 & 0xffff))
            continue;
        Shade& shade = shades[(*pixel >> 12 & 0xf00) | (*pixel >> 8 & 0xf0) | (*pixel >> 4 & 0xf)];
        // A colour that its right neighbour repeats replaces the one held, so a shade tends to
        // take the colour of an even area rather than of a blurred edge.
        if (shade.count++ == 0 || pixel[0] == pixel[1])
            shade.color = *pixel;
    }
    // A stable sort keeps shades of equal count in a fixed order, so the same page gives the same
    // palette.
    std::ranges::stable_sort(similar, std::greater(), &Shade::count);

    QList<QRgb> palette;
    for (int grey = 0; grey <= 255; grey += 15)
        palette << qRgb(grey, grey, grey);
    // The 18 greys leave 238 places, far fewer than the 4096 shades. Shades that were never
    // counted fill up as black.
    for (size_t index = 0; palette.size() < paletteSize; ++index)
        palette << (similar[index].color | 0xff000000);
    return palette;
}

// Writes a row as pairs of count and colour, so 5 5 5 7 becomes 3 5, 1 7 and the end mark 0 0. A
// count must fit into a byte, hence the limit of 255.
void appendRow(std::string& packed, const uchar* row, int width)
{
    for (int start = 0, end = 0; start < width; start = end) {
        while (end < width && end - start < longestRun && row[end] == row[start])
            ++end;
        if (end - start > 1) {
            packed += {static_cast<char>(end - start), static_cast<char>(row[start])};
            continue;
        }
        // Pixels that differ from their neighbours go as they are, in even numbers and at least four.
        while (end + 2 < width && end - start < longestRun && (row[end] != row[end + 1] || row[end] != row[end + 2]))
            ++end;
        // After a zero, 1 and 2 are commands and not counts, and an odd number of bytes would need
        // padding. So 1 2 3 4 5 5 5 becomes 0 4 1 2 3 4 and then 3 5, while shorter stretches go
        // out one pixel at a time. A pixel cut off here starts the next round.
        end = end - start < 4 ? start + 1 : end - (end - start) % 2;
        if (end - start > 1)
            packed += '\0';
        packed += static_cast<char>(end - start);
        packed.append(reinterpret_cast<const char*>(row + start), end - start);
    }
    packed.append(2, '\0');
}

} // namespace

QByteArray packedBmp(const QImage& page)
{
    const QList<QRgb> palette = paletteFor(page);
    const QImage indexed = page.convertToFormat(QImage::Format_Indexed8, palette);
    std::string pixels;
    // A BMP of positive height stores its lowest row first.
    for (int y = indexed.height() - 1; y >= 0; --y)
        appendRow(pixels, indexed.constScanLine(y), indexed.width());
    pixels += {'\0', '\1'};

    constexpr quint32 infoSize = 40;
    // 14 bytes of file header, 40 of information and 1024 of palette put the pixels at 1078.
    constexpr quint32 pixelsAt = 14 + infoSize + 4 * paletteSize;
    constexpr quint32 runLengthEncoded = 1;
    // About 100 dots per inch.
    constexpr quint32 dotsPerMetre = 3937;
    const auto pixelsSize = static_cast<quint32>(pixels.size());

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8{'B'} << quint8{'M'} << pixelsAt + pixelsSize << quint32{0} << pixelsAt;
    out << infoSize << indexed.width() << indexed.height() << quint16{1} << quint16{8} << runLengthEncoded << pixelsSize
        << dotsPerMetre << dotsPerMetre << quint32{paletteSize} << quint32{0};
    for (const QRgb color : palette)
        out << (color & 0xffffff);
    return file + QByteArray::fromStdString(pixels);
}

} // namespace yp
