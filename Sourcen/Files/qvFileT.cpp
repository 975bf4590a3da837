/*
 * Adapts a Qt device to the CqvFile interface: every transfer checks the device's open mode and
 * arguments first, then goes to the base D. The two instantiations at the end are the ones the
 * header declares extern.
 */
#include "Files/qvFileT.h"

#include <algorithm>
#include <limits>

template<class D>
CqvFileT<D>::~CqvFileT()
{
    // The D part still exists here, as base destructors run after this body.
    CqvFile::reset();
}

template<class D>
qint64 CqvFileT<D>::seek(qint64 offset, int whence)
{
    // Out-of-range targets are clamped: at position 40 of 100, whence 1 with offset -60 gives -20
    // and lands on 0. An unknown whence moves nothing.
    const qint64 size = D::size();
    const qint64 current = D::pos();
    qint64 target = current;
    switch (whence) {
    case 0:
        target = offset;
        break;
    // Saturate instead of overflowing on absurd offsets from damaged files.
    case 1:
        target
            = offset > 0 && current > std::numeric_limits<qint64>::max() - offset ? size : current + offset;
        break;
    case 2:
        target = offset < 0 ? size + offset : size;
        break;
    default:
        return current;
    }
    target = std::clamp<qint64>(target, 0, size);
    D::seek(target);
    return target;
}

template<class D>
qint64 CqvFileT<D>::read(char* data, qint64 maxLength)
{
    if (!D::isReadable() || maxLength < 0 || (!data && maxLength > 0)) return -1;
    return D::read(data, maxLength);
}

template<class D>
QByteArray CqvFileT<D>::readAll()
{
    if (!D::isReadable()) return QByteArray();
    return D::readAll();
}

template<class D>
qint64 CqvFileT<D>::write(const QByteArray& data)
{
    return write(data.constData(), data.size());
}

template<class D>
qint64 CqvFileT<D>::write(const char* data, qint64 length)
{
    // Null data passes only with length 0.
    if (!D::isWritable() || length < 0 || (!data && length > 0)) return -1;
    const qint64 written = D::write(data, length);
    // A device that took only part of the bytes (a full disk) has failed the write.
    return written == length ? written : -1;
}

template class CqvFileT<QFile>;
template class CqvFileT<QBuffer>;
