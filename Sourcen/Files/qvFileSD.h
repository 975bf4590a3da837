#pragma once

#include "Files/qvFile.h"

// The file object of a scanner path ("scnr:"): it names the scanner and yields no bytes.
class CqvFileSD : public CqvFile
{
public:
    QIODevice* getDevice() override { return nullptr; }
    qint64 seek(qint64, int) override { return 0; }
    bool open(QIODevice::OpenMode) override { return false; }
    void close() override { }
    bool isOpen() const override { return false; }
    qint64 read(char*, qint64) override { return 0; }
    QByteArray readAll() override { return QByteArray(); }
    qint64 write(const QByteArray&) override { return 0; }
    qint64 write(const char*, qint64) override { return 0; }
    qint64 pos() const override { return 0; }
    qint64 size() const override { return 0; }
    bool flush() override { return true; }
    bool atEnd() const override { return false; }
};
