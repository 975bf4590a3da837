#pragma once

#include "Colour/qvProfileBase.h"
#include "Platform/qvIcm.h"

#include <QtCore/QList>

// The profile of the system's colour engine: reads description, colour space and capability
// through the colour-management layer and keeps the layer's profile handle. A profile is valid
// only when the layer opens it, its data space is grey, RGB, CMY, Lab or CMYK and its class can
// be a source or a destination. The writers build a profile element by element behind the
// handle (createEmpty, then the set... calls).
class CqvProfileICM2 : public CqvProfileBase
{
public:
    CqvProfileICM2();
    CqvProfileICM2(const CqvProfileICM2& other);
    explicit CqvProfileICM2(const CqvProfileBase& other);
    ~CqvProfileICM2() override;

    // Takes bytes, path and memory flag of the other profile and reads the rest afresh.
    CqvProfileICM2& operator=(const CqvProfileBase& other);
    CqvProfileICM2& operator=(const CqvProfileICM2& other);

    void clear() override;
    void updateValidity() override;
    using CqvProfileBase::getDescription;
    void getDescription(QString& description) const override;
    int getColorSpace() const override;
    void openHandle() const override;
    void closeHandle() const override;
    bool isWritable() const override;

    virtual void createEmpty(QString name);
    virtual void createLabSpaceProfile();
    virtual bool setDescription(const QString& text);
    virtual bool setCopyright(const QString& text);
    virtual bool setToneCurves(
        const QList<double>& red, const QList<double>& green, const QList<double>& blue);
    virtual bool setColorants(
        double rX, double rY, double rZ, double gX, double gY, double gZ, double bX, double bY, double bZ);
    virtual bool setWhitePoint(double x, double y, double z);

    // Opens the profile when it is not open; the handle stays owned by the profile.
    NqvIcm::HqvIcmProfile getHandle() const;

    // The element layouts of the writers, kept apart so that they can be checked byte by byte.
    static QByteArray descElement(const QString& text);
    static QByteArray textElement(const QString& text);
    static QByteArray xyzElement(double x, double y, double z);
    static QByteArray curvElement(const QList<double>& values);
    static QByteArray labTableElement(int channels, int gridPoints, int inputEntries, int outputEntries);

private:
    bool writeElement(quint32 tag, const QByteArray& element);

    mutable NqvIcm::HqvIcmProfile mHandle = nullptr;
};
