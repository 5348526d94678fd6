"""Each lays out a place as it is before some work, and gives the driver's name for that work."""

import shutil

from installed.harness.program_folder import database


def _in_use(place):
    first_installation(place)
    place.run("prepare")
    rows = (f'"Client {number}","01/{number % 28 + 1}/{1930 + number % 80}"\n' for number in range(15000))
    (place.home / "clients.csv").write_text("".join(rows))  # more than SQLite keeps in memory until it commits


def first_installation(place):
    place.install()
    (place.home / "pages").mkdir(parents=True)
    return "start"


def take_over(place):
    """A first installation that finds an older one."""
    _in_use(place)
    place.run("import")
    older = place.home / "VYestPro"
    older.mkdir()
    shutil.move(place.program / "dbfs", older)
    shutil.rmtree(place.program)
    place.install()
    return "start"


def upgrade(place):
    _in_use(place)
    with database(place.program / "dbfs/falvoria.db") as content:
        for table in ("birthday", "event", "movies", "songs"):
            content.execute(f"DELETE FROM {table} WHERE rowid % 2")
        content.execute("DELETE FROM scrntabl WHERE scrnname = 'B-2'")
    for name in ("rpts/B-2.FRX", "rpts/B-2.FRT", "rpts/graphics/b-2.bmp", "newdata/install.mem"):
        (place.program / name).unlink()
    return "start"


def start_after_a_crash(place):
    """The automatic backup and the re-indexing."""
    _in_use(place)
    place.run("import")
    with database(place.program / "dbfs/falvoria.db") as content:
        content.execute("UPDATE sysinfo SET closed = 0")
    return "start"


def text_import(place):
    _in_use(place)
    return "import"


def backup(place):
    _in_use(place)
    place.run("backup")
    place.run("import")
    return "backup"


def restore(place):
    _in_use(place)
    place.run("import")
    place.run("backup")
    with database(place.program / "dbfs/cust.db") as recipients:
        recipients.execute("DELETE FROM cust WHERE rowid % 2")
    return "restore"


def design_save(place):
    _in_use(place)
    return "design"


def batch_output(place):
    _in_use(place)
    return "batch"


SCENARIOS = {scenario.__name__: scenario for scenario in (
    first_installation, take_over, upgrade, start_after_a_crash, text_import, backup, restore, design_save,
    batch_output)}
