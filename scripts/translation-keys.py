#!/usr/bin/env python3
"""Lists the interface texts a translation table still lacks.

Every key is the English text passed to `Localized::string(...)` in Mivato/;
a key may be split over adjacent string literals and lines. Keys passed with
`AppLanguage::english` are meant for the AI client and stay English, so they
are left out.

  scripts/translation-keys.py de            # keys missing from mivato_de.ts
  scripts/translation-keys.py --all         # every key, one a line
  scripts/translation-keys.py de --stale    # entries no key in the code uses
  scripts/translation-keys.py de --json     # missing keys as a JSON list
  scripts/translation-keys.py --check       # fails naming what any table lacks
  scripts/translation-keys.py --add new.json
      # adds translations: {"English key": {"de": "…", "es": "…", …}, …};
      # keys a table has already are left as they stand

Run it after adding texts, then translate what it prints. The test suite runs
`--check`, so no table falls behind the code.
"""

import argparse
import json
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "Mivato"
TABLES = ROOT / "resources" / "translations"

CALL = re.compile(r"\bLocalized::string\s*\(")
# A C++ string literal with an optional encoding prefix, or a comment/space
# between adjacent literals.
LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')
GAP = re.compile(r"(?:\s+|//[^\n]*\n|/\*.*?\*/)*", re.S)

SIMPLE_ESCAPES = {
    "n": "\n",
    "t": "\t",
    "r": "\r",
    "\\": "\\",
    '"': '"',
    "'": "'",
    "?": "?",
    "0": "\0",
}


def unescape(body):
    """The text of a C++ string literal body (UTF-8 source, C++ escapes)."""
    out = []
    i = 0
    while i < len(body):
        ch = body[i]
        if ch != "\\":
            out.append(ch)
            i += 1
            continue
        kind = body[i + 1]
        if kind == "u":
            out.append(chr(int(body[i + 2 : i + 6], 16)))
            i += 6
        elif kind == "U":
            out.append(chr(int(body[i + 2 : i + 10], 16)))
            i += 10
        elif kind == "x":
            digits = re.match(r"[0-9a-fA-F]+", body[i + 2 :]).group(0)
            out.append(chr(int(digits, 16)))
            i += 2 + len(digits)
        else:
            out.append(SIMPLE_ESCAPES.get(kind, kind))
            i += 2
    return "".join(out)


def call_arguments_tail(text, start):
    """The text of the call from `start` to its closing parenthesis."""
    depth = 1
    i = start
    in_string = False
    while i < len(text) and depth:
        ch = text[i]
        if in_string:
            if ch == "\\":
                i += 1
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
        elif ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        i += 1
    return text[start : i - 1]


# Helpers that hand a literal on to `Localized::string`: every argument of
# theirs that is only string literals is a key. Add a line when you write one.
WRAPPERS = [
    re.compile(r"\badd\s*\(\s*Item::\w+\s*,"),  # MenuBarMenu
    re.compile(r"\bworded\s*\("),  # VocabularyImport
    re.compile(r"\bfail\s*\(\s*ShortcutTrialFailure::\w+\s*,"),  # DictationCoordinator
    re.compile(r"\bMivatoActiveBadge\s*\("),
]
# `const char* name = "…";` whose name is then passed to Localized::string.
CONSTANT = re.compile(r"\bconst\s+char\s*\*\s*(?:const\s+)?(\w+)\s*=\s*")


def literals_at(text, position):
    """The joined literals starting at `position`, and where they end."""
    position = GAP.match(text, position).end()
    parts = []
    while True:
        literal = LITERAL.match(text, position)
        if not literal:
            break
        parts.append(unescape(literal.group(1)))
        position = GAP.match(text, literal.end()).end()
    return ("".join(parts) if parts else None), position


def top_level_arguments(tail):
    depth = 0
    start = 0
    in_string = False
    i = 0
    while i < len(tail):
        ch = tail[i]
        if in_string:
            if ch == "\\":
                i += 1
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
        elif ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        elif ch == "," and depth == 0:
            yield tail[start:i]
            start = i + 1
        i += 1
    yield tail[start:]


