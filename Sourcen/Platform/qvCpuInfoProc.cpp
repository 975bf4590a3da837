/*
 * Reads the first processor's facts as text from the kernel's cpuinfo file, with the cpufreq
 * maximum clock as a stand-by. The file access stays in readInfo, which hands text and clock to
 * parse, so parse works on text from elsewhere too.
 */
#include "Platform/qvCpuInfoProc.h"

#include <QtCore/QFile>

#include <cmath>

namespace {
QByteArray readSmallFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    // /proc files report size 0; read until the end but never more than a few hundred KiB.
    return file.read(512 * 1024);
}

// Base 0 takes decimal as well as 0x-prefixed hex; text that is no number, or a value above 65535
// such as 70000, gives 0.
uint16_t toUInt16(const QByteArray& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 0);
    return ok && value <= 0xffff ? uint16_t(value) : 0;
}
} // namespace

bool CqvCpuInfoProc::readInfo()
{
    uint32_t fallbackMHz = 0;
    bool ok = false;
    const qulonglong kHz
        = readSmallFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").trimmed().toULongLong(&ok);
    // The kernel file counts in kHz: 3600000 becomes 3600 MHz.
    if (ok) fallbackMHz = uint32_t(kHz / 1000);
    return parse(readSmallFile("/proc/cpuinfo"), fallbackMHz);
}

bool CqvCpuInfoProc::parse(const QByteArray& cpuInfoText, uint32_t fallbackMHz)
{
    *this = CqvCpuInfoProc();
    bool haveMHz = false;
    for (const QByteArray& rawLine : cpuInfoText.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        // The first empty line ends the block of the first processor.
        if (line.isEmpty()) {
            // Empty lines before a name or vendor is found don't end the search.
            if (!m_name.empty() || !m_vendor.empty()) break;
            continue;
        }
        const int colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray key = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // "model name" replaces a name taken from the other two keys, which only fill an empty
        // one.
        if (key == "model name" || ((key == "Processor" || key == "Hardware") && m_name.empty()))
            m_name = value.toStdString();
        else if (key == "vendor_id" || (key == "CPU implementer" && m_vendor.empty()))
            m_vendor = value.toStdString();
        else if (key == "cpu MHz") {
            bool ok = false;
            const double mhz = value.toDouble(&ok);
            // The upper bound keeps the rounded value within 32 bits.
            if (ok && mhz > 0 && mhz < 4.0e9) {
                m_mhz = uint32_t(std::lround(mhz));
                haveMHz = true;
            }
        } else if (key == "cpu family")
            m_family = toUInt16(value);
        else if (key == "model")
            m_model = toUInt16(value);
        else if (key == "stepping")
            m_stepping = toUInt16(value);
    }
    if (!haveMHz && fallbackMHz > 0) {
        m_mhz = fallbackMHz;
        haveMHz = true;
    }
    // On false, the fields found so far stay set.
    return haveMHz && !m_name.empty() && !m_vendor.empty();
}
