#include "Image/qvBitmapT.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapRows.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <typeinfo>

namespace {
// One byte that fills the whole pixel, or -1 when its bytes differ.
template<class P>
int uniformByte(const P& value)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 1; i < sizeof(P); ++i)
        if (bytes[i] != bytes[0]) return -1;
    return bytes[0];
}

// From this many stored bytes on, a fill runs in row strips on the pool.
constexpr qint64 kParallelFillBytes = qint64(1) << 20;
} // namespace

void assignPixelTypeId(CqvBitmapBase* bitmap)
{
    const std::type_info& type = typeid(*bitmap);
    int id = qvPixelTypeIdOther;
#define QV_MATCH_ID(Id, T, N, M)                                                                             \
    if (type == typeid(CqvBitmapT<CqvPixelT<T, N, M>>)) id = Id;
    QV_FOR_EACH_DISPATCHED_PIXEL_TYPE(QV_MATCH_ID)
#undef QV_MATCH_ID
    bitmap->m_pixelTypeId = id;
}

// ---- CqvBitmapT ----

template<class P>
CqvBitmapT<P>::CqvBitmapT()
{
    assignPixelTypeId(this);
    reset(false);
}

template<class P>
CqvBitmapT<P>::CqvBitmapT(const CqvBitmapT& other) : CqvBitmapBase()
{
    assignPixelTypeId(this);
    reset(false);
    if (!other.isLegal()) return;
    if (!createBitmap(other.getSize(), other.getColorMode(), other.getFilterRadius())) return;
    setLegalRectBottom(other.getLegalRectBottom());
    copyImageRowsFrom(other);
    setResolutionUnchecked(qMakePair(other.getResolutionX(), other.getResolutionY()));
    copyDescriptionFrom(other);
    setOrigin(other.getOrigin());
    setParameterSet(other.headRef().getParameterSet());
    setHeadMarker(other.getHeadMarker());
    // No link is taken over: a copy has rows of its own, also when the other is a view.
}

template<class P>
CqvBitmapT<P>::~CqvBitmapT()
{
    reset(false);
}

template<class P>
void CqvBitmapT<P>::copyImageRowsFrom(const CqvBitmapT& source)
{
    const size_t rowBytes = size_t(std::min(getWidth(), source.getWidth())) * sizeof(P);
    forEachRowStrip(0, std::min(getHeight(), source.getHeight()), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> to = getLineRef(y);
            const CqvSmartPixelPointer<P> from = source.getLineRef(y);
            if (!to.isNull() && !from.isNull()) std::memcpy(to.get(), from.get(), rowBytes);
        }
    });
}

template<class P>
void CqvBitmapT<P>::copyDescriptionFrom(const CqvBitmapT& source)
{
    setProfile(source.m_head.getProfile());
    setExif(source.m_head.getExif());
    setIptc(source.m_head.getIptc());
    setGamma(source.getGamma());
    setHeadCode(source.getHeadCode());
}

