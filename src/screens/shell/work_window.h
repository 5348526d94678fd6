#pragma once

#include "core/shell/progress.h"

#include <QElapsedTimer>
#include <QWidget>

namespace yp {

class MemoBox;

/// Shows what a piece of work is doing, from its construction to its destruction. The user cannot close it.
class WorkWindow : public QWidget {
public:
    enum class Lines { One, Many };

    WorkWindow(const QString& name, const QString& caption, const QString& headline, Lines lines);

    Progress progress();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MemoBox* text_;
    Lines lines_;
    QElapsedTimer sinceDrawn_;
};

} // namespace yp
