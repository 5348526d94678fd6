#pragma once

#include <QIcon>
#include <QString>

class QApplication;

namespace yp {

/// One of the line icons in data/icons, tinted from the palette whenever it is drawn. Null for an unknown name.
QIcon icon(const QString& name);

/// Sets the program's style, font and palette. The palette is dark when the desktop's is, unless the environment
/// variable YESTERPRESS_THEME says "light" or "dark".
void applyLook(QApplication& application);

} // namespace yp
