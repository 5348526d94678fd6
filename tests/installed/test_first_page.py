"""From the first start to a finished page, and out again, in each edition."""

from harness.case import InstalledCase
from harness.program_folder import pdf_text
from harness.waiting import wait_for
from harness.window import press


class FirstPage(InstalledCase):
    def begin(self, edition):
        self.use_edition(edition)
        main = self.start_for_the_first_time()
        self.type_recipient("Mary Holloway", "07201969")
        return main

    def print_to_file(self):
        """With no printer, the printer dialog proposes a PDF file in the home folder."""
        self.window("Print").click("Print")
        [file] = wait_for("the printed file", lambda: list(self.home.glob("*.pdf")))
        page = pdf_text(file).lower()
        for text in ("mary holloway", "07/20/1969", "sunday", "nixon"):
            self.assertIn(text, page)

    def test_professional_edition_prints_from_the_preview(self):
        self.begin("professional").click("Print Preview")
        self.window("Print_Preview").click("Print")
        self.print_to_file()
        self.window("Print_Preview").click("Close")
        self.exit()

    def test_basic_edition_prints_from_the_menu(self):
        self.begin("basic")
        press("alt+f", "p")
        self.print_to_file()
        self.exit()

    def test_card_edition_prints_from_the_print_options(self):
        self.begin("card").click("Print Options")
        self.window("Print Options").click("Print")
        self.print_to_file()
        self.window("Falvoria", "1 page went to").click("OK")
        self.window("Print Options").click("Close")
        self.exit()
