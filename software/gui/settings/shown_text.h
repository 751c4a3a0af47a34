#pragma once
// The settings file's texts as the window shows them: in the user's language. The file
// stays as it is written, in English, and each text is translated when it is looked up.
//
// A text's words are looked up in the translation context "settings_GUI", by the English
// words themselves, with the label's id to tell the same words in two places apart. The
// markup around the words (font sizes, colours, line breaks of rich text) is left out of
// what is translated and kept as the file has it, so that no translation can change the
// window's picture. Keyed by their English words, translations of words that were later
// reworded are no longer found: the window then shows the new English words rather than a
// translation that says something else. Words without a translation stay English.

#include <QString>
#include <QStringList>

namespace Settings {

struct GUI;
struct LabelData;

// The runs of words in the entry's text that are translated, each as it is looked up:
// without the whitespace around it; placeholders alone ("%1") are not words.
QStringList words_of(const LabelData& entry);

// The entry's text with each run of words in the user's language.
QString translated(const LabelData& entry);

// The text of `id` in the user's language; empty where `gui` has no such label.
QString shown_text(const GUI& gui, const QString& id);

}  // namespace Settings
