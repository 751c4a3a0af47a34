#pragma once
// What every fuzz target shares: a quiet log, a broken promise of a decoder that stops
// the run the way a crash does, and the input as the bytes or the text a decoder reads.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The decoders log what they reject. Writing that out for every input would cost more
// than the decoding; the messages are still composed, so their text forms run too.
// A fatal message is the one worth seeing: Qt aborts after it, and the run ends there.
inline void quiet_log()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
    });
}

[[noreturn]] inline void broken(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: the decoder broke its promise: %s\n", file, line, condition);
    std::abort();
}

// The bytes without a copy: a read past the end of the input lands in the sanitizer's
// red zone at once, not in the terminating zero or slack a copy would add.
inline QByteArray raw_bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

// Every text, zero bytes and broken UTF-8 included: the decoders take any string.
inline QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
}

}  // namespace fuzz

#define FUZZ_REQUIRE(condition)                                                                                        \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzz::broken(#condition, __FILE__, __LINE__);                                                            \
    } while (false)
