#pragma once

#include "Files/qvFile.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

// A file object that is itself a Qt device (QFile or QBuffer): getDevice() hands out the
// device part, so Qt readers and writers can work on the same object.
template<class D>
class CqvFileT : public CqvFile, public D
{
public:
    CqvFileT() = default;
    ~CqvFileT() override;

    QIODevice* getDevice() override { return this; }
    qint64 seek(qint64 offset, int whence) override;
    bool open(QIODevice::OpenMode mode) override { return D::open(mode); }
    void close() override { D::close(); }
    bool isOpen() const override { return D::isOpen(); }
    qint64 read(char* data, qint64 maxLength) override;
    QByteArray readAll() override;
    qint64 write(const QByteArray& data) override;
    qint64 write(const char* data, qint64 length) override;
    qint64 pos() const override { return D::pos(); }
    qint64 size() const override { return D::size(); }
    bool flush() override { return true; }
    bool atEnd() const override { return D::atEnd(); }

    // The device's own seek stays reachable for Qt code working on the device.
    using D::seek;
    // Unqualified, these mean the file object's own (the path with its scheme); the device's
    // are reached as QFile::fileName and so on.
    using CqvFile::fileName;
    using CqvFile::reset;
    using CqvFile::setFileName;
};

extern template class CqvFileT<QFile>;
extern template class CqvFileT<QBuffer>;
