#!/usr/bin/env python3
"""Builds the interface message catalogue from one source table per language.

Sources (tools/l10n/catalogue/):
  en.json      every key in display order with its parameters and the English text;
               this is the schema all other languages follow.
  <code>.json  one text per key (plural keys: one text per plural category).

Outputs (committed, so a build needs no Python):
  src/ui/l10n/translations/kestrand_<code>.ts   Qt Linguist files, id-based messages
  src/ui/l10n/l.h, src/ui/l10n/l_messages.cpp   the typed C++ facade, one function per key
  src/ui/l10n/qml/l_qml.h, l_qml.cpp            the QML singleton `L` over that facade

Usage:
  generate.py                 validate the sources and rewrite every output
  generate.py --check         validate and fail if any output is out of date
  generate.py --import-ts CODE [FILE]
                              fold translations edited in Qt Linguist back into CODE.json
                              (FILE defaults to the committed kestrand_CODE.ts)
"""

from __future__ import annotations

import argparse
import json
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parents[2]
SOURCE_DIR = ROOT / "tools" / "l10n" / "catalogue"
TS_DIR = ROOT / "src" / "ui" / "l10n" / "translations"
HEADER = ROOT / "src" / "ui" / "l10n" / "l.h"
SOURCE = ROOT / "src" / "ui" / "l10n" / "l_messages.cpp"
QML_HEADER = ROOT / "src" / "ui" / "l10n" / "qml" / "l_qml.h"
QML_SOURCE = ROOT / "src" / "ui" / "l10n" / "qml" / "l_qml.cpp"

# Supported languages in alphabetical order of their codes.
LANGUAGES = ["de", "en", "es", "fr", "hi", "id", "it", "ja", "ko", "pl", "pt", "ru", "tr", "uk", "vi", "zh"]

# The numerus forms Qt's lrelease expects for each language, named by the CLDR category
# each form stands for, in Qt's order. Qt picks one form per count with its own rules; the
# catalogue picks the CLDR category first and asks Qt for that category's form, so where the
# two rule sets differ (Hindi 0 is "one" in CLDR) the CLDR rules win. Turkish numerals take
# the singular noun, so its one/other forms are the same text and Qt keeps only one.
QT_FORMS = {
    "en": ["one", "other"], "de": ["one", "other"], "es": ["one", "other"],
    "it": ["one", "other"], "hi": ["one", "other"], "fr": ["one", "other"],
    "pt": ["one", "other"],
    "ru": ["one", "few", "many"], "uk": ["one", "few", "many"], "pl": ["one", "few", "many"],
    "zh": ["other"], "ja": ["other"], "ko": ["other"], "vi": ["other"], "id": ["other"],
    "tr": ["other"],
}

# Subclass names of the facade, one per language.
CLASS_NAMES = {code: "L" + code[0].upper() + code[1:] for code in LANGUAGES}

# Keys whose C++ function name must differ from the key (C++ keywords).
CPP_NAMES = {"delete": "delete_"}

STREAK_SECTION = "Streak messages"

PLACEHOLDER = re.compile(r"\{([A-Za-z]+)\}")


class CatalogueError(Exception):
    pass


# ----------------------------------------------------------------------------- sources

class Key:
    def __init__(self, raw: dict, section: str):
        self.id: str = raw["id"]
        self.section = section
        self.params: list[tuple[str, str]] = []
        for p in raw.get("params", []):
            name, _, kind = p.partition(":")
            self.params.append((name, kind or "text"))
        self.forms: dict[str, str] | None = raw.get("forms")
        self.text: str | None = raw.get("text")
        self.note: str | None = raw.get("note")
        self.invariant: bool = raw.get("invariant", False)
        self.same_as: str | None = raw.get("sameAs")
        if (self.forms is None) == (self.text is None):
            raise CatalogueError(f"en: {self.id}: give exactly one of text and forms")
        if self.forms is not None and "count" not in self.param_names():
            raise CatalogueError(f"en: {self.id}: a plural key needs a count parameter")

    @property
    def plural(self) -> bool:
        return self.forms is not None

    def param_names(self) -> list[str]:
        return [n for n, _ in self.params]

    def qt_placeholder(self, name: str) -> str:
        """%n for the count of a plural key, %1, %2, ... for the others in order."""
        if self.plural and name == "count":
            return "%n"
        others = [n for n in self.param_names() if not (self.plural and n == "count")]
        return f"%{others.index(name) + 1}"

    def to_qt(self, text: str) -> str:
        return PLACEHOLDER.sub(lambda m: self.qt_placeholder(m.group(1)), text)

    def from_qt(self, text: str) -> str:
        names = {self.qt_placeholder(n): n for n in self.param_names()}
        return re.sub(r"%(n|\d)", lambda m: "{" + names.get(m.group(0), m.group(0)) + "}", text)


