#pragma once

#include "report/template.h"

#include <QSet>

// A template's objects as the user sees them: on the page, whichever band holds them.
namespace yp {

/// Ids of objects. One that the template does not hold is passed over everywhere.
using Selection = QSet<int>;

/// Points into its template, and lasts until that changes.
struct PlacedObject {
    const ReportObject& object;
    QRectF frame; ///< From the paper's corner. That of a line may have a negative width or height.

    QRectF bounds() const { return frame.normalized(); }

    /// Whether a click takes hold of it. A line or an empty box is held by its stroke only.
    bool isHit(QPointF at, double reach) const;
};

/// From back to front.
std::vector<PlacedObject> placedObjects(const Template& design);
std::vector<PlacedObject> placedObjects(const Template& design, const Selection& ids);

Selection allObjects(const Template& design);

/// Those that lie wholly inside.
Selection objectsWithin(const Template& design, const QRectF& area);

QRectF boundsOf(const std::vector<PlacedObject>& objects);
QRectF paperOf(const Template& design);

bool holdsText(const ReportObject& object);
bool isLine(const ReportObject& object);

} // namespace yp
