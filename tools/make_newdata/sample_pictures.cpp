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

const QMap<QString, QString> defaultPictures{
    {"B-1", "yesterpress.bmp"}, {"B-13", "cradlewick.bmp"}, {"CARD06", "falvoria.bmp"}, {"CARD01", "insertcard.bmp"}};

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
        if (defaultPictures.contains(entry.scrnname))
            writeFile(pathIn(newdata, defaultPictures[entry.scrnname]), picture);
    }
}

} // namespace yp
