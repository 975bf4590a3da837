/*
 * Copies, exchanges, resets and interprets the description of an image, including the facts that
 * scans leave in its parameter set and maker note. Assignment is built from the copy constructor
 * and swap, so a new field has to be added to both of them, and to the reset and the emptiness
 * test where it counts. The legal-rect bottom goes through its locking getter and setter even
 * inside the class, while the other fields are accessed without a lock. The maker-note readers
 * first test for the Exif tag, then turn float values into kinds, flags, rectangles and rotations;
 * the oriented offset combines two of these readers.
 */
#include "Image/qvBitmapHead.h"

#include "Base/qvActionModes.h"
#include "Image/qvSampleCast.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#if defined(__SANITIZE_THREAD__)
// The distribution's Qt is not built for ThreadSanitizer, so it cannot see QReadWriteLock take
// and give up the lock; these calls tell it, so that a thread-sanitizer build checks the
// header's locking instead of reporting every guarded access as a race.
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
// The lock's address is the identity under which the sanitizer pairs a release with a later
// acquire, so both macros must be given the same object.
#define QV_TSAN_ACQUIRE(lock) __tsan_acquire(lock)
#define QV_TSAN_RELEASE(lock) __tsan_release(lock)
#else
// Expands to nothing in ordinary builds, which leaves the call sites as empty statements.
#define QV_TSAN_ACQUIRE(lock)
#define QV_TSAN_RELEASE(lock)
#endif

#include <climits>
#include <utility>

namespace {
// Tags of the program's own maker note that the header reads.
enum : uint16_t
{
    // These values exceed 32767, so they need the unsigned 16-bit type underneath.
    tagFrameHeight = 49155,
    tagFrameWidth = 49156,
    tagHdrScan = 49157,
    tagTransparency = 49159,
    tagOrientation = 49162,
    tagFrameLeft = 49163,
    tagFrameTop = 49164,
    tagOffsetA = 49165,
    tagOffsetB = 49166,
    tagNegative = 49167,
    tagKodachrome = 49168
};

// Maker-note values come from files: the cast to an integer must not trust them.
int truncateToInt(float value)
{
    // The limits are passed as doubles because a double holds INT_MAX exactly, whereas a float
    // would round 2147483647 up to 2147483648, which no longer fits an int.
    return NqvSample::truncateSaturated<int>(value, double(INT_MIN), double(INT_MAX));
}

bool parameterTokenIsTrue(const CqvParameterSet& set, const char* key)
{
    // The result of getValue is not looked at: whatever the string holds after the call is what
    // gets judged.
    CqvQString value;
    set.getValue(key, value);
    return valueTokenToBool(value, 0);
}

// The constant exists for its initializer, which registers the type by name while static objects
// are set up, so that queued connections can carry a header between threads.
const int metaTypeId = qRegisterMetaType<CqvBitmapHead>("CqvBitmapHead");
} // namespace

CqvBitmapHead::CqvBitmapHead() = default;

CqvBitmapHead::CqvBitmapHead(const CqvBitmapHead& other)
    : m_bitsPerChannel(other.m_bitsPerChannel),
      m_channelCount(other.m_channelCount),
      m_colorMode(other.m_colorMode),
      m_width(other.m_width),
      m_height(other.m_height),
      m_resolutionX(other.m_resolutionX),
      m_resolutionY(other.m_resolutionY),
      m_previewResolutionX(other.m_previewResolutionX),
      m_previewResolutionY(other.m_previewResolutionY),
      m_fileResolutionX(other.m_fileResolutionX),
      m_fileResolutionY(other.m_fileResolutionY),
      m_originX(other.m_originX),
      m_originY(other.m_originY),
      m_profile(other.m_profile),
      m_exif(other.m_exif),
      m_iptc(other.m_iptc),
      m_gamma(other.m_gamma),
      m_originalScanMode(other.m_originalScanMode),
      m_parameterSet(other.m_parameterSet),
      m_wantedWidth(other.m_wantedWidth),
      m_wantedHeight(other.m_wantedHeight),
      m_thumbnail(other.m_thumbnail),
      m_timeStamp(other.m_timeStamp)
{
    // The bottom is fetched through the getter because another thread may be writing it in the
    // source. The lock itself is not in the initializer list: a QReadWriteLock cannot be copied,
    // so the new header starts with its own unlocked one.
    setLegalRectBottom(other.getLegalRectBottom());
}

CqvBitmapHead& CqvBitmapHead::operator=(const CqvBitmapHead& other)
{
    if (this == &other) return *this;
    // All copying happens before this object is touched, so an exception thrown here leaves it
    // unchanged. After the swap the local holds the old contents and destroys them on return.
    CqvBitmapHead copy(other);
    swap(copy);
    return *this;
}

CqvBitmapHead::~CqvBitmapHead() = default;

