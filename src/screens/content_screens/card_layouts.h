#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace yp {

struct CardSlot {
    enum class Side { Left, Right };
    enum class Tab { MovesOn, Typed };

    const char* variable;
    const char* box;
    const char* headingBox;
    Side side;
    int height; ///< on the printed insert, in points; on the screen, its share of the side
    Tab tab;
};

/// What sets the screen of one card layout apart from the others.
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
