/*
 * Measures the recipient window at its first size and at its smallest, for three editions, and
 * takes pictures on the way. controls gathers what is visible, and expectNothingClipped holds
 * those rectangles against the screen, their own text and each other. The window is filled first,
 * since an empty one would show little that could be cut off.
 */
#include "support/window_test.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace yp::test {
namespace {

class RecipientLayout : public WindowTest, public testing::WithParamInterface<Edition> {
protected:
    /// The controls that show, leaving out the parts that they are made of.
    QList<QWidget*> controls()
    {
        QList<QWidget*> found = desktop().screen()->findChildren<QWidget*>();
        found.removeIf([](QWidget* each) {
            return !each->isVisible() || each->objectName() == "fittedArea" ||
                   !(qobject_cast<QLabel*>(each) || qobject_cast<QAbstractButton*>(each) ||
                     qobject_cast<QLineEdit*>(each) || qobject_cast<QAbstractScrollArea*>(each));
        });
        return found;
    }

    void expectNothingClipped()
    {
        Form& screen = *desktop().screen();
        // Controls can sit in different parents, so each rectangle is moved into the coordinates
        // of the screen before they are compared.
        const auto place = [&](QWidget* each) { return QRect(each->mapTo(&screen, QPoint()), each->size()); };
        const QList<QWidget*> all = controls();
        for (QWidget* each : all) {
            const QString caption = each->property("text").toString();
            SCOPED_TRACE((each->objectName() + ' ' + caption).toStdString());
            EXPECT_TRUE(screen.rect().contains(place(each)));
            // A label that wraps needs enough height for its width; a plain caption needs its full
            // width. A line edit is exempt, since it can scroll its text. A control without a text
            // property gives an empty caption and so passes easily.
            if (each->hasHeightForWidth()) {
                EXPECT_GE(each->height(), each->heightForWidth(each->width()));
            } else if (!qobject_cast<QLineEdit*>(each)) {
                EXPECT_GE(each->width(), each->fontMetrics().size(Qt::TextShowMnemonic, caption).width());
            }
            // Rectangles that merely touch do not intersect, as they share no pixel.
            for (QWidget* other : all)
                EXPECT_TRUE(other == each || !place(each).intersects(place(other))) << other->objectName();
        }
    }
};

TEST_P(RecipientLayout, NothingIsClippedAtEitherLimitOfItsSize)
{
    start(GetParam());
    const QString name = byEdition(GetParam(), "scrn1001", "crad1001", "falv1001");
    // Two of the eight, Helen and Walter Brooks, are marked, so the list shows both kinds of row.
    for (const char* client : {"Helen Brooks", "Luis Alvarez", "Grace Okafor", "Walter Brooks", "Priya Raman",
                               "Daniel Whitfield", "Joan Lindqvist", "Thomas Nakamura"})
        addRecipient(client, {1958, 3, 9}, [](Recipient& each) { each.picked = each.l_name == "Brooks"; });
    desktop().screen()->activate();
    control<QTreeWidget>("lstRpt_Choice").topLevelItem(0)->setExpanded(true);
    type("txtPerson", "Margaret Ann Sullivan");
    type("txtBrth_date", "07201969");

    EXPECT_EQ(desktop().screen()->size(), QSize(1020, 670));
    expectNothingClipped();
    screenshot(name);

    // The main window becomes smaller than the form may be, so the form stops at 778 by 573.
    program->mainWindow().resize(700, 500);
    settle();
    EXPECT_EQ(desktop().screen()->size(), QSize(778, 573));
    expectNothingClipped();
    EXPECT_GE(control("txtmilest").width(),
              control("txtmilest").fontMetrics().size(0, "44th Anniversary").width() + 12);
    screenshot(name + "_smallest");

    if (GetParam() == Edition::Professional) {
        click("cmdTitle");
        screenshot("cntTitle");
        // Looked up inside the panel, so a button of the same name elsewhere cannot be hit.
        control("cntTitle").findChild<QAbstractButton*>("Command1")->click();
    }
    click("Command4");
    screenshot(name + "_instructions");
    EXPECT_TRUE(control("cntSelectTemplate").isVisible());
    control("cntSelectTemplate").findChild<QAbstractButton*>("cmdCross")->click();
    EXPECT_FALSE(control("cntSelectTemplate").isVisible());
}

INSTANTIATE_TEST_SUITE_P(Editions, RecipientLayout,
                         testing::Values(Edition::Professional, Edition::Basic, Edition::Card));

} // namespace
} // namespace yp::test
