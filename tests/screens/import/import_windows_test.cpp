/*
 * Takes recipients and report templates in through the import windows, from text files, from an
 * earlier version's tables and at the first run, and checks the store and the messages. Files are
 * made in the test's own folder. Each chooser, message and window is registered before the call
 * that raises it, because these windows hold the call until they close. Damaged and unreadable
 * input gets as much attention as good input: it must be named to the user and must leave the
 * recipients as they were.
 */
#include "screens/import/import_windows.h"
#include "support/dbf_writer.h"
#include "support/window_test.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QtEndian>

namespace yp::test {

class ImportWindows : public WindowTest {
protected:
    ImportWindows()
    {
        // Progress notices come with many of these imports and are allowed for all tests; other
        // notices have to be expected one by one.
        prompts.allowNotices("Setting up import function...");
        prompts.allowNotices("Record Imported: ");
    }

    QListWidget& list(const QString& name) { return control<QListWidget>(name); }

    // `column` counts from 1 as a user would, the list's rows from 0. The label must match
    // exactly, and value(0) gives a null item when no field has that name.
    void add(int column, const QString& label)
    {
        list("lstData_from").setCurrentRow(column - 1);
        list("lstData_to").setCurrentItem(list("lstData_to").findItems(label, Qt::MatchExactly).value(0));
        click("cmdAdd");
    }

    /// Damages an earlier table as a cut copy or a bad sector would: its header claims rows that are not there.
    static QString claimingRows(const QString& table, quint32 rows)
    {
        QByteArray bytes = readFile(table);
        // A DBF header keeps its row count in the four bytes from offset 4, lowest byte first.
        // Only the count is changed, so the rows themselves stay intact.
        qToLittleEndian(rows, bytes.data() + 4);
        writeFile(table, bytes);
        return table;
    }

    /// As an earlier version wrote it: marked for printing, though not in the name list.
    static DbfSpec markedEarlierRecipients()
    {
        // Rows may be shorter than the list of columns, and only the first has a memo. The memo
        // column gives the table its companion cust.fpt, which another test takes away.
        return {"rcpt_name C(40); brth_date D; chosen C(1); picked C(1); comments M",
                {{"Zoë Abel", QDate(1880, 3, 1), "", "X", "Likes tea."},
                 {"Al Young", QDate(1950, 7, 4), "", "X"},
                 {"Mary Holloway", QDate(1969, 7, 20), "X", "X"}}};
    }

