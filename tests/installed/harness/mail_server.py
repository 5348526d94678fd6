import contextlib
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from .desktop import output_of, running

SERVER = Path(__file__).parents[2] / "support/peers/smtp_server.py"


class MailServer(contextlib.ExitStack):
    """A real one on loopback, with TLS and a login."""

    user = "shop@example.com"
    password = "open sesame"

    def __init__(self):
        super().__init__()
        self._folder = Path(self.enter_context(tempfile.TemporaryDirectory()))
        self.certificate = self._folder / "certificate.pem"
        output_of("openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                  "-subj", "/CN=Test server", "-addext", "subjectAltName=IP:127.0.0.1",
                  "-keyout", self._folder / "key.pem", "-out", self.certificate, stderr=subprocess.DEVNULL)
        settings = {"folder": str(self._folder), "user": self.user, "password": self.password, "tls": "implicit",
                    "dropMail": 0, "delayMs": 0}
        server = running(sys.executable, SERVER, json.dumps(settings), stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
        self.port = self.enter_context(server).stdout.readline().strip()

    def mails(self):
        return [json.loads(line) for line in (self._folder / "mails").read_text().splitlines()]