void CqvBitmapHead::swap(CqvBitmapHead& other)
{
    if (this == &other) return;
    std::swap(m_bitsPerChannel, other.m_bitsPerChannel);
    std::swap(m_channelCount, other.m_channelCount);
    std::swap(m_colorMode, other.m_colorMode);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    std::swap(m_resolutionX, other.m_resolutionX);
    std::swap(m_resolutionY, other.m_resolutionY);
    std::swap(m_previewResolutionX, other.m_previewResolutionX);
    std::swap(m_previewResolutionY, other.m_previewResolutionY);
    std::swap(m_fileResolutionX, other.m_fileResolutionX);
    std::swap(m_fileResolutionY, other.m_fileResolutionY);
    std::swap(m_originX, other.m_originX);
    std::swap(m_originY, other.m_originY);
    m_profile.swap(other.m_profile);
    {
        // The metadata blocks are QObjects: exchanged through a copy, never moved.
        const CqvExif exif(m_exif);
        m_exif = other.m_exif;
        other.m_exif = exif;
        const CqvIptc iptc(m_iptc);
        m_iptc = other.m_iptc;
        other.m_iptc = iptc;
    }
    std::swap(m_gamma, other.m_gamma);
    std::swap(m_originalScanMode, other.m_originalScanMode);
    m_parameterSet.swap(other.m_parameterSet);
    std::swap(m_wantedWidth, other.m_wantedWidth);
    std::swap(m_wantedHeight, other.m_wantedHeight);
    std::swap(m_thumbnail, other.m_thumbnail);
    std::swap(m_timeStamp, other.m_timeStamp);
    // One lock at a time, so that two threads swapping the same pair the other way round
    // cannot deadlock.
    const int otherBottom = other.getLegalRectBottom();
    const int ownBottom = getLegalRectBottom();
    other.setLegalRectBottom(ownBottom);
    setLegalRectBottom(otherBottom);
}

void CqvBitmapHead::clear(bool keepMetadata)
{
    m_bitsPerChannel = 0;
    m_channelCount = 0;
    m_colorMode = EqvColorMode_None;
    // Goes through the setter because readers in other threads may be asking for the bottom at
    // this moment.
    setLegalRectBottom(-1);
    m_width = 0;
    m_height = 0;
    m_thumbnail = false;
    m_wantedWidth = 0;
    m_wantedHeight = 0;
    m_timeStamp = 0;
    if (keepMetadata) return;
    m_gamma = 0.0f;
    m_originalScanMode = 0;
    m_resolutionX = m_resolutionY = 0.0;
    m_fileResolutionX = m_fileResolutionY = 0.0;
    m_originX = m_originY = 0.0;
    m_parameterSet.clear();
    m_profile.clear();
    m_exif.clear();
    m_iptc.clear();
}

bool CqvBitmapHead::isEmpty() const
{
    // The exact comparisons with zero are intended: zero is what the initializers and clear
    // assign, not the outcome of a calculation. After clear(true) the result can still be false,
    // since kept metadata or a kept resolution counts.
    return getLegalRectBottom() == -1 && m_bitsPerChannel == 0 && m_channelCount == 0
        && m_colorMode == EqvColorMode_None && m_width == 0 && m_height == 0 && m_profile == CqvProfileBase()
        && m_exif.isEmpty() && m_iptc.isEmpty() && m_gamma == 0.0f && m_originalScanMode == 0
        && m_parameterSet.isEmpty() && m_resolutionX == 0.0 && m_resolutionY == 0.0;
}

void CqvBitmapHead::setResolution(double x, double y)
{
    // The negated form also catches NaN, for which every comparison is false; writing it as x <
    // limit || y < limit would let NaN through. The pair (300, 1) becomes (72, 72), while (2, 2)
    // is kept.
    if (!(x >= kLowestResolution && y >= kLowestResolution)) x = y = 72.0;
    m_resolutionX = x;
    m_resolutionY = y;
}

void CqvBitmapHead::setFileResolution(double x, double y)
{
    // Tested in the same negated form, so a NaN on one axis replaces both values: (300, NaN) is
    // stored as (72, 72).
    if (!(x >= kLowestResolution && y >= kLowestResolution)) x = y = 72.0;
    m_fileResolutionX = x;
    m_fileResolutionY = y;
}

CqvPointD CqvBitmapHead::pixelToPhysical(const CqvPointT<int>& pixel) const
{
    CqvPointD p(m_originX, m_originY);
    // The test prevents a division by zero, as a resolution is 0 until set and
    // setResolutionUnchecked can store any value. With origin 1.0 and 300 dpi, pixel 150 lies at
    // 1.0 + 150 / 300 = 1.5 inches.
    if (m_resolutionX > 0.0) p.x += double(pixel.x) / m_resolutionX;
    if (m_resolutionY > 0.0) p.y += double(pixel.y) / m_resolutionY;
    return p;
}

int CqvBitmapHead::getLegalRectBottom() const
{
    QReadLocker locker(&m_lock);
    // Must follow the locker's construction, and the matching release must precede its destruction
    // at the end of the scope, so that the announced span lies within the time the lock is really
    // held. The value is therefore copied to a local before the release.
    QV_TSAN_ACQUIRE(&m_lock);
    const int bottom = m_legalRectBottom;
    QV_TSAN_RELEASE(&m_lock);
    return bottom;
}

