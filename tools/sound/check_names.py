"""Holds the sound folder and the code to each other: check_names.py [REPO]

Every sound that the code asks for must have its file, every file must be asked for by the code, and
every name of the sound catalogue must be played somewhere. Names come from the catalogue header
(single names and families of variants stem_1 .. stem_N) and from the few names that the screens
give as they stand. Each file must also have its line in the folder's index. Exits 1 on any fault.
"""

import re
import sys
from pathlib import Path

CATALOGUE = Path("src/model/sound_names.h")
SINGLE = re.compile(r'inline constexpr std::string_view (k\w+) = "([a-z0-9_]+)";')
FAMILY = re.compile(r'inline constexpr Family (k\w+)\{"([a-z0-9_]+)", (\d+)\};')
LITERAL = re.compile(r'(?:\bSource|\bMusic)\("([a-z0-9_]+)"\)|cue::Sound\{"([a-z0-9_]+)"\}')
USE = re.compile(r"\bsound::(k\w+)")
CALL = re.compile(r"\bsound::([A-Z]\w*)\(")
SPOKEN = re.compile(r"kSpokenRadio\{([^}]*)\}")
SUFFIXES = re.compile(r"kSpokenSuffixes\{([^}]*)\}")
PICKER = re.compile(r"inline [\w:]+ (\w+)\([^)]*\) \{(.*?)\n\}", re.S)


def main():
    repo = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    header = (repo / CATALOGUE).read_text()
    singles = dict(SINGLE.findall(header))
    families = {constant: (stem, int(count)) for constant, stem, count in FAMILY.findall(header)}
    # A picker of the catalogue (the eating sound, say) plays the families that it names.
    pickers = {name: set(re.findall(r"\b(k\w+)", body)) for name, body in PICKER.findall(header)}

    used_constants, literals = set(), {}
    for path in sorted((repo / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h") or path == repo / CATALOGUE:
            continue
        text = path.read_text()
        used_constants.update(USE.findall(text))
        for picker in CALL.findall(text):
            used_constants.update(pickers.get(picker, ()))
        for match in LITERAL.finditer(text):
            literals.setdefault(match.group(1) or match.group(2), path.relative_to(repo))

    asked = set(literals)
    for constant in used_constants:
        if constant in singles:
            asked.add(singles[constant])
        elif constant in families:
            stem, count = families[constant]
            asked.update(f"{stem}_{n}" for n in range(1, count + 1))
    # A message that speaks has a file a language beside its own.
    suffixes = re.findall(r'"(_[a-z]+)"', SUFFIXES.search(header).group(1))
    for constant in re.findall(r"\b(k\w+)", SPOKEN.search(header).group(1)):
        if constant in used_constants:
            asked.update(singles[constant] + suffix for suffix in suffixes)

    folder = repo / "assets/sound"
    files = {p.stem for p in folder.glob("*.ogg")}
    index = set()
    for line in (folder / "index.txt").read_text().splitlines():
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        # "stem_1 .. stem_8" or "stem_1 .. _8" stands for the whole family.
        first = re.fullmatch(r"(.+)_(\d+)", words[0])
        if first and len(words) > 2 and words[1] == "..":
            last = int(re.search(r"_(\d+)$", words[2]).group(1))
            index.update(f"{first.group(1)}_{n}" for n in range(int(first.group(2)), last + 1))
        else:
            index.add(words[0])

    faults = []
    faults += [f"asked for, no file: {name}" for name in sorted(asked - files)]
    faults += [f"file that nothing plays: {name}.ogg" for name in sorted(files - asked)]
    faults += [f"named in the catalogue, never played: {c} ({singles.get(c) or families[c][0]})"
               for c in sorted((set(singles) | set(families)) - used_constants)]
    faults += [f"file without its index line: {name}.ogg" for name in sorted(files - index)]
    faults += [f"index line without its file: {name}" for name in sorted(index - files)]
    for fault in faults:
        print(fault)
    print(f"{len(files)} files, {len(asked)} names asked for, {len(faults)} fault(s)")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
