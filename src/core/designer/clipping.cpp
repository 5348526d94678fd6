/*
 * Turns designer objects into self-contained clippings and puts clippings back into a template. A
 * clipping's frames count from the paper's corner, so copying converts out of the source band and
 * adding converts into the Detail band of the target. Pasting builds on adding: it first inserts
 * the objects, then shifts them as a group until they fit the paper and stand apart. The functions
 * that make new objects return the same type, so a new object and a copied one enter a design by
 * the same path.
 */
#include "core/designer/clipping.h"

#include "core/designer/edits.h"
#include "core/designer/snapper.h"
#include "report/layout.h"
#include "report/template_json.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace yp {
namespace {

using Kind = ReportObject::Kind;

// Needs at least one id that the design holds, since it takes the first placed object. Its frame
// alone is compared, which is enough for a paste because the group moves as one; the ids
// themselves are left out of the search, or each object would match itself.
bool coversAnother(const Template& design, const Selection& ids)
{
    const QRectF frame = placedObjects(design, ids).front().frame;
    return std::ranges::any_of(placedObjects(design, allObjects(design) - ids),
                               [&](const PlacedObject& other) { return other.frame == frame; });
}

Clipping only(const ReportObject& object)
{
    return {{object}, {}};
}

} // namespace

QByteArray Clipping::toBytes() const
{
    QJsonArray storedObjects;
    for (const ReportObject& object : objects)
        storedObjects.append(objectToJson(object));
    QJsonObject storedPictures;
    for (const auto& [key, contents] : pictures.asKeyValueRange())
        storedPictures[key] = QString::fromLatin1(contents.toBase64());
    return QJsonDocument({{"objects", storedObjects}, {"pictures", storedPictures}}).toJson(QJsonDocument::Compact);
}

Clipping Clipping::fromBytes(const QByteArray& bytes)
{
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    Clipping clipping;
    for (const QJsonValue stored : json["objects"].toArray()) {
        const ReportObject& object = clipping.objects.emplace_back(objectFromJson(stored.toObject()));
        // An object whose picture key has no stored contents yields a value that is no string, and
        // so adds no entry to the map.
        if (const QJsonValue picture = json["pictures"][object.picture]; picture.isString())
            clipping.pictures[object.picture] = QByteArray::fromBase64(picture.toString().toLatin1());
    }
    return clipping;
}

Clipping copyObjects(const Template& design, const Selection& ids)
{
    Clipping clipping;
    for (const auto& [object, frame] : placedObjects(design, ids)) {
        // The copy's band frame is replaced by the placed one, which makes the clipping
        // independent of the band it came from.
        clipping.objects.emplace_back(object).frame = frame;
        if (design.pictures.contains(object.picture))
            clipping.pictures[object.picture] = design.pictures[object.picture];
    }
    return clipping;
}

Selection addObjects(Template& design, const Clipping& clipping)
{
    Band& detail = *std::ranges::find(design.bands, Band::Kind::Detail, &Band::kind);
    Selection added;
    for (ReportObject object : clipping.objects) {
        object.id = unusedObjectId(design);
        // Undoes the conversion made when copying: with the band's corner at (0, 100), a frame at
        // y 130 on the paper is stored at y 30.
        object.frame.translate(-bandCorner(design, detail.kind));
        detail.objects.push_back(object);
        added << object.id;
    }
    design.pictures.insert(clipping.pictures);
    return added;
}

Selection pasteObjects(Template& design, const Clipping& clipping)
{
    const Selection added = addObjects(design, clipping);
    // The steps below need an object: an empty selection has no first frame to compare.
    if (added.isEmpty())
        return added;

    // Only a positive overhang counts. A right edge at 600 on paper 595 wide moves the group 5 to
    // the left, while one at 500 gives -95, which becomes 0.
    const QPointF overhang = boundsOf(placedObjects(design, added)).bottomRight() - paperOf(design).bottomRight();
    moveObjects(design, added, {-std::max(overhang.x(), 0.0), -std::max(overhang.y(), 0.0)});
    // At the paper's corner they cannot step aside, so the steps are counted.
    for (int steps = 0; steps < 50 && coversAnother(design, added); ++steps)
        moveObjects(design, added, {gridStep, gridStep});
    return added;
}

Clipping newLabel()
{
    return only({.kind = Kind::Label, .frame = {0, 0, 144, 27}, .text = "Your text", .style = {.size = 14}});
}

Clipping newField(const QString& name, const QString& sample)
{
    // Trimming first keeps a line break at the end from counting: "Smith\n" still gets the low
    // frame, "Smith\nJones" the high one.
    const bool isBlock = sample.size() > 60 || sample.trimmed().contains('\n');
    return only({.kind = Kind::Field,
                 .frame = {0, 0, 216, isBlock ? 144.0 : 27.0},
                 .text = '{' + name + '}',
                 .style = {.size = isBlock ? 10.0 : 14.0}});
}

Clipping newLine()
{
    return only({.kind = Kind::Line, .frame = {0, 0, 144, 0}, .stroke = {.width = 1}});
}

Clipping newBox()
{
    return only({.kind = Kind::Box, .frame = {0, 0, 144, 72}, .stroke = {.width = 1}});
}

Clipping newChart()
{
    // The print condition is the flag that DesignDocument::showChart() turns on.
    return only({.kind = Kind::Chart,
                 .name = chartObjectName,
                 .frame = {0, 0, 252, 126},
                 .printWhen = "graphprint",
                 .style = {.font = "TeX Gyre Heros Cn"}});
}

Clipping newPicture(const QByteArray& contents)
{
    // The template serves only to receive the picture and its key; its picture map then goes into
    // the clipping.
    Template holder;
    const QString key = addPicture(holder, contents);
    // The longer side becomes 144 and the other follows, so 800 by 600 gives 144 by 108. Small
    // pictures are enlarged in the same way.
    const QSizeF size = QSizeF(Typesetter().picture(contents).size()).scaled(144, 144, Qt::KeepAspectRatio);
    return {{{.kind = Kind::Picture, .frame = {{}, size}, .picture = key}}, holder.pictures};
}

} // namespace yp
