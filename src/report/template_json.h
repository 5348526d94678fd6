#pragma once

#include "report/template.h"

#include <QJsonObject>

// The JSON form of a template without its pictures. Members at their default are left out. Reading throws an Error
// for a member that is unknown, of the wrong type or out of range.
namespace yp {

QJsonObject templateToJson(const Template& design);
Template templateFromJson(const QJsonObject& json);

QJsonObject objectToJson(const ReportObject& object);
ReportObject objectFromJson(const QJsonObject& json);

} // namespace yp
