/*
 * Reads and writes both files of a template through readDocument and writeDocument, which wrap a
 * JSON object in a format name and a version and hold the file to a size limit. Loading reads the
 * design, then fills in its pictures from the companion. Saving writes pictures, design and, if
 * need be, pictures again, so that the first write can serve the design on disk as well as the new
 * one. Failures travel as Error; opensAsTemplate and clearspool catch them, loadTemplate and
 * saveTemplate pass them on.
 */
#include "report/template_file.h"

#include "base/error.h"
#include "base/files.h"
#include "report/template_json.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>

namespace yp {
namespace {

using Pictures = QMap<QString, QByteArray>;

constexpr int formatVersion = 1;
constexpr const char* designFormat = "Yesterpress template";
constexpr const char* picturesFormat = "Yesterpress template pictures";

struct Pair {
    QString frx;
    QString frt;
};

Pair pairAt(const QString& path)
{
    // Only a closing ".frx" is cut off: "Order.frx" has the base "Order", while "Order.v2" keeps
    // its whole name and is looked for as "Order.v2.FRX" and "Order.v2.FRT".
    const bool hasExtension = path.endsWith(".frx", Qt::CaseInsensitive);
    const QString base = hasExtension ? path.chopped(4) : path;
    return {resolvePath(hasExtension ? path : base + ".FRX"), resolvePath(base + ".FRT")};
}

/// The file is one of the user's, so what is wrong with it is for them to mend.
Error unusable(const QString& what)
{
    return Error(what + " Put a good copy of the file in its place, or choose another template.",
                 Error::Kind::Recognised);
}

QString damagedOrForeign(const QString& path)
{
    return QString("The file %1 is damaged, or is not a print template of this program.").arg(path);
}

/// `holding` says what the file holds of a template, for the message that it is too large.
QJsonObject readDocument(const QString& path, const char* format, qint64 largest, const char* holding)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw unusable(QString("The file %1 of a print template is missing.").arg(path));
    if (file.size() > largest) {
        const QString most = QLocale().formattedDataSize(largest, 0, QLocale::DataSizeTraditionalFormat);
        throw unusable(
            QString("The file %1 is too large for a print template: the %2 of a template may take at most %3.")
                .arg(path, holding, most));
    }
    const QJsonObject document = QJsonDocument::fromJson(readFile(path)).object();
    // Text that is not JSON parses to an empty object, whose missing format fails here too. The
    // format is compared before the version, so a foreign file is not taken for one of a later
    // version. A missing version counts as 0.
    if (document["format"] != format || document["version"].toInt() < 1)
        throw unusable(damagedOrForeign(path));
    if (document["version"].toInt() > formatVersion)
        throw unusable(QString("The print template %1 was made by a later version of this program.").arg(path));
    return document;
}

void writeDocument(const QString& path, const char* format, QJsonObject document, qint64 largest)
{
    document["format"] = format;
    document["version"] = formatVersion;
    const QByteArray contents = QJsonDocument(document).toJson();
    // The limit is held against the finished text, just as readDocument measures the file.
    // Pictures are base64 in it, four characters for three bytes, so 128 MB has room for about 96
    // MB of pictures.
    if (contents.size() > largest) {
        throw Error(QString("The print template %1 would be larger than %2 MB, and could not be opened again. Use "
                            "fewer or smaller pictures, then save again.")
                        .arg(path)
                        .arg(largest >> 20),
                    Error::Kind::Recognised);
    }
    writeFile(path, contents);
}

Template readDesign(const QString& path, const TemplateLimits& limits = {})
{
    const QJsonObject document = readDocument(path, designFormat, limits.design, "design");
    try {
        return templateFromJson(document["template"].toObject());
    } catch (const Error& error) {
        throw unusable(QString("The print template %1 is damaged: %2").arg(path, error.message()));
    }
}

void writeDesign(const QString& path, const Template& design, const TemplateLimits& limits = {})
{
    writeDocument(path, designFormat, {{"template", templateToJson(design)}}, limits.design);
}

Pictures readPictures(const QString& path, const TemplateLimits& limits = {})
{
    const QJsonObject stored = readDocument(path, picturesFormat, limits.pictures, "pictures")["pictures"].toObject();
    Pictures pictures;
    for (auto picture = stored.begin(); picture != stored.end(); ++picture)
        pictures.insert(picture.key(), QByteArray::fromBase64(picture.value().toString().toLatin1()));
    return pictures;
}

void writePictures(const QString& path, const Pictures& pictures, const TemplateLimits& limits = {})
{
    QJsonObject stored;
    for (const auto& [key, contents] : pictures.asKeyValueRange())
        stored[key] = QString::fromLatin1(contents.toBase64());
    writeDocument(path, picturesFormat, {{"pictures", stored}}, limits.pictures);
}

// Collects by key, so a picture that several objects show goes in once, and a key without a
// picture in the design is passed over.
Pictures picturesShown(const Template& design)
{
    Pictures shown;
    for (const Band& band : design.bands) {
        for (const ReportObject& object : band.objects) {
            if (design.pictures.contains(object.picture))
                shown.insert(object.picture, design.pictures[object.picture]);
        }
    }
    return shown;
}

// A companion that is missing, as when a template is first saved, or that cannot be read counts as
// no pictures, so it does not stop the saving.
Pictures earlierPictures(const QString& path)
{
    try {
        return readPictures(path);
    } catch (const Error&) {
        return {};
    }
}

} // namespace

Template loadTemplate(const QString& frxPath, const TemplateLimits& limits)
{
    const Pair pair = pairAt(frxPath);
    Template design = readDesign(pair.frx, limits);
    design.pictures = readPictures(pair.frt, limits);
    return design;
}

bool opensAsTemplate(const QString& frxPath)
{
    try {
        // A full load under the default limits, with the result dropped, so it costs as much as
        // opening the template.
        loadTemplate(frxPath);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void saveTemplate(const Template& design, const QString& frxPath, const TemplateLimits& limits)
{
    templateFromJson(templateToJson(design)); // Throws rather than write what would not open again.

    // Until the new design is in place, the companion has to serve the earlier one too.
    const Pair pair = pairAt(frxPath);
    const Pictures shown = picturesShown(design);
    Pictures both = earlierPictures(pair.frt);
    both.insert(shown);
    try {
        writePictures(pair.frt, both, limits);
    } catch (const Error&) {
        // `both` holds at least what is shown, so equal sizes mean there is nothing to leave out,
        // and a second try would write the same. With A and B on disk and B and C shown, it is
        // three against two, and a try without A is worth making.
        if (both.size() == shown.size())
            throw;
        both = shown; // with the earlier pictures it would be too large, or the disk too full
        writePictures(pair.frt, both, limits);
    }
    writeDesign(pair.frx, design, limits);
    // Only now can pictures that just the earlier design showed go. After the fallback above the
    // sizes are equal, and this is skipped.
    if (both.size() != shown.size())
        writePictures(pair.frt, shown, limits);
}

void clearspool(const QString& frxPath)
{
    try {
        const QString path = pairAt(frxPath).frx;
        Template design = readDesign(path);
        const auto removed = design.printerSetup.removeIf(
            [](const auto& entry) { return entry.key().compare("ORIENTATION", Qt::CaseInsensitive) != 0; });
        // Rewritten only when an entry went, so clearing a template again leaves it untouched. The
        // companion is not opened at all.
        if (removed > 0 && QFileInfo(path).isWritable())
            writeDesign(path, design);
    } catch (const Error&) {
        // Whoever prints the template next reports what is wrong with it.
    }
}

} // namespace yp
