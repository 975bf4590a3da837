/*
 * Picks the geometry that fits a scanner and lets frame finding query it through one object,
 * whether or not a geometry exists. Construction selects the geometry, setHolderType copies the
 * chosen type's frames, sizes and flags into members, and the query methods forward to the
 * geometry or fall back to a default. The copy is a snapshot, so a change made directly on the
 * geometry shows up here only after another setHolderType. Once takeCoordinates has handed the
 * geometry away, the queries give their defaults while the snapshot stays readable.
 */
#include "Scan/qvFilmHolder.h"

#include "Base/qvScannerIdentifier.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvHolderCoordinatesModels.h"
#include "Scan/qvHolderCoordinatesWithoutMarks.h"

#include <QtCore/QRectF>
#include <QtGui/QTransform>

// Frames and sizes are still empty afterwards, so isHolderBased() is false until setHolderType has
// run.
CqvFilmHolder::CqvFilmHolder(int scannerId, bool deviceFlag, int deviceHolderKind, int holderOption)
    : m_scannerId(scannerId), m_deviceFlag(deviceFlag), m_deviceHolderKind(deviceHolderKind),
      m_holderOption(holderOption)
{
    createHolderCoordinates();
}

// Starts with m_created set, so a later createHolderCoordinates returns at once and the sizes
// given here stay in force.
CqvFilmHolder::CqvFilmHolder(
    const CqvSizeT<int>& frameSize, const CqvSizeT<int>& imageSize, bool mountedSlides, bool filmStrip)
    : m_created(true), m_frameSize(frameSize), m_imageSize(imageSize), m_mountedSlides(mountedSlides),
      m_filmStrip(filmStrip)
{ }

CqvFilmHolder::~CqvFilmHolder() = default;

void CqvFilmHolder::createHolderCoordinates()
{
    if (m_created) return;
    // Set before the id test, so isCreated() means "tried", not "has a geometry". It also stops a
    // rebuild after takeCoordinates.
    m_created = true;
    if (m_scannerId == 0) return;
    // The models with a geometry class of their own get it; every other id uses the base tables.
    m_coordinates = createModelHolderCoordinates(m_scannerId, m_holderOption);
    // The order goes from specific to general, and the last step cannot yield null, which is why
    // initFrameInfo needs no check.
    if (!m_coordinates) m_coordinates = createUnmarkedHolderCoordinates(m_scannerId, m_deviceFlag, m_deviceHolderKind);
    if (!m_coordinates) m_coordinates = std::make_unique<CqvHolderCoordinates>(m_scannerId);
    m_coordinates->initFrameInfo();
}

void CqvFilmHolder::setHolderType(int type)
{
    if (!m_coordinates) return;
    m_coordinates->setHolderType(type);
    // Read only after the type is switched, because these getters answer for the current type.
    // Frames put in by setFrames or mapped by transform are replaced.
    m_frames = m_coordinates->framesOfCurrentType();
    m_frameSize = m_coordinates->nominalSize();
    m_imageSize = m_coordinates->nominalSize();
    m_mountedSlides = m_coordinates->mountedSlides();
    m_filmStrip = m_coordinates->isFilmStripType();
}

void CqvFilmHolder::transform(const QTransform& t, int quarterTurns, int mirror)
{
    if (!m_coordinates) return;
    m_coordinates->transform(t, quarterTurns, mirror);
    transformFrames(t);
}

// Each call maps the already mapped frames again, so transforms accumulate. The stored sizes and
// flags are not touched.
void CqvFilmHolder::transformFrames(const QTransform& t)
{
    CqvFrameRectList mapped;
    for (const CqvFrameRectF& f : m_frames) {
        // mapRect returns the upright bounding box with ordered edges. Under a 90 degree rotate,
        // (x, y) becomes (-y, x), so edges 10, 20, 46, 44 (left, top, right, bottom) become -44,
        // 10, -20, 46.
        const QRectF r = t.mapRect(QRectF(QPointF(f.left, f.top), QPointF(f.right, f.bottom)));
        mapped.append(CqvFrameRectF(float(r.left()), float(r.top()), float(r.right()), float(r.bottom())));
    }
    m_frames = mapped;
    if (m_coordinates) m_coordinates->setFramesOfCurrentType(mapped);
}

CqvFrameRectF CqvFilmHolder::frame(int i) const
{
    return i >= 0 && i < m_frames.size() ? m_frames.at(i) : CqvFrameRectF();
}

CqvSizeT<int> CqvFilmHolder::nominalImageSize() const
{
    return m_coordinates ? m_coordinates->nominalImageSize() : m_imageSize;
}

