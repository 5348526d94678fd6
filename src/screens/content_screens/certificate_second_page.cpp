/*
 * Defines the two variants of the second certificate page as one class driven by a constant table.
 * The factories at the end pick the table entry; the constructor builds both blocks and the
 * message from it and hands them to setPage(). Once opened, the page calls activate(), whose
 * virtual refresh() comes back here for the window title before the base classes update marks and
 * texts.
 */
#include "base/text.h"
#include "core/catalogue/template_files.h"
#include "screens/content_screens/certificate_screen.h"
#include "screens/widgets/buttons.h"
#include "screens/widgets/layouts.h"

namespace yp {
namespace {

// What differs between the variants. Both show the same report variables, "txt340_2" on the left
// and "txt340_3" on the right; only names, fallback keys and wording change.
struct SecondPageKind {
    const char* screen;
    const char* leftBox;
    const char* leftKey;
    const char* rightBox;
    const char* rightKey;
    const char* rightCaptions; ///< beside the lines of the right block; may be null
    const char* messageBox;
    const char* formWord;
    const char* editToolTip;
};

// The three captions are separated by line breaks so that each stands beside one line of the box.
constexpr SecondPageKind songsAndMovies{.screen = "scrn0803",
                                        .leftBox = "edtTxt340_26",
                                        .leftKey = "Songs",
                                        .rightBox = "edtTxt340_38",
                                        .rightKey = "Movies",
                                        .rightCaptions = "Best Movie:\nBest Actor:\nBest Actress:",
                                        .messageBox = "edtTxt340_41",
                                        .formWord = " - FORM: ",
                                        .editToolTip = "Edit Data"};

// The fields left out here, rightCaptions and editToolTip, are null. They turn into empty strings,
// so headedBlock() builds the right block without a caption column.
constexpr SecondPageKind entertainmentAndScience{.screen = "scrn0804",
                                                 .leftBox = "edtTxt340_2",
                                                 .leftKey = "Entertainment",
                                                 .rightBox = "edtTxt340_3",
                                                 .rightKey = "Science",
                                                 .messageBox = "edtTxt340_4",
                                                 .formWord = " - Form: "};

class SecondPage : public CertificateScreen {
public:
    SecondPage(Desktop& desktop, const SecondPageKind& kind, const RecipientWalk& walk)
        : CertificateScreen(desktop, kind.screen, "Certificate Information Preview - Page 2", walk), kind_(kind)
    {
        // Left is built before right, and that order counts: blocks_ keeps it, so Tab visits the
        // left block first and F6 goes there when nothing is chosen.
        QLayout* left = headedBlock("txt340_2", kind.leftBox, kind.leftKey);
        QLayout* right = headedBlock("txt340_3", kind.rightBox, kind.rightKey, kind.rightCaptions);
        auto* paper = new Paper({900, 440});
        // A right block with captions gets 3 parts of the width against 2, to make room for them;
        // without captions the halves are equal. The blocks take 3 parts of the height and the
        // message 1.
        paper->setLayout(column({{row({{left, 2}, {right, kind.rightCaptions ? 3 : 2}}, 16), 3},
                                 {messageBlock(kind.messageBox, "Message"), 1}}));
        // The buttons in this list are created before setPage() runs, so editButton_ is already
        // set by the time the page is activated. The list's order is their order on screen and in
        // the Tab chain.
        setPage(paper, {editButton("cmdEdt", kind.editToolTip),
                        pictureButton(
                            "cmdMsge", "message", "Message", [this] { editMessage(); }, "Edit Personal Message"),
                        pageButton("Return to the first half of the page", [] { return "card_info_1"; })});
    }

    void opened() override
    {
        // The page is drawn before the check, so the notice appears over a screen that has already
        // been refreshed.
        activate();
        if (!currentEntry(session()))
            prompts().noticeAndWait("Screen information not found.");
    }

private:
    void refresh() override
    {
        // With a blank recipient name the title is left as it was, at first the caption given to
        // the constructor. The displays are refreshed either way.
        if (!isBlank(state().page.person))
            showCaption(kind_.formWord);
        CertificateScreen::refresh();
    }

    // A reference is enough, as both kinds are constants that live as long as the program.
    const SecondPageKind& kind_;
};

} // namespace

std::unique_ptr<Form> scrn0803(Desktop& desktop, const RecipientWalk& walk)
{
    return std::make_unique<SecondPage>(desktop, songsAndMovies, walk);
}

std::unique_ptr<Form> scrn0804(Desktop& desktop, const RecipientWalk& walk)
{
    return std::make_unique<SecondPage>(desktop, entertainmentAndScience, walk);
}

} // namespace yp
