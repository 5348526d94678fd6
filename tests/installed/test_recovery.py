"""What the next start makes of a run that was killed, and of a damaged name list."""

import random

from harness.case import InstalledCase
from harness.program_folder import column, database


class Recovery(InstalledCase):
    def test_a_killed_run_keeps_its_names_and_is_reindexed(self):
        self.start_for_the_first_time()
        self.save_recipient("Mary Holloway", "07201969")
        self.program.kill()
        self.program.wait()
        self.assertEqual(self.setting("closed"), 0)

        content = self.folder / "dbfs/falvoria.db"
        spoil_index(content, "songs_year", "stone_month")
        self.assertNotEqual(column(content, "PRAGMA integrity_check"), ["ok"])
        self.start()
        self.exit()
        self.assertEqual(column(content, "PRAGMA integrity_check"), ["ok"])
        self.assertEqual(self.stored_names(), ["Mary Holloway"])

    def test_a_start_removes_what_a_write_cut_short_left_and_no_file_of_the_users(self):
        self.start_for_the_first_time()
        self.exit()
        own = ["draft.unfinished", "notes.txt.unfinished.backup", "letter.doc.unfinished.abcdef", "cust.db.backup",
               "Backup.txt.1", "notes.txt.unfinished.bak", ".unfinished/notes.txt"]
        for folder in ("dbfs", "rpts"):
            for name in own:
                (self.folder / folder / name).parent.mkdir(exist_ok=True)
                (self.folder / folder / name).write_text(f"{folder}/{name}")
        # What a kill leaves: a file written whole but not yet in place, and one cut short as it was written.
        for part in ("dbfs/.yesterpress-unfinished/Backup.txt", "rpts/.yesterpress-unfinished/B-1.FRX.AbCdEf"):
            (self.folder / part).parent.mkdir(exist_ok=True)
            (self.folder / part).write_text("part")

        self.start()
        self.exit()
        for folder in ("dbfs", "rpts"):
            for name in own:
                self.assertEqual((self.folder / folder / name).read_text(), f"{folder}/{name}")
        self.assertEqual(list(self.folder.rglob(".yesterpress-unfinished")), [])

    def test_a_request_to_end_does_not_wait_for_the_first_run_notice(self):
        self.program = self.launch()
        self.window("Importing data from earlier version")
        self.program.terminate()
        self.assertEqual(self.program.wait(timeout=20), 0)
        self.assertEqual([self.setting("closed"), self.setting("frsttime")], [1, 1])

    def test_a_truncated_name_list_is_repaired(self):
        self.repair_after(lambda sound: sound[:len(sound) // 2])

    def test_an_overwritten_name_list_is_repaired(self):
        self.repair_after(lambda sound: random.Random(1).randbytes(len(sound)))

    def repair_after(self, damage):
        self.start_for_the_first_time()
        self.save_recipient("Mary Holloway", "07201969")
        self.exit()
        self.start()
        self.save_recipient("Omar Reyes", "11091989")
        self.exit()
        damaged = damage(self.recipients_file.read_bytes())
        self.recipients_file.write_bytes(damaged)

        self.program = self.launch()
        self.window("ERROR", "Proceed with repair ?").click("Yes")
        self.exit()
        self.assertEqual(self.stored_names(), ["Mary Holloway"])
        self.assertEqual([file.read_bytes() for file in self.folder.glob("dbfs/cust.db.damaged-*")], [damaged])


def spoil_index(path, one, other):
    """Gives two indexes each other's entries, which only rebuilding them puts right."""
    with database(path) as connection:
        pages = dict(connection.execute("SELECT name, rootpage FROM sqlite_schema"))
        connection.execute("PRAGMA writable_schema = ON")
        connection.executemany("UPDATE sqlite_schema SET rootpage = ? WHERE name = ?",
                               [(pages[one], other), (pages[other], one)])
