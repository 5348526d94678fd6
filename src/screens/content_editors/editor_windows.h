#pragma once

#include <QStringList>

class QLayout;

namespace yp {

class EditorForm;

/// How the window of one content table differs from the others.
struct EditorWindow {
    QStringList tables;
    QString name; ///< also its help key
    QLayout* (*rowBoxes)(EditorForm&);

    QString caption = "Edit Information";
    QString icon = "quil10.ico";
    QString headingBox = "txtDbfdisp"; ///< empty for none
    QStringList cmgButtons;            ///< the buttons whose names begin with "cmg" rather than "cmd"
    bool namesTable = true;            ///< in the message line
    bool digitsOnly = false;           ///< nothing else can be typed into the search boxes
    bool focusesSearch = true;         ///< whenever it becomes active
    bool steps = true;                 ///< it has NEXT and PREVIOUS
    bool minimises = false;
    bool modal = true;
};

/// For a table that has an editor, by its name in lower case.
EditorWindow editorWindow(const QString& table);

} // namespace yp