def keys_in(text):
    for wrapper in WRAPPERS:
        for call in wrapper.finditer(text):
            for argument in top_level_arguments(call_arguments_tail(text, call.end())):
                key, end = literals_at(argument, 0)
                if key is not None and end == len(argument):
                    yield key
    for constant in CONSTANT.finditer(text):
        if re.search(r"\bLocalized::string\s*\(\s*" + constant.group(1) + r"\b", text):
            key, _ = literals_at(text, constant.end())
            if key is not None:
                yield key
    for call in CALL.finditer(text):
        position = GAP.match(text, call.end()).end()
        parts = []
        while True:
            literal = LITERAL.match(text, position)
            if not literal:
                break
            parts.append(unescape(literal.group(1)))
            position = GAP.match(text, literal.end()).end()
        if not parts:
            continue  # the key is a variable; its literal sits elsewhere
        rest = call_arguments_tail(text, position)
        if "AppLanguage::english" in rest:
            continue
        yield "".join(parts)


def code_keys():
    keys = []
    seen = set()
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for key in keys_in(path.read_text(encoding="utf-8")):
            if key not in seen:
                seen.add(key)
                keys.append(key)
    return keys


def table_keys(code):
    path = TABLES / f"mivato_{code}.ts"
    if not path.exists():
        sys.exit(f"no table {path}")
    root = ElementTree.parse(path).getroot()
    return [message.findtext("source") for message in root.iter("message")]


def check_tables(keys):
    """Prints every key a table lacks, table by table; 1 when any does."""
    incomplete = 0
    for path in sorted(TABLES.glob("mivato_*.ts")):
        code = path.stem.removeprefix("mivato_")
        have = set(table_keys(code))
        missing = [key for key in keys if key not in have]
        if missing:
            incomplete += 1
            print(f"{path.name} lacks {len(missing)}:")
            for key in missing:
                print("  " + key.replace("\n", "\\n"))
    if incomplete:
        print(f"{incomplete} tables are incomplete; run scripts/translation-keys.py <code> and translate")
        return 1
    print(f"every table has all {len(keys)} keys")
    return 0


def escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def add_translations(entries):
    """Appends each key's translation to its table, unless the table has the key."""
    for path in sorted(TABLES.glob("mivato_*.ts")):
        code = path.stem.removeprefix("mivato_")
        have = set(table_keys(code))
        added = []
        for key, translations in entries.items():
            if key in have:
                continue
            if code not in translations:
                sys.exit(f"no {code} translation for {key!r}")
            added.append(
                "    <message>\n"
                f"        <source>{escaped(key)}</source>\n"
                f"        <translation>{escaped(translations[code])}</translation>\n"
                "    </message>\n"
            )
        if added:
            text = path.read_text(encoding="utf-8")
            end = text.rindex("</context>")
            path.write_text(text[:end] + "".join(added) + text[end:], encoding="utf-8")
        print(f"{path.name}: {len(added)} added")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("language", nargs="?", help="table code, e.g. de or zh-Hans")
    parser.add_argument("--all", action="store_true", help="print every key in the code")
    parser.add_argument("--stale", action="store_true", help="print table entries the code no longer uses")
    parser.add_argument("--json", action="store_true", help="print a JSON list")
    parser.add_argument("--check", action="store_true", help="fail when any table lacks a key")
    parser.add_argument("--add", metavar="JSON", help="add the translations in a JSON file to the tables")
    arguments = parser.parse_args()

    if arguments.add:
        return add_translations(json.loads(Path(arguments.add).read_text(encoding="utf-8")))
    keys = code_keys()
    if arguments.check:
        return check_tables(keys)
    if arguments.all:
        result = keys
    elif arguments.language:
        present = table_keys(arguments.language)
        if arguments.stale:
            wanted = set(keys)
            result = [key for key in present if key not in wanted]
        else:
            have = set(present)
            result = [key for key in keys if key not in have]
    else:
        parser.error("give a language code or --all")

    if arguments.json:
        print(json.dumps(result, ensure_ascii=False, indent=1))
    else:
        for key in result:
            print(key.replace("\n", "\\n"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