    // One line of headings and one recipient. The tests count its columns from 1, so the street is
    // 4, the town 5 and the state 6.
    const QString clients =
        home.write("clients.csv", "Name,Born,E-mail,Street,Town,State\n"
                                  "Mary Holloway,7/4/1950,mary@example.org,18 Orchard Lane,Dayton,OH\n");
};

TEST_F(ImportWindows, AMappingServesUntilTheFirstAddOfALaterImport)
{
    start();
    // One whole import with the same file. The handler answers the headings box, lets `prepare`
    // change the mapping and ends with the given button; a result is expected only when the import
    // really runs.
    const auto importWith = [this](std::function<void()> prepare, const QString& button = "cmdDo_it") {
        prompts.expectChooser("Import This File:", clients);
        expectWindow("imprt_it", [&] {
            click("chkFrst_rec");
            prepare();
            if (button == "cmdDo_it")
                prompts.expectMessage("1 recipient was imported.");
            click(button);
        });
        importTextFile(desktop());
    };

    importWith([this] {
        EXPECT_EQ(text("txtSubstr_i"), "clients.csv");
        click("cmdView_next");
        add(1, "Full Name");
        add(2, "Birth Date");
        // Street and town both go to City. Each makes a row of its own in the mapping, and the
        // later one decides: the stored city is Dayton.
        add(4, "City");
        add(5, "City");
        EXPECT_EQ(list("lstMapped").item(3)->text(), "city:Dayton");
        screenshot("imprt_it");
    });
    // The mapping has to survive a restart and then a cancelled import. The third call adds
    // nothing and still brings in a complete recipient.
    restart();
    importWith([] {}, "cmdCncl");
    importWith([] {});
    // The first Add of this import discards the kept mapping instead of extending it. Only the
    // state is mapped now, so the third recipient is named "OH" and has no city.
    importWith([this] { add(6, "Last Name"); });

    EXPECT_EQ(names(), (QStringList{"Mary Holloway", "Mary Holloway", "OH"}));
    EXPECT_EQ(store.cust.find(2)->city, "Dayton");
    EXPECT_EQ(store.cust.find(3)->city, "");
}

TEST_F(ImportWindows, RemoveAndTheRecordButtonsSayWhyTheyDoNothing)
{
    start();
    prompts.expectChooser("Import This File:", clients);
    expectWindow("imprt_it", [this] {
        const auto expectRefusal = [this](const QString& button, const QString& notice) {
            prompts.expectWaitingNotice(notice);
            click(button);
        };
        // Remove has three different refusals: nothing mapped so far, rows present but none
        // selected, and the list emptied again. The steps below bring them about in that order.
        expectRefusal("cmdRemoves", "You must select data first before you can remove any.");
        add(1, "Full Name");
        expectRefusal("cmdRemoves", "Please select an item to remove.");
        list("lstMapped").setCurrentRow(0);
        click("cmdRemoves");
        expectRefusal("cmdRemoves", "No items to remove.");

        // A notice comes one click after the edge is reached. With two lines in the file, the
        // first step back passes silently and the second is refused; likewise two steps forward
        // pass and the third is refused.
        click("cmdView_prev");
        expectRefusal("cmdView_prev", "At beginning of the file.");
        click("cmdView_next");
        click("cmdView_next");
        expectRefusal("cmdView_next", "At the end of the file.");
        // The last line stays on show after the refusal.
        EXPECT_EQ(list("lstData_from").item(0)->text(), "Mary Holloway");

        expectWindow("impttype", [this] {
            screenshot("impttype");
            click("cmdOk");
        });
        impttype(desktop());
        // The only mapping was removed above, so the lines have nothing to give and no recipient
        // is made of them.
        prompts.expectMessage("0 recipients were imported.");
        click("cmdDo_it");
    });
    importTextFile(desktop());
    EXPECT_EQ(store.cust.count(RecipientSet::All), 0);
}

TEST_F(ImportWindows, ASemicolonFileIsSplitIntoItsColumnsAndTheImportSaysWhatCameIn)
{
    start();
    prompts.expectChooser("Import This File:", home.write("clients.csv", "Name;Sex;Born;Town\r\n"
                                                                         "\"Lee; Mary\";f;1950-07-04;Dayton, OH\r\n"
                                                                         ";M;1950-7-32;Dayton\r\n"
                                                                         "Al Young;m;4th of July;\r\n"));
    expectWindow("imprt_it", [this] {
        click("chkFrst_rec");
        click("cmdView_next");
        // The quotes keep the semicolon inside the name, and the comma in the town does not split
        // it either.
        EXPECT_EQ(list("lstData_from").item(0)->text(), "Lee; Mary");
        EXPECT_EQ(list("lstData_from").item(3)->text(), "Dayton, OH");
        add(1, "Full Name");
        add(2, "Gender");
        add(3, "Birth Date");
        add(4, "City");
        // The second data line has no name, and July has no 32nd day, so it is passed over and its
        // date is not counted again. "4th of July" belongs to a line with a name, which is kept
        // without its date.
        prompts.expectMessage("2 recipients were imported.\n"
                              "1 line was passed over because it has no name and no birth date.\n"
                              "1 date could not be read and was left empty.");
        click("cmdDo_it");
    });
    importTextFile(desktop());
    // The full name is divided at the space, so the semicolon stays with the first name. "f" is
    // stored as "Female" and, below, "m" as "Male".
    EXPECT_EQ(store.cust.find(1), (Recipient{.id = 1,
                                             .rcpt_name = "Lee; Mary",
                                             .f_name = "Lee;",
                                             .l_name = "Mary",
                                             .gender = "Female",
                                             .brth_date{1950, 7, 4},
                                             .city = "Dayton, OH"}));
    EXPECT_EQ(store.cust.find(2)->gender, "Male");
    EXPECT_FALSE(store.cust.find(2)->brth_date.isValid());
}

TEST_F(ImportWindows, ACommaInANameNeverSplitsALineOfSemicolonsOrTabs)
{
    start();
    for (const QString separator : {";", "\t"}) {
        // arg() reads up to two digits after the percent sign, so the marker in each row is %10
        // and the first row becomes "Müller, Hans;1/02/1950". A month that began with 1 would make
        // a different marker.
        prompts.expectChooser("Import This File:", home.write("clients.csv", QString("Müller, Hans%101/02/1950\n"
                                                                                     "Smith, John%107/04/1950\n"
                                                                                     "Roe, Bo%103/15/1951\n")
                                                                                 .arg(separator)
                                                                                 .toUtf8()));
        expectWindow("imprt_it", [this] {
            // No headings box is ticked, so the first line is already data. A split at the comma
            // would show only "Müller" here.
            EXPECT_EQ(list("lstData_from").item(0)->text(), "Müller, Hans");
            add(1, "Full Name");
            add(2, "Birth Date");
            prompts.expectMessage("3 recipients were imported.");
            click("cmdDo_it");
        });
        importTextFile(desktop());
        EXPECT_EQ(prompts.messages.back().text, "3 recipients were imported.");
        EXPECT_EQ(names(), (QStringList{"Müller, Hans", "Smith, John", "Roe, Bo"}));
        // Takes the last stored id instead of a fixed number, since this is the second import into
        // the same store in the second pass.
        EXPECT_EQ(store.cust.find(store.cust.ids(RecipientSet::All, RecipientOrder::Stored).back())->brth_date,
                  QDate(1951, 3, 15));
        // Empties the store so that the next separator's names are compared alone.
        store.cust.remove(RecipientSet::All);
    }
}

TEST_F(ImportWindows, ATwoDigitYearIsToldAndNeverGivesABirthDateAhead)
{
    // The century depends on today's date, so the clock is set before the program starts.
    clock.date = {2018, 6, 1};
    start();
    // As a spreadsheet writes dates by default.
    prompts.expectChooser("Import This File:", home.write("clients.csv", "Ann Old,03/15/12,06/01/40\n"
                                                                         "Bo Young,03/15/19,\n"
                                                                         "Cy Plain,07/04/1950,\n"));
    expectWindow("imprt_it", [this] {
        add(1, "Full Name");
        add(2, "Birth Date");
        add(3, "Anniversary Date");
        // Against 1 June 2018, 12 becomes 2012, while 19 would lie ahead and becomes 1919. The
        // anniversary in 40 becomes 1940, which makes two in the 1900s and one in the 2000s. The
        // year 1950 has four digits and is not counted.
        prompts.expectMessage("3 recipients were imported.\n"
                              "3 dates had a two-digit year: read 2 in the 1900s and 1 in the 2000s.\n\n"
                              "Where a year of two digits was read in the wrong century");
        click("cmdDo_it");
    });
    importTextFile(desktop());
    screenshotLastMessage("imprt_it_two_digit_years");
    std::vector<QDate> born;
    store.cust.forEach(RecipientSet::All, RecipientOrder::Stored,
                       [&](const Recipient& r) { born.push_back(r.brth_date); });
    EXPECT_EQ(born, (std::vector<QDate>{{2012, 3, 15}, {1919, 3, 15}, {1950, 7, 4}}));
    EXPECT_EQ(store.cust.find(1)->anniv_date, QDate(1940, 6, 1));
}

TEST_F(ImportWindows, ATextLongerThanItsFieldIsCutSoThatTheListCanBeBackedUp)
{
    start();
    // The name has 2999 characters, and the part after "Ann " has 2995. Both the full name and the
    // last name taken from it exceed the limit, so one column accounts for two of the three cuts.
    const QString name = "Ann " + QString(2995, u'é');
    prompts.expectChooser(
        "Import This File:",
        home.write(
            "clients.csv",
            QString("\"%1\",%2,7/4/1950\nBo Short,Main Street,7/5/1950\n").arg(name, QString(3000, 'a')).toUtf8()));
    expectWindow("imprt_it", [this] {
        add(1, "Full Name");
        add(2, "Address Line 1");
        add(3, "Birth Date");
        prompts.expectMessage("2 recipients were imported.\n"
                              "3 texts were longer than their fields and were cut to 254 characters (Full Name, "
                              "Last Name, Address Line 1).");
        click("cmdDo_it");
    });
    importTextFile(desktop());
    const Recipient cut = *store.cust.find(1);
    // Characters are counted, not bytes: 254 of them are kept although each é takes two bytes in
    // the file.
    EXPECT_EQ(cut.rcpt_name, name.left(254));
    EXPECT_EQ(cut.addr2, QString(254, 'a'));
    EXPECT_EQ(cut.l_name, QString(254, u'é'));

    // The backup must complete with the cut texts in the store.
    prompts.expectMessage("Backup.txt", Answer::Yes);
    prompts.expectNotice("Backup Complete.");
    menu({"Edit", "Backup Name and Birth Date information"});

    // The record editor takes no more than the import keeps.
    store.cust.setPicked(2, true);
    // Recipient 2 was picked just before, so that the editor opens on a record with a short
    // address. Of the 300 letters typed, 254 may arrive.
    expectWindow("scrn1101", [this] {
        type("txtAddr2", QString(300, 'b'));
        click("cmdSve");
        click("cmdCancl");
    });
    click("cmdAddr");
    EXPECT_EQ(store.cust.find(2)->addr2, QString(254, 'b'));
}

TEST_F(ImportWindows, ADamagedFileIsNamedAndLeavesNothingToImport)
{
    start();
    // A chooser left without a file ends the import quietly, with no window and no message.
    prompts.expectChooser("Import This File:", {});
    importTextFile(desktop());

    // The second line opens a quote that is never closed, as in a file cut short.
    prompts.expectChooser("Import This File:", home.write("cut.txt", "Al Young\n\"Mary Hol"));
    prompts.expectMessage("cut.txt, line 2");
    // The import window opens even so, but holds no record; the complete first line is not offered
    // either.
    prompts.expectWaitingNotice("There are no records to import.");
    expectWindow("imprt_it", [this] { click("cmdDo_it"); });
    importTextFile(desktop());
    EXPECT_THAT(prompts.messages.back().text, HasText("commas, semicolons or tabs between the values"));
}

TEST_F(ImportWindows, TheFirstRunNoticeClosesOnAFullDiskAndComesAgainNextTime)
{
    // Both buttons have to cope with the disk, since either one tries to record that the notice
    // was seen.
    for (const QString answer : {"cmdNope", "cmdOk"}) {
        store.sysinfo.change([](Settings& settings) { settings.frsttime = true; });
        expectWindow("frstscrn", [&] {
            {
                // The disk is full only within this block, so the rest of the start can write
                // again.
                const FullDisk full;
                prompts.expectMessage("Make room on the disk");
                click(answer);
            }
            // A notice that stayed open would hold the start for good, so it is reported and then
            // released.
            if (Form* still = window("frstscrn")) {
                ADD_FAILURE() << "The notice stayed after " << answer.toStdString();
                still->release();
            }
        });
        // The notice opens during the start. The first pass has no program yet, and the second
        // restarts the one there is.
        program ? restart() : start();
        // The flag could not be written, so it is still set and the notice is due again.
        EXPECT_TRUE(store.sysinfo.read().frsttime) << answer.toStdString();
        EXPECT_EQ(prompts.messages.back().title, "");
        screenshotLastMessage("frstscrn_full_disk");
    }
    // With room on the disk the same answer clears the flag.
    expectWindow("frstscrn", [this] { click("cmdNope"); });
    restart();
    EXPECT_FALSE(store.sysinfo.read().frsttime);
}

TEST_F(ImportWindows, TheFirstRunNoticeComesOnceAndLeadsToTheImport)
{
    const QString earlier = writeDbf(home / "old/dbfs/cust.dbf", {"rcpt_name C(40)", {{"Al Young"}}});
    for (const QString answer : {"cmdNope", "cmdOk"}) {
        store.sysinfo.change([](Settings& settings) { settings.frsttime = true; });
        expectWindow("frstscrn", [&] {
            screenshot("frstscrn");
            click(answer);
        });
        // Only cmdOk goes on to the import, so its window is expected only in that pass.
        if (answer == "cmdOk") {
            expectWindow("imp_data", [&] {
                // The flag is cleared before the import opens, so the notice does not depend on
                // how the import ends.
                EXPECT_FALSE(store.sysinfo.read().frsttime);
                screenshot("imp_data");
                // OK without a chosen table is refused and leaves the window open, so the table
                // can still be chosen.
                prompts.expectMessage("Please select only CUST.DBF");
                click("cmdOk");
                prompts.expectChooser("CUST.DBF", earlier);
                click("Command2");
                prompts.expectMessage("No. of Records Inserted : 1");
                click("cmdOk");
            });
        }
        program ? restart(Edition::Basic) : start();
        // No notice is registered for this second start, so one that came again would be
        // unexpected.
        restart();
    }
    EXPECT_EQ(names(), QStringList{"Al Young"});
}

TEST_F(ImportWindows, NamesThatAFirstInstallationTookOverAreToldOfAndNotImportedAgainUnasked)
{
    // An installation apart from the fixture's own, not yet started, so that its first start can
    // find the earlier version's folder.
    const Installation fresh(Installation::Stage::Unpacked);
    const QString earlier = writeDbf(fresh.home / "VYestPro/dbfs/cust.dbf", markedEarlierRecipients());
    // Registered before the start, because the names are taken over and reported during it.
    prompts.expectMessage("3 recipients were taken over from the earlier version in " +
                          QDir::toNativeSeparators(fresh.home / "VYestPro") + '.');
    startIn(fresh); // without the Upgrade Notice, which would be an unexpected window
    screenshotLastMessage("taken_over");
    // The fixture's store belongs to another folder; this one reads the fresh installation's data.
    const Store data(fresh.folder.dbfs());
    EXPECT_FALSE(data.sysinfo.read().frsttime);

    // No leaves the three recipients as they are. Yes inserts them a second time, which gives six.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        expectWindow("imp_data", [&] {
            type("txtFileName", earlier);
            prompts.expectMessage("All 3 recipients in " + QDir::toNativeSeparators(earlier) +
                                      " are among your recipients already, with the same names and dates.",
                                  answer);
            if (answer == Answer::Yes)
                prompts.expectMessage("No. of Records Inserted : 3");
            click("cmdOk");
            // After No the window is still open and has to be closed by hand; after Yes the import
            // closes it.
            if (answer == Answer::No) {
                screenshotLastMessage("imp_data_all_there");
                click("Command1");
            }
        });
        menu({"Edit", "Utilities", "Import names and dates saved in an earlier version"});
        EXPECT_EQ(data.cust.count(RecipientSet::All), answer == Answer::No ? 3 : 6);
    }
}

