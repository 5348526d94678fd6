/*
 * Lets the user pick a greeting or a poem by category. Opening a category loads its rows into
 * items_, the step buttons move place_ within them, and OK copies the current key and text into
 * picked_ before the window is released. pickItem() runs the window modally and returns that
 * result, which stays empty if nothing was taken.
 */
#include "screens/content_screens/card_dialogs.h"
#include "screens/shell/form.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <QListWidget>
#include <QShortcut>

namespace yp {
namespace {

struct PickerKind {
    const char* screen;
    const char* caption;
    const char* textLabel;
    const char* kinds; ///< the table of categories, and the column that holds an item's
};

constexpr PickerKind scrn0892{"scrn0892", "Greeting Selection", "Greeting:", "gr_cata"};
constexpr PickerKind scrn0893{"scrn0893", "Poem Selection", "Poem", "poemcata"};

class ItemPickerWindow : public Form {
public:
    // The text box, list and step buttons are made by the member initialisers at the end of the
    // class, so they exist before this body uses them.
    ItemPickerWindow(Desktop& desktop, const PickerKind& kind, const TextTable& list)
        : Form(desktop, kind.screen, kind.caption), kind_(kind), list_(list)
    {
        setWindowFlag(Qt::WindowMinimizeButtonHint);
        buildCategories();
        tmp_text_->setAccessibleName(kind.textLabel);
        tmp_text_->setSelectsOnEntry(true);
        tmp_text_->setHeightInLines(16);
        tmp_text_->setMinimumWidth(400);
        // There is nothing to step through until openCategory() has loaded a category.
        previous_->setEnabled(false);
        next_->setEnabled(false);

        QPushButton* ok = button("cmdOk", "&OK", [this] { takeItem(); });
        QPushButton* close = button("cmdClose", "&CLOSE", closer());
        QPushButton* help = button("cmdHelp", "Help", helpRequest(kind.screen), "Help");
        ok->setDefault(true);
        setCancelButton(close);

        QLabel* hint = note("Double-click on category");
        hint->setFixedHeight(next_->sizeHint().height());
        QLayout* left = column({heading("Category"), {categories_, 1}, hint});
        QLayout* right = column({heading(kind.textLabel), {tmp_text_, 1}, row({previous_, next_, stretch})});
        setContent(column({{row({left, {right, 1}}, 16), 1}, row({help, stretch, ok, close})}, 16));
        setTabChain({categories_, tmp_text_, previous_, next_, ok, close, help});
        categories_->setFocus();
    }

    const std::optional<PickedItem>& picked() const { return picked_; }

private:
    void buildCategories()
    {
        for (const TextRow& category : store().table(kind_.kinds).rowsAsStored())
            categories_->addItem(category.key().trimmed());
        categories_->setAccessibleName("Category");
        categories_->setFixedWidth(190);

        const auto open = [this] { act([this] { openCategory(); }); };
        connect(categories_, &QListWidget::itemDoubleClicked, this, open);
        // The main and the keypad Enter have separate key codes. The shortcut works only while the
        // list has the focus; elsewhere Enter is left to the default button, OK.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            new QShortcut(key, categories_, this, open, Qt::WidgetShortcut);
    }

    void openCategory()
    {
        if (!categories_->currentItem())
            return;
        // An item can be current without being selected, so the opened category is selected
        // explicitly.
        categories_->currentItem()->setSelected(true);
        items_ = itemsOfKind(list_, kind_.kinds, categories_->currentItem()->text());
        // The place starts over with each category, since the old one could lie beyond the end of
        // a shorter list.
        place_ = 0;
        previous_->setEnabled(true);
        next_->setEnabled(true);
        showItem();
    }

    void step(int by, const QString& atTheEnd)
    {
        // With three items and place 2, a step of 1 gives 3, which is out of range: the notice
        // appears and the place stays 2. With no items, every step ends in the notice.
        if (place_ + by >= 0 && place_ + by < std::ssize(items_))
            place_ += by;
        else
            prompts().noticeAndWait(atTheEnd);
        // The text is set again from the stored row even when the place did not change.
        showItem();
    }

    // The column that holds the text has the same name as its table. The empty check must come
    // first, as place_ is 0 even when there are no items.
    void showItem() { tmp_text_->setPlainText(items_.empty() ? "Item not found" : items_[place_][list_.name()]); }

    void takeItem()
    {
        // OK without any loaded item closes the window with no result. Otherwise the text comes
        // from the box as it stands, not from the row, together with the row's key.
        if (!items_.empty())
            picked_ = {items_[place_].key(), tmp_text_->toPlainText()};
        release();
    }

    const PickerKind& kind_;
    // Held by reference, so the table must outlive the window; pickItem() ensures this by running
    // it to the end.
    const TextTable& list_;
    std::vector<TextRow> items_; ///< of the category that was opened last
    int place_ = 0;
    std::optional<PickedItem> picked_;

    QListWidget* categories_ = named("lstCategory", new QListWidget);
    MemoBox* tmp_text_ = new MemoBox("edtTmp_text");
    QPushButton* previous_ = button("cmdPrevious", "&PREVIOUS", [this] { step(-1, "First item in this catagory"); });
    QPushButton* next_ = button("cmdNext", "&NEXT", [this] { step(1, "Last item in this catagory"); });
};

} // namespace

std::optional<PickedItem> pickItem(Desktop& desktop, const TextTable& list)
{
    // Any table other than "poem" is treated as greetings, both in wording and in its category
    // table.
    ItemPickerWindow window(desktop, list.name() == "poem" ? scrn0893 : scrn0892, list);
    window.runModal();
    // The result is copied out before the window is destroyed.
    return window.picked();
}

} // namespace yp
