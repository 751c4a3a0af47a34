#pragma once
// The height of one line of text in a font whose families name fallback faces: where a
// fallback face draws the language's characters (Chinese characters, kana, hangul), its
// lines are taller than the Strobix face's alone.

class QFont;

// The line height of the tallest face among the font's families.
int line_height(const QFont& font);
