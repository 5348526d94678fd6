#pragma once

#include "core/designer/placed_objects.h"

namespace yp {

/// Objects outside any template, with the pictures they show: what is copied, and what is about to be added.
struct Clipping {
    std::vector<ReportObject> objects; ///< Their frames count from the paper's corner.
    QMap<QString, QByteArray> pictures;

    static constexpr auto mimeType = "application/x-yesterpress-objects";

    QByteArray toBytes() const;

    /// Throws when the bytes are damaged.
    static Clipping fromBytes(const QByteArray& bytes);
};

Clipping copyObjects(const Template& design, const Selection& ids);

/// Puts the objects in front of the others, under new ids, which it gives.
Selection addObjects(Template& design, const Clipping& clipping);

/// Adds them where they came from, but on the paper, and a little aside rather than exactly over their originals.
Selection pasteObjects(Template& design, const Clipping& clipping);

// One new object each, at a size that suits it.
Clipping newLabel();
Clipping newField(const QString& name, const QString& sample);
Clipping newLine();
Clipping newBox();
Clipping newChart();

/// Throws when the contents are no picture.
Clipping newPicture(const QByteArray& contents);

} // namespace yp