template<class P>
CqvBitmapT<P>& CqvBitmapT<P>::operator=(const CqvBitmapT& source)
{
    if (this == &source) return *this;
    const int legalRectBottom = source.getLegalRectBottom();
    const bool sourceLinked = source.isLinked();
    const bool linked = isLinked();

    if (sourceLinked || linked) {
        if (m_memory == source.m_memory) {
            // Views of the same storage: only the place in it changes.
            setLinkOffset(source.getLinkOffset());
            setLinkedBitmap(linked && sourceLinked ? source.getLinkedBitmap() : nullptr);
        } else if (getSize() == source.getSize()) {
            const int height = getHeight();
            const size_t storedRowBytes = size_t(getWidth() + 2 * qvBitmapBorder) * sizeof(P);
            int first = -qvBitmapBorder;
            int end = height + qvBitmapBorder;
            // A view's border rows are its root's neighbouring image rows: taken only where the
            // view reaches the root's top or bottom, otherwise a plain destination gets zero.
            if (sourceLinked) {
                const int offset = source.getTotalLinkOffset();
                if (offset != 0) {
                    first = 0;
                    if (!linked)
                        for (int y = -qvBitmapBorder; y < 0; ++y)
                            if (auto row = getLine(y); !row.isNull())
                                std::memset(row.get(), 0, storedRowBytes);
                }
                const CqvBitmapBase* root = source.getRootBitmap();
                if (root && source.getHeight() + offset != root->getHeight()) {
                    end = height;
                    if (!linked)
                        for (int y = height; y < height + qvBitmapBorder; ++y)
                            if (auto row = getLine(y); !row.isNull())
                                std::memset(row.get(), 0, storedRowBytes);
                }
            }
            for (int y = first; y < end; ++y) {
                const CqvSmartPixelPointer<P> to = getLine(y);
                const CqvSmartPixelPointer<P> from = source.getLine(y);
                if (!to.isNull() && !from.isNull()) std::memcpy(to.get(), from.get(), storedRowBytes);
            }
        } else {
            qvDebug("CqvBitmapT::operator= : Error: Did not copy data: Size and/or max. filter radius did "
                    "not match!");
        }
        copyDescriptionFrom(source);
        setColorMode(source.getColorMode());
        m_filterRadius = source.getFilterRadius();
    } else {
        const bool sameSize = getSize() == source.getSize();
        if (!sameSize) reset(false);
        if (!source.isLegal()) {
            qvDebug("CqvBitmapT::operator= : Error: Could not copy data, source bitmap is not legal!");
            return *this;
        }
        // A bitmap whose size is set but which got no storage (a failed createBitmap) gets it now.
        const bool haveStorage
            = (sameSize && isLegal()) || createBitmap(source.getSize(), source.getColorMode(), 0);
        if (haveStorage)
            copyImageRowsFrom(source);
        else
            qvDebug("CqvBitmapT::operator= : Error: Could not copy data, destination bitmap is not legal!");
        copyDescriptionFrom(source);
        // Equal sizes included: the pixels are the source's, so their colour mode must be too.
        setColorMode(source.getColorMode());
        setFilterRadius(source.getFilterRadius());
    }
    setLegalRectBottom(legalRectBottom);
    return *this;
}

template<class P>
void CqvBitmapT<P>::reset(bool keepMetadata)
{
    // The auxiliary object may be the thread still writing these rows: it ends before they go.
    m_auxObject.reset();
    dropStorage(keepMetadata);
}

template<class P>
void CqvBitmapT<P>::dropStorage(bool keepMetadata)
{
    m_memory.reset();
    clearKeepingAuxObject(keepMetadata);
    m_head.setBitsPerChannel(uint8_t(P::bitsPerChannel));
}

template<class P>
void CqvBitmapT<P>::setColorMode(EqvColorMode mode)
{
    if (!NqvColorMode::fits(mode, P::channels)) return;
    m_head.setColorMode(mode);
    m_head.setChannelCount(uint8_t(NqvColorMode::channelCount(mode)));
}

