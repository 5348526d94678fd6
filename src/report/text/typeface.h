#pragma once

#include <QFont>
#include <QRawFont>

#include <deque>
#include <unordered_map>
#include <vector>

namespace yp {

/// All text is shaped unhinted at this one size and scaled, so its widths depend on neither screen nor printer.
inline constexpr int shapingSize = 256;

struct Glyph {
    const QRawFont* font = nullptr; ///< The typeface's own, or one that stands in for a letter it lacks.
    quint32 index = 0;
    float x = 0; ///< Ems from the word's start.
    float y = 0;
};

struct Word {
    QString text;
    std::vector<Glyph> glyphs;
    double width = 0; ///< Ems.
};

/// One font in one style, with the words shaped in it so far.
class Typeface {
public:
    Typeface(const QString& family, bool bold, bool italic, double tracking);
    Q_DISABLE_COPY_MOVE(Typeface)

    const Word& word(QStringView text);
    const Word& space() const { return *space_; }
    size_t wordCount() const { return words_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(QStringView text) const { return qHash(text); }
    };

    Word shape(const QString& text);
    const QRawFont* kept(const QRawFont& font);

    QFont font_;
    std::deque<QRawFont> rawFonts_;
    std::unordered_map<QString, Word, Hash, std::equal_to<>> words_;
    const Word* space_ = nullptr;
};

} // namespace yp
