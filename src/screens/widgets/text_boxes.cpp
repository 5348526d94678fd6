#include "screens/widgets/text_boxes.h"

#include "base/dates.h"
#include "base/text.h"
#include "core/ports/prompts.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace yp {
namespace {

constexpr int datePositions = 10;
constexpr int yearPosition = 6;
constexpr QChar emptyPosition = u'_';

/// Coming back from another application or a menu is no entry.
bool isEntry(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason &&
           event->reason() != Qt::MenuBarFocusReason;
}

} // namespace

TextBox::TextBox(const QString& objectName, int length)
{
    setObjectName(objectName);
    if (length > 0)
        setMaxLength(length);
}

void TextBox::setDisplayOnly()
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
}

void TextBox::setWidthInDigits(int digits)
{
    constexpr int frameAndMargins = 26;
    setFixedWidth(fontMetrics().horizontalAdvance('0') * digits + frameAndMargins);
}

void TextBox::showText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

bool TextBox::isBlank() const
{
    return yp::isBlank(text());
}

bool TextBox::isFull() const
{
    return cursorPosition() == maxLength();
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    enteredByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (isEntry(event) && !enteredByMouse_)
        placeCursorOnEntry();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool entered = std::exchange(enteredByMouse_, false);
    if (isBlank())
        gohome();
    else if (entered && selectsOnEntry_ && !hasSelectedText())
        selectAll();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    const bool typed = isModified() && event->isAccepted() && !event->text().isEmpty() && event->text()[0].isPrint();
    if (passesOn_ && typed && !hasSelectedText() && isFull())
        focusNextChild();
}

void TextBox::placeCursorOnEntry()
{
    if (selectsOnEntry_ && !isBlank())
        selectAll();
    else
        gohome();
}

void TextBox::gohome()
{
    setCursorPosition(0);
}

DateBox::DateBox(const QString& objectName) : TextBox(objectName)
{
    // "0" rather than "9": a digit that may be left out, so that a partly typed date can be left and checked.
    setInputMask(QString("00/00/0000;") + emptyPosition);
    setWidthInDigits(datePositions);
}

QDate DateBox::date() const
{
    return parseDate(positions());
}

void DateBox::setDate(QDate date)
{
    showText(formatDate(date));
}

QString DateBox::positions() const
{
    return displayText().replace(emptyPosition, ' ');
}

bool DateBox::isBlank() const
{
    return yp::isBlank(positions().remove('/'));
}

bool DateBox::isFull() const
{
    return cursorPosition() == datePositions;
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const bool typesBeforeYear = cursorPosition() < yearPosition && !event->text().isEmpty();
    if (event->key() == Qt::Key_Slash || event->key() == Qt::Key_Minus || event->key() == Qt::Key_Period)
        completePart();
    else
        TextBox::keyPressEvent(event);

    // Typing on into an old year replaces all of it: 52 over 1951 must not give 5251.
    if (typesBeforeYear && cursorPosition() == yearPosition && !yp::isBlank(positions().mid(yearPosition)))
        setSelection(datePositions, yearPosition - datePositions);
}

void DateBox::completePart()
{
    const int cursor = cursorPosition();
    if (cursor != 1 && cursor != 4)
        return;
    QString shown = displayText();
    setText(shown.replace(cursor - 1, 2, '0' + shown.at(cursor - 1)));
    setCursorPosition(cursor + 2);
}

RangeField::RangeField(const QString& objectName, int digits, int least, std::optional<int> most)
    : TextBox(objectName, digits), least_(least), most_(most)
{
    setWidthInDigits(digits);
}

void RangeField::setDigitsOnly()
{
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
}

int RangeField::number() const
{
    static const QRegularExpression leadingDigits("^[0-9]*");
    return leadingDigits.match(text().trimmed()).captured().toInt();
}

bool RangeField::check(Prompts& prompts) const
{
    if (isBlank() || (number() >= least_ && number() <= most_.value_or(number())))
        return true;
    prompts.notice(most_ ? QString("Range: %1 to %2").arg(least_).arg(*most_)
                         : QString("Range: %1 or more").arg(least_));
    return false;
}

MemoBox::MemoBox(const QString& objectName)
{
    setObjectName(objectName);
    setTabChangesFocus(true);
}

void MemoBox::setHeightInLines(int lines)
{
    constexpr int frameAndMargins = 16;
    setMinimumHeight(fontMetrics().lineSpacing() * lines + frameAndMargins);
}

void MemoBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    enteredByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (selectsOnEntry_ && isEntry(event) && !enteredByMouse_)
        selectAll();
}

void MemoBox::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (std::exchange(enteredByMouse_, false) && selectsOnEntry_ && !textCursor().hasSelection())
        selectAll();
}

} // namespace yp
