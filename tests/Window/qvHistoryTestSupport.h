#pragma once

#include "../Preview/qvPreviewWidgetTestSupport.h"
#include "Control/qvControlId.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryItem.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvHistoryWidget.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvUndoCommand_FilterParam.h"
#include "Window/qvDockWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtTest/QTest>
#include <QtWidgets/QUndoStack>

// A front frame of the preview with its history shown in a history widget of eight cells. Every
// command pushed here sets the value under kValueKey of one control ID; `value` tells what the
// frame last sent to a control ID, so a walk through the history can be judged by the values
// the filters would now hold.
class CqvHistoryFixture : public CqvPreviewWidgetFixture
{
protected:
    static constexpr const char* kValueKey = "HistoryTestValue";
    static constexpr int kCells = 8;

    CqvScanFrame* frame = nullptr;
    CqvHistoryWidget history;
    QMap<QString, int> sent;

    void SetUp() override
    {
        CqvPreviewWidgetFixture::SetUp();
        // The labels take the view's font once per process: the docks' 11 pixels, whichever
        // test paints first. The view's own style sheet keeps the parent's font from it.
        QFont font = history.getView()->font();
        font.setPixelSize(11);
        history.getView()->setFont(font);
        history.getView()->setModel(area.history().getHistoryModel());
        frame = addFrame(CqvRotatedRectD(0.2, 0.2, 0.5, 0.6, 0.0));
        watch(frame);
        // Buttons of 31 pixels and the margins of 1 round the view.
        history.resize(kCells * CqvHistoryItem::kCellWidth + 2 * 31 + 2, CqvHistoryItem::kCellHeight);
    }

    void watch(CqvScanFrame* f)
    {
        QObject::connect(f, &CqvScanFrame::signalParamsToFilter, f, [this](QString id, CqvParameterSet set) {
            int v = 0;
            set.getValue(kValueKey, v);
            if (set.contains(kValueKey)) sent[id] = v;
        });
    }

    CqvHistoryModel* model() const { return area.history().getHistoryModel(); }
    CqvHistoryGraphicsView* view() const { return history.getView(); }
    QUndoStack* stack() const { return frame->getUndoStack(); }
    int value(const QString& controlId) const { return sent.value(controlId, 0); }

    static CqvParameterSet valueSet(int v)
    {
        CqvParameterSet set;
        set.setValue(kValueKey, v);
        return set;
    }

    // A change of the control's value from `from` to `to` with that filter name, made and pushed.
    CqvUndoCommand_FilterParam* edit(int filterName, const QString& controlId, int from, int to, const QIcon& icon = QIcon())
    {
        auto* command = new CqvUndoCommand_FilterParam(frame, icon, filterName, controlId, valueSet(from), valueSet(to));
        sent[controlId] = to;
        frame->undo().pushUndoCommand(command);
        settle();
        return command;
    }

    // The stored undo index and queued reactions follow.
    static void settle() { QCoreApplication::processEvents(); }

    void showHistory()
    {
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        view()->updateGeometries();
    }

    // The centre of a row's cell and of its checkbox, in the view's viewport.
    QPoint cellCentre(int row) const
    {
        return QPoint(row * CqvHistoryItem::kCellWidth - pageOffset() + 75, 40);
    }
    QPoint checkbox(int row) const
    {
        return QPoint(row * CqvHistoryItem::kCellWidth - pageOffset() + 124, 85);
    }
    int pageOffset() const { return view()->pageIndex() * view()->itemsPerPage() * CqvHistoryItem::kCellWidth; }

    void click(const QPoint& pos)
    {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        settle();
    }

    // A filter panel of the frame, registered under its dialog name as the window does.
    CqvDockWidget* panel(const QString& controlId, int dialogNumber, bool active)
    {
        auto* dock = new CqvDockWidget(controlId, controlId, new QWidget, 0, true, true, active, dialogNumber, true,
            true, true, frame, &history);
        dock->setMarkable(true);
        frame->registerDockWidget(NqvControlId::getDialogName(controlId, dialogNumber), dock);
        return dock;
    }

    void waitForPaging()
    {
        for (int i = 0; i < 100 && view()->isAnimating(); ++i) QTest::qWait(20);
    }
};
