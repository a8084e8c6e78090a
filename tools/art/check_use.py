#!/usr/bin/env python3
"""Lists the art files that nothing in the game refers to, the picture names that the game asks
for but that have no file, and the pictures that one table or index gives to two things.

The game names a picture in one of three ways, and each is read from the sources under src/:
  - whole, as a literal "family/name";
  - built from a prefix, as "family/" + name or fmt::format("family/{}", name), where the names are
    literals elsewhere in the sources;
  - through a family's index.txt, for the families that the map loads by key; the code then asks
    with art.Get("family", "key").
Every line of an index.txt must name a file that exists.

Run from the repository's root:  tools/art/check_use.py   (exit status 1 when anything is wrong)
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art"
SOURCES = ROOT / "src"

# The families that the map and the item icons read through their index.txt, by key.
INDEXED = {"ground", "roads", "places", "camp", "cars", "objects", "marks", "weather", "effects",
           "tokens", "portraits", "items", "held"}

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
NAME = re.compile(r"[a-z0-9_]+")
GET = re.compile(r'\.Get\(\s*"([a-z_]+)"\s*,\s*"([a-z0-9_]*)"\s*(\+)?')


# "family/" + std::string(kTable[...]) or fmt::format("family/{}", kTable[...]).
BUILT = re.compile(r'"([a-z_]+)/(?:\{\})?"\s*(?:,|\+)\s*(?:std::string\()?(k[A-Z]\w*)\[()')


# A table of names: constexpr std::array<std::string_view, N> kTable{...};
TABLE = re.compile(r"constexpr\s+std::array<[^>]*>\s+(k\w+)\s*\{([^}]*)\}")


def table_names(texts, here, table):
    """The literals of the table's definition, looked for first in the file that uses it."""
    definition = re.compile(r"\b" + table + r"\b\s*(?:=\s*)?\{([^}]*)\}")
    for path in [here] + [p for p in texts if p != here]:
        found = definition.search(texts[path])
        if found:
            return LITERAL.findall(found.group(1))
    return []


def read_sources():
    texts = {}
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix in (".cpp", ".h"):
            texts[path] = path.read_text(encoding="utf-8")
    return texts


def read_index(family):
    """The index's keys, each with the file it names relative to the art folder, without .svg."""
    entries = {}
    index = ART / family / "index.txt"
    if not index.exists():
        return entries
    for line in index.read_text(encoding="utf-8").splitlines():
        words = line.split()
        if len(words) < 2:
            continue
        file = pathlib.PurePosixPath(words[1])
        if file.parts[0] != family:
            file = pathlib.PurePosixPath(family) / file
        entries[words[0]] = str(file.with_suffix(""))
    return entries


def main():
    families = sorted(p.name for p in ART.iterdir() if p.is_dir())
    files = {f"{p.parent.name}/{p.stem}" for p in ART.glob("*/*.svg")}
    texts = read_sources()
    literals = {}
    for path, text in texts.items():
        for match in LITERAL.finditer(text):
            literals.setdefault(match.group(1), set()).add(path)

    used, missing, shared = set(), [], []

    # Whole names, and the prefixes that names are built from.
    prefixed = set()
    for literal, where in literals.items():
        head, slash, tail = literal.partition("/")
        if head not in families or not slash:
            continue
        if tail == "" or tail.startswith("{}"):
            prefixed.add(head)
            if tail.startswith("{}_{}"):
                # A portrait's number and name: every file that reads so is asked for.
                used.update(f for f in files if re.fullmatch(head + r"/\d+_[a-z_]+", f))
        elif NAME.fullmatch(tail):
            if literal in files:
                used.add(literal)
            else:
                missing.append(f"{literal}  (asked for in {', '.join(sorted(p.name for p in where))})")

    # A name built from a prefix and a table of names: every name of the table must have its file.
    tabled = set()
    for path, text in texts.items():
        for match in BUILT.finditer(text):
            family, table = match.group(1), match.group(2)
            tabled.add(family)
            names = table_names(texts, path, table)
            used.update(f"{family}/{n}" for n in names)
            for name in sorted({n for n in names if names.count(n) > 1}):
                shared.append(f"{family}/{name}  (twice in {table} of {path.name})")
            for name in names:
                key = f"{family}/{match.group(3) or ''}{name}"
                if key not in files:
                    missing.append(f"{key}  (from {table} in {path.name})")

    # A family built from a prefix without a table uses each of its files whose name is a literal.
    for family in sorted(prefixed - tabled):
        for f in files:
            if f.startswith(family + "/") and f.split("/", 1)[1] in literals:
                used.add(f)

    # The indexes: every line names a file; an indexed family uses what its index names.
    indexes = {family: read_index(family) for family in families}
    for family, entries in indexes.items():
        for key, file in entries.items():
            if file not in files:
                missing.append(f"{file}  (line '{key}' of {family}/index.txt)")
            elif family in INDEXED:
                used.add(file)

    # The keys that the map asks for by name.
    for path, text in texts.items():
        for match in GET.finditer(text):
            family, key, built = match.groups()
            if family not in indexes:
                continue
            keys = indexes[family]
            if built and not any(k.startswith(key) for k in keys):
                missing.append(f"{family} key {key}...  (asked for in {path.name})")
            elif not built and key and key not in keys:
                missing.append(f"{family} key {key}  (asked for in {path.name})")

    # A table of whole names that gives one picture to two of its entries.
    for path, text in texts.items():
        for match in TABLE.finditer(text):
            names = [n for n in LITERAL.findall(match.group(2)) if n in files]
            for name in sorted({n for n in names if names.count(n) > 1}):
                shared.append(f"{name}  (twice in {match.group(1)} of {path.name})")

    # Two keys of an index on one file are two things on one picture; a held weapon's improved and
    # advanced versions are the same weapon in the hand, so they may share it.
    for family, entries in indexes.items():
        if family == "held":
            continue
        for file in sorted(set(entries.values())):
            keys = [k for k, f in entries.items() if f == file]
            if len(keys) > 1:
                shared.append(f"{file}  (keys {', '.join(keys)} of {family}/index.txt)")

    unused = sorted(files - used)
    for line in unused:
        print(f"unused: {line}.svg")
    for line in sorted(set(missing)):
        print(f"missing: {line}")
    for line in shared:
        print(f"shared: {line}")
    print(f"{len(files)} pictures, {len(unused)} unused, {len(set(missing))} missing, {len(shared)} shared")
    return 1 if unused or missing or shared else 0


if __name__ == "__main__":
    sys.exit(main())
