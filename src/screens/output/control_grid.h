#pragma once

#include <QTableWidget>

namespace yp {

/// A short table whose rows are a caption and real controls. Tab visits the controls row by row.
class ControlGrid : public QTableWidget {
public:
    /// `widths` has one for each heading; the column whose width is 0 takes the room to spare.
    ControlGrid(const QString& objectName, const QStringList& headings, const QList<int>& widths);

    void addRow(const QString& caption, const std::vector<QWidget*>& controls);

    void focusRow(int row);

    /// Puts the controls into the window's tab order. Call it once the window has its content.
    void setTabChainBetween(QWidget* before, const std::vector<QWidget*>& after) const;

protected:
    /// Scrolls to the control that gets the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> controls_;
};

} // namespace yp
