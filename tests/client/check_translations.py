#!/usr/bin/env python3
"""Checks the client's translation sources (src/resources/i18n/*.ts).

Every file must hold exactly the texts of the code (lupdate over src/ into an
empty catalogue gives the reference set), and every translation, English
aside, must be finished and keep what the program fills in or the widget
interprets: the placeholders, the plural forms of its language, rich-text
tags and keyboard mnemonics that do not clash within one context.

    check_translations.py I18N_DIR [--lupdate LUPDATE --sources SRC_DIR]
    check_translations.py --self-test

Without --lupdate only the per-file checks run.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms per language, as Qt's translator counts them (what lupdate
# gives a new numerus message of that language).
PLURAL_FORMS = {
    "ca": 2, "de_DE": 2, "en": 2, "es": 2, "es_AR": 2, "es_MX": 2,
    "fr_FR": 2, "he_IL": 2, "hu_HU": 1, "is": 2, "it": 2, "ko_KR": 1,
    "nl_BE": 2, "pl_PL": 3, "pt_BR": 2, "pt_PT": 2, "ru": 3, "sk_SK": 3,
    "uk": 3, "zh_CN": 1, "zh_TW": 1, "tr": 1, "nl_NL": 2, "lv": 3, "ja": 1,
    "sv": 2, "cs_CZ": 3, "el_GR": 2, "nb_NO": 2,
}

PLACEHOLDER = re.compile(r"%(?:L?[1-9]|n)")
TAG = re.compile(r"<\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)[^>]*>")
# "&&" is a literal ampersand; "&x" marks x as the mnemonic.
MNEMONIC = re.compile(r"&(?!&)(.)", re.S)


def language_of(path):
    name = os.path.basename(path)
    m = re.fullmatch(r"nimbrel_(.+)\.ts", name)
    return m.group(1) if m else None


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def tags(text):
    return sorted((slash + name.lower()) for slash, name in TAG.findall(text))


def mnemonic(text):
    m = MNEMONIC.search(text.replace("&&", ""))
    return m.group(1).lower() if m else None


def read_catalogue(path):
    """[(context, source, [translations], unfinished, obsolete, numerus)]"""
    entries = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        cname = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            tr = message.find("translation")
            kind = tr.get("type", "") if tr is not None else "unfinished"
            numerus = message.get("numerus") == "yes"
            if tr is None:
                forms = []
            elif numerus:
                forms = [f.text or "" for f in tr.iter("numerusform")]
            else:
                forms = [tr.text or ""]
            entries.append((cname, source, forms, kind == "unfinished",
                            kind in ("obsolete", "vanished"), numerus))
    return entries


def check_entries(language, entries):
    errors = []
    english = language == "en"
    per_context = {}
    for cname, source, forms, unfinished, obsolete, numerus in entries:
        where = '%s: "%s"' % (cname or "(global)", source.replace("\n", "\\n"))
        if obsolete:
            errors.append("%s is obsolete" % where)
            continue
        if english:
            continue
        if unfinished or not forms or any(not f.strip() for f in forms):
            errors.append("%s is not translated" % where)
            continue
        if numerus:
            expected = PLURAL_FORMS.get(language)
            if expected is not None and len(forms) != expected:
                errors.append("%s has %d plural forms, %s has %d"
                              % (where, len(forms), language, expected))
        want = placeholders(source)
        for form in forms:
            got = placeholders(form)
            if got != want:
                errors.append("%s: placeholders %s in \"%s\", source has %s"
                              % (where, got, form, want))
            if tags(form) != tags(source):
                errors.append("%s: rich-text tags %s in \"%s\", source has %s"
                              % (where, tags(form), form, tags(source)))
            if (mnemonic(source) is None) != (mnemonic(form) is None):
                errors.append("%s: mnemonic in source and \"%s\" differ"
                              % (where, form))
        per_context.setdefault(cname, []).append(
            (source, mnemonic(source), [mnemonic(f) for f in forms]))
    for cname, items in per_context.items():
        for i, (src_a, key_a, keys_a) in enumerate(items):
            for src_b, key_b, keys_b in items[i + 1:]:
                if key_a is None or key_a == key_b:
                    continue
                if set(k for k in keys_a if k) & set(k for k in keys_b if k):
                    errors.append('%s: mnemonics of "%s" and "%s" collide'
                                  % (cname, src_a, src_b))
    return errors


def code_texts(lupdate, sources):
    """The (context, source) pairs lupdate finds in the client's code."""
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "code.ts")
        subprocess.run([lupdate, "-silent", "-recursive", sources,
                        "-extensions", "cpp,h,ui", "-I", sources,
                        "-locations", "none", "-ts", ts],
                       check=True, stdout=subprocess.DEVNULL)
        return {(c, s) for c, s, *_ in read_catalogue(ts)}


