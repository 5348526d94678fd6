"""An aiosmtpd server on loopback. Takes its settings as JSON, prints its port, and logs what reaches it."""

import asyncio
import base64
import email
import email.header
import email.policy
import json
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

settings = json.loads(sys.argv[1])


def log(name, entry):
    with open(f"{settings['folder']}/{name}", "a") as file:
        print(json.dumps(entry), file=file)


def authenticate(server, session, envelope, mechanism, login):
    log("logins", {"password": login.password.decode()})
    known = (login.login.decode(), login.password.decode()) == (settings["user"], settings["password"])
    return AuthResult(success=known, handled=False)


class Handler:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address == settings.get("refusedAddress"):
            return "550 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        if self.count == settings["dropMail"]:
            server.transport.abort()
            return "421 Gone"
        await asyncio.sleep(settings["delayMs"] / 1000)
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        # As a reader does that knows no RFC 2231 and looks for the name in the type alone.
        plain = email.message_from_bytes(envelope.content, policy=email.policy.compat32)
        type_names = [str(email.header.make_header(email.header.decode_header(part.get_param("name") or "")))
                      for part in plain.walk() if part.get_content_disposition() == "attachment"]
        log("mails", {
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "headers": {name.lower(): str(value) for name, value in message.items()},
            "body": message.get_body().get_content().replace("\r\n", "\n"),
            "attachments": {part.get_filename(): base64.b64encode(part.get_payload(decode=True)).decode()
                            for part in message.iter_attachments()},
            "typeNames": type_names,
        })
        return "250 OK"


async def serve():
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(f"{settings['folder']}/certificate.pem", f"{settings['folder']}/key.pem")
    handler = Handler()

    # It would take a password in the clear too: keeping it back is the client's job.
    def session():
        return SMTP(handler, hostname="localhost", authenticator=authenticate, auth_required=True,
                    auth_require_tls=False, tls_context=tls if settings["tls"] == "starttls" else None)

    server = await asyncio.get_running_loop().create_server(
        session, "127.0.0.1", 0, ssl=tls if settings["tls"] == "implicit" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(serve())