def load_json(path: Path) -> dict:
    try:
        with path.open(encoding="utf-8") as f:
            return json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        raise CatalogueError(f"{path}: {e}") from e


def load_schema() -> tuple[list[tuple[str, list[Key]]], dict[str, Key]]:
    raw = load_json(SOURCE_DIR / "en.json")
    sections: list[tuple[str, list[Key]]] = []
    keys: dict[str, Key] = {}
    for s in raw["sections"]:
        entries = [Key(k, s["title"]) for k in s["keys"]]
        for k in entries:
            if k.id in keys:
                raise CatalogueError(f"en: duplicate key {k.id}")
            keys[k.id] = k
        sections.append((s["title"], entries))
    return sections, keys


def english_messages(keys: dict[str, Key]) -> dict:
    return {k.id: (dict(k.forms) if k.plural else k.text) for k in keys.values()}


def load_translation(code: str, keys: dict[str, Key]) -> dict:
    if code == "en":
        return english_messages(keys)
    raw = load_json(SOURCE_DIR / f"{code}.json")
    if raw.get("language") != code:
        raise CatalogueError(f"{code}.json: language must be {code!r}")
    messages = dict(raw["messages"])
    for k in keys.values():
        if k.invariant and k.id not in messages:
            messages[k.id] = k.text
    return messages


def placeholders(text: str) -> list[str]:
    return sorted(PLACEHOLDER.findall(text))


def validate(code: str, keys: dict[str, Key], messages: dict) -> None:
    problems = []
    unknown = sorted(set(messages) - set(keys))
    if unknown:
        problems.append(f"unknown keys: {', '.join(unknown)}")
    for k in keys.values():
        value = messages.get(k.id)
        if value is None:
            problems.append(f"{k.id}: missing")
            continue
        expected = sorted(k.param_names())
        if k.plural:
            if not isinstance(value, dict):
                problems.append(f"{k.id}: needs plural forms {QT_FORMS[code]}")
                continue
            if sorted(value) != sorted(QT_FORMS[code]):
                problems.append(f"{k.id}: plural forms {sorted(value)}, expected {QT_FORMS[code]}")
                continue
            texts = list(value.values())
        else:
            if not isinstance(value, str):
                problems.append(f"{k.id}: needs a single text")
                continue
            texts = [value]
        for t in texts:
            if not t.strip():
                problems.append(f"{k.id}: empty text")
            elif placeholders(t) != expected:
                problems.append(f"{k.id}: placeholders {placeholders(t)}, expected {expected}: {t!r}")
            elif re.search(r"%(n|\d)", t):
                problems.append(f"{k.id}: write parameters as {{name}}, not Qt markers: {t!r}")
        if k.invariant and value != k.text:
            problems.append(f"{k.id}: must stay {k.text!r} in every language")
        if k.same_as and value != messages.get(k.same_as):
            problems.append(f"{k.id}: must equal {k.same_as}")
    if problems:
        raise CatalogueError(f"{code}: " + "; ".join(problems))


# ----------------------------------------------------------------------------- outputs

def xml_text(s: str) -> str:
    return escape(s, {'"': "&quot;", "'": "&apos;"})


def render_ts(code: str, sections, messages: dict) -> str:
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{code}" sourcelanguage="en">', "<context>",
           "    <name></name>"]
    for _, entries in sections:
        for k in entries:
            numerus = ' numerus="yes"' if k.plural else ""
            source = k.to_qt(k.forms["other"] if k.plural else k.text)
            out.append(f'    <message id="{k.id}"{numerus}>')
            out.append(f"        <source>{xml_text(source)}</source>")
            comment = translator_comment(k)
            if comment:
                out.append(f"        <extracomment>{xml_text(comment)}</extracomment>")
            value = messages[k.id]
            if k.plural:
                out.append("        <translation>")
                for category in QT_FORMS[code]:
                    out.append(f"            <numerusform>{xml_text(k.to_qt(value[category]))}</numerusform>")
                out.append("        </translation>")
            else:
                out.append(f"        <translation>{xml_text(k.to_qt(value))}</translation>")
            out.append("    </message>")
    out += ["</context>", "</TS>", ""]
    return "\n".join(out)


