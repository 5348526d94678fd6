#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include <variant>

namespace yp {

/// A box of one line or of several, as the Edit menu sees either.
class TextTarget {
public:
    /// None for any other widget.
    static std::optional<TextTarget> of(QWidget* widget);

    /// Hands the box to something that calls what both kinds have: cut(), undo() and the like.
    void apply(const auto& command) const { std::visit(command, box_); }

    bool canUndo() const;
    bool canRedo() const;
    QString selection() const;

    /// Selects the next occurrence, starting over at the top if need be. False when there is none.
    bool findNext(const QString& sought, Qt::CaseSensitivity sensitivity) const;

    void replaceSelection(const QString& text) const;

    /// As one step to undo. False when there is nothing to replace.
    bool replaceAll(const QString& sought, const QString& replacement, Qt::CaseSensitivity sensitivity) const;

private:
    using Box = std::variant<QLineEdit*, QPlainTextEdit*>;
    explicit TextTarget(Box box) : box_(box) {}

    QLineEdit* line() const { return box_.index() == 0 ? std::get<QLineEdit*>(box_) : nullptr; }
    QPlainTextEdit* memo() const { return std::get<QPlainTextEdit*>(box_); }
    QString text() const { return line() ? line()->text() : memo()->toPlainText(); }
    void select(int start, int length) const;

    Box box_;
};

} // namespace yp
