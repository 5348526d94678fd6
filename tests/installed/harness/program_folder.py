"""A program folder, installed from the build that YESTERPRESS_BUILD names."""

import contextlib
import os
import sqlite3
import subprocess
from pathlib import Path

BUILD = Path(os.environ["YESTERPRESS_BUILD"]).resolve()


def install(folder):
    subprocess.run(["cmake", "--install", BUILD, "--prefix", folder], check=True, stdout=subprocess.DEVNULL)


@contextlib.contextmanager
def database(path):
    """One that exists; what is changed in it is committed."""
    with contextlib.closing(sqlite3.connect(f"{path.as_uri()}?mode=rw", uri=True, timeout=60)) as connection:
        with connection:
            yield connection


def column(path, query):
    with database(path) as connection:
        return [row[0] for row in connection.execute(query)]


def pdf_text(path):
    """Its words, a blank apart. Fails on a file that is not whole."""
    result = subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True)
    assert result.returncode == 0 and not result.stderr, f"{path} is damaged: {result.stderr}"
    return " ".join(result.stdout.split())
