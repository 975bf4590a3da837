#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class CqvCheckBoxListWidget;
class CqvScanFrame;
class CqvToolButton;
class QAction;
class QListWidgetItem;
class QPushButton;
struct Ui_maskAndLayerWidget;

// The panel inside the dialogs of the two defect-removal filters ("qvQLR_", "qvIQLRFilter1_")
// that limits the filter to masks. Layer n is the filter instance base + n with its own
// parameters in the scan frame and its own mask; the panel lists the layers with a check box
// each (whether that layer's filter runs) and offers the tool buttons that start a new polygon
// or path mask, or an edit of the current layer's mask, in the preview. Layer 1 always exists.
// Without a scan frame the panel keeps its own state only.
// What a layer action of the panel did, as the scan frame is told of it.
enum EqvMaskLayerAction
{
    EqvMaskLayerAction_newLayer = 0,
    EqvMaskLayerAction_deleteLayer = 1,
    EqvMaskLayerAction_selectLayer = 2
};

class CqvMaskAndLayerWidget : public QWidget
{
    Q_OBJECT

public:
    CqvMaskAndLayerWidget(const QString& controlIdBase, const QString& dialogTitle, int maxLayers,
        CqvScanFrame* scanFrame, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvMaskAndLayerWidget() override;

    int currentLayer() const { return mCurrentLayer; }
    int layerCount() const { return mLayerCount; }
    int maxLayers() const { return mMaxLayers; }
    const QString& controlIdBase() const { return mControlIdBase; }
    const QString& pendingControlId() const { return mPendingControlId; }
    // The layer's mask ID as shown; empty outside 1..maxLayers.
    QString layerName(int layer) const;
    bool isLayerActive(int layer) const;
    // The use-the-mask key of the layer; true without a frame or without the key.
    bool isLayerMaskUsed(int layer) const;
    void setFilterActive(bool active);
    void selectLayer(int layer, bool force, bool isUndoAllowed);
    void addLayerToListWidget(const QString& name, bool checked);
    // Brings the row texts of layers 2 and on in line with their names; a layer without a
    // name keeps its row's text and is logged.
    void syncLayerNames();

    CqvCheckBoxListWidget* list() const;
    CqvToolButton* polygonButton() const;
    CqvToolButton* pathButton() const;
    QPushButton* deleteButton() const;

signals:
    void signalLayerChanged(int layer, QString controlIdBase, QString layerName);
    void signalRegisterFilterAction(QString id, int code);
    void signalIR100Missing();

public slots:
    void slotDeleteLayer(int layer, bool isUndoAllowed = true);
    void slotNewLayer(QString maskID, bool isUndoAllowed = true);
    void slotParamsToFilter(QString controlId, CqvParameterSet set);
    void slotMaskCreationCancelled(QString controlId);

protected slots:
    void slotItemCheckStateChanged(QListWidgetItem* item);
    void slotItemClicked(QListWidgetItem* item);
    void slotItemSelectChanged(QListWidgetItem* currentItem, QListWidgetItem* previousItem);
    void slotDeleteButtonTriggered();
    void slotToolButtonTriggered(QAction* action);
    void slotSetMaskNameOfLayer(int layer, QString name);

private:
    void performMaskAction(int code);
    void loadLayers();
    void copyLayerParametersWithoutMask(int fromLayer, int toLayer);
    void setLayerActive(int layer, bool active);
    void applyLayerActivity(int layer);
    void setLayerMaskId(int layer, const QString& maskId);
    void setLayerMaskUsed(int layer, bool used);
    void updateToolButtons();
    void updateEditActions(int maskType);
    void updateNewMaskActions();
    void setControlsEnabled(bool enabled);
    QAction* makeAction(int code, CqvToolButton* button);
    QString layerControlId(int layer) const;
    CqvParameterSet layerParameters(int layer) const;
    void sendLayerParameters(int layer, const CqvParameterSet& set);
    // Every layer's parameters before an action, and the frame told of the action after it.
    void prepareLayerUndo();
    void recordLayerUndo(EqvMaskLayerAction action);
    int findRow(const QListWidgetItem* item) const;
    std::string maskIdKey() const;
    std::string useMaskKey() const;

    std::unique_ptr<Ui_maskAndLayerWidget> mUi;
    bool mFilterActive = false;
    QString mControlIdBase;
    QString mDialogTitle;
    int mMaxLayers = 0;
    std::vector<QString> mLayerNames;
    int mCurrentLayer = 1;
    int mLayerCount = 1;
    CqvScanFrame* mScanFrame = nullptr;
    std::vector<bool> mLayerActive;
    QString mPendingControlId;
    std::vector<QAction*> mPathEditActions;
    std::vector<QAction*> mPolygonEditActions;
    QAction* mNewPolygonAction = nullptr;
    QAction* mNewPathAction = nullptr;
    std::vector<CqvParameterSet> mUndoSets;
    int mLayerAtUndoStart = 1;
};
