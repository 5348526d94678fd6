/*
 * Works the Recipient window through its named controls, so tests type, click and read back what
 * is shown. Row and node clicks share one private helper that sends a mouse click to the viewport.
 * Where a button opens another window, its handler is registered first, because it has to act
 * while the click is still running.
 */
#pragma once

#include "support/window_test.h"

#include <QAbstractItemView>
#include <QTreeWidget>

namespace yp::test {

/// The ways in which a user works the Recipient window.
class RecipientTest : public WindowTest {
protected:
    void typeRecipient(const QString& name, const QString& born)
    {
        type("txtPerson", name);
        type("txtBrth_date", born);
    }

    /// For a change made behind the window's back.
    void catchUp()
    {
        desktop().screen()->activate();
        settle();
    }

    QStringList listRows()
    {
        const QAbstractItemModel& model = *control<QAbstractItemView>("lstName").model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0).data().toString();
        return rows;
    }

    void clickRow(int row)
    {
        auto& list = control<QAbstractItemView>("lstName");
        clickItem(list, list.model()->index(row, 0));
    }

    void clickNode(const QString& text)
    {
        auto& tree = control<QTreeWidget>("lstRpt_Choice");
        // The recursive search starts at the first top-level item, so it also finds leaves in
        // folders that are not expanded.
        const QModelIndexList found = tree.model()->match(tree.model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                          Qt::MatchExactly | Qt::MatchRecursive);
        // A failed assertion leaves only this function, so the calling test goes on without the
        // click.
        ASSERT_FALSE(found.isEmpty()) << text << " is not in the tree.";
        clickItem(tree, found.first());
    }

    QString caption() { return desktop().screen()->windowTitle(); }
    bool enabled(const QString& name) { return control(name).isEnabled(); }

    void expectClick(const QString& window, const QString& button)
    {
        expectWindow(window, [this, button] { click(button); });
    }

    /// Previews, and gives the page that the preview then prints.
    Page previewedPage()
    {
        expectWindow("preview", [this] {
            click("cmdPrint");
            click("cmdClose");
        });
        click("cmdS1001prvw");
        // With no job at all an empty page is returned, so a text check fails instead of back()
        // being called on an empty list.
        return printers.jobs.empty() ? Page() : printers.jobs.back().front();
    }

private:
    void clickItem(QAbstractItemView& view, const QModelIndex& index)
    {
        view.scrollTo(index);
        settle();
        // visualRect() is in viewport coordinates and changes with scrolling, so it is read only
        // after scrollTo().
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
        settle();
    }
};

} // namespace yp::test
