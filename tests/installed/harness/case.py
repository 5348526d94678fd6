import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from .desktop import save_screenshot, start_desktop
from .program_folder import BUILD, column, install
from .waiting import PATIENCE, wait_for
from .window import Window, press, type_text

# The executable, edition.txt and the main window's title.
EDITIONS = {
    "professional": ("startup", "0", "Yesterpress Professional"),
    "basic": ("startup", "1", "Cradlewick"),
    "card": ("start_falvoria", "0", "Falvoria"),
}


class InstalledCase(unittest.TestCase):
    """A new user, with an empty home folder and a fresh installation."""

    def setUp(self):
        start_desktop()
        place = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.home = place / "home"
        self.home.mkdir()
        self.folder = place / "program"
        self.recipients_file = self.folder / "dbfs/cust.db"
        self.environment = {**os.environ, "HOME": str(self.home), "CUPS_SERVER": str(place / "no printers")}
        install(self.folder)
        self.use_edition("professional")

    def run(self, result=None):
        """Keeps a picture of the screen as a failing test left it."""
        test = getattr(self, self._testMethodName)

        def photographed():
            try:
                test()
            except Exception as failure:
                picture = BUILD / "tests/installed" / f"{self._testMethodName}.png"
                save_screenshot(picture)
                failure.add_note(f"The screen is in {picture}")
                raise

        setattr(self, self._testMethodName, photographed)
        return super().run(result)

    def use_edition(self, edition):
        self.executable, number, self.title = EDITIONS[edition]
        (self.folder / "edition.txt").write_text(number + "\n")

    def launch(self):
        process = self.enterContext(subprocess.Popen([self.folder / self.executable], env=self.environment))
        self.addCleanup(process.kill)
        return process

    def window(self, title, holding=""):
        return Window(self.program, title, holding)

    def main_window(self):
        return self.window(self.title, "Enter a Name")

    def start_for_the_first_time(self):
        self.program = self.launch()
        self.window("Importing data from earlier version").click("Cancel")
        return self.main_window()

    def start(self):
        self.program = self.launch()
        return self.main_window()

    def exit(self):
        self.main_window()
        press("alt+f", "e")
        self.assertEqual(self.program.wait(PATIENCE), 0)
        self.assertEqual(self.setting("closed"), 1)

    def type_recipient(self, name, born):
        self.main_window().fill("Enter a Name", name)
        press("Return")
        type_text(born)

    def save_recipient(self, name, born):
        self.type_recipient(name, born)
        self.main_window().click("Save Recipient's Data")
        wait_for(f"{name} to be stored", lambda: name in self.stored_names())

    def stored_names(self):
        return column(self.recipients_file, "SELECT rcpt_name FROM cust ORDER BY rowid")

    def setting(self, name):
        return column(self.folder / "dbfs/falvoria.db", f"SELECT {name} FROM sysinfo")[0]
