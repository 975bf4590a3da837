/*
 * Turns a text into a length-prefixed byte block and reads such a block back, checking every size
 * before it touches the bytes it covers.
 */
#include "Window/qvInstanceMessage.h"

#include <QtCore/QDataStream>
#include <QtCore/QtEndian>

QByteArray NqvInstanceMessage::encode(const QString& text)
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << qint16(0);
    out << text;
    out.device()->seek(0);
    // The text's size is known only now, so the zero placeholder is overwritten: "ab" gives 2 + 4
    // + 4 = 10 bytes and the length 8.
    out << qint16(block.size() - 2);
    return block;
}

NqvInstanceMessage::SqvMessage NqvInstanceMessage::decode(const QByteArray& bytes)
{
    SqvMessage message;
    if (bytes.size() <= 2) return message;
    message.kind = EqvKind::Illegal;
    if (bytes.size() > kMaxBlockBytes || bytes.size() < 6) return message;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 count = qFromBigEndian<quint32>(data + 2);
    // 0xffffffff is QDataStream's null string; every other count must lie within the bytes.
    const quint64 present = quint64(bytes.size() - 6);
    if (count == 0xffffffffu || quint64(count) > present || (count & 1u)) return message;
    // Two bytes make one QChar, so a count of 4 yields two characters.
    QString text(int(count / 2), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i) text[i] = QChar(qFromBigEndian<quint16>(data + 6 + 2 * i));
    message.kind = EqvKind::Text;
    message.text = text;
    return message;
}
