/*
 * Describes the nine card screens as data, card_info_11 to card_info_19, so that one CardScreen
 * class can build them all. A slot ties a variable to the box and heading that show it, and sets
 * its side, its share of the height and what the Tab key does there. What an entry leaves out
 * keeps the default from the struct, such as cmdHelp for the help button.
 */
#include "screens/content_screens/card_layouts.h"

namespace yp {

// The table is built on the first call and shared from then on. It is constant and lives until the
// program ends, so a reference to an entry stays good.
const std::vector<CardLayout>& cardLayouts()
{
    using enum CardSlot::Side;
    using enum CardSlot::Tab;
    // Tooltips that more than one entry uses. The first string has to be the object name of a
    // button on the screen, because CardScreen looks it up with findChild and uses the result
    // directly. The same holds for the names under captions.
    static const std::pair<QString, QString> songs{"cmdS0801songs", "Popular music"};
    static const std::pair<QString, QString> science{"cmdS0801science", "Scientific Breakthroughs"};

    // Order matters within a side, as slots are stacked in the order given here. Variables must
    // differ within an entry, since CardScreen tells its slots apart by them. Each entry has at
    // least one Right slot; Left ones may be missing, as in card_info_13, 14 and 17, whose left
    // side then says that it is blank. Heights count only against others on the same side: the two
    // of 206 in card_info_16 split the left side evenly.
    static const std::vector<CardLayout> layouts{
        {.m_doit = "card_info_11",
         .screen = "scrn0811",
         .slots = {{"txt612_1", "Events of the Month", "edtTxt612_12", "txtTitl612_3", Left, 428, MovesOn},
                   {"txt340_1", "Entertainment", "edtTxt340_14", "txtTitl340_7", Right, 162, MovesOn},
                   {"txt204_1", "Science", "edtTxt204_15", "txtTitl204_6", Right, 120, MovesOn}},
         .messageLine = "edtTxt102_28"},
        {.m_doit = "card_info_12",
         .screen = "scrn0812",
         .slots = {{"txt612_1", "Events of the day", "edtTxt612_1", "txtTitl612_3", Left, 428, MovesOn},
                   {"txt612_2", "Cost of Living", "edtTxt612_2", "txtTitl612_2", Right, 288, Typed}},
         .toolTips = {songs, {"cmdS0801message", "Edit Personal Message"}}},
        {.m_doit = "card_info_13",
         .screen = "scrn0813",
         .slots = {{"txt340_1", "Entertainment", "edtTxt340_1", "txtTitl340_4", Right, 150, Typed},
                   {"txt340_2", "Movies", "edtTxt340_2", "txtTitl340_1", Right, 132, Typed}},
         .toolTips = {songs,
                      science,
                      {"cmdS0801zodiac", "Western  Zodiac"},
                      {"cmdS0801weekday", "Meaning of the weeday you were born"}},
         .helpButton = "cmgHelp"},
        {.m_doit = "card_info_14",
         .screen = "scrn0814",
         .slots = {{"txt612_1", "Zodiac", "edtTxt612_1", "txtTitl612_3", Right, 288, MovesOn}},
         .toolTips = {songs, {"cmdS0801poem", "Greeting card poem"}, {"cmdS0801greeting", "Greeting card greeting"}},
         .helpButton = "cmgHelp32"},
        {.m_doit = "card_info_15",
         .screen = "scrn0815",
         .slots = {{"txt612_1", "President/Vice President", "edtTxt612_1", "txtTitl612_4", Left, 428, MovesOn},
                   {"txt340_1", "Entertainment", "edtTxt340_1", "txtTitl340_6", Right, 288, Typed}},
         .toolTips = {songs},
         .captions = {{"cmdS0801weekday", "Week Day"}}},
        {.m_doit = "card_info_16",
         .screen = "scrn0816",
         .slots = {{"txt340_1", "Birthdays", "edtTxt340_1", "txtTitl340_13", Left, 206, Typed},
                   {"txt340_2", "Entertainment", "edtTxt340_2", "txtTitl340_15", Left, 206, Typed},
                   {"txt340_3", "Movies", "edtTxt340_3", "txtTitl340_5", Right, 138, Typed},
                   {"txt340_4", "Chinese Zodiac", "edtTxt340_4", "txtTitl340_1", Right, 144, Typed}},
         .toolTips = {songs,
                      {"cmdS0801birthday", "Famous people born on this day"},
                      {"cmdS0801weekday", "Meaning of the day of the week you were born"}}},
        {.m_doit = "card_info_17",
         .screen = "scrn0817",
         .slots = {{"txt204_1", "Weekday", "edtTxt204_1", "txtTitl204_3", Right, 120, Typed},
                   {"txt340_2", "Birthdays", "edtTxt340_2", "txtTitl340_4", Right, 162, Typed}},
         .toolTips = {songs}},
        {.m_doit = "card_info_18",
         .screen = "scrn0818",
         .slots = {{"txt204_1", "Birthstone", "edtTxt204_1", "txtTitl204_13", Left, 140, Typed},
                   {"txt612_1", "Songs", "edtTxt612_1", "txtTitl612_4", Left, 276, MovesOn},
                   {"txt204_2", "Weekday", "edtTxt204_21", "txtTitl204_11", Right, 141, Typed},
                   {"txt204_3", "Science", "edtTxt204_3", "txtTitl204_6", Right, 141, Typed}},
         .toolTips = {songs, science, {"cmdS0801movies", "Academy Awards"}}},
        {.m_doit = "card_info_19",
         .screen = "scrn0819",
         .slots = {{"txt612_1", "Sports", "edtTxt612_1", "txtTitl612_5", Left, 286, MovesOn},
                   {"txt204_1", "Weekday", "edtTxt204_11", "txtTitl204_14", Left, 130, Typed},
                   {"txt204_2", "Science", "edtTxt204_21", "txtTitl204_12", Right, 141, Typed},
                   {"txt204_3", "Birthstone", "edtTxt204_3", "txtTitl204_7", Right, 141, Typed}},
         .toolTips = {songs,
                      {"cmdS0805rcpt", "Return th the Recipient Window"},
                      {"cmdS0801presveep", "Presidential Information"}}},
    };
    return layouts;
}

} // namespace yp
