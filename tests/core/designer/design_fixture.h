/*
 * Supplies a small design with known ids and frames, saved to a temporary folder and opened as a
 * document, together with a maker of picture files. Tests build on its numbers, so a changed frame
 * or id alters their expected results.
 */
#pragma once

#include "core/designer/design_document.h"
#include "report/template_file.h"
#include "support/testing.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

namespace yp::test {

// PNG keeps the colour exactly, so tests can compare the bytes. The default size is twice as wide
// as high, a shape that the expected picture frames depend on.
inline QByteArray pictureFile(const QColor& color, QSize size = {40, 20})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// A small design, open as a document: a border around two texts, a rule, and a chart that shares its place.
class DesignTest : public testing::Test {
protected:
    // Unscoped, so the names serve directly as integer ids. They run from 1 to 6, which makes 7
    // the next free one.
    enum Id { border = 1, title, body, rule, chart, birthdays };

    static Template smallDesign()
    {
        using enum ReportObject::Kind;
        return {
            .bands = {{.height = 792,
                       .objects = {
                           {.id = border, .kind = Box, .frame = {36, 36, 540, 720}, .stroke = {.width = 2}},
                           {.id = title, .kind = Label, .frame = {100, 61, 200, 40}, .text = "Hello"},
                           {.id = body, .kind = Field, .frame = {130, 200, 100, 100}, .text = "{person}"},
                           {.id = rule, .kind = Line, .frame = {100, 400, 200, 0}, .stroke = {.width = 1}},
                           {.id = chart, .kind = Chart, .frame = {300, 600, 200, 100}, .printWhen = "graphprint"},
                           {.id = birthdays, .kind = Field, .frame = {300, 600, 200, 100}, .printWhen = "!graphprint"},
                       }}}};
    }

    QString savedAt(const QString& name)
    {
        saveTemplate(smallDesign(), folder.filePath(name));
        return folder.filePath(name);
    }

    // Throws when no object has the id, so a missing object fails the test.
    QRectF frameOf(int id) const { return placedObjects(document.design(), {id}).at(0).frame; }

    // Must stay above the document, whose initializer saves into this folder.
    QTemporaryDir folder;
    DesignDocument document{savedAt("SMALL.FRX"), {{"person", "Ada"}}};
};

} // namespace yp::test