def translator_comment(k: Key) -> str:
    parts = []
    if k.note:
        parts.append(k.note)
    if k.params:
        parts.append("Parameters: " + ", ".join(f"{k.qt_placeholder(n)} = {n}" for n in k.param_names()) + ".")
    if k.invariant:
        parts.append("Keep exactly as in English.")
    if k.same_as:
        parts.append(f"Same text as {k.same_as}.")
    return " ".join(parts)


def cpp_string(s: str) -> str:
    return json.dumps(s, ensure_ascii=False)


def cpp_name(k: Key) -> str:
    return CPP_NAMES.get(k.id, k.id)


def cpp_params(k: Key) -> str:
    return ", ".join(("int " if kind == "int" else "const QString& ") + name for name, kind in k.params)


def english_summary(k: Key) -> str:
    if k.plural:
        if k.forms["one"] == k.forms["other"]:
            return cpp_string(k.forms["other"])
        return f'{cpp_string(k.forms["other"])}; one: {cpp_string(k.forms["one"])}'
    return cpp_string(k.text)


def render_header(sections, keys: dict[str, Key]) -> str:
    out = [
        "// Generated by tools/l10n/generate.py from tools/l10n/catalogue/en.json; do not edit.",
        "#pragma once",
        "",
        "#include <memory>",
        "#include <optional>",
        "#include <string_view>",
        "",
        "#include <QString>",
        "#include <QStringView>",
        "",
        '#include "ui/l10n/catalogue_base.h"',
        "",
        "namespace kestrand::ui {",
        "",
        "// The interface's message catalogue for one language: one function per key, so a",
        "// misspelt key or a wrong number of parameters does not compile. Counts are inserted",
        "// as plain digits; every other parameter is text the caller has already formatted.",
        "class L : public CatalogueBase {",
        "public:",
        "    // The catalogue of the current interface language (see setInterfaceLanguage).",
        "    static const L& of();",
    ]
    for title, entries in sections:
        out += ["", f"    // {title}"]
        for k in entries:
            out.append(f"    // {english_summary(k)}")
            out.append(f"    QString {cpp_name(k)}({cpp_params(k)}) const;")
    out += [
        "",
        "    // The text of a streak message key (the streak logic names its message by key);",
        "    // none for a key that is not a streak message.",
        "    std::optional<QString> streakMessage(std::string_view key) const;",
        "",
        "protected:",
        "    using CatalogueBase::CatalogueBase;",
        "};",
        "",
    ]
    for code in LANGUAGES:
        cls = CLASS_NAMES[code]
        out.append(f"class {cls} final : public L {{")
        out.append("public:")
        out.append(f"    {cls}();")
        out.append("};")
    out += [
        "",
        "// The catalogue of a locale (\"ru\", \"pt-BR\", \"in_ID\"): its language code, legacy codes",
        "// normalised (\"in\" is Indonesian). A language outside the sixteen is a programming",
        "// error: throws std::invalid_argument naming the locale.",
        "const L& lookupL(QStringView locale);",
        "",
        "// One catalogue key as the translation files hold it.",
        "struct LKeyInfo {",
        "    std::string_view id;",
        "    int paramCount;",
        "    bool plural;  // the count picks one of the language's plural forms",
        "};",
        "",
        "inline constexpr LKeyInfo kLKeys[] = {",
    ]
    for k in keys.values():
        out.append(f'    {{"{k.id}", {len(k.params)}, {"true" if k.plural else "false"}}},')
    out += ["};", "", "inline constexpr std::string_view kStreakMessageKeys[] = {"]
    for k in keys.values():
        if k.section == STREAK_SECTION:
            out.append(f'    "{k.id}",')
    out += ["};", "", "namespace detail {", "// A new catalogue for one of the sixteen language codes, or null.",
            "std::unique_ptr<L> createCatalogue(QStringView code);", "}  // namespace detail", "",
            "}  // namespace kestrand::ui", ""]
    return "\n".join(out)


