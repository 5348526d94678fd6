/*
 * Fits the main window, frame included, into the screen's available area and checks that the
 * listed buttons can be brought fully into view there. The constructor replaces the fixed size set
 * by the base fixture, and canReach() scrolls to a button before measuring it.
 */
#include "screens/content_screens/content_screen_test.h"

#include <QScreen>
#include <QScrollArea>

namespace yp::test {
namespace {

/// The main window as large as the screen, the way a maximised one is.
class SmallScreen : public ContentScreenTest {
protected:
    SmallScreen()
    {
        QWidget& main = program->mainWindow();
        const QRect inside = main.geometry();
        const QRect outside = main.frameGeometry();
        // setGeometry() places the window without its frame, so the frame's width on each side is
        // taken off first. With a title bar 30 pixels high, the contents start 30 pixels below the
        // top of the available area.
        const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                             outside.right() - inside.right(), outside.bottom() - inside.bottom());
        main.setGeometry(main.screen()->availableGeometry().marginsRemoved(frame));
    }

    /// Brings the control into sight, scrolling where it must, and tells whether it then shows whole.
    bool canReach(const QString& name)
    {
        QWidget& wanted = control(name);
        // Scroll areas may be nested, so each one around the control is scrolled, from the
        // innermost outwards.
        for (QWidget* above = wanted.parentWidget(); above; above = above->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(above))
                area->ensureWidgetVisible(&wanted, 0, 0);
        }
        settle();
        QWidget& main = program->mainWindow();
        const QRect shown(wanted.mapTo(&main, QPoint()), wanted.size());
        // A control can lie within the main window and still be cut off by a viewport in between,
        // so each ancestor below the main window must contain it whole.
        for (QWidget* above = wanted.parentWidget(); above != &main; above = above->parentWidget()) {
            if (!QRect(above->mapTo(&main, QPoint()), above->size()).contains(shown))
                return false;
        }
        const QRect onScreen(wanted.mapToGlobal(QPoint()), wanted.size());
        return wanted.isVisible() && main.rect().contains(shown) &&
               main.screen()->availableGeometry().contains(onScreen);
    }
};

TEST_F(SmallScreen, EveryButtonOfTheCertificateAndCardScreensCanBeReached)
{
    const std::tuple<const char*, const char*, QStringList> screens[] = {
        {"card_info_1", "B-1", {"cmdEdts", "cmdS0801print", "cmdRcpt"}},
        {"card_info_16", "LEFT06", {"cmdS0805prt", "cmdS0805nn", "cmdS0805rcpt"}},
        {"card_info_11", "CARD01", {"cmdS0805prt", "cmdS0805rcpt"}},
    };
    for (const auto& [m_doit, key, buttons] : screens) {
        open(m_doit, key);
        const QRect room = program->mainWindow().screen()->availableGeometry();
        const QRect place = program->mainWindow().frameGeometry();
        EXPECT_TRUE(room.contains(place)) << key << ": the main window takes " << place.width() << " by "
                                          << place.height() << ", and needs " << program->mainWindow().minimumHeight();
        screenshot(QString("small_screen_%1").arg(key));
        for (const QString& button : buttons)
            EXPECT_TRUE(canReach(button)) << key << ' ' << button;
        screenshot(QString("small_screen_%1_scrolled").arg(key));
    }
}

} // namespace
} // namespace yp::test