template<class P>
bool CqvBitmapT<P>::createBitmap(const CqvSizeT<int>& size, EqvColorMode mode, int filterRadius)
{
    const bool radiusValid = unsigned(filterRadius) <= unsigned(qvMaxFilterRadius);
    if (isLegal() && getSize() == size && getColorMode() == mode) {
        fill(P {});
        if (radiusValid) {
            m_filterRadius = filterRadius;
            return true;
        }
        dropStorage(true);
        return false;
    }
    dropStorage(true);
    if (size.width <= 0 || size.height <= 0 || !radiusValid || !NqvColorMode::isValid(mode)) return false;

    // In 64 bits before anything else, and even so the bytes of two sizes near INT_MAX with a
    // wide pixel go past 64 bits: those count as the most the message can show.
    const qint64 storedWidth = qint64(size.width) + 2 * qvBitmapBorder;
    const qint64 storedHeight = qint64(size.height) + 2 * qvBitmapBorder;
    qint64 bytes = 0;
    const qint64 megabytes = __builtin_mul_overflow(storedWidth * storedHeight, qint64(sizeof(P)), &bytes)
        ? qint64(INT_MAX)
        : bytes >> 20;
    m_head.setSize(size.width, size.height);
    // The managers count stored rows and columns in int: a size whose border does not fit is
    // refused like any storage that cannot be had.
    if (storedWidth <= INT_MAX && storedHeight <= INT_MAX) {
        try {
            m_memory = selectBitmapMemory<P>(CqvSizeT<int>(int(storedWidth), int(storedHeight)));
        } catch (...) {
            m_memory.reset();
        }
    }
    if (m_memory.isNull()) {
        qvDebug("CqvBitmapT<>::createBitmap : Error: Could not allocate enough memory (%i MB)!",
            int(std::min<qint64>(megabytes, INT_MAX)));
        return false;
    }
    m_filterRadius = filterRadius;
    m_head.setColorMode(mode);
    m_head.setChannelCount(uint8_t(NqvColorMode::channelCount(mode)));
    m_head.setBitsPerChannel(uint8_t(P::bitsPerChannel));
    return true;
}

template<class P>
CqvBitmapBase* CqvBitmapT<P>::createEmptyCopy() const
{
    auto* copy = new CqvBitmapT<P>();
    copy->setProfile(m_head.getProfile());
    copy->setExif(m_head.getExif());
    copy->setIptc(m_head.getIptc());
    copy->setGamma(getGamma());
    copy->setResolutionUnchecked(qMakePair(getResolutionX(), getResolutionY()));
    copy->setOrigin(getOrigin());
    copy->setParameterSet(m_head.getParameterSet());
    return copy;
}