def render_source(sections, keys: dict[str, Key]) -> str:
    out = [
        "// Generated by tools/l10n/generate.py from tools/l10n/catalogue/en.json; do not edit.",
        "// Unformatted: clang-format would wrap the //% lines that lupdate reads whole.",
        "// clang-format off",
        '#include "ui/l10n/l.h"',
        "",
        "#include <QtGlobal>",
        "",
        "namespace kestrand::ui {",
        "",
    ]
    for _, entries in sections:
        for k in entries:
            # The //: and //% lines and the QT_TRID_NOOP markers let lupdate see every id with its
            # comment and English text, so running it over these sources keeps the .ts files as they are.
            source = k.to_qt(k.forms["other"] if k.plural else k.text)
            out.append(f"QString L::{cpp_name(k)}({cpp_params(k)}) const {{")
            comment = translator_comment(k)
            if comment:
                out.append(f"    //: {comment}")
            out.append(f"    //% {cpp_string(source)}")
            marker = "QT_TRID_N_NOOP" if k.plural else "QT_TRID_NOOP"
            call = f'plural({marker}("{k.id}"), count)' if k.plural else f'text({marker}("{k.id}"))'
            args = []
            for name, kind in k.params:
                if k.plural and name == "count":
                    continue
                args.append(f"QString::number({name})" if kind == "int" else name)
            if args:
                call += f".arg({', '.join(args)})"
            out.append(f"    return {call};")
            out.append("}")
            out.append("")
    out.append("std::optional<QString> L::streakMessage(std::string_view key) const {")
    for k in keys.values():
        if k.section == STREAK_SECTION:
            out.append(f'    if (key == "{k.id}") {{')
            out.append(f"        return {cpp_name(k)}();")
            out.append("    }")
    out += ["    return std::nullopt;", "}", ""]
    for code in LANGUAGES:
        cls = CLASS_NAMES[code]
        out.append(f'{cls}::{cls}() : L(QStringLiteral("{code}")) {{}}')
    out += ["", "namespace detail {", "std::unique_ptr<L> createCatalogue(QStringView code) {"]
    for code in LANGUAGES:
        out.append(f'    if (code == u"{code}") {{')
        out.append(f"        return std::make_unique<{CLASS_NAMES[code]}>();")
        out.append("    }")
    out += ["    return nullptr;", "}", "}  // namespace detail", "", "}  // namespace kestrand::ui", "",
            "// clang-format on", ""]
    return "\n".join(out)


def render_qml_header(sections, keys: dict[str, Key]) -> str:
    out = [
        "// Generated by tools/l10n/generate.py from tools/l10n/catalogue/en.json; do not edit.",
        "#pragma once",
        "",
        "#include <QObject>",
        "#include <QString>",
        "#include <QtQml/qqmlregistration.h>",
        "",
        "namespace kestrand::ui {",
        "",
        "// The catalogue for QML: singleton `L` of the module Kestrand.L10n. A plain key is a",
        "// property, so bindings on it follow the interface language; a key with parameters is",
        "// a function, and a binding that calls one must also read `L.languageCode` to follow it.",
        "class LQml : public QObject {",
        "    Q_OBJECT",
        "    QML_NAMED_ELEMENT(L)",
        "    QML_SINGLETON",
        "    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)",
    ]
    for _, entries in sections:
        for k in entries:
            if not k.params:
                out.append(f"    Q_PROPERTY(QString {cpp_name(k)} READ {cpp_name(k)} NOTIFY languageChanged)")
    out += [
        "",
        "public:",
        "    explicit LQml(QObject* parent = nullptr);",
        "",
        "    // The current interface language code, e.g. en.",
        "    QString languageCode() const;",
    ]
    for title, entries in sections:
        out += ["", f"    // {title}"]
        for k in entries:
            prefix = "Q_INVOKABLE " if k.params else ""
            out.append(f"    {prefix}QString {cpp_name(k)}({cpp_params(k)}) const;")
    out += [
        "",
        "Q_SIGNALS:",
        "    void languageChanged();",
        "",
        "protected:",
        "    bool eventFilter(QObject* watched, QEvent* event) override;",
        "};",
        "",
        "}  // namespace kestrand::ui",
        "",
    ]
    return "\n".join(out)


def render_qml_source(sections, keys: dict[str, Key]) -> str:
    out = [
        "// Generated by tools/l10n/generate.py from tools/l10n/catalogue/en.json; do not edit.",
        '#include "ui/l10n/qml/l_qml.h"',
        "",
        "#include <QCoreApplication>",
        "#include <QEvent>",
        "",
        '#include "ui/l10n/interface_language.h"',
        '#include "ui/l10n/l.h"',
        "",
        "namespace kestrand::ui {",
        "",
        "LQml::LQml(QObject* parent) : QObject(parent) {",
        "    if (auto* app = QCoreApplication::instance()) {",
        "        app->installEventFilter(this);",
        "    }",
        "}",
        "",
        "QString LQml::languageCode() const { return interfaceLanguage().code; }",
        "",
        "bool LQml::eventFilter(QObject* watched, QEvent* event) {",
        "    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {",
        "        Q_EMIT languageChanged();",
        "    }",
        "    return QObject::eventFilter(watched, event);",
        "}",
        "",
    ]
    for _, entries in sections:
        for k in entries:
            args = ", ".join(name for name, _ in k.params)
            out.append(f"QString LQml::{cpp_name(k)}({cpp_params(k)}) const {{ return L::of().{cpp_name(k)}({args}); }}")
    out += ["", "}  // namespace kestrand::ui", ""]
    return "\n".join(out)


