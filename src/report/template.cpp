/*
 * Searches a template's bands and objects, and adds pictures to it under keys made from their
 * contents.
 */
#include "report/template.h"

#include "base/error.h"

#include <QCryptographicHash>
#include <QImage>

#include <algorithm>

namespace yp {

bool holdsChart(const Template& design)
{
    return std::ranges::any_of(design.bands, [](const Band& band) {
        return std::ranges::any_of(band.objects, [](const ReportObject& object) {
            // Part of the name is enough, in any letter case.
            return object.name.contains(chartObjectName, Qt::CaseInsensitive);
        });
    });
}

const Band* findBand(const Template& design, Band::Kind kind)
{
    const auto band = std::ranges::find(design.bands, kind, &Band::kind);
    return band == design.bands.end() ? nullptr : &*band;
}

int unusedObjectId(const Template& design)
{
    int highest = 0;
    for (const Band& band : design.bands) {
        for (const ReportObject& object : band.objects)
            highest = std::max(highest, object.id);
    }
    // Ids start at 1 in a template without objects, and gaps below the highest are not filled.
    return highest + 1;
}

QString addPicture(Template& design, const QByteArray& contents)
{
    if (QImage::fromData(contents).isNull())
        throw Error("This file is not a picture that can be printed.");
    // The key is the first 16 hex digits of the hash, so adding the same contents twice stores
    // them once.
    const QString key = QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex().left(16);
    design.pictures.insert(key, contents);
    return key;
}

} // namespace yp
