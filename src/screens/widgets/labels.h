#pragma once

#include <QLabel>

// Labels show their text as it stands: never as markup, whatever a name may hold.
namespace yp {

QLabel* label(const QString& text);

/// Wraps to the width that it is given.
QLabel* paragraph(const QString& text);

/// A paragraph in quieter type: hints and small print.
QLabel* note(const QString& text);

/// Over a group of controls.
QLabel* heading(const QString& text);

/// Over a whole window.
QLabel* title(const QString& text);

/// One of the program's icons, at a size of its own.
QWidget* symbol(const QString& iconName, int size);

/// A picture file scaled to a width, sharp at any scale of the screen.
QLabel* picture(const QString& file, int width);

void setBold(QWidget* widget, bool bold);

template <typename Widget>
Widget* named(const QString& objectName, Widget* widget)
{
    widget->setObjectName(objectName);
    return widget;
}

} // namespace yp
