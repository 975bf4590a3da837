#pragma once

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsView>

#include <memory>

class CqvBitmapBase;
class CqvHolderBasedFrameFinder;
class CqvHolderBasedFrameFindingController;
class CqvMeasureItemGroup;
class CqvParameterSet;
class CqvReferencePointSearchAreaGraphicsItem;
class QGraphicsRectItem;
class CqvXmlElement;

// The picture area of the frame-finding analysis window: a displayable copy of the analysed
// prescan with the holder positions on top, and the line and rectangle measurements that the
// developer places, moves, copies, saves and loads. Scene units are pixels of the prescan.
// GUI thread only; there is at most one such view.
class CqvFrameFindingGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    // What the view tells its window and asks of it (the analysis window implements it).
    class CqvWindowLink
    {
    public:
        virtual ~CqvWindowLink() = default;
        // Points in scene pixels; kind 1 horizontal, 2 vertical, 3 free line, 4 rectangle.
        virtual void showMeasurement(const QPointF& p1, const QPointF& p2, int kind) = 0;
        virtual void selectMeasurementTab(int kind) = 0;
        // -1 for all positions
        virtual int selectedHolderPosition() const = 0;
        virtual int holderPositionFromComboIndex(int comboIndex) const = 0;
    };

    // A loaded measurement file is at most this large, and holds at most this many groups.
    static constexpr qint64 kMaximumMeasurementFileBytes = 16 * 1024 * 1024;
    static constexpr int kMaximumMeasurementGroups = 10000;

    // The view's scale times 0.5, read by the items to keep their marks steady on screen.
    static double halfViewScale;

    explicit CqvFrameFindingGraphicsView(QWidget* parent = nullptr);
    ~CqvFrameFindingGraphicsView() override;

    void setWindow(CqvWindowLink* window) { m_window = window; }
    void setController(CqvHolderBasedFrameFindingController* controller);
    void restoreSettings(const CqvParameterSet& set);
    void saveSettings(CqvParameterSet& set) const;

    // Before a run: the items of the last run leave the scene and the reference-point items
    // forget their marks.
    void clearAnalysisItems();
    // When the analysing finders start: the reference-point items read the search anew.
    void refreshReferencePointItems();
    // At the end of a run: the holder positions as corrected from the reference points.
    void updateAfterAnalysis();
    const QVector<CqvReferencePointSearchAreaGraphicsItem*>& referencePointItems() const { return m_referencePointItems; }
    const QVector<QGraphicsRectItem*>& correctedPositionItems() const { return m_correctedPositionItems; }
    const QVector<QGraphicsRectItem*>& positionItems() const { return m_positionItems; }
    // One call per finished analysing finder: its item, when it has one, joins the scene.
    void addFinderItem(const CqvHolderBasedFrameFinder* finder);
    const QVector<QGraphicsItem*>& finderItems() const { return m_finderItems; }

    void setMeasurementMode(bool enabled);
    bool isMeasurementMode() const { return m_measuringEnabled; }
    // kind 0 none, 1 horizontal, 2 vertical, 3 free line, 4 rectangle
    void startNewMeasurement(int kind);
    void cancelNewMeasurement();
    void setSelectedRectangleWidth(double mm);
    void setSelectedRectangleHeight(double mm);

    void zoomBy(double factor);
    // The width of the pen that marks the highlighted holder position.
    static int highlightPenWidth(int prescanWidth, int viewWidth);

    // Reads a measurement file; the current measurements are replaced only when the whole file
    // is good. False (one log line, nothing changed) for a file too large, unreadable, broken,
    // of another root or with too many groups.
    bool loadMeasurementFile(const QString& path);
    // Writes every measurement atomically; false (logged) when the file could not be written.
    bool saveMeasurementFile(const QString& path) const;
    // The document text of the measurements, as written by saveMeasurementFile.
    QString measurementDocument() const;

    // ---- for the measurement groups ----
    void reportMeasurement(const QPointF& p1, const QPointF& p2, int kind);
    void reportMeasurementKind(int kind);
    CqvMeasureItemGroup* selectedMeasureGroup() const;
    const QVector<CqvMeasureItemGroup*>& measurements() const { return m_measurements; }
    CqvMeasureItemGroup* newMeasurement() const { return m_newMeasurement; }
    const QString& lastMeasurementFolder() const { return m_lastMeasurementFolder; }
    double backgroundOpacity() const { return m_backgroundOpacity; }
    const QImage& background() const { return m_background; }

public slots:
    void slotHolderPositionIndexHighlighted(int comboIndex);
    void slotHolderPositionIndexChanged(int comboIndex);
    void slotLoadMeasurementItems();
    void slotSaveMeasurementItems();
    void slotDeleteSelectedMeasurementItem();
    void slotCopySelectedMeasurementItem();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void createScene();
    void createPrescanCopy();
    void rebuildBackground();
    void createReferencePointItems();
    void createHolderPositionItems();
    void createCorrectedPositionItems();
    void deleteCorrectedPositionItems();
    void updateHolderPositionPens(int selected, int highlighted);
    void setMeasureGroupsVisible(bool visible);
    void handleMeasureClick(const QPointF& p);
    void deleteMeasureGroups();
    QPointF snappedScenePoint(const QPoint& viewportPos) const;
    void followPointer(const QPoint& viewportPos);

    CqvHolderBasedFrameFindingController* m_controller = nullptr;
    CqvWindowLink* m_window = nullptr;
    std::unique_ptr<CqvBitmapBase> m_prescanCopy;
    QImage m_background;
    double m_backgroundOpacity = 1.0;
    int m_savedHScroll = 0;
    int m_savedVScroll = 0;
    QVector<QGraphicsRectItem*> m_positionItems;
    QVector<QGraphicsRectItem*> m_correctedPositionItems;
    QVector<CqvReferencePointSearchAreaGraphicsItem*> m_referencePointItems;
    QVector<QGraphicsItem*> m_finderItems;
    int m_newMeasurementKind = 0;
    bool m_measuringEnabled = false;
    CqvMeasureItemGroup* m_newMeasurement = nullptr;
    QVector<CqvMeasureItemGroup*> m_measurements;
    bool m_reporting = false;
    QString m_lastMeasurementFolder;
    int m_highlightPenWidth = 1;
};
