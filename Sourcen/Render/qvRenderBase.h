#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>

#include <vector>

class CqvBitmapBase;

// The base of every renderer: a Qt object without a parent, made by its caller for one job and
// destroyed after it. It keeps the strips a renderer cuts its rows into and the share of its
// filter's progress that a run reports. Renderers without signals of their own share this
// meta-object.
class CqvRenderBase : public QObject
{
    Q_OBJECT
public:
    using RowStrips = QList<QPair<int, int>>;

    CqvRenderBase();
    ~CqvRenderBase() override;

    // Back to the renderer's initial parameters.
    virtual void reset() = 0;
    // The work of the renderer; true on success.
    virtual bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) = 0;

    // The strips of rows first to end - 1, cut by the bitmap core's one strip rule; empty when
    // end <= first.
    static RowStrips makeRowStrips(int first, int end);
    void setRowStrips(int first, int end);
    const RowStrips& getRowStrips() const { return mRowStrips; }

    // The percent of the filter's progress that the next run reports in total.
    int getProgressShare() const { return mProgressShare; }
    void setProgressShare(int percent) { mProgressShare = percent; }
    // The share of one unit of work: the progress share over the strips and over `divisor`
    // units per strip; 0 when there is no strip or no unit to share it over.
    double getProgressStep(double divisor) const;
    // Adds `share` to a worker's own total and emits the whole percents it passed since the
    // last report.
    void addProgress(double& accumulated, int& reported, double share);

    // How many threads a renderer that cuts its rows into parallel strips cuts them for; 0 (the
    // default) for the ideal thread count, 1 to render on the calling thread alone. The bytes of
    // a result never depend on it.
    int getThreadCount() const { return mThreadCount; }
    void setThreadCount(int threads) { mThreadCount = threads < 0 ? 0 : threads; }

    bool isDefaultsApplied() const { return mDefaultsApplied; }
    void setDefaultsApplied(bool applied) { mDefaultsApplied = applied; }

signals:
    // A progress increment in whole percent.
    void signalAlgorithmProgress(int increment);

protected:
    bool mDefaultsApplied = false;
    RowStrips mRowStrips;
    int mProgressShare = 0;
    int mThreadCount = 0;

    // The thread count to cut strips for: the set one, else the ideal one.
    int stripThreadCount() const;
};
