/*
 * Measures where text puts ink by laying it out in a throwaway QTextDocument with no margin and
 * uniting the bounding boxes of every glyph, line by line.
 */
#include "gui/text/ink.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

QList<QRectF> ink_lines(const QString& text, const QFont& font, int width)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    if (width > 0)
        document.setTextWidth(width);
    QList<QRectF> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Lays the block out where the document places it.
        document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int l = 0; l < layout->lineCount(); ++l) {
            QRectF line;
            for (const QGlyphRun& run : layout->lineAt(l).glyphRuns())
                for (int i = 0; i < run.glyphIndexes().size(); ++i)
                    line |= run.rawFont()
                                .boundingRect(run.glyphIndexes()[i])
                                .translated(run.positions()[i] + layout->position());
            // A line without glyph ink, such as one of spaces only, gives an empty rectangle and
            // is left out.
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}
