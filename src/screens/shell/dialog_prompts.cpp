/*
 * Answers the program's prompts with Qt's message, file and colour dialogs, each placed over the
 * front window. Message icons, button sets and answers are translated through small tables. The
 * file dialogs share chosenFile(), and a cancelled one gives an empty string.
 */
#include "screens/shell/dialog_prompts.h"

#include "screens/shell/front_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace yp {
namespace {

constexpr std::pair<QMessageBox::StandardButton, Answer> answers[] = {
    {QMessageBox::Ok, Answer::Ok},         {QMessageBox::Cancel, Answer::Cancel}, {QMessageBox::Yes, Answer::Yes},
    {QMessageBox::No, Answer::No},         {QMessageBox::Abort, Answer::Abort},   {QMessageBox::Retry, Answer::Retry},
    {QMessageBox::Ignore, Answer::Ignore},
};

QMessageBox::Icon iconOf(const Message& message)
{
    using enum QMessageBox::Icon;
    // Indexed by the value of Message::Icon, so both must keep the same order. The button sets
    // below depend on Message::Buttons in the same way.
    constexpr QMessageBox::Icon icons[] = {NoIcon, Information, Question, Warning, Critical};
    return icons[static_cast<int>(message.icon)];
}

QMessageBox::StandardButtons buttonsOf(const Message& message)
{
    using enum QMessageBox::StandardButton;
    constexpr QMessageBox::StandardButtons sets[] = {Ok, Ok | Cancel, Yes | No, Yes | No | Cancel,
                                                     Abort | Retry | Ignore};
    return sets[static_cast<int>(message.buttons)];
}

QString chosenFile(QFileDialog& dialog)
{
    dialog.resize(780, 480); // room for every column of the list
    // value(0) gives an empty string even if the list of files is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

Answer DialogPrompts::show(const Message& message)
{
    notice_.dismiss(); // it would lie over the box
    QMessageBox box(iconOf(message), titleOf(message), message.text, buttonsOf(message), frontWindow());
    // Keeps Qt from reading text that looks like markup as rich text; a `<b>` in a name is shown
    // as it stands.
    box.setTextFormat(Qt::PlainText);
    // Has no effect on a box without a No button. With one, a hasty Enter declines.
    box.setDefaultButton(QMessageBox::No);
    if (message.buttons == Message::Buttons::AbortRetryIgnore) {
        box.setDefaultButton(QMessageBox::Retry);
        // Qt would otherwise let Esc press Abort, the button of this set that has the reject role.
        box.setEscapeButton(QMessageBox::Ignore);
    }

    const int pressed = box.exec();
    for (const auto& [button, answer] : answers) {
        if (button == pressed)
            return answer;
    }
    // Reached when the result matches no entry in the table.
    return Answer::Cancel;
}

void DialogPrompts::noticeAndWait(const QString& text, std::optional<std::chrono::milliseconds> atMost)
{
    notice_.showAndWait(text, atMost);
}

void DialogPrompts::beep()
{
    QApplication::beep();
}

QString DialogPrompts::openFile(const QString& prompt, const QString& filter, const QString& buttonCaption)
{
    QFileDialog dialog(frontWindow(), prompt, QDir::homePath(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!buttonCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, buttonCaption);
    return chosenFile(dialog);
}

QString DialogPrompts::saveFile(const QString& prompt, const QString& proposedPath, const QString& filter)
{
    // A bare file name is placed in the home folder, while an absolute path stays as it is.
    QFileDialog dialog(frontWindow(), prompt, QDir::home().filePath(proposedPath), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets the proposed one: with "list.csv" proposed, "june"
    // becomes "june.csv".
    dialog.setDefaultSuffix(QFileInfo(proposedPath).suffix());
    return chosenFile(dialog);
}

QString DialogPrompts::chooseFolder(const QString& prompt)
{
    QFileDialog dialog(frontWindow(), prompt, QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenFile(dialog);
}

std::optional<QColor> DialogPrompts::chooseColor(const QColor& current)
{
    const QColor chosen = QColorDialog::getColor(current, frontWindow());
    // Cancelling gives an invalid colour, which becomes an empty optional.
    return chosen.isValid() ? std::optional(chosen) : std::nullopt;
}

} // namespace yp
