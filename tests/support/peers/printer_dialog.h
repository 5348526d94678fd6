#pragma once

#include <QTimer>

#include <functional>

class QDialog;

namespace yp::test {

/// While it lives, answers Qt's printer and page setup dialogs as they open: by default with Print or OK.
class PrinterDialogUser {
public:
    explicit PrinterDialogUser(std::function<void(QDialog&)> answer = {});

    int dialogsSeen() const { return dialogsSeen_; }

private:
    QTimer timer_;
    int dialogsSeen_ = 0;
};

} // namespace yp::test
