/*
 * Caches the costly parts of a page: typefaces with their shaped words, decoded pictures and the
 * finished ink of objects that depend on named values only. Nothing is dropped for its size until
 * trim() runs, and trim() empties a whole cache at once. It can destroy typefaces, so no reference
 * to a Typeface or Word may be kept across it.
 */
#include "report/typesetter.h"

#include "report/field_text.h"

#include <QBuffer>
#include <QImageReader>

namespace yp {
namespace {

constexpr size_t mostWords = 60'000;
constexpr size_t mostTypefaces = 200;
constexpr size_t mostPictures = 32;
constexpr qsizetype mostStampedLetters = 300'000;

/// What a stamp costs besides its letters, in letters.
constexpr qsizetype stampOverhead = 50;

/// A longer text is seldom the same on two pages.
constexpr qsizetype longestStamp = 900;

} // namespace

Typeface& Typesetter::typeface(const QString& family, bool bold, bool italic, double tracking)
{
    return typefaces_.try_emplace({family, bold, italic, tracking}, family, bold, italic, tracking).first->second;
}

QImage Typesetter::picture(const QByteArray& contents)
{
    // A failed read is kept as well: the null image stays under these contents, so they are not
    // decoded again.
    const auto [entry, isNew] = pictures_.try_emplace(contents);
    if (isNew) {
        QBuffer file;
        file.setData(contents);
        QImageReader reader(&file);
        reader.setAutoTransform(true); // a camera stores its photos as it was held, with a note of which way is up
        entry->second = reader.read();
    }
    return entry->second;
}

void Typesetter::stamp(Page& page, const ReportObject& object, QPointF corner, const PageValues& values,
                       const std::function<void(Page&)>& draw)
{
    Stamps& stamps = stamps_[object.id];
    // Ink drawn for another state of the object or from another corner no longer fits, so the
    // entry starts afresh.
    if (stamps.object != object || stamps.corner != corner)
        stamps = {object, corner, namesIn(object.text), conditionsIn(object.text)};

    // The key has one sign for each condition, then a null character before each text: conditions
    // true and false with the text "May" give "+-", null, "May". The null keeps the texts "ab",
    // "c" apart from "a", "bc".
    QString content;
    for (const QString& condition : std::as_const(stamps.conditions))
        content += values.satisfies(condition) ? '+' : '-';
    for (const QString& name : std::as_const(stamps.names))
        content.append(QChar::Null).append(values.text(name));
    if (content.size() > longestStamp)
        return draw(page);

    auto ink = stamps.byContent.constFind(content);
    if (ink == stamps.byContent.cend()) {
        Page drawn;
        draw(drawn);
        ink = stamps.byContent.emplace(content, std::move(drawn));
        stampedLetters_ += content.size() + object.text.size() + stampOverhead;
    }
    page.add(*ink);
}

void Typesetter::trim()
{
    if (stampedLetters_ > mostStampedLetters) {
        stamps_.clear();
        stampedLetters_ = 0;
    }
    size_t words = 0;
    for (const auto& [key, typeface] : typefaces_)
        words += typeface.wordCount();
    if (words > mostWords || typefaces_.size() > mostTypefaces)
        typefaces_.clear();
    if (pictures_.size() > mostPictures)
        pictures_.clear();
}

} // namespace yp
