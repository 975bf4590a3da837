#pragma once

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <functional>

class QWidget;

// What the scanning window keeps for its dialogs: the geometries they were last closed with,
// by name, and the question whether to scan frames that exceed what the scanner can deliver.
// The window controller builds it at construction; the preview manager reaches it before the
// windows exist.
class CqvPreviewUIDialogs
{
public:
    // False when none is stored under the name.
    bool getStoredGeometry(const QString& name, QRect& geometry) const;
    void storeGeometry(const QString& name, const QRect& geometry);
    // The stored geometry, else the widget's size hint centred on the screen.
    void applyStoredGeometry(const QString& name, QWidget* widget) const;

    // Asks whether to go on with a frame (or several frames) that exceed the size the scanner
    // can deliver; true to proceed. The answer comes from showScanFrameExceedsWarning unless a
    // test has installed its own asker.
    bool showExceedDialog(bool severalFrames);
    // The modal warning; true only when the user chose "Proceed" (one frame is always false).
    // The box's scan-frame limitation tick is stored back however it closes.
    static bool showScanFrameExceedsWarning(bool severalFrames);
    using ExceedAsker = std::function<bool(bool severalFrames)>;
    void setExceedAsker(ExceedAsker asker) { mExceedAsker = std::move(asker); }
    int exceedDialogCount() const { return mExceedDialogCount; }

private:
    QHash<QString, QRect> mGeometries;
    ExceedAsker mExceedAsker;
    int mExceedDialogCount = 0;
};
