"""What a spreadsheet makes of a delimited file, and the rows of a recipient table, with independent readers.

resave FILE: reads FILE and writes it back as a spreadsheet saves CSV by default: UTF-8, line feeds, a value quoted
only where it must be, and the columns that are empty on every line left out at the end.

rows DATABASE: prints every recipient, every column but the row number, one line each, in a fixed order.
"""

import csv
import json
import sqlite3
import sys


def resave(path):
    with open(path, newline="", encoding="utf-8") as file:
        rows = list(csv.reader(file))
    width = max((i + 1 for row in rows for i, value in enumerate(row) if value), default=0)
    with open(path, "w", newline="", encoding="utf-8") as file:
        csv.writer(file, lineterminator="\n").writerows((row + [""] * width)[:width] for row in rows)


def rows(path):
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as connection:
        for row in connection.execute("SELECT * FROM cust ORDER BY " + ", ".join(
                f"quote({column[1]})" for column in connection.execute("PRAGMA table_info(cust)"))):
            print(json.dumps(row, ensure_ascii=False))


{"resave": resave, "rows": rows}[sys.argv[1]](sys.argv[2])
