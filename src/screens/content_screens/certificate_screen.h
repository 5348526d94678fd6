#pragma once

#include "screens/content_screens/content_screen.h"

namespace yp {

/// What the pages of the certificate information preview share: blocks to choose from, and the editors behind them.
class CertificateScreen : public ContentScreen {
public:
    void activate() override;
    void editMessage() override;

protected:
    using ContentScreen::ContentScreen;

    static constexpr PaperType headingType{.pixels = 15, .accented = true};
    static constexpr PaperType blockType{.pixels = 14};

    struct Block {
        PaperText* box;
        PaperText* heading;
        Action edit;              ///< what Edit Data does for it
        bool isLowerHalf = false; ///< it shares that half with the message, and loses its mark when that is entered
    };

    void addBlock(const Block& block);

    /// A heading over the box of a report variable, perhaps with captions beside its lines. Edit Data is editorOf()
    /// that variable.
    QLayout* headedBlock(const QString& variable, const QString& boxName, const QString& usualKey,
                         const QString& lineCaptions = {});

    /// Opens the editor of the category that the template's slot code names for a variable. Where no code names
    /// it, that of the heading key given, if any.
    void editorOf(const QString& variable, const QString& usualKey, const QString& year = {});

    QLayout* messageBlock(const QString& boxName, const QString& caption);

    QWidget* editButton(const QString& name, const QString& toolTip);

    /// Turns to the page of a navigation name, which goes on with the recipient who is shown.
    QWidget* pageButton(const QString& toolTip, std::function<QString()> m_doit);

    /// Lays out the paper with the buttons, and Close, beside it. Tab visits Close, the blocks, the buttons and the
    /// message.
    void setPage(Paper* paper, const std::vector<QWidget*>& buttons);

    /// Names the occasion, its date and the template, the last after this word.
    void showCaption(const QString& formWord);

    void refresh() override;

private:
    QWidget* otherPane() const override;
    void choose(const Block& block);
    void enterMessageBox();
    void editData();

    std::vector<Block> blocks_;
    std::optional<Block> chosen_;       ///< for Edit Data
    const PaperText* marked_ = nullptr; ///< the heading that is bold
    QWidget* messageBox_ = nullptr;
    QWidget* editButton_ = nullptr;
    QWidget* closeButton_ = nullptr;
};

std::unique_ptr<Form> scrn0801(Desktop& desktop, const RecipientWalk& walk);
std::unique_ptr<Form> scrn0803(Desktop& desktop, const RecipientWalk& walk);
std::unique_ptr<Form> scrn0804(Desktop& desktop, const RecipientWalk& walk);

/// One of those three, by its navigation name; null for any other name.
std::unique_ptr<Form> makeCertificateScreen(Desktop& desktop, const QString& m_doit, const RecipientWalk& walk);

} // namespace yp
