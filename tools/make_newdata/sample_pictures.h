#pragma once

#include <QString>

namespace yp {

class Store;

/// Renders the picture of every template of the catalogue, and the editions' default pictures, into `newdata`.
void makeSamplePictures(const QString& newdata, Store& store);

} // namespace yp
