#pragma once

#include "core/output/recipient_walk.h"
#include "screens/content_screens/paper.h"
#include "screens/shell/form.h"

namespace yp {

/// What the certificate and card screens share: a page's variables shown on paper, and the recipients to whom it goes.
class ContentScreen : public Form {
public:
    // What the bar `cardinfo` and the screen's own buttons do.
    void print();
    void preview();
    virtual void editMessage() = 0;

protected:
    static constexpr PaperType lineType{.pixels = 13, .alignment = Qt::AlignHCenter, .italic = true};

    ContentScreen(Desktop& desktop, const QString& name, const QString& caption, const RecipientWalk& walk);

    /// Shows the page's variables as they stand.
    virtual void refresh();

    /// Where F6 leads: from a block to the buttons that act on it, and back. Tab cannot, as it chooses every block
    /// that it passes.
    virtual QWidget* otherPane() const = 0;

    void previous();
    void next();
    const RecipientWalk& walk() const { return walk_; }
    ReportVariables& variables() const { return state().page.variables; }

    /// A display that refresh() keeps equal to a value of the page, without its outer blanks.
    PaperText* lineShowing(const QString& value, const QString& name, const PaperType& type, int lines = 1);

    /// The recipient's name over the title line and the date line.
    QLayout* headerLines(const PaperType& nameType);

    /// A box bound in both directions to a report variable.
    PaperText* boxEditing(QString& variable, const QString& name, const PaperType& type);

    /// The button that Esc presses too.
    QPushButton* closeButton(const QString& name, Action close, const QString& toolTip);

private:
    void keyPressEvent(QKeyEvent* event) override;

    RecipientWalk walk_;
    std::vector<Action> displays_;
};

/// A fixed text of one line.
PaperText* paperLabel(const QString& text, const PaperType& type, const QString& name = {});

} // namespace yp
