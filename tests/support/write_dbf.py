"""Writes the .dbf table described by the JSON on standard input, with the python3-dbf package."""

import datetime
import json
import sys

import dbf

spec = json.loads(sys.stdin.buffer.read())
table = dbf.Table(spec["path"], spec["columns"], dbf_type=spec["kind"], codepage=spec["codePage"])
table.open(dbf.READ_WRITE)
for index, row in enumerate(spec["rows"]):
    values = {}
    for name, value in zip(table.field_names, row):
        is_date = chr(table.field_info(name).field_type) == "D"
        if value is not None and not (is_date and value == ""):
            values[name] = datetime.date.fromisoformat(value) if is_date else value
    table.append(values)
    if index in spec["deleted"]:
        dbf.delete(table[-1])
table.close()
