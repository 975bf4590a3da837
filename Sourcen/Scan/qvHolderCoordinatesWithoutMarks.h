#pragma once

#include "Scan/qvHolderCoordinates.h"

#include <memory>

class QRectF;

// The models whose holders carry no reference marks: two flatbeds whose holders are only tested
// for presence on their bars, and the dedicated film scanners, whose every holder type is one
// frame at the origin of the scan area. Their frame values live in one table
// (qvHolderCoordinatesWithoutMarks.cpp); several answers follow the scanner's set-up.

// Two rectangles given as corners (x1, y1, x2, y2), either way round, whose smaller and larger
// x and y each differ by at most the tolerance.
bool rectsAlmostEqual(const double a[4], const double b[4], double tolerance);

// The coordinates of a model without marks, not yet filled; null for another model.
std::unique_ptr<CqvHolderCoordinates> createUnmarkedHolderCoordinates(int scannerId, bool deviceFlag,
    int deviceHolderKind);

// Fills its types from the table row of its name.
class CqvUnmarkedHolderCoordinates : public CqvHolderCoordinates
{
public:
    CqvUnmarkedHolderCoordinates(int scannerId, const char* tableName);
    void initFrameInfo() override;

protected:
    const char* m_tableName;
};

class CqvHolderCoordinatesEP4870 : public CqvUnmarkedHolderCoordinates
{
public:
    explicit CqvHolderCoordinatesEP4870(int scannerId) : CqvUnmarkedHolderCoordinates(scannerId, "EP4870") { }
    CqvFrameRectList holderTestAreas() const override;
};

class CqvHolderCoordinatesEP3200 : public CqvUnmarkedHolderCoordinates
{
public:
    explicit CqvHolderCoordinatesEP3200(int scannerId) : CqvUnmarkedHolderCoordinates(scannerId, "EP3200") { }
    CqvFrameRectList holderTestAreas() const override;
};

class CqvHolderCoordinatesNikonLS5000 : public CqvUnmarkedHolderCoordinates
{
public:
    static constexpr int kApsKind = 4;
    CqvHolderCoordinatesNikonLS5000(int scannerId, bool deviceFlag, int deviceHolderKind)
        : CqvUnmarkedHolderCoordinates(scannerId, deviceHolderKind == kApsKind ? "NikonLS5000Aps" : "NikonLS5000"),
          m_deviceFlag(deviceFlag), m_deviceHolderKind(deviceHolderKind)
    {
    }
    bool hasFramesOfType0() const override { return !m_deviceFlag; }
    bool hasFramesOfType1() const override { return m_deviceFlag; }
    bool isApsFilm() const override { return m_deviceHolderKind == kApsKind; }
    int frameOrientation(int, int, int) const override { return 2; }
    bool modelPropertyA() const override { return false; }
    bool modelPropertyB() const override { return m_deviceHolderKind != kApsKind; }

private:
    bool m_deviceFlag;
    int m_deviceHolderKind;
};

// Kind 1 is the slide holder (lying frame), 3 the strip holder (standing frame), 14 the 6 cm
// holder; the preview area tells the kind apart.
class CqvHolderCoordinatesNikonLS8000 : public CqvUnmarkedHolderCoordinates
{
public:
    CqvHolderCoordinatesNikonLS8000(int scannerId, int deviceHolderKind)
        : CqvUnmarkedHolderCoordinates(scannerId, "NikonLS8000"), m_deviceHolderKind(deviceHolderKind)
    {
    }
    bool hasFramesOfType0() const override { return m_deviceHolderKind == 1; }
    bool hasFramesOfType1() const override { return m_deviceHolderKind == 3; }
    bool hasFramesOfType2() const override { return m_deviceHolderKind == 14; }
    bool allowsFreeFrameSearch() const override
    {
        return m_deviceHolderKind == 1 || m_deviceHolderKind == 3 || m_deviceHolderKind == 14;
    }
    int frameOrientation(int, int, int) const override
    {
        return m_deviceHolderKind == 1 ? 1 : m_deviceHolderKind == 3 ? 2 : 0;
    }
    bool modelPropertyA() const override { return false; }
    bool modelPropertyB() const override { return false; }
    void adjustToPreviewArea(const QRectF& areaInches) override;
    int deviceHolderKind() const { return m_deviceHolderKind; }

private:
    int m_deviceHolderKind;
};

class CqvHolderCoordinatesPiePS3650 : public CqvUnmarkedHolderCoordinates
{
public:
    explicit CqvHolderCoordinatesPiePS3650(int scannerId) : CqvUnmarkedHolderCoordinates(scannerId, "PiePS3650") { }
    bool hasFramesOfType0() const override { return true; }
    bool modelPropertyA() const override { return false; }
};

