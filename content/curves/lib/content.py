"""What a curve script needs to emit sheet rows, texts and sprite aliases.

The build runs each script as `script.py OUTPUT_FOLDER SPRITE_SHEET`; the script ends by calling write().
"""

import csv
import functools
import re
import shutil
import sys
from collections import defaultdict, namedtuple
from pathlib import Path

Effect = namedtuple("Effect", "Type Value")
ItemCount = namedtuple("ItemCount", "Item Count")
ItemChance = namedtuple("ItemChance", "Item Count Rate")

_ENUM_HEADERS = Path(__file__).resolve().parents[3] / "src/foundation/tables/enums"
_rows = defaultdict(list)
_texts = defaultdict(list)
_sprites = {}


@functools.cache
def members(enumeration):
    """The members of one of the tables' enumerations, as {name: value} in ascending order."""
    for header in _ENUM_HEADERS.glob("*.h"):
        found = re.search(rf"NAMED_ENUM\({enumeration},([^)]*)\)", header.read_text(encoding="utf-8"))
        if found:
            return {name: int(value) for name, value in re.findall(r"(\w+) = (\d+)", found[1])}
    raise KeyError(enumeration)


def row(sheet, **columns):
    """Adds a row. A list fills the columns Name1, Name2, ...; a dict or named tuple fills Name.Field."""
    cells = {}
    for name, value in columns.items():
        _flatten(name, value, cells)
    _rows[sheet].append(cells)


def text(table, key, english, korean):
    """Adds a text and returns its key."""
    _texts[table.upper()].append((key, english, korean))
    return key


def sprite(name, source, tint=""):
    """Makes `name` another name for a picture or for "emoji:X", and returns it."""
    _sprites[name] = (name, source, tint)
    return name


def write():
    output = Path(sys.argv[1])
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)
    for sheet, rows in _rows.items():
        header = list({name: None for cells in rows for name in cells})
        _write_csv(output / "tables" / f"{sheet}.csv", header, ([cells.get(name) for name in header] for cells in rows))
    for table, texts in _texts.items():
        _write_csv(output / "text" / table / f"{output.name}.csv", ("key", "English", "Korean"), texts)
    _write_csv(Path(sys.argv[2]), ("name", "source", "tint"), _sprites.values())


def _flatten(name, value, cells):
    if hasattr(value, "_asdict"):
        value = value._asdict()
    if isinstance(value, dict):
        for field, part in value.items():
            _flatten(f"{name}.{field}", part, cells)
    elif isinstance(value, (list, tuple)):
        for number, part in enumerate(value, 1):
            _flatten(f"{name}{number}", part, cells)
    else:
        cells[name] = value


def _write_csv(path, header, rows):
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(rows)
