#pragma once

#include "Scan/qvHolderCoordinatesEPV.h"
#include "Scan/qvExtendedHolderCoordinates.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The flatbed models whose holders carry the maker's round reference marks: each knows where
// its holders' frames and marks lie. Their values live in one table (qvHolderCoordinatesModels.cpp);
// the classes add only the rules in which a model differs from its series.

// One holder type of a model: the frame table of setFrameInfo, the nominal picture size, the
// kind flags, and (when the type has marks) the reference points and frame anchors.
struct SqvHolderTypeTable
{
    int type = 0;
    std::vector<float> frames;
    CqvSizeT<int> nominal;
    bool mountedSlides = false;
    bool filmStrip = false;
    std::vector<float> referencePoints;
    std::vector<float> frameAnchors;
};

struct SqvHolderModelTable
{
    int scannerId = 0;
    std::vector<SqvHolderTypeTable> types;
    // a type without a value keeps the series' inset and mark size
    std::array<std::optional<CqvSizeT<float>>, 4> insets;
    std::array<std::optional<CqvSizeT<double>>, 4> markSizes;
};

// The model's row of the table; null for a model not in it.
const SqvHolderModelTable* holderModelTable(int scannerId);
// The coordinates of a model in the table, not yet filled (initFrameInfo fills them); null for
// another model.
std::unique_ptr<CqvHolderCoordinates> createModelHolderCoordinates(int scannerId, int holderOption);

// A series class filled from the model's table row.
template<class Series>
class CqvTableHolderCoordinatesT : public Series
{
public:
    explicit CqvTableHolderCoordinatesT(int scannerId) : Series(scannerId)
    {
        if (const SqvHolderModelTable* t = holderModelTable(scannerId))
            for (size_t i = 0; i < t->insets.size(); ++i)
            {
                if (t->insets[i]) this->m_frameInsetOfType[i] = *t->insets[i];
                if (t->markSizes[i]) this->m_referenceMarkSizeOfType[i] = *t->markSizes[i];
            }
    }

    void initFrameInfo() override
    {
        const SqvHolderModelTable* t = holderModelTable(this->scannerId());
        if (!t) return;
        for (const SqvHolderTypeTable& type : t->types) {
            this->setFrameInfo(type.frames.empty() ? nullptr : type.frames.data(), type.nominal, type.mountedSlides,
                type.filmStrip, type.type);
            if (!type.referencePoints.empty())
                this->setReferencePointInfo(type.referencePoints.data(), type.frameAnchors.data(), type.type);
        }
    }

protected:
    // For the slide and strip types: stores the tables with every mark in the one part and
    // gives the marks; null for another type or no marks.
    const CqvMmPointList* storeMarksOfOnePart(const float* referencePoints, const float* frameAnchors, int type)
    {
        if (!referencePoints || !frameAnchors || (type != 0 && type != 1)) return nullptr;
        this->storeReferenceTables(referencePoints, frameAnchors, type);
        const CqvMmPointList& points = this->m_referencePointsOfType[size_t(type)];
        this->m_expectedCountOfType[size_t(type)] = points.size();
        return points.isEmpty() ? nullptr : &points;
    }
};

class CqvHolderCoordinatesEP4490 : public CqvTableHolderCoordinatesT<CqvHolderCoordinatesEP>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
    bool usesReferencePoints() const override { return true; }
    int referenceIndexOfFrame(int frame, int) const override { return m_holderType == 1 && frame != 0 ? 2 : 0; }
};

// The three models share one rule: every frame is placed from the first mark.
class CqvHolderCoordinatesEPV500 : public CqvTableHolderCoordinatesT<CqvHolderCoordinatesEP>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
    bool usesReferencePoints() const override { return true; }
    int referenceIndexOfFrame(int, int) const override { return 0; }
};
class CqvHolderCoordinatesEPV550 : public CqvHolderCoordinatesEPV500
{
public:
    using CqvHolderCoordinatesEPV500::CqvHolderCoordinatesEPV500;
};
class CqvHolderCoordinatesEPV600 : public CqvHolderCoordinatesEPV500
{
public:
    using CqvHolderCoordinatesEPV500::CqvHolderCoordinatesEPV500;
};

// Holder option 3 of these two models is a holder without frame tables.
class CqvHolderCoordinatesEPV700 : public CqvTableHolderCoordinatesT<CqvHolderCoordinatesEP>
{
public:
    static constexpr int kNoTablesOption = 3;
    CqvHolderCoordinatesEPV700(int scannerId, int holderOption)
        : CqvTableHolderCoordinatesT(scannerId), m_holderOption(holderOption)
    {
    }
    void initFrameInfo() override
    {
        if (m_holderOption != kNoTablesOption) CqvTableHolderCoordinatesT::initFrameInfo();
    }
    bool usesReferencePoints() const override { return m_holderType == 0 || m_holderType == 1; }
    int holderOption() const { return m_holderOption; }

protected:
    int m_holderOption = 0;
};
class CqvHolderCoordinatesEPV800 : public CqvHolderCoordinatesEPV700
{
public:
    using CqvHolderCoordinatesEPV700::CqvHolderCoordinatesEPV700;
    bool usesReferencePoints() const override { return true; }
};