class CqvHolderCoordinatesPiePF7250Pro3 : public CqvUnmarkedHolderCoordinates
{
public:
    CqvHolderCoordinatesPiePF7250Pro3(int scannerId, bool deviceFlag)
        : CqvUnmarkedHolderCoordinates(scannerId, "PiePF7250Pro3"), m_deviceFlag(deviceFlag)
    {
    }
    bool hasFramesOfType0() const override { return !m_deviceFlag; }
    bool hasFramesOfType1() const override { return m_deviceFlag; }
    int frameOrientation(int, int, int) const override { return 1; }
    bool modelPropertyA() const override { return false; }
    bool modelPropertyB() const override { return false; }

private:
    bool m_deviceFlag;
};

// Lying frames whose positions are no larger than the frames and begin with them.
class CqvHolderCoordinatesPiePF7250U : public CqvUnmarkedHolderCoordinates
{
public:
    explicit CqvHolderCoordinatesPiePF7250U(int scannerId, const char* tableName = "PiePF7250U")
        : CqvUnmarkedHolderCoordinates(scannerId, tableName)
    {
    }
    int frameOrientation(int, int, int) const override { return 1; }
    bool modelPropertyA() const override { return false; }
    bool modelPropertyB() const override { return false; }
};
class CqvHolderCoordinatesPiePS7200 : public CqvHolderCoordinatesPiePF7250U
{
public:
    explicit CqvHolderCoordinatesPiePS7200(int scannerId) : CqvHolderCoordinatesPiePF7250U(scannerId, "PiePS7200") { }
};
class CqvHolderCoordinatesPiePF3650U : public CqvHolderCoordinatesPiePF7250U
{
public:
    using CqvHolderCoordinatesPiePF7250U::CqvHolderCoordinatesPiePF7250U;
};

// Kinds 11 and 15 are its two 6 cm holders; its other holders cover the first rows of a frame.
class CqvHolderCoordinatesPieMF5000 : public CqvUnmarkedHolderCoordinates
{
public:
    CqvHolderCoordinatesPieMF5000(int scannerId, int deviceHolderKind);
    int frameOrientation(int, int, int) const override { return 1; }
    bool modelPropertyC() const override { return true; }
    bool usesClipOffset() const override { return m_deviceHolderKind != 11 && m_deviceHolderKind != 15; }

private:
    int m_deviceHolderKind;
};

class CqvHolderCoordinatesPlustekOF120 : public CqvUnmarkedHolderCoordinates
{
public:
    CqvHolderCoordinatesPlustekOF120(int scannerId, int deviceHolderKind)
        : CqvUnmarkedHolderCoordinates(scannerId, "PlustekOF120"), m_deviceHolderKind(deviceHolderKind)
    {
    }
    bool hasFramesOfType0() const override { return m_deviceHolderKind == 1; }
    bool hasFramesOfType1() const override { return m_deviceHolderKind == 3; }
    bool allowsFreeFrameSearch() const override { return m_deviceHolderKind == 1 || m_deviceHolderKind == 3; }
    int frameOrientation(int, int, int) const override
    {
        return m_deviceHolderKind == 1 ? 1 : m_deviceHolderKind == 3 ? 2 : 0;
    }
    void adjustToPreviewArea(const QRectF& areaInches) override;
    bool modelNeedsPreviewArea() const override { return true; }
    int deviceHolderKind() const { return m_deviceHolderKind; }

private:
    int m_deviceHolderKind;
};

class CqvHolderCoordinatesPlustekOF7300 : public CqvUnmarkedHolderCoordinates
{
public:
    explicit CqvHolderCoordinatesPlustekOF7300(int scannerId, const char* tableName = "PlustekOF7300")
        : CqvUnmarkedHolderCoordinates(scannerId, tableName)
    {
    }
    int frameOrientation(int, int, int) const override { return 1; }
};
class CqvHolderCoordinatesQuatoIS5000III : public CqvHolderCoordinatesPlustekOF7300
{
public:
    explicit CqvHolderCoordinatesQuatoIS5000III(int scannerId)
        : CqvHolderCoordinatesPlustekOF7300(scannerId, "QuatoIS5000III")
    {
    }
};

class CqvHolderCoordinatesMinoltaDSElite5400 : public CqvUnmarkedHolderCoordinates
{
public:
    CqvHolderCoordinatesMinoltaDSElite5400(int scannerId, int deviceHolderKind)
        : CqvUnmarkedHolderCoordinates(scannerId, "MinoltaDSElite5400"), m_deviceHolderKind(deviceHolderKind)
    {
    }
    bool hasFramesOfType0() const override { return m_deviceHolderKind == 1; }
    bool hasFramesOfType1() const override { return m_deviceHolderKind == 3; }
    int frameOrientation(int, int, int) const override { return 2; }

private:
    int m_deviceHolderKind;
};
