/*
 * Multiplies each point font size in markup text by a factor, rewriting only the number.
 */
#include "gui/text/text_markup.h"

#include <QRegularExpression>

namespace text_markup {

QString scaled_font_sizes(const QString& text, double factor)
{
    if (factor == 1.0)
        return text;
    static const QRegularExpression points(QStringLiteral("font-size\\s*:\\s*([0-9]+(?:\\.[0-9]+)?)pt"));
    QString scaled;
    int copied = 0;
    for (auto it = points.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Only capture group 1 is replaced, so at factor 0.5 "font-size: 20pt" becomes "font-size:
        // 10.00pt", keeping its spacing and unit.
        scaled += text.mid(copied, match.capturedStart(1) - copied);
        scaled += QString::number(match.captured(1).toDouble() * factor, 'f', 2);
        copied = match.capturedEnd(1);
    }
    return scaled + text.mid(copied);
}

}  // namespace text_markup
