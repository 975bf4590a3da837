#pragma once

#include "Preview/Widget/qvPreviewWidget.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

class CqvBitmapBase;
class CqvZRXLoadHiResImageThread;
class CqvZRXThumbnailObj;
class CqvZRXZoomWidget;
class QTimeLine;

// The large image area of the document window. Outside the light table it is the scanning
// preview; while the light table is open it shows the one selected image, first at once from its
// thumbnail and then, once a worker has read and prepared the file, at full resolution, with a
// cross-fade between images. The file bitmap it read is kept unprocessed so that opening that
// image in the scanning view takes it over instead of reading the file again.
class CqvHDRPreviewWidget : public CqvPreviewWidget
{
    Q_OBJECT

public:
    explicit CqvHDRPreviewWidget(QWidget* parent = nullptr);
    // Detaches the loupe, waits for a running load and deletes the bitmaps.
    ~CqvHDRPreviewWidget() override;

    // ---- what the scanning view asks ----
    bool isImageMode() const override { return m_zrxDisplay; }
    void pixmapChanged() override;
    bool hasHiResPixmapFor(const QString& path) const override;
    // The file bitmap, once, for a plain or "file:" path; only outside the light-table display
    // and while no load runs.
    CqvBitmapBase* takeHiResBitmap(const QString& path) override;
    QPixmap hiResPixmap() const override;
    void releaseHiResBitmaps() override;
    QSize availableSize() const override;

    // ---- what the light-table splitter asks ----
    void startZRXMode();
    void setZRXModeOn();
    void showCurrentSource();
    void endFastScaling();
    void setFastScaling(bool fast) { m_fastScaling = fast; }
    void prepareModeChange();
    void leaveZRXMode();

    // ---- what the loupe asks ----
    // The prepared bitmap while the light-table display shows it and no load runs, else null.
    const CqvBitmapBase* displayBitmap() const;
    // The shown image's rectangle, centred in the widget.
    QRect imageRect() const;
    void setZoomWidget(CqvZRXZoomWidget* loupe) { m_loupe = loupe; }
    CqvZRXZoomWidget* zoomWidget() const { return m_loupe; }

    // ---- state ----
    bool isZRXDisplay() const { return m_zrxDisplay; }
    bool isHiResShown() const { return m_hiResShown; }
    bool isFastScaling() const { return m_fastScaling; }
    bool isCrossFade() const { return m_crossFade; }
    double fadeProgress() const { return m_fadeProgress; }
    QTimeLine* fadeTimeLine() const { return m_fadeTimeLine; }
    const QPixmap& sourcePixmap() const { return m_sourcePixmap; }
    const QPixmap& currentScaledPixmap() const { return m_currentScaledPixmap; }
    const QPixmap& previousScaledPixmap() const { return m_previousScaledPixmap; }
    const QPixmap& loadingPlaceholder() const { return m_loadingPixmap; }
    const QPixmap& failureImage() const { return m_failurePixmap; }
    CqvZRXThumbnailObj* currentThumbnailObj() const { return m_currentObject; }
    CqvZRXLoadHiResImageThread* loaderThread() const { return m_loader; }
    const QString& hiResPath() const { return m_hiResPath; }
    bool isLoading() const;
    // The loupe can show something: no load runs, an image is current and held at full
    // resolution, larger than the loupe both ways.
    bool isLoupeUsable() const;
    // The position summed over the parents up to the document window's central widget: where
    // the loupe, a child of the document window, finds this widget.
    QPoint loupeOffset() const;
    // The integer factor by which a bitmap of `size` is reduced before it is turned into an
    // image: 1 up to 8000 pixels on the longer side, then longer side / 8000.
    static int reductionFactor(const QSize& size);

signals:
    void signalFileInfosDropped(QList<QUrl> urls);

public slots:
    void slotThumbnailSelectionChanged(QList<CqvZRXThumbnailObj*> selectedThumbnails);
    void slotThumbnailPreviewDataChanged(CqvZRXThumbnailObj* thumbnailObj);
    void slotStopHiResDataLoading();

private slots:
    void slotAnimationTimeLineChanged(int value);
    void slotAnimationTimeLineFinished();
    void slotHiResLoaded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showThumbnail(CqvZRXThumbnailObj* object);
    void showPixmap(const QPixmap& pixmap, bool slow);
    void fadeAway();
    void setCurrentObject(CqvZRXThumbnailObj* object);
    void startHiResLoading();
    void loadCurrentSource();
    void acceptHiResBitmaps();
    void turnDisplayBitmapIntoPixmap();
    void rescalePixmap(const QSize& size);
    void clearZRXDisplay();
    void takeScanningPreviewAsSource();
    void paintLoupeFrame(QPainter& painter);
    void moveLoupeTo(const QPoint& point, bool clamp);
    void deactivateLoupe();
    void deleteBitmapsLocked();

    bool m_zrxDisplay = false;
    bool m_hiResShown = false;
    bool m_fastScaling = false;
    QPixmap m_sourcePixmap;
    CqvBitmapBase* m_fileBitmap = nullptr;
    CqvBitmapBase* m_displayBitmap = nullptr;
    QString m_hiResPath;
    mutable QMutex m_bitmapMutex;
    QPixmap m_previousScaledPixmap;
    QPixmap m_currentScaledPixmap;
    QPixmap m_loadingPixmap;
    QPixmap m_failurePixmap;
    QTimeLine* m_fadeTimeLine = nullptr;
    double m_fadeProgress = 1.0;
    // Held, as the loader holds the object it loads: the table may let the object go (a folder
    // left) while it is still shown and its load is cancelled and begun again.
    CqvZRXThumbnailObj* m_currentObject = nullptr;
    CqvZRXLoadHiResImageThread* m_loader = nullptr;
    bool m_crossFade = true;
    CqvZRXZoomWidget* m_loupe = nullptr;
    bool m_buttonHeld = false;
    bool m_stopped = false;
    bool m_blankUntilClosed = true;
    // quarter turn of the shown image, for the loupe frame's ratios
    bool m_quarterTurned = false;
};