def clang_format(path: Path, text: str) -> str:
    """The C++ outputs in the repository's clang-format style, so the linter accepts them.
    Without clang-format (scripts/deps installs it) the text stays as generated."""
    tool = shutil.which("clang-format")
    if tool is None:
        return text
    # Comments it re-wraps can take a second pass to settle.
    for _ in range(3):
        done = subprocess.run([tool, f"--assume-filename={path}", f"--style=file:{ROOT / '.clang-format'}"],
                              input=text, capture_output=True, text=True, cwd=ROOT)
        if done.returncode != 0:
            raise CatalogueError(f"clang-format failed on {path.name}: {done.stderr.strip()}")
        if done.stdout == text:
            break
        text = done.stdout
    return text


def build_outputs() -> dict[Path, str]:
    sections, keys = load_schema()
    outputs: dict[Path, str] = {}
    for code in LANGUAGES:
        messages = load_translation(code, keys)
        validate(code, keys, messages)
        outputs[TS_DIR / f"kestrand_{code}.ts"] = render_ts(code, sections, messages)
    outputs[HEADER] = render_header(sections, keys)
    outputs[SOURCE] = render_source(sections, keys)
    outputs[QML_HEADER] = render_qml_header(sections, keys)
    outputs[QML_SOURCE] = render_qml_source(sections, keys)
    for path in (HEADER, SOURCE, QML_HEADER, QML_SOURCE):
        outputs[path] = clang_format(path, outputs[path])
    return outputs


# ----------------------------------------------------------------------------- import

# Spaces that look like plain ones stay visible in the source tables.
INVISIBLE = {"\u00a0": "\\u00a0", "\u2009": "\\u2009", "\u202f": "\\u202f"}


def json_text(value) -> str:
    text = json.dumps(value, ensure_ascii=False)
    for char, escaped in INVISIBLE.items():
        text = text.replace(char, escaped)
    return text


def dump_translation(code: str, keys: dict[str, Key], messages: dict) -> str:
    lines = ["{", f'  "language": "{code}",', '  "messages": {']
    items = [(k.id, messages[k.id]) for k in keys.values() if k.id in messages and not k.invariant]
    for i, (key, value) in enumerate(items):
        comma = "," if i + 1 < len(items) else ""
        lines.append(f"    {json.dumps(key)}: {json_text(value)}{comma}")
    lines += ["  }", "}", ""]
    return "\n".join(lines)


def import_ts(code: str, ts_path: Path) -> None:
    if code == "en":
        raise CatalogueError("English lives in en.json together with the key table; edit it there")
    _, keys = load_schema()
    messages = load_translation(code, keys)
    tree = ET.parse(ts_path)
    for message in tree.iter("message"):
        k = keys.get(message.get("id", ""))
        translation = message.find("translation")
        if k is None or translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        if k.plural:
            forms = [f.text or "" for f in translation.findall("numerusform")]
            if len(forms) != len(QT_FORMS[code]):
                raise CatalogueError(f"{ts_path}: {k.id}: {len(forms)} plural forms, expected {len(QT_FORMS[code])}")
            messages[k.id] = {c: k.from_qt(f) for c, f in zip(QT_FORMS[code], forms)}
        else:
            messages[k.id] = k.from_qt(translation.text or "")
    validate(code, keys, messages)
    (SOURCE_DIR / f"{code}.json").write_text(dump_translation(code, keys, messages), encoding="utf-8")


# ----------------------------------------------------------------------------- main

def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--import-ts", nargs="+", metavar=("CODE", "FILE"))
    args = parser.parse_args()
    try:
        if args.import_ts:
            code = args.import_ts[0]
            path = Path(args.import_ts[1]) if len(args.import_ts) > 1 else TS_DIR / f"kestrand_{code}.ts"
            import_ts(code, path)
        outputs = build_outputs()
    except CatalogueError as e:
        print(f"l10n: {e}", file=sys.stderr)
        return 1
    stale = [p for p, text in outputs.items() if not p.exists() or p.read_text(encoding="utf-8") != text]
    if args.check:
        for p in stale:
            print(f"l10n: out of date: {p.relative_to(ROOT)} (run tools/l10n/generate.py)", file=sys.stderr)
        return 1 if stale else 0
    for p in stale:
        p.parent.mkdir(parents=True, exist_ok=True)
        p.write_text(outputs[p], encoding="utf-8")
        print(f"wrote {p.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
