#pragma once

// What the image-file harnesses share: one application object for the process, a decode limit
// that keeps every bitmap small, and the input written to a file of its own, since the readers
// take paths.
#include "Files/qvImageFileBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdint>
#include <cstdlib>

namespace NqvFuzzImageFile {
// Inputs above 1 MiB add nothing a smaller one cannot reach.
constexpr size_t kMaxInput = 1 << 20;

// The "file:" path of the input written to `fileName` in the temporary folder; empty for an
// input over kMaxInput.
inline QString writeInput(const char* fileName, const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static const bool limited = [] {
        // Sizes a header promises are checked against this before any bitmap is made.
        CqvImageFileBase::setDecodedBytesLimit(qint64(64) << 20);
        return true;
    }();
    (void)app;
    (void)limited;
    if (size > kMaxInput) return QString();
    const QString path = QDir::temp().filePath(QString::fromLatin1(fileName));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    return QStringLiteral("file:") + path;
}
} // namespace NqvFuzzImageFile
