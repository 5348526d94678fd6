/*
 * A repeating timer looks every 5 ms for an active modal printer or page setup dialog, counts it
 * and answers it from within the dialog's own event loop.
 */
#include "support/peers/printer_dialog.h"

#include <QApplication>
#include <QDialog>

namespace yp::test {

PrinterDialogUser::PrinterDialogUser(std::function<void(QDialog&)> answer)
{
    timer_.callOnTimeout([this, answer = std::move(answer)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !(dialog->inherits("QPrintDialog") || dialog->inherits("QPageSetupDialog")))
            return;
        ++dialogsSeen_;
        answer ? answer(*dialog) : dialog->accept();
    });
    timer_.start(5);
}

} // namespace yp::test
