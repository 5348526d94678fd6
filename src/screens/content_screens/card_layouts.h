#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace yp {

struct CardSlot {
    enum class Side { Left, Right };
    enum class Tab { MovesOn, Typed };

    const char* variable;
    const char* label; ///< its topic in the shipped design, as the card chooser words it
    const char* box;
    const char* headingBox;
    Side side;
    int height; ///< on the printed insert, in points; on the screen, its share of the side
    Tab tab;
};

/// The slots of one card layout, and what else sets its screen apart from the others.
struct CardLayout {
    const char* m_doit;
    const char* screen;
    std::vector<CardSlot> slots; ///< on each side from the top down

    // By the button's name, where they differ from the first screen's.
    QMap<QString, QString> toolTips;
    QMap<QString, QString> captions;

    const char* helpButton = "cmdHelp";
    const char* messageLine = "edtTxt102_2";
};

/// Layouts 01 to 09.
const std::vector<CardLayout>& cardLayouts();

} // namespace yp
