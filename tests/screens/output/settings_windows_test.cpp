/*
 * Checks the settings windows for print choices, mail, the chart notice, charts and own chart
 * values, and above all when their values reach the store. Print choices and mail values are
 * stored without a button that confirms them, whereas chart changes and own values wait for Save.
 * The tests therefore read the store at the moment that matters, before or after the closing
 * click.
 */
#include "core/output/chart_setup.h"
#include "report/chart.h"
#include "screens/output/output_test.h"
#include "screens/widgets/option_group.h"

#include <QComboBox>
#include <QTableWidget>

namespace yp::test {
namespace {

class SettingsWindows : public OutputTest {
protected:
    SettingsWindows() { prompts.allowNotices("Loading Graph Details..."); }

    ChartSettings chartOf(const QString& key) const { return store.graphdetails.forTemplate(key).value(); }
};

TEST_F(SettingsWindows, PrintChoicesAreStoredAtOnceAndTheTemplateVariantOnlyByUpdate)
{
    expectWindow("birthdaydetails", [&] {
        screenshot("birthdaydetails");
        EXPECT_EQ(control<OptionGroup>("optGraphBirthday").value(), 2);
        choose("optBirthdates", 3);
        click("chkStoneSign");
        choose("optGraphBirthday", 1);
        // Escape must not take back the choices made before it. shwzodsign is the exception, since
        // it waits for Update.
        press(Qt::Key_Escape);
    });
    birthdaydetails(desktop(), "Print Options");
    EXPECT_EQ(store.sysinfo.read().pdob, 3);
    EXPECT_EQ(store.sysinfo.read().pstone, 0);
    EXPECT_TRUE(store.sysinfo.read().shwzodsign);
    EXPECT_EQ(chartOf("B-2").nograph, 1);

    // Nothing is chosen on this visit, so the click on Update alone turns shwzodsign off.
    expectWindow("birthdaydetails", clicking("cmdupdate"));
    birthdaydetails(desktop(), "Print Options");
    EXPECT_FALSE(store.sysinfo.read().shwzodsign);
}

TEST_F(SettingsWindows, TheMailAccountIsStoredAsItIsTyped)
{
    EmailSetting(desktop());
    ASSERT_TRUE(window("EmailSetting"));
    EXPECT_FALSE(window("EmailSetting")->isModal());
    choose("optEmailType", 2);
    type("txtSMTPuser", "shop@example.com");
    type("txtSMTPpassword", "open sesame");
    type("txtSMTPhost", "smtp.example.com");
    type("txtSMTPport", "465");
    screenshot("EmailSetting");

    // Read before cmdSave is clicked, so the values can come only from the typing.
    const Settings stored = store.sysinfo.read();
    EXPECT_EQ(stored.emailtype, 2);
    EXPECT_EQ(stored.cuser + ' ' + stored.chost + ' ' + stored.cport, "shop@example.com smtp.example.com 465");
    EXPECT_EQ(stored.cpassword, vault.protect("open sesame"));
    click("cmdSave");
    EXPECT_FALSE(window("EmailSetting"));
}

TEST_F(SettingsWindows, TheChartNoticeCanBeSwitchedOff)
{
    expectWindow("NoExcel", [&] {
        screenshot("NoExcel");
        click("chkMsg");
        click("cmdOk");
    });
    // One window is expected for two calls: after chkMsg the second must bring up none.
    NoExcel(desktop());
    NoExcel(desktop());
}

TEST_F(SettingsWindows, ChartChangesWaitForSaveAndLeaveOtherSettingsAlone)
{
    const ChartSettings before = chartOf("B-1");
    const auto edit = [&] {
        setgraph(desktop());
        EXPECT_EQ(focus(), "cboMeasureB-1");
        control<QComboBox>("cboMeasureB-1").setCurrentText("Gas");
        type("txtHeaderB-1", "A Gallon of Gas by Decade");
        click("cmdSetColorB-1");
        EXPECT_FALSE(control("cmdSave").isEnabled());
        prompts.expectColorChooser(QColor(40, 110, 90));
        click("cmdColor8");
        screenshot("setgraph");
        click("cmdCloseColor");
    };
    edit();
    click("cmdCancel");
    EXPECT_EQ(chartOf("B-1"), before);

    edit();
    // The charts are switched off behind the open window. Save must write the fields edited here
    // and leave that newer value, the closing 1 below, as it is.
    setChartsOff(store, true);
    click("cmdSave");
    ChartColors colors = ChartColors::fromText(before.ccolor);
    colors.bars = QColor(40, 110, 90);
    EXPECT_EQ(chartOf("B-1"),
              (ChartSettings{before.id, "B-1", colors.toText(), "A Gallon of Gas by Decade", "Gas", 1}));
}

TEST_F(SettingsWindows, SetGraphCompletesTheSettingsAndListsOnlyTemplatesWithAChart)
{
    // The first template points to the report B-1, which has a chart, the second to a report
    // without one, so the grid has a single row.
    store.scrntabl.add({.scrnname = "B-1 copy", .report = "B-1"});
    store.scrntabl.add({.scrnname = "B-1 lost", .report = "lost"});
    expectWindow("setgraph", [&] {
        EXPECT_EQ(control<QTableWidget>("grdGraph").rowCount(), 1);
        click("cmdCancel");
    });
    setgraph(desktop(), "b-1 c");
    // The window was left by Cancel, so the missing settings are filled in when it opens, not when
    // it saves.
    EXPECT_EQ(chartOf("B-1 copy").cmeasure, "Income");
    EXPECT_EQ(chartOf("B-1 copy").ccolor, "16777215~8454143~8421376~4210816~65280~16777215~4227327~16777088~8421504");
    EXPECT_THAT(listChartSettings(session(), "B-1 lost"), testing::IsEmpty());
}

TEST_F(SettingsWindows, OwnValuesAreSavedOnlyWithoutAGap)
{
    setgraph(desktop());
    expectWindow("usergraph", [&] {
        type("txtUsrTitle", "Cup of Coffee");
        type("txtValue2023", "1,200");
        press(Qt::Key_Return);
        EXPECT_EQ(focus(), "txtValue2024");
        // A 0 counts as a gap: 2023 and 2025 have values with nothing between them, so Save is
        // refused and no row is written.
        type("txtValue2024", "0");
        type("txtValue2025", "3.25");
        prompts.expectMessage("Please Enter a value from the starting year");
        click("cmdSave");
        EXPECT_THAT(store.table("usergraph").rows(), testing::IsEmpty());

        type("txtValue2023", "2.95");
        type("txtValue2024", "3.10");
        screenshot("usergraph");
        click("cmdSave");
    });
    click("cmdUserData");
    EXPECT_TRUE(desktop().activeForm() == window("setgraph"));
    EXPECT_EQ(text("lblCustom"), "Cup of Coffee");
    // Three values were typed but 126 rows are stored, so years left empty get a row too.
    EXPECT_EQ(store.table("usergraph").rows().size(), 126U);
    EXPECT_EQ(store.table("usergraph").find("2024").value()["usrvalue"], "3.10");
}

} // namespace
} // namespace yp::test
