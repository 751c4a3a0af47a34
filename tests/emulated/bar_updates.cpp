/*
 * Reduces dfu-util output to the updates it means, and compares two such lists. meant_updates
 * splits the output at carriage returns and parses each piece of progress-bar form with read_bar.
 * A run of redraws is folded into the entry that started it. first_difference walks two lists in
 * step and quotes, through shown, the first position where they part.
 */
#include "emulated/bar_updates.h"

#include <QRegularExpression>

namespace emulated {

namespace {

// "Download\t[=======    ]  28%       198656 bytes", and what dfu-util wrote after it.
struct Bar {
    QString drawn;   // the name and the fill
    QString figure;  // up to the end of "bytes"
    qint64 bytes = 0;
    QString ending;
};

bool read_bar(const QString& update, Bar* bar)
{
    // Static, so it is compiled once; DotMatchesEverythingOption lets group 4 take an ending that
    // spans newlines.
    static const QRegularExpression form(QStringLiteral("^(\\w+\\s*\\t\\[[= ]+\\])(\\s+\\d+%\\s+(\\d+) bytes)(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(update);
    if (!match.hasMatch())
        return false;
    *bar = Bar{match.captured(1), match.captured(2), match.captured(3).toLongLong(), match.captured(4)};
    return true;
}

QString shown(const QStringList& updates, int index)
{
    if (index >= updates.size())
        return QStringLiteral("(nothing: %1 updates in all)").arg(updates.size());
    QString update = updates[index];
    return QLatin1Char('"') + update.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace('\t', "\\t") + '"';
}

}  // namespace

QStringList meant_updates(const QString& output)
{
    QString text = output;
    // Both "devnum=3" and "devnum 3" become "devnum N", so runs on differently numbered buses
    // compare equal.
    text.replace(QRegularExpression(QStringLiteral("devnum[= ]\\d+")), QStringLiteral("devnum N"));
    QStringList updates;
    Bar open;  // the last bar kept, while nothing but its redraws followed it
    bool bar_open = false;
    for (const QString& update : text.split(QLatin1Char('\r'))) {
        Bar bar;
        const bool is_bar = read_bar(update, &bar);
        // Example: a bar at 2048 bytes followed by the same fill at 4096 bytes replaces the last
        // entry and keeps the first figure; a drop to 1024 bytes starts a new entry.
        if (is_bar && bar_open && bar.drawn == open.drawn && bar.bytes >= open.bytes) {
            open.bytes = bar.bytes;
            open.ending = bar.ending;
            updates.last() = open.drawn + open.figure + open.ending;
        } else {
            updates << update;
            open = bar;
        }
        // A bar that carries an ending closes the run, so an identical drawing after "done." is an
        // update of its own.
        bar_open = is_bar && open.ending.isEmpty();
    }
    return updates;
}

QString first_difference(const QStringList& actual, const QStringList& expected)
{
    const int count = std::max(actual.size(), expected.size());
    for (int i = 0; i < count; ++i) {
        if (i < actual.size() && i < expected.size() && actual[i] == expected[i])
            continue;
        return QStringLiteral("update %1 of %2 differs:\n   actual:   %3\n   expected: %4")
            .arg(i + 1)
            .arg(expected.size())
            .arg(shown(actual, i), shown(expected, i));
    }
    return {};
}

}  // namespace emulated
