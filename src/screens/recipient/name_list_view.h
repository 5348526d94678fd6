#pragma once

#include <QListView>

#include <functional>

namespace yp {

/// Shows a NameListModel with the marks in a column of their own. While it is empty it shows its tooltip.
class NameListView : public QListView {
public:
    /// `pressed` is called with the row that is clicked, or that has the cursor at Enter or Space.
    explicit NameListView(std::function<void(int)> pressed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(int)> pressed_;
};

} // namespace yp