template<class P>
CqvBitmapBase* CqvBitmapT<P>::clone() const
{
    auto* copy = new CqvBitmapT<P>(*this);
    if (copy->isLegal() != isLegal()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

template<class P>
void CqvBitmapT<P>::swapData(CqvBitmapBase* other)
{
    // A pixel-type id may stand for several pixel types: the typed cast decides.
    CqvBitmapT* o = castFrom(other);
    if (!o || o == this) return;
    std::swap(m_auxObject, o->m_auxObject);
    std::swap(m_linkOffset, o->m_linkOffset);
    // A link survives only between two views; a plain bitmap never points anywhere.
    CqvBitmapBase* const ownLinked = m_linkedBitmap;
    CqvBitmapBase* const otherLinked = o->m_linkedBitmap;
    const bool bothLinked = isLinked() && o->isLinked();
    m_linkedBitmap = bothLinked ? otherLinked : nullptr;
    o->m_linkedBitmap = bothLinked ? ownLinked : nullptr;
    std::swap(m_memory, o->m_memory);
    std::swap(m_filterRadius, o->m_filterRadius);
    m_head.swap(o->m_head);
}

template<class P>
bool CqvBitmapT<P>::shareRowsOf(const CqvBitmapT& other)
{
    // Rows with a border lay their pixels out at an offset that a bitmap of radius 0 would miss.
    if (&other == this || !other.isLegal() || other.isLinked() || other.hasReleasedRows() || other.getFilterRadius() != 0)
        return false;
    dropStorage(true);
    m_memory = other.m_memory;
    m_filterRadius = 0;
    m_head.setSize(other.getWidth(), other.getHeight());
    setColorMode(other.getColorMode());
    return true;
}

template<class P>
CqvBitmapBase* CqvBitmapT<P>::getLinkedBlock(const CqvRectT<int>& rect)
{
    const int width = getWidth(), height = getHeight();
    if (!isLegal() || rect.left != 0 || rect.right != width || rect.top < 0 || rect.top >= height
        || rect.bottom < rect.top || rect.bottom > height)
        return nullptr;
    // A view whose border rows cannot be reached (a window that fails to map, a view whose own
    // link is gone) would hand filter threads rows that are not there.
    if (getLine(rect.top - qvBitmapBorder).isNull() || getLine(rect.bottom + qvBitmapBorder - 1).isNull()) {
        qvDebug("CqvBitmapT::getLinkedBlock : Error: Border rows of the band %i to %i cannot be reached!",
            rect.top, rect.bottom);
        return nullptr;
    }
    auto* view = new CqvBitmapBlinkT<P>();
    view->m_blockRect = rect;
    view->m_memory = m_memory;
    view->m_filterRadius = m_filterRadius;
    view->m_head = m_head;
    view->m_head.setSize(width, rect.height());
    view->setLinkOffset(rect.top);
    view->setLinkedBitmap(this);
    const int bottom = getLegalRectBottom();
    if (bottom >= 0)
        view->setLegalRectBottom(bottom > rect.top ? std::min(bottom - rect.top, rect.height()) : 0);
    const CqvPointD origin = m_head.pixelToPhysical(CqvPointT<int>(rect.left, rect.top));
    view->m_head.setOrigin(origin.x, origin.y);
    return view;
}

template<class P>
CqvSmartPixelPointer<P> CqvBitmapT<P>::getLine(int y) const
{
    if (!isInsideWithBorder(CqvPointT<int>(0, y))) return CqvSmartPixelPointer<P>();
    return m_memory->getLine(y + qvBitmapBorder);
}

template<class P>
CqvSmartPixelPointer<P> CqvBitmapT<P>::getLineForOverwrite(int y) const
{
    if (isLinked() || m_memory.isNull() || !isInsideWithBorder(CqvPointT<int>(0, y))) return getLine(y);
    return m_memory->getLineForOverwrite(y + qvBitmapBorder);
}

template<class P>
CqvSmartPixelPointer<P> CqvBitmapT<P>::getLineRef(int y) const
{
    const CqvSmartPixelPointer<P> row = getLine(y);
    return row.isNull() ? row : row + qvBitmapBorder;
}

template<class P>
void CqvBitmapT<P>::fill(const P& value)
{
    const int storedWidth = getWidth() + 2 * qvBitmapBorder;
    const int byte = uniformByte(value);
    auto fillRows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const CqvSmartPixelPointer<P> row = getLine(y);
            if (row.isNull()) continue;
            P* pixel = row.get();
            if (byte >= 0)
                std::memset(pixel, byte, size_t(storedWidth) * sizeof(P));
            else
                std::fill(pixel, pixel + storedWidth, value);
        }
    };
    const int first = -qvBitmapBorder, end = getHeight() + qvBitmapBorder;
    // A frame-sized map filled on one thread is a serial stretch of tens of milliseconds in a
    // run on every core; a small bitmap is done before the pool would have started a strip.
    const qint64 storedBytes = qint64(storedWidth) * (end - first) * qint64(sizeof(P));
    if (storedBytes < kParallelFillBytes)
        fillRows(first, end);
    else
        forEachRowStrip(first, end, fillRows);
}

// ---- CqvBitmapBlinkT ----

template<class P>
CqvBitmapBlinkT<P>::CqvBitmapBlinkT() = default;

template<class P>
bool CqvBitmapBlinkT<P>::createBitmap(const CqvSizeT<int>&, EqvColorMode, int)
{
    return false;
}

template<class P>
CqvSmartPixelPointer<P> CqvBitmapBlinkT<P>::getLine(int y) const
{
    // Row y of a view is row y + its offset in the bitmap it shows; views of views add up
    // along the chain, each asking its own linked bitmap.
    const CqvBitmapT<P>* linked = CqvBitmapT<P>::castFrom(this->getLinkedBitmap());
    if (!linked || !this->isLegal()) return CqvSmartPixelPointer<P>();
    const CqvSmartPixelPointer<P> row = linked->getLine(y + this->getLinkOffset());
    return row.isNull() ? row : row + m_blockRect.left;
}

#define QV_BITMAP_INSTANTIATE(T, N, M)                                                                       \
    template class CqvBitmapT<CqvPixelT<T, N, M>>;                                                           \
    template class CqvBitmapBlinkT<CqvPixelT<T, N, M>>;
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_INSTANTIATE)
