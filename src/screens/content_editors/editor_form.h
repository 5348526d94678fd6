#pragma once

#include "core/content/content_editor.h"
#include "screens/content_editors/editor_windows.h"
#include "screens/shell/form.h"
#include "screens/widgets/text_boxes.h"

class QLabel;

namespace yp {

/// The frame of every content table editor: the heading, the search boxes, the boxes of a row and the buttons.
class EditorForm : public Form {
public:
    /// With `lcWhichYear` it goes on to that year once it has opened.
    EditorForm(Desktop& desktop, std::unique_ptr<ContentEditor> editor, const EditorWindow& window,
               const QString& dbfdisp, const QString& lcWhichYear);

    const QString& table() const { return editor_->rules().table; }

    // Boxes that show and change a working value of the editor. Tab visits them in the order in which they are made.
    TextBox* line(const QString& name, const QString& value);
    MemoBox* memo(const QString& name, const QString& value, int lines);
    QWidget* choice(const QString& name, const QString& value, const QStringList& captions);

    // These come with their captions.
    QLayout* month(const QString& name, const QString& value);
    QLayout* day(const QString& name, const QString& value);
    QLayout* year(const QString& name, const QString& value);

    /// A button that takes the focus however it is pressed, so that a search box has been left before it acts.
    QPushButton* command(const QString& name, const QString& caption, Action action);

private:
    void opened() override;
    void activate() override;
    bool queryUnload() override;
    bool event(QEvent* event) override;

    QLayout* searchBoxes();
    QLayout* numberBox(const QString& caption, RangeField* box, const QString& value);
    void bind(TextBox* box, const QString& value);
    void focusSearch();

    /// Before a step that puts a row into the boxes: after a failed save, asks as CLOSE does whether to lose what
    /// only the window holds. False when the user keeps it, and the step must not be taken.
    bool mayReplaceTyping();
    /// The box bound to this working value has been left.
    void leaveBox(const QString& value);
    void showMessageLine(const QString& text);

    /// Shows the working values, and then the notice.
    void present(const EditorNotice& notice);

    const std::unique_ptr<ContentEditor> editor_;
    const EditorWindow window_;
    const QString lcWhichYear_;
    std::vector<Action> refreshers_;
    std::vector<QWidget*> tabChain_;
    QLabel* messageLine_ = nullptr;
};

} // namespace yp
