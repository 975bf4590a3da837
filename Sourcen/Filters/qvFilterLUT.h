#pragma once

#include "Control/qvFilterBase.h"

#include <QtCore/QReadWriteLock>

#include <vector>

// The base of filters that map every sample of a channel through a curve. A subclass says how
// one table per colour channel follows from its parameters; this base decides when the tables
// are stale, keeps them between runs, maps the image through them and hands them out as a small
// float bitmap (the second output) to show the curves. Tables hold 256 entries for 8-bit inputs
// and 65536 otherwise, in output sample units. Four-channel inputs keep their fourth channel
// (alpha or infrared) unchanged.
class CqvFilterLUT : public CqvFilterBase
{
public:
    CqvFilterLUT(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterLUT() override;

    void resetToDefaults() override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    // Throws a parameter exception when there is no input.
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    // Writes the two outputs: the image (input size, colour mode and pixel type) and the table
    // bitmap (256 wide, one row per 256 entries, float grey or float four channels).
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }

    // Takes the other filter's run state, tables and parameters; subclasses build clone on it.
    virtual void copyFrom(const CqvFilterLUT& other);
    // Fills `table` (inputLevels zero entries) for channel 0, 1 or 2 from the parameters.
    virtual void computeChannelTable(
        std::vector<float>& table, size_t inputLevels, size_t outputLevels, int channel)
        = 0;
    // Remembers the parameters the tables are about to be computed from (under the table lock).
    virtual void takeParameterSnapshot(const std::vector<CqvBitmapBase*>& inputs) = 0;
    // Whether the tables change the image; when not, the filter copies its input.
    virtual bool isLookupTableActive() const = 0;
    // Whether the parameters moved away from the snapshot, so that the tables are stale.
    virtual bool hasParameterSnapshotChanged() const = 0;

    size_t getTableLength() const { return mTableLength; }
    const std::vector<float>& getChannelTable(int channel) const { return mTables[channel]; }

protected:
    bool isPrepared() const { return mPrepared; }
    // Write-locked by subclasses while they change the parameter snapshot.
    mutable QReadWriteLock mTableLock;

private:
    void writeTablesInto(CqvBitmapBase* bitmap, int tableCount) const;

    bool mPrepared = false;
    size_t mTableLength = 0;
    std::vector<float> mTables[3];
    int mInputWidth = 0;
    int mInputHeight = 0;
    int mColorMode = 0;
    int mPixelTypeId = 10;
};
