#pragma once

#include "Colour/qvConvertBase.h"
#include "Platform/qvIcm.h"

#include <QtCore/QPair>

#include <vector>

// The converter of the system's colour engine: one transform through the whole chain, rows of
// bitmaps and lists of colours translated by the colour-management layer.
class CqvConvertICM2 : public CqvConvertBase
{
public:
    CqvConvertICM2();
    ~CqvConvertICM2() override;

    void reset() override;
    bool createTransform(int intent) override;
    // Pixel types: 8-bit quads to 8-bit quads; 16-bit three or four channels to 16-bit three or
    // four channels. Source and destination have the same size.
    using CqvConvertBase::matchBitmap;
    bool matchBitmap(const CqvBitmapBase* source, CqvBitmapBase* destination, EqvConvertArea area) override;
    int matchColors(const QList<QVector4D>& in, QList<QVector4D>& out) override;
    // A display image of a 16-bit RGB or Lab bitmap through the chain (perceptual), made in
    // parallel strips; rows that cannot be converted stay transparent.
    QImage toQImage(const CqvBitmapBase* bitmap) override;
    bool canMakeQImage(const CqvBitmapBase* bitmap) override;
    CqvProfileBase* newProfile() const override;
    CqvConvertBase* clone() const override;

    // Rows rows.first to rows.second - 1 of the display image; rows that cannot be converted
    // become transparent black.
    void toQImageThreaded(QPair<int, int> rows, const CqvBitmapBase* bitmap, QImage* image);

private:
    void releaseTransforms();
    // The main transform, made with intent 0 when there is none; null when none can be had.
    NqvIcm::HqvIcmTransform mainTransform();
    NqvIcm::HqvIcmTransform displayTransform();
    bool outputProfileValid() const;
    // Converts display rows from y on, stopping at end or at the first row that fails; y is
    // left on the first row not written.
    void convertQImageRows(int& y, int end, const CqvBitmapBase* bitmap, QImage* image);
    bool matchRows8(const CqvBitmapBase* source, CqvBitmapBase* destination, EqvConvertArea area);
    bool matchRows16(const CqvBitmapBase* source, CqvBitmapBase* destination, EqvConvertArea area);
    bool matchRowsToInk16(
        const CqvBitmapBase* source, CqvBitmapBase* destination, NqvIcm::EqvIcmBitmapFormat sourceFormat);
    template<class PSource, class PDestination>
    bool MatchBitmapQuadT(const CqvBitmapBase* source, CqvBitmapBase* destination);
    void finishDestination(const CqvBitmapBase* source, CqvBitmapBase* destination);

    NqvIcm::HqvIcmTransform mTransform = nullptr;
    // perceptual transform of the display images; the layer's transforms serve several threads
    NqvIcm::HqvIcmTransform mDisplayTransform = nullptr;
    std::vector<NqvIcm::HqvIcmProfile> mHandles;
    NqvIcm::EqvIcmQuality mEngineQuality = NqvIcm::EqvIcmQuality::Normal;
    // colour space of the output profile when the transform was made
    int mOutputSpace = 0;
    // intent of the main transform
    int mIntent = 0;
};
