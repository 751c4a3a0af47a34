#include "gui/settings/shown_text.h"

#include "gui/settings/settings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextDocument>
#include <functional>

namespace Settings {

namespace {

const char* const context = "settings_GUI";

// Calls `piece` for each stretch of the text between tags, `tag` for each tag, in order.
// A text that does not look like rich text (QLabel's own test) has no tags.
void split(const QString& text, const std::function<void(const QString&)>& piece,
           const std::function<void(const QString&)>& tag)
{
    static const QRegularExpression tag_RE(QStringLiteral("<[^>]*>"));
    if (!Qt::mightBeRichText(text)) {
        piece(text);
        return;
    }
    int at = 0;
    for (auto it = tag_RE.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        piece(text.mid(at, match.capturedStart() - at));
        tag(match.captured());
        at = match.capturedEnd();
    }
    piece(text.mid(at));
}

bool has_words(const QString& words)
{
    static const QRegularExpression placeholders_RE(QStringLiteral("^(%\\d+\\s*)*$"));
    return !placeholders_RE.match(words).hasMatch();
}

QString translation(const QString& words, const QString& id)
{
    return QCoreApplication::translate(context, words.toUtf8().constData(), id.toUtf8().constData());
}

}  // namespace

QStringList words_of(const LabelData& entry)
{
    QStringList found;
    split(
        entry.text,
        [&](const QString& piece) {
            if (has_words(piece.trimmed()))
                found << piece.trimmed();
        },
        [](const QString&) {});
    return found;
}

QString translated(const LabelData& entry)
{
    const bool rich = Qt::mightBeRichText(entry.text);
    QString result;
    split(
        entry.text,
        [&](const QString& piece) {
            const QString words = piece.trimmed();
            const QString shown = has_words(words) ? translation(words, entry.id) : QString();
            // An empty translation would leave a gap in the window: the English words stand.
            if (shown.isEmpty() || shown == words) {
                result += piece;
                return;
            }
            const int start = piece.indexOf(words);
            result += piece.left(start) + (rich ? shown.toHtmlEscaped() : shown) + piece.mid(start + words.size());
        },
        [&](const QString& tag) { result += tag; });
    return result;
}

QString shown_text(const GUI& gui, const QString& id)
{
    const LabelData* entry = gui.label(id);
    return entry ? translated(*entry) : QString();
}

}  // namespace Settings
