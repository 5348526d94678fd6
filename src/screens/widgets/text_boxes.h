#pragma once

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <optional>

namespace yp {

class Prompts;

/// A box of one line. Entering it selects its text, so that typing replaces it, and typing its last position passes
/// on to the next control.
class TextBox : public QLineEdit {
public:
    /// `length` limits what can be typed; 0 for no limit.
    explicit TextBox(const QString& objectName, int length = 0);

    /// For boxes where a click should only place the cursor.
    void setSelectsOnEntry(bool selects) { selectsOnEntry_ = selects; }

    /// For boxes of free text, where what is typed beyond the end must not reach the next control.
    void keepFocusWhenFull() { passesOn_ = false; }

    /// Read-only, and passed over by Tab.
    void setDisplayOnly();

    /// Makes it as wide as so many digits.
    void setWidthInDigits(int digits);

    /// Shows a text from its beginning.
    void showText(const QString& text);

protected:
    virtual bool isBlank() const;
    virtual bool isFull() const;

    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeCursorOnEntry();
    void gohome();

    bool selectsOnEntry_ = true;
    bool passesOn_ = true;
    bool enteredByMouse_ = false;
};

/// Month, day and year between two fixed slashes. A slash typed after a single digit completes it with a zero.
class DateBox : public TextBox {
public:
    explicit DateBox(const QString& objectName);

    /// No date unless the box holds a calendar date with a year of two or four digits.
    QDate date() const;
    void setDate(QDate date);

    /// All ten positions, with a blank wherever nothing is typed.
    QString positions() const;

    bool isBlank() const override;

protected:
    bool isFull() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void completePart();
};

/// A box for a number within limits. It holds any text; check() is for the moment when it is left.
class RangeField : public TextBox {
public:
    RangeField(const QString& objectName, int digits, int least, std::optional<int> most);

    /// Lets nothing but digits be typed.
    void setDigitsOnly();

    /// The number that its leading digits form; 0 when there are none.
    int number() const;

    /// True when it is blank or in range; otherwise shows the range in a notice.
    bool check(Prompts& prompts) const;

private:
    int least_;
    std::optional<int> most_;
};

/// A box of several lines, which Tab leaves.
class MemoBox : public QPlainTextEdit {
public:
    explicit MemoBox(const QString& objectName);

    void setSelectsOnEntry(bool selects) { selectsOnEntry_ = selects; }

    /// Makes it at least so many lines high.
    void setHeightInLines(int lines);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool selectsOnEntry_ = false;
    bool enteredByMouse_ = false;
};

} // namespace yp
