"""A card of the user's own: topics chosen on the card screen, kept under a name, printed after a restart."""

from harness.case import InstalledCase
from harness.program_folder import column, database, pdf_text
from harness.waiting import wait_for
from harness.window import press


class CardDesign(InstalledCase):
    def first_line(self, query):
        """Of a text in the content; the lines of the page's columns reach the file in turns."""
        [text] = column(self.folder / "dbfs/falvoria.db", query)
        return " ".join(text.splitlines()[0].split())

    def shipped_design(self):
        with database(self.folder / "dbfs/falvoria.db") as connection:
            row = connection.execute("SELECT * FROM scrntabl WHERE scrnname = 'LEFT01'").fetchall()
        files = [(self.folder / "rpts" / ("LEFT01" + extension)).read_bytes() for extension in (".FRX", ".FRT")]
        return row, files

    def pick(self, picker, category, steps=0):
        """The item of a category that as many NEXT as given lead to."""
        picker = self.window(picker)
        picker.click(category, "list item")
        press("Return")
        for _ in range(steps):
            picker.click("NEXT")
        picker.click("OK")

    def card_screen(self, date):
        return self.window(self.title, f"   {date}")  # the caption, which names the template and the date

    def test_print_options_opens_whole_every_time(self):
        # Its size settles once it is shown, which on a busy machine once sent it to the top left, its title bar off
        # the screen, where a click meant for its buttons went astray. Each window found is checked whole.
        self.use_edition("card")
        self.start_for_the_first_time()
        self.type_recipient("Nina New", "05051960")
        for _ in range(15):
            self.main_window().click("Print Options")
            self.window("Print Options").click("Close")
        self.exit()

    def test_a_kept_design_prints_its_topics_after_a_restart(self):
        self.use_edition("card")
        self.start_for_the_first_time()
        self.save_recipient("Ann Abel", "03021961")
        self.save_recipient("Bob Best", "11301972")
        main = self.main_window()
        main.click("Mark All")
        main.find("2 Records chosen")
        self.type_recipient("Tess Typed", "07041950")

        self.main_window().click("Select Card Insert")
        chooser = self.window("Select a greeting card insert")
        chooser.click("Card 1", "page tab")
        chooser.click("Ok")
        shipped = self.shipped_design()
        self.main_window().click("Content Editor")

        card = self.card_screen("07/04/1950")
        card.click("Content block", "text", nth=0)
        card.click("Poem")
        self.pick("Poem Selection", "Birthday", steps=1)
        card = self.card_screen("07/04/1950")
        card.click("Content block", "text", nth=1)
        card.click("Movies")
        card.click("Content block", "text", nth=2)
        card.click("Greetings")
        self.pick("Greeting Selection", "Birthday")

        for date in ("03/02/1961", "11/30/1972"):
            card.click("Next")
            card = self.card_screen(date)
        card.click("Close")
        naming = self.window("Save design ?")
        naming.fill("Enter Name", "my card")
        naming.click("OK")
        self.main_window()
        self.exit()

        self.start()
        self.main_window().click("Custom", "")
        press("Right")
        self.main_window().click("my_card", "")
        self.type_recipient("Nina New", "05051960")
        self.main_window().click("Print Options")
        self.window("Print Options").click("Print")
        self.window("Print").click("Print")
        [file] = wait_for("the printed file", lambda: list(self.home.glob("*.pdf")))
        self.window("Falvoria", "1 page went to").click("OK")
        self.window("Print Options").click("Close")
        self.exit()

        page = " ".join(pdf_text(file).split())
        poem = self.first_line("SELECT poem FROM poem WHERE poem_num = '002'")
        greeting = self.first_line("SELECT greeting FROM greeting WHERE greet_num = '001'")
        for text in ("Nina New", poem, greeting, "The Academy Awards for 1960"):
            self.assertIn(text, page)
        self.assertEqual(self.shipped_design(), shipped)
        self.assertEqual(column(self.folder / "dbfs/falvoria.db", "SELECT formname FROM scrntabl WHERE userrpt = 'X'"),
                         ["my_card"])