def check_directory(directory, lupdate=None, sources=None):
    errors = []
    files = sorted(f for f in os.listdir(directory) if language_of(f))
    missing = sorted(set(PLURAL_FORMS) - {language_of(f) for f in files})
    for language in missing:
        errors.append("no translation source for %s" % language)
    reference = code_texts(lupdate, sources) if lupdate else None
    for name in files:
        path = os.path.join(directory, name)
        language = language_of(name)
        entries = read_catalogue(path)
        errors += ["%s: %s" % (name, e) for e in check_entries(language, entries)]
        if reference is not None:
            have = {(c, s) for c, s, *_ in entries}
            for c, s in sorted(reference - have):
                errors.append('%s: %s: "%s" is in the code but not here '
                              "(run the update_translations target)" % (name, c, s))
            for c, s in sorted(have - reference):
                errors.append('%s: %s: "%s" is no longer in the code '
                              "(run the update_translations target)" % (name, c, s))
    return errors


def self_test():
    """Each rule fires on a small faulty catalogue and stays quiet on a good one."""
    def entry(source, forms, context="C", unfinished=False, obsolete=False,
              numerus=False):
        return (context, source, forms, unfinished, obsolete, numerus)

    good = [
        entry("&Open", ["Ö&ffnen"]),
        entry("Open &folder", ["&Ordner öffnen"]),
        entry("%1 of %2", ["%2 von %1"]),
        entry("<b>Warning:</b> %1", ["<b>Warnung:</b> %1"]),
        entry("%n file(s)", ["%n Datei", "%n Dateien"], numerus=True),
        entry("&Quit", ["&Beenden"], context="D"),
        entry("&Back", ["&Zurück"], context="D"),   # same letter, other source
        entry("&Bold", ["&Fett"], context="E"),
        entry("&Blue", ["&Blau"], context="E"),     # clashes in the source too
    ]
    assert check_entries("de_DE", good) == [], check_entries("de_DE", good)
    faulty = [
        [entry("Open", [""], unfinished=True)],
        [entry("Open", ["  "])],
        [entry("Open", ["Öffnen"], obsolete=True)],
        [entry("%1 of %2", ["%1 von"])],
        [entry("%1 files", ["%L1 Dateien"])],
        [entry("<b>Warning:</b>", ["Warnung:"])],
        [entry("%n file(s)", ["%n Datei"], numerus=True)],
        [entry("&Open", ["&Öffnen"]), entry("&Close", ["&Ö schließen"])],
        [entry("&Open", ["Öffnen"])],
    ]
    for case in faulty:
        assert check_entries("de_DE", case), case
    assert check_entries("ja", [entry("%n file(s)", ["%n 個"], numerus=True)]) == []
    assert check_entries("pl_PL", [entry("%n file(s)", ["%n plik", "%n pliki"],
                                         numerus=True)])
    # English keeps its source texts and needs no translation.
    assert check_entries("en", [entry("Open", [""], unfinished=True)]) == []
    print("the checks catch every fault of the sample catalogues")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("directory", nargs="?")
    parser.add_argument("--lupdate")
    parser.add_argument("--sources")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.directory or bool(args.lupdate) != bool(args.sources):
        parser.error("give the i18n folder, and --lupdate with --sources")
    errors = check_directory(args.directory, args.lupdate, args.sources)
    for e in errors:
        print(e)
    print("%d translation problem(s)" % len(errors))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
