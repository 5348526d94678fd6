#pragma once

#include "screens/designer/workbench.h"

#include <QListWidget>

namespace yp {

/// Every object of the design by name, from back to front: the way to those that are covered, or do not print for
/// this recipient. Its selection is the document's.
class ObjectList : public QListWidget {
public:
    explicit ObjectList(const Workbench& bench);

    std::function<void()> onPicked;

private:
    void showObjects();

    const Workbench& bench_;
    bool picking_ = false;
};

/// A check box for each condition on which objects of the design depend, to see the page either way.
QWidget* conditionSwitches(const Workbench& bench);

QString iconNameOf(ReportObject::Kind kind);

} // namespace yp
