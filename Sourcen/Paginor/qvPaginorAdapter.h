#pragma once

#include "Preview/Tools/qvPrintLayoutAdapter.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <memory>

class CqvPreviewArea;
class CqvScanFrame;
class QImage;

namespace paginor {
class Document;
class Layout;
class MainWindow;
} // namespace paginor

// Feeds the print layout from the scanning program: the preview's frames become source images
// and cells, the side dock gets the colour-management controls, and a print asks for final
// scans of the frames whose cells need more resolution or new colours before it prints.
class CqvPaginorAdapter : public QObject, public CqvPrintLayoutAdapter
{
    Q_OBJECT

public:
    using ScanFrames = QMap<QUrl, std::shared_ptr<CqvScanFrame>>;

    CqvPaginorAdapter(CqvPreviewArea* previewArea, QObject* parent);
    ~CqvPaginorAdapter() override;

    paginor::MainWindow* mainWindow() const { return mMainWindow; }
    QSharedPointer<paginor::Document> document() const { return mDocument; }
    // The adapter's own folder of source images, private to the user.
    QString sourceFolder() const;

    void addScanFrame(CqvScanFrame* frame);
    // The frame copies, by source, whose final scans must replace their sources before printing.
    ScanFrames framesToScan();

    // The print interface of the preview manager: the frames of `framesToScan` in cell order.
    Frames framesToPrint() override;

signals:
    void printRequested();
    void visibilityChanged(bool isWindowVisible);

public slots:
    void updateLayout() override;
    void showWindow() override;
    void hideWindow();
    void closeWindow() override;
    void framesReady() override;
    void scanCancelled() override;
    void adjustWindow();

private slots:
    void onPrintRequested();
    void onVisibilityChange(bool isWindowVisible);
    void CMSOutputProfileIndexChanged(int index);
    void CMSRenderingIntentIndexChanged(int index);

private:
    QSharedPointer<paginor::Layout> currentLayout() const;
    void rearrangeWindow();
    void fitDock();
    void fitWarning();
    static QString warningText(bool managed);
    void fillProfileBox();
    void rebuildSources();
    void removeSourceFiles();
    QString saveSourceImage(const QImage& image);
    bool colourSettingsChanged() const;
    bool isSourceVisible(const QUrl& url) const;
    void pruneScanFrames();
    int frontFrameResolution() const;

    CqvPreviewArea* mPreviewArea;
    paginor::MainWindow* mMainWindow;
    QSharedPointer<paginor::Document> mDocument;
    ScanFrames mScanFrames;
    QString mPrintedProfile;
    int mPrintedIntent = 0;
    // Sources live in a folder of their own under the user's private temporary folder, so that
    // no other program can plant or take a "pt-source" file there.
    std::unique_ptr<QTemporaryDir> mSourceFolder;
};

// Hands the print layout's maker down to the preview window.
void registerPrintLayout();
