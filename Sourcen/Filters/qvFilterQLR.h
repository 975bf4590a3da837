#pragma once

#include "Filters/qvDefectRemovalRecords.h"
#include "Filters/qvFilterPreview100.h"
#include "Filters/qvQLRParameters.h"
#include "Image/qvRectT.h"

#include <QtCore/QMutex>
#include <QtCore/QPointF>
#include <QtCore/QReadWriteLock>
#include <QtCore/QRectF>
#include <QtCore/QSharedPointer>
#include <QtCore/QSize>

struct SqvFillRect;

// The dust and scratch removal without infrared ("qlr1"): finds small dark or bright defects
// in the visible image by a median and contrast test, records them in an 8-bit defect mask
// (0 intact, 2 defect, 9 outside the user's mask), and either only marks them for the
// mark-errors filter or fills them from their intact surroundings.
//
// Inputs: the image. Outputs: 0 the result image (input 0's type), 1 the defect mask (u8x1),
// 2 the detection output (u16x3), 3 the error weights (f32x1). The run steps read only the copy
// of the parameters taken at setupForRun, so the panel may change them during a run.
class CqvFilterQLR : public CqvFilterPreview100
{
    Q_OBJECT

public:
    CqvFilterQLR(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterQLR() override;

    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return false; }
    bool isActiveForLevel(int) const override { return isActive(); }
    bool isActive() const override { return true; }
    bool hasDefaults(int level) const override { return !isActiveForLevel(level); }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }
    quint32 getTypeId() const override;
    bool runsInOwnThread() const override { return true; }
    // The median reaches up to 50 rows around a pixel and the fills close defects from their
    // rims across the image: rows that arrive later would change earlier results.
    bool supportsStripProcessing() const override { return false; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }
    QString getDisplayName() const override;
    QSharedPointer<CqvBitmapBase> getResultBitmap() const override;
    // The panel, made on the first call; records that a parameter set changes are pushed into it.
    CqvFilterInterfaceBase* getInterface() override;

    // Takes every parameter of the set; true when anything changed.
    bool setParameterChangeDetect(const CqvParameterSet& parameters);
    void setParameters(const SqvQLRParameters& parameters);
    void getParameters(SqvQLRParameters& parameters) const;
    // Set by the panel when a set carried only a new marker stroke.
    void setMarkerUpdateOnly(bool on);

    // The rows and columns of `bitmap` that detection works on: the whole bitmap at its link
    // offset, cut to the bounding rectangle of the run's mask when one is in use.
    CqvRectT<int> getProcessingRect(const CqvBitmapBase* bitmap, const QPointF& origin) const;
    // The repair of output 0 by the run's correction method; throws the status's code.
    void fillDefects(const SqvFillRect& rect, const SqvIQLRRunStatus& status);
    // The MD5 of the defect mask that the last run left.
    QString getErrorMaskHash() const;

    // The pixels (inclusive) of a W x H bitmap of physical origin and size that a marker's
    // physical rectangle covers, each end rounded to the nearest pixel and kept inside.
    static CqvRectT<int> markerRegion(const QRectF& marker, const QPointF& origin, const QSizeF& physicalSize,
        int width, int height);
    // The largest defect group the size filter clears for a defect size.
    static int smallDefectLimit(int defectSize);

private:
    void resetOwn();
    void storeResultBitmap(bool mark);
    bool checkInputBitmaps(const std::vector<CqvBitmapBase*>& inputs, bool withLayout) const;
    bool checkOutputBitmaps(const std::vector<CqvBitmapBase*>& outputs, bool withLayout) const;
    void prepareWeights(CqvBitmapBase* input, CqvBitmapBase* weights, bool sameMask);

    mutable QMutex mParameterMutex;
    SqvQLRParameters mParameters;
    SqvQLRParameters mParametersAtSetup;
    SqvQLRParameters mRunParameters;
    bool mFilterCopyOnly = false;
    bool mRunPostProcessingMode = false;
    double mRunScaleFactor = 1.0;
    bool mRunFilterCopyOnly = false;
    float mDetectionThreshold = 0.0f;
    int mRunDefectSize = 1;
    SqvDefectImageInfo mImageInfo;
    CqvBitmapBase* mOutputImage = nullptr;
    CqvBitmapBase* mErrorMask = nullptr;
    QSharedPointer<CqvBitmapBase> mResultBitmap;
    mutable QReadWriteLock mResultLock;
    QSize mInputSize;
    int mInputColorMode = 0;
    int mInputPixelTypeId = 10;
    bool mMarkerUpdateOnly = false;
    int mMarkerFirstRow = 0;
    int mMarkerLastRow = 0;
    int mMarkerFirstColumn = 0;
    int mMarkerLastColumn = 0;
    QString mErrorMaskHash;
};