TEST_F(ImportWindows, ImportedRecipientsComeInUnmarkedAndJoinTheNameListThroughASearch)
{
    start();
    const QString earlier = writeDbf(home / "old/dbfs/cust.dbf", markedEarlierRecipients());
    expectWindow("imp_data", [&] {
        type("txtFileName", earlier);
        prompts.expectMessage("No. of Records Inserted : 3");
        click("cmdOk");
    });
    menu({"Edit", "Utilities", "Import names and dates saved in an earlier version"});
    // All three rows carry a picked mark and one a chosen mark, yet neither may come through the
    // import. The joined list is empty only if both sets are.
    EXPECT_EQ(names(RecipientSet::Marked) + names(RecipientSet::Listed), QStringList{});

    // Nothing is marked, so the preview has to refuse.
    prompts.expectMessage("You must choose a name from the list");
    click("cmdS1001prvw");

    prompts.allowNotices("Searching...");
    expectWindow("scrn1002", [this] {
        choose("opgSrchradio", 13);
        click("cmdSearch");
    });
    click("cmdSrch");
    // The search puts the recipients into the list without marking them.
    EXPECT_EQ(names(RecipientSet::Listed), (QStringList{"Zoë Abel", "Al Young", "Mary Holloway"}));
    EXPECT_EQ(names(RecipientSet::Marked), QStringList{});
}

