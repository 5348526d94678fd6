/*
 * Shows the default certificate headings beside editable new ones in a modal window. Typing
 * changes a local list of categories at once, while the store changes only when Save hands that
 * list to saveHeadings. The unstored flag links the two buttons: it stays set after a save that
 * did not complete, and Close then asks before the list is dropped.
 */
#include "core/content/headings.h"
#include "screens/content_editors/content_editors.h"
#include "screens/content_editors/edit_menu.h"
#include "screens/content_editors/failed_save.h"
#include "screens/shell/desktop.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/labels.h"
#include "screens/widgets/layouts.h"
#include "screens/widgets/text_boxes.h"

#include <array>

namespace yp {
namespace {

/// The names of the two boxes in each place.
constexpr std::array<std::pair<const char*, const char*>, 14> places{{{"txtDbfdflt1", "txtDbfnew16"},
                                                                      {"txtDbfdflt2", "txtDbfnew28"},
                                                                      {"txtDbfdflt3", "txtDbfnew310"},
                                                                      {"txtDbfdflt4", "txtDbfnew412"},
                                                                      {"txtDbfdflt5", "txtDbfnew514"},
                                                                      {"txtDbfdflt6", "txtDbfnew616"},
                                                                      {"txtDbfdflt7", "txtDbfnew718"},
                                                                      {"txtDbfdflt8", "txtDbfnew820"},
                                                                      {"txtDbfdflt9", "txtDbfnew922"},
                                                                      {"txtDbfdflt10", "txtDbfnew1024"},
                                                                      {"txtDbfdflt11", "txtDbfnew1126"},
                                                                      {"txtDbfdflt127", "txtDbfnew1228"},
                                                                      {"txtDbfdflt129", "txtDbfnew1330"},
                                                                      {"txtDbfdflt131", "txtDbfnew1432"}}};

/// A new heading goes into its category as it is typed.
QLayout* headingBoxes(std::vector<Category>& categories)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->addWidget(heading("Default Heading Name"), 0, 0);
    grid->addWidget(heading("New Heading Name"), 0, 1);
    // Stops at the shorter of the two lists: 10 categories give 10 rows, and a category past the
    // fourteenth gets no row.
    for (std::size_t place = 0; place < std::min(places.size(), categories.size()); ++place) {
        Category& category = categories[place];
        auto* dbfdflt = new TextBox(places[place].first);
        dbfdflt->setDisplayOnly();
        dbfdflt->showText(category.defaultdbf);

        auto* dbfnew = new TextBox(places[place].second, longestHeading);
        dbfnew->keepFocusWhenFull();
        // The box has no label of its own, so the default heading in the same row serves as its
        // name for screen readers.
        dbfnew->setAccessibleName(category.defaultdbf);
        dbfnew->showText(category.newdbf);
        // The handler keeps a reference into the vector, so the vector must outlive the box and
        // must not grow or be reassigned while the window is open.
        QObject::connect(dbfnew, &TextBox::textEdited, [&category](const QString& text) { category.newdbf = text; });

        for (TextBox* box : {dbfdflt, dbfnew}) {
            box->setWidthInDigits(longestHeading);
            // Row 0 holds the column titles, so place 0 goes to row 1. The comparison serves as
            // the column: 0 for the default heading, 1 for the new one.
            grid->addWidget(box, static_cast<int>(place) + 1, box == dbfnew);
        }
    }
    return grid;
}

} // namespace

void scrn0301(Desktop& desktop)
{
    // Declared before the form, so it is destroyed after it; the boxes' handlers refer to its
    // elements.
    std::vector<Category> categories = categoriesWithHeadings(desktop.session().store);
    Form form(desktop, "scrn0301", "Change certificate headings");
    bool unstored = false; // a save failed, and the headings typed are only in the window
    QPushButton* save = form.button("cmdOk", "Save", [&] {
        // Set before the attempt and cleared only once saveHeadings has returned, so an exception
        // thrown there leaves it true. A later save that succeeds clears it.
        unstored = true;
        saveHeadings(form.store(), categories);
        unstored = false;
    });
    QPushButton* close = form.button("cmdCancl", "&Close", [&] {
        if (!unstored || mayLoseFailedSave(form, AfterFailedSave::Close))
            form.release();
    });
    QWidget* help = form.pictureButton("cmdHlp35", "help", {}, form.helpRequest("scrn0301"), "Help");
    form.setCancelButton(close);

    form.setContent(column({headingBoxes(categories), row({stretch, help, save, close})}, 14));
    form.layout()->setSizeConstraint(QLayout::SetFixedSize);
    form.carryMenuBar(editMenuBar(form));
    form.runModal();
}

} // namespace yp
