#include "qvScriptedScanner.h"

#include "Base/qvParameterSet.h"
#include "Image/qvBitmapDispatch.h"

#include <algorithm>

namespace {
// Writes or compares the rows of one pass; false at the first differing sample.
bool visitGradient(CqvBitmapBase& bitmap, CqvScriptedScanner::EPass pass, int firstRow, int endRow, bool write,
    QString* why, const std::function<int(int, int, int, int)>* picture = nullptr)
{
    return NqvBitmapDispatch::withIdTypedBitmap(&bitmap, false, [&](auto* typed) {
        using Pixel = typename std::remove_pointer_t<decltype(typed)>::Pixel;
        using Sample = typename Pixel::SampleType;
        const int width = typed->getWidth();
        for (int y = firstRow; y < endRow; ++y) {
            Pixel* row = typed->getLineRef(y).get();
            if (!row) {
                if (why) *why = QStringLiteral("row %1 missing").arg(y);
                return false;
            }
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < Pixel::channels; ++c) {
                    const Sample expected = Sample(picture && *picture
                            ? (*picture)(x, y, c, int(Pixel::maxValue))
                            : CqvScriptedScanner::expectedSample(pass, x, y, c, Pixel::maxValue));
                    if (write) {
                        row[x][c] = expected;
                    } else if (row[x][c] != expected) {
                        if (why)
                            *why = QStringLiteral("pass %1 at %2,%3 channel %4: %5, expected %6")
                                       .arg(int(pass))
                                       .arg(x)
                                       .arg(y)
                                       .arg(c)
                                       .arg(double(row[x][c]))
                                       .arg(double(expected));
                        return false;
                    }
                }
        }
        return true;
    });
}
} // namespace

CqvScriptedScanner::CqvScriptedScanner(const CqvBitmapHead& information, const SqvScannerScript& script)
    : m_information(information), m_script(script)
{ }

CqvScriptedScanner::~CqvScriptedScanner() = default;

int CqvScriptedScanner::expectedSample(EPass pass, int x, int y, int channel, int maxValue)
{
    const long long value = 37LL * x + 101LL * y + 4099LL * channel + 7919LL * int(pass);
    return int((value * 13) % (maxValue + 1LL));
}

bool CqvScriptedScanner::matchesGradient(
    const CqvBitmapBase& bitmap, EPass pass, int firstRow, int endRow, QString* why)
{
    return visitGradient(const_cast<CqvBitmapBase&>(bitmap), pass, firstRow, endRow, false, why);
}

void CqvScriptedScanner::releaseStrips(int count)
{
    m_gate.release(count);
}

bool CqvScriptedScanner::waitForStrips(int count, int timeoutMs)
{
    if (!m_stripsDone.tryAcquire(count, timeoutMs)) return false;
    // Counted in all, not consumed.
    m_stripsDone.release(count);
    return true;
}

void CqvScriptedScanner::disconnect()
{
    ++m_disconnectCalls;
}

bool CqvScriptedScanner::connect()
{
    return true;
}

bool CqvScriptedScanner::isConnected()
{
    return true;
}

bool CqvScriptedScanner::isScannerInUse(const CqvScannerInfo&)
{
    return false;
}

CqvBitmapHead CqvScriptedScanner::getScannerInformation(const std::atomic<bool>*, int activeScannerMode)
{
    ++m_informationCalls;
    m_lastInformationMode = activeScannerMode;
    return m_information;
}

bool CqvScriptedScanner::ejectFilm()
{
    ++m_ejectFilmCalls;
    return m_script.hookAnswer;
}

bool CqvScriptedScanner::scannerHook1(int value)
{
    ++m_hookCalls;
    m_lastHook1Value = value;
    return m_script.hookAnswer;
}

bool CqvScriptedScanner::scannerHook2()
{
    ++m_hookCalls;
    return m_script.hookAnswer;
}

bool CqvScriptedScanner::scannerHook3()
{
    ++m_hookCalls;
    return m_script.hookAnswer;
}

bool CqvScriptedScanner::fail(const QString& text)
{
    if (m_script.reportsFailure) emit signalNewImageData(kCodeScanFailed, text);
    return false;
}

