#pragma once
// The settings word the window's texts in rich-text markup with font sizes in points.

#include <QString>

namespace text_markup {

// `text` with every font size given in points ("font-size:20pt") made `factor` times as
// large: the words of a window scaled down to fit keep their place on its picture.
QString scaled_font_sizes(const QString& text, double factor);

}  // namespace text_markup
