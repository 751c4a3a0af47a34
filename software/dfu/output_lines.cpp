#include "dfu/output_lines.h"

namespace DFU {

QStringList OutputLines::add(const QByteArray& chunk)
{
    QStringList lines;
    const auto give = [&lines](const QByteArray& line) {
        // By its length: a zero byte is part of the line, not its end.
        if (!line.isEmpty())
            lines << QString::fromUtf8(line.constData(), line.size());
    };
    // Only the new bytes can hold an ending: what was pending held none.
    int start = 0;
    int at = pending_.size();
    pending_ += chunk;
    for (; at < pending_.size(); ++at) {
        const char c = pending_.at(at);
        if (c != '\r' && c != '\n')
            continue;
        const QByteArray line = pending_.mid(start, at - start);
        if (line != given_)
            give(line);
        given_.clear();
        start = at + 1;
    }
    pending_.remove(0, start);
    if (pending_ != given_) {
        give(pending_);
        given_ = pending_;
    }
    return lines;
}

}  // namespace DFU