void CqvBitmapHead::setLegalRectBottom(int bottom)
{
    // Excludes readers and other writers for the single assignment. The lock is not recursive by
    // default, so this must not be called by code already holding it.
    QWriteLocker locker(&m_lock);
    QV_TSAN_ACQUIRE(&m_lock);
    m_legalRectBottom = bottom;
    QV_TSAN_RELEASE(&m_lock);
}

QString CqvBitmapHead::getCreatorVersion() const
{
    QString version;
    m_parameterSet.getString("General_CreatorVersion", version);
    return version;
}

bool CqvBitmapHead::isHDR() const
{
    return parameterTokenIsTrue(m_parameterSet, "IsHDR");
}

bool CqvBitmapHead::isHDRWithIR() const
{
    // The infrared entry counts only together with the HDR one; when isHDR is false it is not even
    // looked up.
    return isHDR() && parameterTokenIsTrue(m_parameterSet, "ScanModeSupportsIR");
}

int CqvBitmapHead::getMakerNoteImageKind() const
{
    if (!m_exif.hasTag(CqvExif::MakerNoteTag)) return EqvActionPosNeg_Positive;
    // The value is truncated before the test, so 0.9 still counts as no HDR scan and gives a
    // positive. The two flags below are compared untruncated, so 0.5 counts as set there.
    if (truncateToInt(m_exif.getQVMakerNotValueByTag(tagHdrScan)) == 0) return EqvActionPosNeg_Positive;
    const bool kodachrome = m_exif.getQVMakerNotValueByTag(tagKodachrome) != 0.0f;
    const bool negative = m_exif.getQVMakerNotValueByTag(tagNegative) != 0.0f;
    return posNegModeFromFlags(kodachrome, negative);
}

bool CqvBitmapHead::isTransparencyFromMakerNote() const
{
    if (!m_exif.hasTag(CqvExif::MakerNoteTag)) return false;
    return m_exif.getQVMakerNotValueByTag(tagTransparency) != 0.0f;
}

CqvRectD CqvBitmapHead::getMakerNoteFrameRect() const
{
    if (!m_exif.hasTag(CqvExif::MakerNoteTag)) return CqvRectD();
    const float left = m_exif.getQVMakerNotValueByTag(tagFrameLeft);
    const float top = m_exif.getQVMakerNotValueByTag(tagFrameTop);
    // The note stores a width and height rather than the far edges, so these are calculated from
    // the near ones.
    const float right = left + m_exif.getQVMakerNotValueByTag(tagFrameWidth);
    const float bottom = top + m_exif.getQVMakerNotValueByTag(tagFrameHeight);
    CqvRectD rect(left, top, right, bottom);
    // A negative width or height puts the edges in the wrong order. Left 3 with width -2 gives
    // right 1, and the exchange turns that into 1 to 3.
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    return rect;
}

int CqvBitmapHead::getMakerNoteRotation() const
{
    if (!m_exif.hasTag(CqvExif::MakerNoteTag)) return 0;
    // Bits 2 and 4 choose the rotation: 4 gives 1, 2 gives 2, both together (6) give 3, and
    // neither gives 0. Bit 1 is ignored here and read by getMakerNoteOrientedOffset, so 5 gives
    // the same rotation as 4.
    const int bits = truncateToInt(m_exif.getQVMakerNotValueByTag(tagOrientation));
    const bool b1 = (bits & 2) != 0;
    const bool b2 = (bits & 4) != 0;
    if (b1 && b2) return 3;
    if (b1) return 2;
    if (b2) return 1;
    return 0;
}

CqvPointD CqvBitmapHead::getMakerNoteOffset() const
{
    if (!m_exif.hasTag(CqvExif::MakerNoteTag)) return CqvPointD();
    return CqvPointD(m_exif.getQVMakerNotValueByTag(tagOffsetA), m_exif.getQVMakerNotValueByTag(tagOffsetB));
}

CqvPointD CqvBitmapHead::getMakerNoteOrientedOffset() const
{
    // The lowest orientation bit selects between the two results of each case below, independently
    // of the rotation taken from the other bits.
    const bool mirrored = (truncateToInt(m_exif.getQVMakerNotValueByTag(tagOrientation)) & 1) != 0;
    const CqvPointD o = getMakerNoteOffset();
    // Each case decides which stored components survive and on which axis. For an offset of (2,
    // 3), orientation 4 means rotation 1 without the low bit and gives (3, 0); orientation 5 adds
    // the bit and gives (3, 2); orientation 7 means rotation 3 with the bit and gives (0, 2).
    switch (getMakerNoteRotation()) {
    case 1:
        return mirrored ? CqvPointD(o.y, o.x) : CqvPointD(o.y, 0.0);
    case 2:
        return mirrored ? CqvPointD(o.x, o.y) : CqvPointD(0.0, o.y);
    case 3:
        return mirrored ? CqvPointD(0.0, o.x) : CqvPointD();
    default:
        return mirrored ? CqvPointD(o.x, 0.0) : CqvPointD();
    }
}
