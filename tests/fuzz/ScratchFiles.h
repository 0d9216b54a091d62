// The files a target needs (its input as a file for code that takes a
// path, a picture, a database), in one temporary folder the target keeps
// while it runs.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace kadrelo::fuzz {

inline const QTemporaryDir& scratchFolder() {
    static const QTemporaryDir folder;
    return folder;
}

inline QString scratchPath(const QString& name) {
    return scratchFolder().filePath(name);
}

inline QString writeScratchFile(const QString& name, const std::uint8_t* data, std::size_t size) {
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        std::abort();
    return path;
}

} // namespace kadrelo::fuzz
