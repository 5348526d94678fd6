#include "core/output/pdf_names.h"

#include <QRegularExpression>

namespace yp {
namespace {

// Of 255, leaving room for number, extension and the name of the file in the making.
constexpr qsizetype mostBytes = 200;

QString baseName(const QString& recipientName)
{
    // Also what other systems refuse, since the files are mailed. A leading dot would hide the file.
    static const QRegularExpression unfit(R"(^\.+|[/\\:*?"<>|\p{Cc}\p{Zl}\p{Zp}])");
    QString name = recipientName.trimmed().replace(unfit, "_").left(mostBytes);
    while (!name.isEmpty() && (name.toUtf8().size() > mostBytes || name.back().isHighSurrogate()))
        name.chop(1);
    return name.isEmpty() ? "Greeting" : name;
}

} // namespace

QString keepsakeTitle(Occasion occasion, const QString& recipientName)
{
    const QString name = recipientName.simplified();
    const QString keepsake = byOccasion<QString>(occasion, "Birthday", "Anniversary", "On This Day") + " keepsake";
    return name.isEmpty() ? keepsake : keepsake + " for " + name;
}

QString PdfNames::next(const QString& recipientName)
{
    const QString base = baseName(recipientName);
    QString name = base + ".pdf";
    const QString first = name.toCaseFolded();
    while (taken_.contains(name.toCaseFolded()))
        name = base + QString(" (%1).pdf").arg(++taken_[first]);
    reserve(name);
    return name;
}

void PdfNames::reserve(const QString& fileName)
{
    taken_.insert(fileName.toCaseFolded(), 1);
}

} // namespace yp