class CqvHolderCoordinatesEPV100 : public CqvTableHolderCoordinatesT<CqvHolderCoordinatesEPV>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
};
class CqvHolderCoordinatesEPV200 : public CqvHolderCoordinatesEPV100
{
public:
    using CqvHolderCoordinatesEPV100::CqvHolderCoordinatesEPV100;
};
class CqvHolderCoordinatesEPV300 : public CqvHolderCoordinatesEPV100
{
public:
    using CqvHolderCoordinatesEPV100::CqvHolderCoordinatesEPV100;
};
class CqvHolderCoordinatesEPV330 : public CqvHolderCoordinatesEPV100
{
public:
    using CqvHolderCoordinatesEPV100::CqvHolderCoordinatesEPV100;
};
class CqvHolderCoordinatesEPV370 : public CqvHolderCoordinatesEPV100
{
public:
    using CqvHolderCoordinatesEPV100::CqvHolderCoordinatesEPV100;
};

// ---- models with marks of their own kinds: corners and rectangles ----

// Corner marks in two rows of five (slides), rectangles in one column (strips) and one per 6 cm
// opening; each group of marks is a part of its own.
class CqvHolderCoordinatesEPE10000 : public CqvTableHolderCoordinatesT<CqvExtendedHolderCoordinates>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
    int partCount() const override { return m_holderType == 2 ? 6 : 2; }
    bool usesReferencePoints() const override { return true; }
    int referencePointKind() const override;
    int referenceIndexOfFrame(int frame, int part) const override;
    int partOfFrame(int frame) const override;
    void holderTypeChanged(int type) override;
    void setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type) override;
    void referencePointsChecked(QList<QPoint>& points, int part) override;
    int minimumPeakValue() const override;
    bool usesStandardClipCompensation() const override { return m_holderType == 0; }
};

class CqvHolderCoordinatesEPE1680 : public CqvTableHolderCoordinatesT<CqvExtendedHolderCoordinates>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
    bool usesReferencePoints() const override { return m_holderType == 0 || m_holderType == 1; }
    CqvFrameRectList holderTestAreas() const override;
    int referencePointKind() const override { return m_holderType == 0 ? 2 : m_holderType == 1 ? 4 : 0; }
    bool filmStripReferenceFound() const override { return m_holderType == 1 && referencePointsValid(-1); }
    int referenceIndexOfFrame(int frame, int part) const override;
    void holderTypeChanged(int type) override;
    void setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type) override;
    void referencePointsChecked(QList<QPoint>& points, int part) override;
    int minimumPeakValue() const override;
    bool keepsClippedSearchArea() const override { return usesStandardClipCompensation(); }
    bool usesStandardClipCompensation() const override { return m_holderType != 0; }
};

class CqvHolderCoordinatesCanon9000 : public CqvTableHolderCoordinatesT<CqvExtendedHolderCoordinates>
{
public:
    explicit CqvHolderCoordinatesCanon9000(int scannerId);
    bool usesReferencePoints() const override { return true; }
    int referencePointKind() const override { return 3; }
    int referenceIndexOfFrame(int frame, int) const override { return m_holderType == 1 ? frame : 0; }
    void setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type) override;
    void referencePointsChecked(QList<QPoint>& points, int part) override;
    int minimumPeakValue() const override;
};

class CqvHolderCoordinatesMicrotekI800 : public CqvTableHolderCoordinatesT<CqvExtendedHolderCoordinates>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
    bool usesReferencePoints() const override { return true; }
    int referencePointKind() const override { return 4; }
    int referenceIndexOfFrame(int frame, int) const override;
    int minimumPeakValue() const override;
};

class CqvHolderCoordinatesMicrotekI900 : public CqvTableHolderCoordinatesT<CqvExtendedHolderCoordinates>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
    int partCount() const override { return m_holderType == 0 ? 1 : 0; }
    bool usesReferencePoints() const override { return m_holderType == 0; }
    int referencePointKind() const override { return 4; }
    int minimumPeakValue() const override;
};

class CqvHolderCoordinatesMicrotekM1F1 : public CqvTableHolderCoordinatesT<CqvExtendedHolderCoordinates>
{
public:
    using CqvTableHolderCoordinatesT::CqvTableHolderCoordinatesT;
    bool usesReferencePoints() const override { return m_holderType == 0 || m_holderType == 1; }
    bool skipsHolderTest() const override { return true; }
    int referencePointKind() const override { return 4; }
    void holderTypeChanged(int type) override;
    int minimumPeakValue() const override;
};
