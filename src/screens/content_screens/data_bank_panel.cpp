/*
 * Builds the grid of topic buttons from a table and keeps track of which are enabled and which is
 * bold. A press reports its topic to the callback given by the owner. The table and buttons_ run
 * in parallel, so one index serves for both, and the bold font itself is the only record of the
 * current topic.
 */
#include "screens/content_screens/data_bank_panel.h"

#include "screens/shell/form.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

constexpr int buttonWidth = 104; // holds any caption in bold, so that nothing moves

struct TopicButton {
    const char* name;
    const char* caption;
    const char* toolTip;
    Topic topic;
};

// The order sets the place in the grid, the index into buttons_, and which topic wins when a
// heading fits several keys. currentButton() also falls back on the first entry, so moving it
// changes where focus goes.
constexpr TopicButton topicButtons[] = {
    {"cmdS0801greeting", "Greetings", "Greeting card greetings", ks_greeting},
    {"cmdS0801poem", "Poem", "Greeting card poems", ks_poem},
    {"cmdS0801presveep", "President", "Presidential information", ks_presvp},
    {"cmdS0801events", "Events", "Headline events for the month", ks_events},
    {"cmdS0801birthday", "Birthdays", "Famous people born this day", ks_brthday},
    {"cmdS0801cost_live", "Prices", "Cost of living comparisons", ks_costlive},
    {"cmdS0801entertain", "Entertain.", "Entertainment trivia", ks_entertn},
    {"cmdS0801songs", "Songs", "Popular Music", ks_songs},
    {"cmdS0801movies", "Movies", "Academy Award winners", ks_movies},
    {"cmdS0801science", "Science", "Scientific breakthroughs", ks_science},
    {"cmdS0801chinese", "Chinese", "The Chinese Zodiac", ks_chinese},
    {"cmdS0801dayevent", "Day Event", "Headline events for the day", ks_dayevnt},
    {"cmdS0801bstone", "Birthstone", "Birthstone information", ks_bstone},
    {"cmdS0801zodiac", "Zodiac", "Western Zodiac", ks_zodiac},
    {"cmdS0801weekday", "Weekday", "Meaning of the weekday you were born", ks_weekday},
    {"cmdS0801sports", "Sports", "Yearly sports highlights", ks_sports},
};

} // namespace

DataBankPanel::DataBankPanel(Form& form, const std::function<void(const Topic&)>& chosen)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    for (const TopicButton& entry : topicButtons) {
        // The count before adding is the new button's index, filling two columns row by row: place
        // 5 goes to row 2, column 1, counted from zero.
        const int place = grid->count();
        // The callback and the index are captured by value, since the handler outlives both the
        // constructor's argument and this loop.
        const auto press = [this, chosen, place] {
            // The callback runs first, so whatever bold it sets through SetBtnBold() is then
            // replaced by the pressed button.
            chosen(topicButtons[place].topic);
            UnBoldBtn();
            setBold(buttons_[place], true);
        };
        QPushButton* button = form.button(entry.name, entry.caption, press, entry.toolTip);
        button->setFixedWidth(buttonWidth);
        grid->addWidget(button, place / 2, place % 2);
        buttons_.push_back(button);
    }
    QLabel* hint = note("Choose a block, then its topic.\nF6 moves between the two.");
    hint->setWordWrap(false);
    setLayout(column({panel("DATA BANK", column({grid, hint}))}));
    the_disable();
}

void DataBankPanel::enableFor(SlotSize size)
{
    for (std::size_t place = 0; place < buttons_.size(); ++place)
        buttons_[place]->setEnabled(topicButtons[place].topic.fits(size));
}

void DataBankPanel::the_disable()
{
    for (QWidget* button : buttons_)
        button->setEnabled(false);
}

void DataBankPanel::SetBtnBold(const QString& heading)
{
    // The old bold is cleared before the search, so a heading that matches no topic leaves no
    // button bold.
    UnBoldBtn();
    const auto* found = std::ranges::find_if(
        topicButtons, [&](const TopicButton& entry) { return heading.startsWith(entry.topic.key); });
    // The distance from the start of the table is the button's index: a match on the third entry
    // makes buttons_[2] bold.
    if (found != std::end(topicButtons))
        setBold(buttons_[found - topicButtons], true);
}

QWidget* DataBankPanel::currentButton() const
{
    // A bold button counts only while it is enabled, because a disabled one cannot take the focus.
    const auto bold =
        std::ranges::find_if(buttons_, [](const QWidget* each) { return each->isEnabled() && each->font().bold(); });
    return bold == buttons_.end() ? buttons_.front() : *bold;
}

void DataBankPanel::UnBoldBtn()
{
    for (QWidget* button : buttons_)
        setBold(button, false);
}

} // namespace yp
