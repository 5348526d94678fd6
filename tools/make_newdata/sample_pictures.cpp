#include "make_newdata/sample_pictures.h"

#include "base/files.h"
#include "make_newdata/bmp_file.h"
#include "make_newdata/sample_pages.h"
#include "store/store.h"

#include <QPainter>

namespace yp {
namespace {

constexpr QSize pictureSize{850, 1100};

/// The basic edition looks for the pictures of its templates under a prefix.
const QStringList basicTemplates{"A-1", "B-1", "B-2", "B-12", "B-13", "B-14", "G-1", "NEWS"};

/// Its picture stands for every card insert in the card edition.
constexpr auto typicalInsert = "CARD01";

Sample sampleFor(const TemplateEntry& entry)
{
    if (entry.category == "A001")
        return {"Helen and Walter Brooks", {1964, 6, 13}, Occasion::Anniversary};
    if (entry.category == "G001")
        return {"The Alvarez Family", {1977, 5, 25}, Occasion::OwnDate, "The day we moved to Maple Street"};
    return {"Margaret Ann Sullivan", {1969, 7, 20}};
}

/// A landscape sheet is shown in the middle of the upright picture, whose frame would otherwise stretch it.
QImage pictureOf(const Page& page)
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const double scale = pictureSize.width() / page.size().width();
    QPainter painter(&picture);
    painter.translate(0, (pictureSize.height() - scale * page.size().height()) / 2);
    painter.scale(scale, scale);
    page.paint(painter);
    return picture;
}

/// Stands in where a template has no picture, so it must not look like any of them.
QImage titleSheet(const QString& name)
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const QColor ink(0x2C, 0x52, 0x91);
    for (const auto& [inset, width] : {std::pair(56, 8), std::pair(76, 3)}) {
        painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(picture.rect().adjusted(inset, inset, -inset, -inset));
    }
    for (const int y : {410, 630})
        painter.drawLine(190, y, pictureSize.width() - 190, y);

    QFont masthead("Blankenburg_UNZ1A");
    masthead.setPixelSize(120);
    painter.setFont(masthead);
    painter.drawText(QRect(0, 410, pictureSize.width(), 220), Qt::AlignCenter, name);
    return picture;
}

} // namespace

void makeSamplePictures(const QString& newdata, Store& store)
{
    SamplePages samples(newdata, store);
    for (const TemplateEntry& entry : store.scrntabl.all()) {
        if (!entry.isCertificate() && !entry.scrnname.startsWith("CARD"))
            continue;
        const QByteArray picture = packedBmp(pictureOf(samples.page(entry, sampleFor(entry))));
        writeFile(pathIn(newdata, entry.imgname), picture);
        if (basicTemplates.contains(entry.scrnname))
            writeFile(pathIn(newdata, "t_" + entry.imgname), picture);
        if (entry.scrnname == typicalInsert)
            writeFile(pathIn(newdata, "insertcard.bmp"), picture);
    }
    for (const QString name : {"Yesterpress", "Cradlewick", "Falvoria"})
        writeFile(pathIn(newdata, name.toLower() + ".bmp"), packedBmp(titleSheet(name)));
}

} // namespace yp
