#pragma once
// Which way the window reads: right to left for the languages written so (Arabic, Hebrew,
// Persian), left to right for the others.

class QLocale;

namespace reading_direction {

// Lays out the widgets made from now on as `locale` reads: their words aligned, and
// their order, from the side where a reader of that language begins.
void follow(const QLocale& locale);

}  // namespace reading_direction
