#include "report/typesetter.h"

namespace yp {
namespace {

constexpr size_t mostWords = 60'000;
constexpr size_t mostTypefaces = 200;
constexpr size_t mostPictures = 32;

} // namespace

Typeface& Typesetter::typeface(const QString& family, bool bold, bool italic, double tracking)
{
    return typefaces_.try_emplace({family, bold, italic, tracking}, family, bold, italic, tracking).first->second;
}

QImage Typesetter::picture(const QByteArray& contents)
{
    const auto [entry, isNew] = pictures_.try_emplace(contents);
    if (isNew)
        entry->second = QImage::fromData(contents);
    return entry->second;
}

void Typesetter::trim()
{
    size_t words = 0;
    for (const auto& [key, typeface] : typefaces_)
        words += typeface.wordCount();
    if (words > mostWords || typefaces_.size() > mostTypefaces)
        typefaces_.clear();
    if (pictures_.size() > mostPictures)
        pictures_.clear();
}

} // namespace yp
