#pragma once

#include "Colour/qvMemBufferT.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtGui/QImage>
#include <QtGui/QVector4D>

class CqvBitmapBase;
class CqvProfileBase;

// The stored pixels a bitmap conversion writes. WithBorder: the image and its border, for
// results whose border a later kernel (scaling, sharpening) reads around the image. ImageOnly:
// the image alone, for results whose border nobody reads (a single converted colour, a copy
// that is mirrored again before use); the destination's border keeps what it held.
enum class EqvConvertArea
{
    WithBorder,
    ImageOnly
};

// A colour converter through an ordered chain of profiles: the first is the source space, the
// last the destination space. Engines derive from it; the caller owns a converter and deletes
// it. Calling order: add the profiles source first, createTransform, then any conversions.
class CqvConvertBase
{
public:
    // At most this many profiles take part in a transform.
    static constexpr int kMaxProfiles = 255;

    CqvConvertBase();
    CqvConvertBase(const CqvConvertBase&) = delete;
    CqvConvertBase& operator=(const CqvConvertBase&) = delete;
    virtual ~CqvConvertBase();

    // Deletes the chain's profiles and returns the parameters to quality 1, flag false, 400, no
    // black point compensation.
    virtual void reset();
    // Quality: 0 proof, 1 normal, 2 and 3 best.
    virtual void setParameters(int quality, bool flag, int value);
    // The next transform scales the source's black onto the destination's; off by default.
    void setBlackPointCompensation(bool on);
    virtual void addProfile(const CqvProfileBase& profile);
    virtual void addProfile(const CqvMemBufferT<uchar>& buffer);
    virtual void addProfileFromMemory(const void* data, qint64 size);
    virtual void addProfileFromFile(const QString& path);
    // Builds the main transform through the chain; false when none could be made (fewer than
    // two profiles, a profile the engine cannot open, or an engine failure).
    virtual bool createTransform(int intent) = 0;
    // The source's pixels through the transform into the destination, border included. A
    // view (a band of another bitmap's rows) never has its neighbouring bands written: their
    // rows are converted with their own band.
    bool matchBitmap(const CqvBitmapBase* source, CqvBitmapBase* destination)
    {
        return matchBitmap(source, destination, EqvConvertArea::WithBorder);
    }
    virtual bool matchBitmap(const CqvBitmapBase* source, CqvBitmapBase* destination, EqvConvertArea area)
        = 0;
    // Three values in 0..1 through the transform, into `result` or back into `colour`; 0 on
    // success, 21 on failure.
    virtual int matchColor(double* colour, double* result);
    // Elements hold three channel values in 0..1 and a fourth that is 0. 0 on success, 20
    // without a transform, 21 when the engine fails.
    virtual int matchColors(const QList<QVector4D>& in, QList<QVector4D>& out) = 0;
    virtual QImage toQImage(const CqvBitmapBase* bitmap) = 0;
    // toQImage can convert this bitmap: there is a transform (made with intent 0 when missing)
    // and the engine takes the bitmap's pixel type, its colour mode and the output space.
    virtual bool canMakeQImage(const CqvBitmapBase* bitmap) = 0;
    virtual CqvProfileBase* newProfile() const = 0;
    // A new converter of the same engine (owned by the caller) with copies of the chain and the
    // parameters, and a transform of its own when this one has one.
    virtual CqvConvertBase* clone() const = 0;

    // The colour space of the chain's last profile; RGB (3) for an empty chain.
    int getOutputColorMode() const;

protected:
    QList<CqvProfileBase*> mProfiles;
    int mQuality = 1;
    bool mFlag = false;
    int mValue = 400;
    bool mBlackPointCompensation = false;
    // the last profile of the chain that could be opened for the transform; not owned
    CqvProfileBase* mOutputProfile = nullptr;
    mutable QMutex mMutex;
};
