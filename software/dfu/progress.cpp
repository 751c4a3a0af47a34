/*
 * Recognises dfu-util's progress lines. A "done." line gives 100 percent and done, a bar gives its
 * printed percentage, and any other line gives nothing.
 */
#include "dfu/progress.h"

#include <QRegularExpression>

namespace DFU {

namespace {

std::optional<Phase> phase_of(const QString& word)
{
    if (word == QLatin1String("Erase"))
        return Phase::erase;
    if (word == QLatin1String("Download"))
        return Phase::write;
    if (word == QLatin1String("Upload"))
        return Phase::read_back;
    return std::nullopt;
}

}  // namespace

std::optional<Progress> parse_progress_line(const QString& line)
{
    // Anchored at both ends, so a bar cut short by a chunk boundary does not match; up to three
    // digits of percentage are accepted.
    static const QRegularExpression bar_RE(
        QStringLiteral("^(Erase|Download|Upload)\\s*\\[[= ]*\\]\\s*(\\d{1,3})%\\s+\\d+ bytes( failed!)?\\s*$"));
    static const QRegularExpression done_RE(QStringLiteral("^(Erase|Download|Upload)\\s+done\\.\\s*$"));

    const QRegularExpressionMatch done = done_RE.match(line);
    if (done.hasMatch())
        return Progress{*phase_of(done.captured(1)), 100, true};

    const QRegularExpressionMatch bar = bar_RE.match(line);
    if (!bar.hasMatch())
        return std::nullopt;
    const int percent = bar.captured(2).toInt();
    // Three digits allow up to 999; anything above 100 is rejected.
    if (percent > 100)
        return std::nullopt;
    return Progress{*phase_of(bar.captured(1)), percent, false};
}

}  // namespace DFU