TEST_F(ImportWindows, ADamagedEarlierTableIsToldPlainlyAndOnlyOnce)
{
    // The header claims 2,147,483,648 rows where there are three, one more than a signed 32-bit
    // number can hold. The table waits where the program looks for it at the start.
    const QString waiting = claimingRows(writeDbf(home / "ZQtemp/cust.dbf", markedEarlierRecipients()), 1U << 31);
    const QString setAside = QDir::toNativeSeparators(home / "ZQtemp (damaged)");
    prompts.expectMessage(QDir::toNativeSeparators(waiting) + " is damaged");
    start();
    screenshotLastMessage("waiting_damaged");
    // The folder was renamed at the first start, so the second finds nothing waiting and no
    // message is registered for it.
    restart(Edition::Card); // tells nothing more
    EXPECT_THAT(prompts.messages.at(0).text, HasText("is now named \"" + setAside + "\""));
    EXPECT_TRUE(QFileInfo::exists(home / "ZQtemp (damaged)/cust.dbf"));

    // The largest count the header can hold, 4,294,967,295, this time in a table that the user
    // chooses.
    const QString imported = claimingRows(writeDbf(home / "old/dbfs/cust.dbf", markedEarlierRecipients()), ~0U);
    expectWindow("imp_data", [&] {
        type("txtFileName", imported);
        prompts.expectMessage(QDir::toNativeSeparators(imported) + " is damaged");
        click("cmdOk");
        screenshotLastMessage("imp_data_damaged");
        // The damaged table leaves the window open for another choice, so it has to be closed.
        click("Command1");
    });
    menu({"Edit", "Utilities", "Import names and dates saved in an earlier version"});

    // Shows that the restart added no message, and guards the access to the second one below.
    ASSERT_EQ(prompts.messages.size(), 2U);
    EXPECT_THAT(prompts.messages[1].text, HasText("Choose another table to import."));
    for (const Message& told : prompts.messages) {
        EXPECT_EQ(told.title, "");
        EXPECT_EQ(told.icon, Message::Icon::Exclamation);
        EXPECT_THAT(told.text, testing::Not(HasText("Quillory")));
    }
    EXPECT_EQ(store.cust.count(RecipientSet::All), 0);
}