int CqvFilmHolder::frameCount() const
{
    // The default is 1 even when the frame list is empty; frame(0) is then all zero.
    return m_coordinates ? m_coordinates->frameCount() : 1;
}

bool CqvFilmHolder::referencePointsValid(int part) const
{
    return m_coordinates && m_coordinates->referencePointsValid(part);
}

CqvSizeT<double> CqvFilmHolder::referenceMarkSize() const
{
    return m_coordinates ? m_coordinates->referenceMarkSize() : CqvSizeT<double>();
}

bool CqvFilmHolder::usesReferencePoints() const
{
    return m_coordinates && m_coordinates->usesReferencePoints();
}

CqvFrameRectF CqvFilmHolder::referenceSearchArea(int part) const
{
    return m_coordinates ? m_coordinates->referenceSearchArea(part) : CqvFrameRectF();
}

const CqvReferenceSearchRecord* CqvFilmHolder::referenceSearchRecord(int part) const
{
    return m_coordinates ? m_coordinates->referenceSearchRecord(part) : nullptr;
}

CqvFrameRectList CqvFilmHolder::correctedFrames() const
{
    return m_coordinates ? m_coordinates->correctedFrames() : CqvFrameRectList();
}

CqvFrameRectList CqvFilmHolder::holderTestAreas() const
{
    return m_coordinates ? m_coordinates->holderTestAreas() : CqvFrameRectList();
}

bool CqvFilmHolder::skipsHolderTest() const
{
    return m_coordinates && m_coordinates->skipsHolderTest();
}

QPoint CqvFilmHolder::referenceOffset(int part) const
{
    return m_coordinates ? m_coordinates->referenceOffset(part) : QPoint();
}

void CqvFilmHolder::clearReferenceResults()
{
    if (m_coordinates) m_coordinates->clearReferenceResults();
}

QList<QPoint> CqvFilmHolder::foundReferencePoints(int part) const
{
    return m_coordinates ? m_coordinates->foundReferencePoints(part) : QList<QPoint>();
}

int CqvFilmHolder::partOfFrame(int frame) const
{
    // 0 is also the index of the first part, so the result alone does not tell that a geometry is
    // absent.
    return m_coordinates ? m_coordinates->partOfFrame(frame) : 0;
}

int CqvFilmHolder::frameOrientation(int a, int b, int c) const
{
    return m_coordinates ? m_coordinates->frameOrientation(a, b, c) : 0;
}

void CqvFilmHolder::checkPlacement(const CqvBitmapBase* prescan, const SqvGreyImageSource& image,
    const CqvPointD& resolution, QString* messages, double toleranceMm)
{
    if (!m_coordinates || resolution.x == 0.0 || resolution.y == 0.0) return;
    // Types 2 and 3 share one check; for a type outside 0 to 3 nothing runs and messages stays as
    // passed in.
    switch (m_coordinates->holderType()) {
    case 0:
        m_coordinates->checkPlacementType0(prescan, image, resolution, messages, toleranceMm);
        break;
    case 1:
        m_coordinates->checkPlacementType1(prescan, image, resolution, messages, toleranceMm);
        break;
    case 2:
    case 3:
        m_coordinates->checkPlacementOther(prescan, image, resolution, messages, toleranceMm);
        break;
    default:
        break;
    }
}

CqvFrameRectF CqvFilmHolder::referenceSearchBounds() const
{
    if (!m_coordinates) return {};
    const int parts = m_coordinates->partCount();
    if (parts <= 0) return {};
    // Seeded with part 0, since a zero rectangle would drag left and top to 0. Areas 10, 20, 30,
    // 40 and 50, 15, 70, 35 give 10, 15, 70, 40.
    CqvFrameRectF bounds = m_coordinates->referenceSearchArea(0);
    for (int i = 1; i < parts; ++i) {
        const CqvFrameRectF a = m_coordinates->referenceSearchArea(i);
        bounds.left = std::min(bounds.left, a.left);
        bounds.top = std::min(bounds.top, a.top);
        bounds.right = std::max(bounds.right, a.right);
        bounds.bottom = std::max(bounds.bottom, a.bottom);
    }
    // The negated test rejects a union of no width or height, and also one whose edges are NaN.
    if (!(bounds.right > bounds.left && bounds.bottom > bounds.top)) return {};
    return bounds;
}

// Reads the options at every call and not m_scannerId, so the answer can differ from the scanner
// an existing holder was built for.
bool CqvFilmHolder::isFilmScannerId()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int id = NqvSystem::isImageFileMode() ? options.getVendorAndScannerID_Import()
                                                : options.getVendorAndScannerID();
    return isFilmScannerModel(id);
}
