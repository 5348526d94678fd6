#pragma once

#include "report/layout.h"

namespace yp::test {

inline ReportObject field(const QString& text, const QRectF& frame, const TextStyle& style = {})
{
    return {.kind = ReportObject::Kind::Field, .frame = frame, .text = text, .style = style};
}

/// A full-page template of these objects, numbered from 1.
inline Template pageOf(std::vector<ReportObject> objects)
{
    int id = 0;
    for (ReportObject& object : objects)
        object.id = ++id;
    return {.bands = {{.height = 792, .objects = std::move(objects)}}};
}

inline Page laidOut(const ReportObject& object, const PageValues& values = {})
{
    Typesetter typesetter;
    return layOut(pageOf({object}), values, typesetter);
}

} // namespace yp::test