TEST_F(ImportWindows, ATableThatCannotBeReadIsTheUsersToReplaceAtEitherDoor)
{
    // Its rows point at memos in a file that has gone.
    const auto withoutMemos = [](const QString& table) {
        // The table itself stays complete; only the companion with the memo texts is removed.
        removeFile(pathIn(QFileInfo(table).path(), "cust.fpt"));
        return table;
    };
    const QString waiting = withoutMemos(writeDbf(home / "ZQtemp/cust.dbf", markedEarlierRecipients()));
    prompts.expectMessage(QDir::toNativeSeparators(waiting) + " is damaged: its memo file");
    start();
    restart(Edition::Card); // tells nothing more
    EXPECT_TRUE(QFileInfo::exists(home / "ZQtemp (damaged)/cust.dbf"));

    // Another installation's name list, as a cut copy or an overwritten one leaves it, or a database of other tables.
    const QByteArray names = readFile(pathIn(folder.dbfs(), recipientsFileName));
    // In order: a table without its memo file, a file that does not exist, a name list cut to half
    // its length, one of full length filled with a single letter, and a sound database that holds
    // no name list.
    const QStringList unreadable{withoutMemos(writeDbf(home / "old/dbfs/cust.dbf", markedEarlierRecipients())),
                                 home / "moved/dbfs/cust.dbf",
                                 home.write("cut/dbfs/cust.db", names.first(names.size() / 2)),
                                 home.write("overwritten/dbfs/cust.db", QByteArray(names.size(), 'x')),
                                 home.write("content/dbfs/cust.db", readFile(pathIn(folder.dbfs(), databaseFileName)))};
    for (const QString& table : unreadable) {
        expectWindow("imp_data", [&] {
            type("txtFileName", table);
            // Whatever the cause, the message must name the very file that was chosen.
            prompts.expectMessage(QDir::toNativeSeparators(table));
            click("cmdOk");
            click("Command1"); // the window stayed open for another choice
        });
        menu({"Edit", "Utilities", "Import names and dates saved in an earlier version"});
        const Message& told = prompts.messages.back();
        EXPECT_THAT(told.text, HasText("Nothing was imported. Choose another table to import.")) << table;
        EXPECT_THAT(told.text, testing::Not(HasText("Quillory")));
        EXPECT_EQ(told.title, "");
        EXPECT_EQ(told.icon, Message::Icon::Exclamation);
    }
    // None of the five may leave even some of its recipients behind.
    EXPECT_EQ(store.cust.count(RecipientSet::All), 0);
}

