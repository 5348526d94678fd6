"""A shop brings in its clients, picks some of them, and sends them their pages."""

import base64

from harness.case import InstalledCase
from harness.mail_server import MailServer
from harness.program_folder import pdf_text
from harness.waiting import wait_for
from harness.window import press, type_text

CLIENTS = '''\
"Name","Born","Mail"
"Mary Holloway","07/20/1969","mary@example.com"
"Omar Reyes","11/09/1989","omar@example.com"
"Zoë Holloway","02/29/2000","zoe@example.com"
'''


class ClientList(InstalledCase):
    def import_clients(self):
        (self.home / "clients.csv").write_text(CLIENTS)
        self.main_window().click("Import")
        self.window("Import This File:")
        type_text("clients.csv")
        press("Return")

        mapping = self.window("Import")
        for heading, field in (("Name", "Full Name"), ("Born", "Birth Date"), ("Mail", "Email")):
            mapping.click(heading, "list item")
            mapping.click(field, "list item")
            mapping.click("Add")
        mapping.click("Skip the first record", "check box")
        mapping.click("Import Now")
        self.window("Yesterpress", "3 recipients were imported.").click("OK")
        self.main_window()
        self.assertEqual(self.stored_names(), ["Mary Holloway", "Omar Reyes", "Zoë Holloway"])

    def mark_the_holloways(self):
        self.main_window().click("Search")
        search = self.window("Client date and name search")
        search.fill("Search Text", "hollow")
        search.click("Search")
        main = self.main_window()
        main.click("Mark All")
        main.find("2 Records chosen")

    def assert_page(self, file, *texts):
        page = pdf_text(file).lower()
        for text in texts:
            self.assertIn(text.lower(), page)

    def test_found_clients_get_a_pdf_file_each(self):
        self.start_for_the_first_time()
        self.import_clients()
        self.mark_the_holloways()

        pages = self.home / "pages"
        pages.mkdir()
        self.main_window().click("Print Options")
        options = self.window("Print Options")
        options.click("Save greetings to PDF files", "radio button")
        options.click("Save PDF Files")
        self.window("Select Directory")
        type_text("pages")
        press("Return")
        wait_for("the last file", (pages / "Zoë Holloway.pdf").exists)
        self.window("Yesterpress", "were saved in").click("OK")
        self.window("Print Options").click("Close")
        self.exit()

        self.assertEqual(sorted(file.name for file in pages.iterdir()), ["Mary Holloway.pdf", "Zoë Holloway.pdf"])
        self.assert_page(pages / "Mary Holloway.pdf", "Mary Holloway", "07/20/1969", "Nixon")
        self.assert_page(pages / "Zoë Holloway.pdf", "Zoë Holloway", "02/29/2000", "Clinton")

    def test_found_clients_are_mailed_their_own_page(self):
        server = self.enterContext(MailServer())
        self.environment["SSL_CERT_FILE"] = str(server.certificate)
        self.start_for_the_first_time()
        press("alt+e", "u", "Up", "Return")
        account = self.window("Email Setting")
        account.click("SMTP", "radio button")
        for name, text in (("User ID", server.user), ("Password", server.password), ("SMTP Host", "127.0.0.1"),
                           ("SMTP Port", server.port)):
            account.fill(name, text)
        account.click("Save")
        self.import_clients()
        self.mark_the_holloways()

        self.main_window().click("Print Options")
        self.window("Print Options").click("Email (Desktop)")
        letter = self.window("Send Mail")
        letter.fill("Subject Line", "Many happy returns")
        letter.click("Send")
        self.window("Yesterpress", "messages sent successfully").click("OK")
        self.window("Print Options").click("Close")
        self.exit()

        mails = server.mails()
        self.assertEqual([mail["recipients"] for mail in mails], [["mary@example.com"], ["zoe@example.com"]])
        for mail, name in zip(mails, ("Mary Holloway", "Zoë Holloway")):
            self.assertEqual(mail["headers"]["subject"], "Many happy returns")
            (self.home / "received.pdf").write_bytes(base64.b64decode(mail["attachments"][name + ".pdf"]))
            self.assert_page(self.home / "received.pdf", name)
        self.assertNotIn(server.password.encode(), (self.folder / "dbfs/falvoria.db").read_bytes())