bool CqvScriptedScanner::allocate(CqvBitmapBase& bitmap)
{
    const QPair<int, int> wanted = bitmap.getWantedSize();
    const EqvColorMode mode = bitmap.getColorMode();
    if (!bitmap.createBitmap(CqvSizeT<int>(wanted.first, wanted.second), mode, 0)) return false;
    bitmap.setWantedSize(wanted);
    bitmap.setLegalRectBottom(0);
    return true;
}

bool CqvScriptedScanner::startScan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag,
    CqvBitmapBase* multiExposure, CqvBitmapBase* infrared)
{
    if (m_script.announcesConnection) emit signalConnectorWaitingFinished(true);
    const bool result = scan(target, stopFlag, multiExposure, infrared);
    ++m_scansEnded;
    return result;
}

bool CqvScriptedScanner::scan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag,
    CqvBitmapBase* multiExposure, CqvBitmapBase* infrared)
{
    const auto stopped = [stopFlag] { return stopFlag && stopFlag->load(); };
    if (m_script.stoppedAtStart || stopped()) return true;
    if (!target || !allocate(*target)) return fail(QStringLiteral("Error from image loader"));
    const int height = target->getHeight();
    const int strip = std::max(1, m_script.stripHeight);
    std::function<int(int, int, int, int)> picture = m_script.mainPicture;
    if (picture && m_script.pictureOnBed) {
        CqvQString offset;
        target->headRef().getParameterSet().getValue("ImageOffset", offset);
        const int dx = int(valueTokenToInt(offset, 0)), dy = int(valueTokenToInt(offset, 1));
        picture = [onBed = m_script.mainPicture, dx, dy](int x, int y, int c, int maxValue) {
            return onBed(x + dx, y + dy, c, maxValue);
        };
    }
    for (int first = 0, number = 1; first < height; first += strip, ++number) {
        if (stopped()) return true;
        if (m_script.gated)
            while (!m_gate.tryAcquire(1, 10))
                if (stopped()) return true;
        const int end = std::min(height, first + strip);
        visitGradient(*target, Main, first, end, true, nullptr, &picture);
        target->setLegalRectBottom(end);
        emit signalNewImageData(int(qint64(end) * 99 / height), QStringLiteral("Scanning"));
        m_stripsDone.release();
        if (number == m_script.failAfterStrip) return fail(QStringLiteral("Error from image loader"));
    }
    target->setLegalRectBottom(-1);
    if (multiExposure) {
        if (stopped()) return true;
        if (!allocate(*multiExposure)) return fail(QStringLiteral("Error from image loader"));
        visitGradient(*multiExposure, HighExposure, 0, multiExposure->getHeight(), true, nullptr);
        multiExposure->setLegalRectBottom(-1);
    }
    bool infraredScan = false;
    target->headRef().getParameterSet().getValue("InfraredScan", infraredScan);
    if (infraredScan && infrared) {
        if (stopped()) return true;
        emit signalNewImageData(kCodeInfraredPass, QString());
        if (!allocate(*infrared)) return fail(QStringLiteral("Error from image loader"));
        visitGradient(*infrared, Infrared, 0, infrared->getHeight(), true, nullptr);
        infrared->setLegalRectBottom(-1);
    }
    return true;
}

bool CqvScriptedScanner::isSupported(const CqvScannerInfo& info)
{
    return info.internalScannerId == QLatin1String("Varnel");
}

std::vector<CqvScannerInfo> CqvScriptedScanner::filterSupportedScanners(const std::vector<CqvScannerInfo>& devices)
{
    std::vector<CqvScannerInfo> supported;
    for (const CqvScannerInfo& device : devices)
        if (isSupported(device)) supported.push_back(device);
    return supported;
}

std::vector<CqvScannerInfo> CqvScriptedScanner::getAllScanners()
{
    return { CqvScannerInfo(CqvScannerInfo::kModelIdRawImport, QStringLiteral("Varnel,Import"), QStringLiteral("Varnel"),
        CqvScannerInfo::kConnectionNoHardware, QStringLiteral("Varnel"), false) };
}
