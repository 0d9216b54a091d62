// How the fuzz targets read their input and report a broken promise. The
// input is UTF-8 text (invalid bytes become U+FFFD, as a box never holds
// them); targets that need several texts take one per line.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kadrelo::fuzz {

inline QString inputText(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QStringList inputLines(const std::uint8_t* data, std::size_t size) {
    return inputText(data, size).split(u'\n');
}

// The line at `index`, or "" past the last one.
inline QString lineAt(const QStringList& lines, qsizetype index) {
    return index < lines.size() ? lines.at(index) : QString();
}

// A promise the program broke on this input: the fuzzer keeps the input
// as a crash.
[[noreturn]] inline void broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

} // namespace kadrelo::fuzz
