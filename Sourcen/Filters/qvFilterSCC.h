#pragma once

#include "Control/qvFilterBase.h"
#include "Render/qvGridT.h"

#include <QtCore/QReadWriteLock>
#include <QtGui/QColor>

#include <vector>

class CqvFilterInterfaceSCC;

// Selective colour correction: an adaptive saturation step of strength "KvlValue" over the whole
// image, then the active colour matrix (6 or 12 colour columns, 6 correction rows, entries in
// percent) through the colour-matrix renderer, limited to a mask when "SCC_MaskID" names one.
// The panel writes the panel copies and the per-matrix arrays; a run uses the copies that
// setupForRun took.
class CqvFilterSCC : public CqvFilterBase
{
    Q_OBJECT

public:
    // Index 0 is the six-colour matrix, 1 the twelve-colour one.
    static constexpr int columnsOf(int matrixIndex) { return matrixIndex == 0 ? 6 : 12; }

    CqvFilterSCC(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterSCC() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    // Repairs the panel copies, one log line per repair.
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    // The result is current unless the panel copies moved away from the run's during the run.
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    // A matrix cell, the KVL value or the mask ID in use is set.
    bool isActive() const override;
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override;
    bool worksInPlace(bool) const override { return true; }
    // A point operation: thumbnails take it too.
    bool appliesToThumbnails() const override { return true; }
    bool supportsBlackList() const override { return true; }
    QString getDisplayName() const override;
    // The panel, made on first use and owned by the filter.
    CqvFilterInterfaceBase* getInterface() override;

    // The panel copies and arrays (matrix index 0 or 1).
    int getActiveMatrixIndex() const { return mActive; }
    const CqvGridT<short>& getColorMatrix(int index) const { return mColorMatrix[index & 1]; }
    const CqvGridT<int>& getHslMatrix(int index) const { return mHslMatrix[index & 1]; }
    int getKvlValue() const { return mKvl; }
    const QString& getMaskId() const { return mMaskId; }
    const std::vector<bool>& getLocks(int index) const { return mLocks[index & 1]; }
    int getCurrentColumn(int index) const { return mColumn[index & 1]; }
    QColor getColor(int index) const { return mColor[index & 1]; }
    bool isChainLocked(int index) const { return mChainLock[index & 1]; }
    bool isFromPreview(int index) const { return mFromPreview[index & 1]; }
    // A cell of the colour or HSL matrix; 0 outside the matrix.
    int colorCell(int index, int x, int y) const;
    int hslCell(int index, int x, int row) const;

    // The panel's writes into the panel copies (the panel calls them through editFilter).
    // Cells outside a matrix are ignored.
    void setColorCell(int index, int x, int y, int value);
    void setHslCell(int index, int x, int row, int value);
    void setActiveMatrixIndex(int index);
    void setKvlValue(int value);
    void setMaskId(const QString& maskId);
    void setLocks(int index, const std::vector<bool>& locks);
    void setCurrentColumn(int index, int column);
    void setColor(int index, const QColor& color);
    void setFromPreview(int index, bool fromPreview);
    void setChainLocked(int index, bool locked);

private:
    int mActive = 0;
    QString mMaskId;
    int mKvl = 0;
    int mRunActive = 0;
    QString mRunMaskId;
    int mRunKvl = 0;
    CqvGridT<short> mRunMatrix;
    CqvGridT<short> mColorMatrix[2];
    CqvGridT<int> mHslMatrix[2];
    int mColumn[2] = {0, 0};
    std::vector<bool> mLocks[2];
    bool mChainLock[2] = {false, false};
    QColor mColor[2];
    bool mFromPreview[2] = {false, false};
    bool mRunning = false;
    mutable QReadWriteLock mLock;
    CqvFilterInterfaceSCC* mInterface = nullptr;
};
