"""A folder that holds one installation and its user's home, and runs of the driver in it."""

import contextlib
import dataclasses
import hashlib
import json
import os
import shutil
import subprocess

from installed.harness.program_folder import BUILD, database, install, pdf_text

# Root may write anywhere, so it has the program run as nobody.
USER = {"user": 65534, "group": 65534, "extra_groups": []} if os.geteuid() == 0 else {}


@dataclasses.dataclass
class Outcome:
    code: int
    errors: list
    questions: list
    microseconds: int | None  # none when the work was cut short


class Place:
    def __init__(self, workshop):
        self.workshop = workshop
        self.root = workshop / "place"
        self.program = self.root / "program"
        self.home = self.root / "home"
        self.root.mkdir()
        shutil.copy(BUILD / "tests/faults/fault_driver", workshop)

    def install(self):
        """Without the executables: the driver stands for them, and a debug build's would fill the small disk."""
        install(self.program)
        for name in ("startup", "start_falvoria"):
            (self.program / name).unlink()

    def paths(self):
        return [self.root, *self.root.rglob("*")]

    def keep(self):
        shutil.copytree(self.root, self.workshop / "kept")

    def put_back(self):
        for entry in self.root.iterdir():
            shutil.rmtree(entry)
        shutil.copytree(self.workshop / "kept", self.root, dirs_exist_ok=True)

    def run(self, work, kill_after=0, hardship=lambda process: contextlib.nullcontext()):
        for path in [self.workshop, *self.paths()] if USER else []:
            os.chown(path, USER["user"], USER["group"])
        environment = {**os.environ, "HOME": str(self.workshop), "XDG_RUNTIME_DIR": str(self.workshop),
                       "LC_ALL": "C.UTF-8", "QT_LOGGING_RULES": "*=false"}
        with subprocess.Popen([self.workshop / "fault_driver", self.root, work], env=environment, text=True,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, **USER) as process:
            try:
                first = process.stdout.readline()
                assert first == "ready\n", f"The program did not start: {first}"
                with hardship(process):
                    lines = process.communicate(f"{kill_after}\n", timeout=300)[0].splitlines()
            finally:
                process.kill()

        def said(word):
            return [line.removeprefix(word) for line in lines if line.startswith(word)]

        return Outcome(process.returncode, said("error "), said("question "), next(map(int, said("took ")), None))

    def contents(self):
        """What every file and table holds, by name. Fails on a database or PDF file that is not sound."""
        contents = {}
        for path in filter(os.path.isfile, self.paths()):
            name = str(path.relative_to(self.root))
            if path.suffix == ".db" and path.parent.name != "newdata":
                contents |= {f"{name}: {table}": _digest(rows) for table, rows in _tables(path)}
            elif path.parent.name == "pages" and path.suffix == ".pdf":
                contents[name] = _digest(pdf_text(path))
            elif path.name == "B-1.FRT" and path.parent.name == "rpts":
                contents[name] = _digest(_pictures_in_use(path))
            else:
                contents[name] = hashlib.sha1(path.read_bytes()).hexdigest()
        return contents


def _digest(value):
    return hashlib.sha1(repr(value).encode()).hexdigest()


def _tables(path):
    with database(path) as connection:
        assert connection.execute("PRAGMA integrity_check").fetchall() == [("ok",)], f"{path} is damaged."
        for (table,) in connection.execute("SELECT name FROM sqlite_schema WHERE type = 'table'").fetchall():
            yield table, sorted(connection.execute(f'SELECT * FROM "{table}"'))


def _pictures_in_use(path):
    """A save that is cut short may leave a spare one, which the next save drops."""
    design = path.with_suffix(".FRX").read_text()
    return {key: picture for key, picture in json.loads(path.read_text())["pictures"].items() if key in design}
