#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QRegion>

class CqvBitmapBase;

// Writes a preview bitmap as a pair of files beside each other: base + ".psd" (the image) and
// base + ".xml" (a parameter set that tells which area the image covers and which of its
// pixels hold scan data). The pair is read back as a whole, so it is written as a whole: the
// image first (replaced only by a complete file), then the description; when either fails,
// neither file is left, because a new description beside an old image would show the wrong
// area.
class CqvPreviewSaver : public QObject
{
    Q_OBJECT

public:
    // With `ownsBitmap` the saver deletes the bitmap when it dies.
    CqvPreviewSaver(CqvBitmapBase* bitmap, const QString& basePath, const CqvRectD& areaInches,
        const QRegion& validRegion, const QRegion& exactRegion, bool ownsBitmap);
    ~CqvPreviewSaver() override;

    CqvPreviewSaver(const CqvPreviewSaver&) = delete;
    CqvPreviewSaver& operator=(const CqvPreviewSaver&) = delete;

    // Both files were written by the last slotStartSaving.
    bool wasSaved() const { return mSaved; }

signals:
    void signalSavingFinished();

public slots:
    // Saves once; always ends with signalSavingFinished, also when nothing was written.
    void slotStartSaving();

private:
    bool savePair();

    bool mOwnsBitmap = false;
    QString mBasePath;
    CqvBitmapBase* mBitmap = nullptr;
    CqvRectD mAreaInches;
    QRegion mValidRegion;
    QRegion mExactRegion;
    bool mSaved = false;
};
