#include "dfu/output_lines.h"

namespace DFU {

QStringList OutputLines::add(const QByteArray& chunk)
{
    pending_ += chunk;
    QStringList lines;
    const auto give = [&lines](const QByteArray& line) {
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    };
    int start = 0;
    for (int i = 0; i < pending_.size(); ++i) {
        const char c = pending_.at(i);
        if (c != '\r' && c != '\n')
            continue;
        const QByteArray line = pending_.mid(start, i - start);
        if (line != given_)
            give(line);
        given_.clear();
        start = i + 1;
    }
    pending_.remove(0, start);
    if (pending_ != given_) {
        give(pending_);
        given_ = pending_;
    }
    return lines;
}

}  // namespace DFU
