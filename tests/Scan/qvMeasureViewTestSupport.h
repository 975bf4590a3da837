#pragma once

#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvMeasureItemGroup.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>

#include <gtest/gtest.h>

#include <memory>

// What the view tells its window, kept for the tests.
struct SqvWindowLinkRecord : CqvFrameFindingGraphicsView::CqvWindowLink
{
    void showMeasurement(const QPointF& a, const QPointF& b, int k) override
    {
        p1 = a;
        p2 = b;
        kind = k;
        ++reports;
    }
    void selectMeasurementTab(int k) override { tab = k; }
    int selectedHolderPosition() const override { return -1; }
    int holderPositionFromComboIndex(int comboIndex) const override { return comboIndex - 1; }

    QPointF p1, p2;
    int kind = 0, tab = 0, reports = 0;
};

// A shown view over a scene of 2000 x 1500 prescan pixels at scale 1, larger than the view, so
// that integer scene points map to viewport points and back unchanged.
class MeasureView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CqvFrameFindingGraphicsView::halfViewScale = 0.5;
        view = std::make_unique<CqvFrameFindingGraphicsView>();
        view->setWindow(&link);
        view->scene()->setSceneRect(0, 0, 2000, 1500);
        view->resize(600, 450);
        view->show();
        view->setMeasurementMode(true);
    }
    void TearDown() override { view.reset(); }

    void send(QEvent::Type type, const QPointF& scene, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = {})
    {
        const QPoint p = view->mapFromScene(scene);
        QMouseEvent e(type, p, view->viewport()->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            buttons, mods);
        QApplication::sendEvent(view->viewport(), &e);
    }
    void click(const QPointF& scene)
    {
        send(QEvent::MouseMove, scene, Qt::NoButton);
        send(QEvent::MouseButtonPress, scene, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, scene, Qt::NoButton);
    }
    void drag(const QPointF& from, const QPointF& to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Places a measurement by the pointer: two clicks after choosing the kind. Its second node
    // stays selected, as under the user's pointer.
    CqvMeasureItemGroup* place(int kind, const QPointF& a, const QPointF& b)
    {
        view->startNewMeasurement(kind);
        click(a);
        send(QEvent::MouseMove, b, Qt::NoButton);
        click(b);
        return view->measurements().isEmpty() ? nullptr : view->measurements().last();
    }

    SqvWindowLinkRecord link;
    std::unique_ptr<CqvFrameFindingGraphicsView> view;
};
