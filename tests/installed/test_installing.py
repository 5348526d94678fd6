"""Starting twice, and installing over an installation."""

import os
import subprocess
import tempfile
from pathlib import Path

from harness.case import InstalledCase
from harness.desktop import running
from harness.program_folder import column, database, install
from harness.waiting import PATIENCE, wait_for
from harness.window import Window, titles_shown


class Installing(InstalledCase):
    def test_a_second_copy_says_so_and_writes_nothing(self):
        def changes():
            return {path: path.stat().st_mtime_ns for path in [self.folder, *self.folder.rglob("*")]}

        self.start_for_the_first_time()
        before = changes()
        for self.executable, title in (("startup", "Yesterpress"), ("start_falvoria", "Falvoria")):
            second = self.launch()
            Window(second, title, "Application is already loaded").click("OK")
            self.assertEqual(second.wait(PATIENCE), 1)
        self.assertEqual(changes(), before)
        self.exit()

    def test_without_a_display_it_says_that_it_needs_one(self):
        bare = {name: value for name, value in self.environment.items()
                if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        for executable in ("startup", "start_falvoria"):
            ended = subprocess.run([self.folder / executable], env=bare, capture_output=True, text=True,
                                   timeout=PATIENCE)
            self.assertEqual(ended.returncode, 1)
            self.assertIn("needs a graphical desktop session", ended.stderr)
        self.assertFalse((self.folder / "dbfs").exists())

    def test_with_a_desktop_out_of_reach_it_says_so_in_a_sentence(self):
        unused = next(f":{number}" for number in range(99, 200) if not Path(f"/tmp/.X11-unix/X{number}").exists())
        bare = {name: value for name, value in self.environment.items() if name not in ("DISPLAY", "QT_QPA_PLATFORM")}
        for named in ({"DISPLAY": unused}, {"WAYLAND_DISPLAY": "wayland-none"}):
            ended = subprocess.run([self.folder / "startup"], env={**bare, **named}, capture_output=True, text=True,
                                   timeout=PATIENCE)
            self.assertEqual(ended.returncode, 1, named)
            [sentence] = [line for line in ended.stderr.splitlines() if "Yesterpress" in line]
            self.assertIn("could not reach a desktop", sentence)
            self.assertIn(next(iter(named.values())), sentence)
            self.assertNotIn("Reinstalling", ended.stderr)

    def test_a_wayland_session_alone_reaches_the_first_window(self):
        session = self.enterContext(tempfile.TemporaryDirectory())
        self.enterContext(running("weston", "--backend=headless-backend.so", "--socket=wayland-test",
                                  env={**os.environ, "XDG_RUNTIME_DIR": session}, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL))
        wait_for("the Wayland desktop", lambda: Path(session, "wayland-test").exists())
        wayland = {name: value for name, value in self.environment.items()
                   if name not in ("DISPLAY", "QT_QPA_PLATFORM")}
        wayland.update(XDG_RUNTIME_DIR=session, WAYLAND_DISPLAY="wayland-test")
        program = self.enterContext(subprocess.Popen([self.folder / "startup"], env=wayland))
        self.addCleanup(program.kill)

        def first_notice():
            assert program.poll() is None, f"The program ended with {program.returncode}."
            return "Importing data from earlier version" in titles_shown(program)

        wait_for("the first-run notice", first_notice, lambda: f"The program showed {titles_shown(program)}.")

    def test_newdata_waits_again_only_when_it_has_changed(self):
        self.start_for_the_first_time()
        self.save_recipient("Mary Holloway", "07201969")
        self.exit()
        marker = self.folder / "newdata/install.mem"
        install(self.folder)
        self.assertTrue(marker.exists())

        # As an earlier release would have left it: without the songs of one year.
        for folder in ("newdata", "dbfs"):
            with database(self.folder / folder / "falvoria.db") as content:
                content.execute("DELETE FROM songs WHERE year = '1969'")
        install(self.folder)
        self.assertFalse(marker.exists())

        self.start()
        self.exit()
        self.assertTrue(marker.exists())
        self.assertIn("1969", column(self.folder / "dbfs/falvoria.db", "SELECT year FROM songs"))
        self.assertEqual(self.stored_names(), ["Mary Holloway"])
