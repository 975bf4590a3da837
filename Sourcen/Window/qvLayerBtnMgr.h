#pragma once

#include "Scan/qvUndoCommand_LayerAction.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <vector>

class QAbstractButton;
class QWidget;

// The parameters of one layer while the layers between two positions move; the caller deletes
// it. Each manager kind has its own record.
struct SqvLayerParam
{
    virtual ~SqvLayerParam() = default;
};

// The bookkeeping behind a panel's layer buttons: which of the positions 1..maxLayers hold a
// layer (always a block 1..k), which is current, and which buttons are shown, enabled and
// checked. The buttons belong to the panel and change with it (`detachButtons`, then
// `setButtons`). The subclasses bind the positions to filter instances; this class moves only
// the flags. Every action slot records one undo step unless told not to (the undo step itself
// replays through them so).
class CqvLayerBtnMgr : public QObject
{
    Q_OBJECT

public:
    explicit CqvLayerBtnMgr(int maxLayers);
    ~CqvLayerBtnMgr() override;

    // Any may be null. The layer buttons are made checkable.
    void setButtons(QAbstractButton* newButton, QAbstractButton* deleteButton, QAbstractButton* backwardButton,
        QAbstractButton* forwardButton, QAbstractButton* layer1, QAbstractButton* layer2, QAbstractButton* layer3,
        QAbstractButton* layer4);
    void detachButtons();
    void setTitle(const QString& title) { mTitle = title; }
    const QString& title() const { return mTitle; }

    void updateLayerButtons();
    void updateMoveButtons();
    void updateLayerButtonChecks();
    // The layer at `from` goes to `to`; every position between moves one step towards `from`.
    void moveLayer(int from, int to);
    bool isLayerUsed(int layer) const;
    // The highest used position, 0 when none.
    int lastUsedLayer() const;
    int currentLayer() const { return mCurrentLayer; }
    int maxLayers() const { return mMaxLayers; }
    bool isFilterActive() const { return mFilterActive; }

signals:
    void signalLayerChanged(int layer);
    void signalLayerWidgetChanged(QWidget* widget);

public slots:
    virtual void slotSetFilterActive(bool isActive);
    void slotNewLayer(bool isUndoAllowed = true);
    void slotDeleteLayer(bool isUndoAllowed = true);
    void slotMoveLayerBackwd(bool isUndoAllowed = true);
    void slotMoveLayerForwd(bool isUndoAllowed = true);
    void slotSelectLayer1(bool isUndoAllowed = true) { selectLayer(1, isUndoAllowed); }
    void slotSelectLayer2(bool isUndoAllowed = true) { selectLayer(2, isUndoAllowed); }
    void slotSelectLayer3(bool isUndoAllowed = true) { selectLayer(3, isUndoAllowed); }
    void slotSelectLayer4(bool isUndoAllowed = true) { selectLayer(4, isUndoAllowed); }

protected:
    virtual void notifyLayerChanged();
    virtual void setLayerUsed(bool used, int layer);
    virtual void initLayer(int layer) { resetLayerParameters(layer); }
    virtual void copyLayerParameters(int, int) { }
    virtual SqvLayerParam* takeLayerParam(int) { return nullptr; }
    virtual void resetLayerParameters(int) { }
    virtual void restoreLayerParam(int, SqvLayerParam*) { }
    virtual void prepareLayerUndo() { }
    virtual void recordLayerUndo(int) { }

    std::vector<bool> mLayerUsed;

private:
    void connectButtons();
    void disconnectButtons();
    void switchTo(int layer);
    // The current position stays; the layer that now stands there is announced.
    void announceCurrent();
    void selectLayer(int layer, bool isUndoAllowed);

    int mMaxLayers = 0;
    int mCurrentLayer = 1;
    bool mFilterActive = false;
    QString mTitle;
    QAbstractButton* mNewButton = nullptr;
    QAbstractButton* mDeleteButton = nullptr;
    QAbstractButton* mBackwardButton = nullptr;
    QAbstractButton* mForwardButton = nullptr;
    QAbstractButton* mLayerButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<QMetaObject::Connection> mConnections;
};
