#!/usr/bin/env python3
"""Lists the words of the GUI settings file that the tool translates, as C++ that Qt's
lupdate reads: one QT_TRANSLATE_NOOP3("settings_GUI", words, label id) per run of words.

The runs are the ones the tool looks up (software/gui/shown_text.cpp): a text that looks
like rich text is cut at its tags, and each piece, without the whitespace around it, is
one run unless it holds nothing but placeholders. The test of the translations checks
that every run the tool looks up is in every .ts file.

    settings-words.py settings_GUI.json > settings_GUI_words.cpp
"""
import json
import re
import sys

# QLabel's test for rich text (Qt::mightBeRichText), as far as the settings file needs it:
# a tag before the first line feed.
RICH_RE = re.compile(r"^[^\n<]*<[A-Za-z]")
TAG_RE = re.compile(r"<[^>]*>")
PLACEHOLDERS_RE = re.compile(r"^(%\d+\s*)*$")


def runs(text):
    pieces = TAG_RE.split(text) if RICH_RE.match(text) else [text]
    for piece in pieces:
        words = piece.strip()
        if not PLACEHOLDERS_RE.match(words):
            yield words


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main(path):
    with open(path, encoding="utf-8") as f:
        # The file writes line feeds raw inside its strings, as Qt's reader accepts.
        settings = json.loads(f.read(), strict=False)
    seen = set()
    print("// Made by scripts/settings-words.py for lupdate; not compiled.")
    for label in settings.get("labels", []):
        label_id = label.get("id", "")
        for words in runs(label.get("text", "")):
            if (words, label_id) not in seen:
                seen.add((words, label_id))
                print(f'QT_TRANSLATE_NOOP3("settings_GUI", {c_string(words)}, {c_string(label_id)});')


if __name__ == "__main__":
    main(sys.argv[1])
