/*
 * Makes icons from SVG resources that take their colour when they are drawn. icon() wraps a
 * resource path in a TintedIconEngine, which picks a tint from the current palette and the icon's
 * mode, puts it in place of "currentColor" and renders the result. Finished pixmaps go to the
 * shared QPixmapCache. The tint is part of the key, so a change of palette leads to new pixmaps
 * and not stale ones.
 */
#include "base/files.h"
#include "screens/look/look.h"
#include "screens/look/shades.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace yp {
namespace {

/// The two that warn stand out from the accent colour of the rest.
QColor ownColour(const QString& path, const QPalette& palette)
{
    // The slash makes this match the whole file name, not just any name that ends in "stop".
    if (path.endsWith("/stop.svg"))
        return QColor(isDark(palette) ? 0xF08A7E : 0xB3261E);
    if (path.endsWith("/caution.svg"))
        return QColor(isDark(palette) ? 0xE8B65A : 0xA86400);
    return palette.color(QPalette::Active, QPalette::Highlight);
}

// Disabled and selected icons match the text beside them, so the two warning icons lose their own
// colours there. Normal and active modes keep them.
QColor tintFor(const QString& path, QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    switch (mode) {
    case QIcon::Disabled:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case QIcon::Selected:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    default:
        return ownColour(path, palette);
    }
}

class TintedIconEngine : public QIconEngine {
public:
    explicit TintedIconEngine(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new TintedIconEngine(path_); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The largest square that fits: a request for 40 by 24 gives 24 by 24.
        return QSize(1, 1).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize square = actualSize(size, mode, state);
        const QString tint = tintFor(path_, mode).name();
        const QString key = path_ + tint + QString::number(square.width());
        QPixmap result;
        // An empty size returns a null pixmap before any painter is opened on it; a cached one is
        // returned as found.
        if (square.isEmpty() || QPixmapCache::find(key, &result))
            return result;

        result = QPixmap(square);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        // The tint is in "#rrggbb" form, which SVG accepts as a colour, so a plain text
        // replacement is enough.
        QSvgRenderer(readFile(path_).replace("currentColor", tint.toLatin1())).render(&painter);
        // Painting has to end before the pixmap is shared with the cache and the caller.
        painter.end();
        QPixmapCache::insert(key, result);
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QRect target({}, actualSize(rect.size(), mode, state));
        target.moveCenter(rect.center());
        // Rendered in device pixels and drawn into the logical square, so it stays sharp: at a
        // ratio of 2, a 24-wide target gets a 48-wide pixmap.
        painter->drawPixmap(target, pixmap(target.size() * painter->device()->devicePixelRatio(), mode, state));
    }

private:
    QString path_;
};

} // namespace

QIcon icon(const QString& name)
{
    const QString path = ":/icons/" + name + ".svg";
    // A missing resource gives a null icon, which callers can test, instead of an engine with
    // nothing to draw.
    return QFile::exists(path) ? QIcon(new TintedIconEngine(path)) : QIcon();
}

} // namespace yp