TEST_F(ImportWindows, TheFirstRunNoticeOffersALaterImportOnlyWhereTheMenuHasOne)
{
    for (const Edition gversion : {Edition::Professional, Edition::Card, Edition::Basic}) {
        // The answer given in each pass clears the flag, so it is set anew for the next edition.
        store.sysinfo.change([](Settings& settings) { settings.frsttime = true; });
        expectWindow("frstscrn", [&] {
            QStringList lines;
            // The notice is spread over several labels, which are joined to search it as one text.
            for (const QLabel* label : window("frstscrn")->findChildren<QLabel*>())
                lines << label->text();
            const QString notice = lines.join('\n');
            // The hint at the menu and the sentence that there is no other way exclude each other:
            // Basic shows the second, the other two editions the first.
            EXPECT_EQ(notice.contains("At the main menu click Edit"), gversion != Edition::Basic)
                << notice.toStdString();
            EXPECT_EQ(notice.contains("no other way to import"), gversion == Edition::Basic) << notice.toStdString();
            if (gversion == Edition::Basic)
                screenshot("frstscrn_basic");
            click("cmdNope");
        });
        program ? restart(gversion) : start(gversion);
    }
}

TEST_F(ImportWindows, AChosenReportFolderIsImported)
{
    start();
    // Plain text will do for the layout, as the test counts the copied file and does not open it.
    home.write("old/rpts/MINE.FRX", "layout");
    writeDbf(home / "old/dbfs/scrntabl.dbf", {"scrnname C(8); report C(8)", {{"MINE", "MINE"}}});
    expectWindow("imp_rpts", [this] {
        screenshot("imp_rpts");
        // The chooser returns only the rpts folder, while the table that lists the template stands
        // in dbfs beside it.
        prompts.expectChooser("Navigate to RPTS folder", home / "old/rpts");
        click("Command4");
        prompts.expectMessage("No. of Report templates copied : 1");
        click("Command2");
    });
    imp_rpts(desktop());
    // The template must be in the program's own catalogue, and not merely among its files.
    EXPECT_TRUE(store.scrntabl.byKey("MINE"));
}

} // namespace yp::test
