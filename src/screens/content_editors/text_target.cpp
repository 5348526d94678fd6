/*
 * Gives editing commands one way to work on a one-line or a many-line Qt box. Each operation tests
 * line() first, because memo() throws when the box is of the other kind.
 */
#include "screens/content_editors/text_target.h"

namespace yp {

std::optional<TextTarget> TextTarget::of(QWidget* widget)
{
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return TextTarget(line);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return TextTarget(memo);
    return {};
}

bool TextTarget::canUndo() const
{
    return line() ? line()->isUndoAvailable() : memo()->document()->isUndoAvailable();
}

bool TextTarget::canRedo() const
{
    return line() ? line()->isRedoAvailable() : memo()->document()->isRedoAvailable();
}

QString TextTarget::selection() const
{
    return line() ? line()->selectedText() : memo()->textCursor().selectedText();
}

bool TextTarget::findNext(const QString& sought, Qt::CaseSensitivity sensitivity) const
{
    // QLineEdit gives a selection end of -1 when nothing is selected, so the cursor position takes
    // over. With characters 3 to 5 selected the search starts at 6, past the current match.
    const int from =
        line() ? std::max(line()->cursorPosition(), line()->selectionEnd()) : memo()->textCursor().selectionEnd();
    qsizetype found = text().indexOf(sought, from, sensitivity);
    if (found < 0)
        found = text().indexOf(sought, 0, sensitivity);
    if (found >= 0)
        select(static_cast<int>(found), static_cast<int>(sought.size()));
    return found >= 0;
}

void TextTarget::replaceSelection(const QString& text) const
{
    if (line())
        line()->insert(text);
    else
        memo()->insertPlainText(text);
}

bool TextTarget::replaceAll(const QString& sought, const QString& replacement, Qt::CaseSensitivity sensitivity) const
{
    if (!text().contains(sought, sensitivity))
        return false;
    // Inserting over a full selection keeps the undo history, which setting the whole text would
    // clear.
    apply([](auto* box) { box->selectAll(); });
    replaceSelection(text().replace(sought, replacement, sensitivity));
    return true;
}

void TextTarget::select(int start, int length) const
{
    if (line()) {
        line()->setSelection(start, length);
        return;
    }
    QTextCursor cursor = memo()->textCursor();
    // The first call moves cursor and anchor together, the second only the cursor. This works on a
    // copy, so it must be handed back.
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    memo()->setTextCursor(cursor);
}

} // namespace yp
