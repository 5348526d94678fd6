/*
 * Drives the designer window for a test: expectDesigner registers a script, and the script then
 * drags, clicks and picks through the other helpers. Places are given in points and mapped through
 * the canvas's own view to viewport pixels, so a test need not know the zoom. Templates are read
 * back from the session's report folder, which lets a test compare the file with what the window
 * shows.
 */
#pragma once

#include "report/template_file.h"
#include "screens/designer/page_canvas.h"
#include "screens/recipient/recipient_test.h"

#include <QComboBox>

namespace yp::test {

/// Works the designer's page with the mouse, in points on the paper.
class DesignerDriver : public RecipientTest {
protected:
    void expectDesigner(const std::function<void()>& script)
    {
        expectWindow("designer", [this, script] {
            Form& form = *window("designer");
            EXPECT_TRUE(form.isMaximized());
            // A maximized window has the size of the screen. Leaving that state first gives every
            // run the same size, whatever the screen.
            form.showNormal();
            form.resize(1280, 860);
            form.activateWindow();
            settle();
            script();
        });
    }

    /// `midway` runs while the button is still down.
    void dragOnPage(QPointF from, QPointF to, const std::function<void()>& midway = {})
    {
        auto& canvas = control<PageCanvas>("canvas");
        const auto pixel = [&](QPointF at) { return canvas.view().map(at).toPoint(); };
        QTest::mousePress(canvas.viewport(), Qt::LeftButton, {}, pixel(from));
        QTest::mouseMove(canvas.viewport(), pixel(to));
        if (midway)
            midway();
        QTest::mouseRelease(canvas.viewport(), Qt::LeftButton, {}, pixel(to));
        settle();
    }

    void clickPage(QPointF at) { dragOnPage(at, at); }

    void pick(const QString& comboBox, const QString& entry)
    {
        auto& box = control<QComboBox>(comboBox);
        // A failed assertion leaves only this helper, and the calling script runs on.
        ASSERT_TRUE(box.isVisible() && box.findText(entry) >= 0) << entry;
        box.setCurrentText(entry);
        // Setting the text from code does not emit the signals that a user's choice emits, so both
        // are sent by hand.
        Q_EMIT box.activated(box.currentIndex());
        Q_EMIT box.textActivated(entry);
        settle();
    }

    /// The first object whose text holds this.
    static ReportObject objectWith(const Template& design, const QString& text)
    {
        for (const PlacedObject& placed : placedObjects(design)) {
            if (placed.object.text.contains(text))
                return placed.object;
        }
        throw Error("No object holds " + text);
    }

    static QPointF middleOf(const Template& design, const QString& text)
    {
        return objectWith(design, text).frame.center();
    }

    QString fileOf(const QString& name) { return pathIn(session().reportFolder(), name + ".FRX"); }
    Template saved(const QString& name) { return loadTemplate(fileOf(name)); }
    bool isModified() { return window("designer")->windowTitle().endsWith("(not saved)"); }
};

} // namespace yp::test
