#pragma once

#include <QtCore/QSharedPointer>
#include <QtWidgets/QWidget>

class QLabel;

namespace paginor {

class Document;
class GraphicsView;
class HRuler;
class VRuler;
class ZoomWidget;

// The print view between its rulers, with the zoom box and a timed status line beside the
// horizontal scroll bar.
class Preview : public QWidget
{
    Q_OBJECT

public:
    explicit Preview(QWidget* parent = nullptr);
    ~Preview() override;

    // A null document changes nothing.
    void setDocument(QSharedPointer<Document> document);
    QSharedPointer<Document> document() const { return mDocument; }
    // Shows the text; a time of 0 keeps it until the next message.
    void showStatus(const QString& text, int ms);
    QString statusText() const;
    int statusTimerId() const { return mStatusTimer; }

    GraphicsView* view() const { return mView; }
    HRuler* hRuler() const { return mHRuler; }
    VRuler* vRuler() const { return mVRuler; }
    ZoomWidget* zoomWidget() const { return mZoomWidget; }

public slots:
    void settings();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void setTrackMouse(bool on);

    GraphicsView* mView;
    HRuler* mHRuler;
    VRuler* mVRuler;
    ZoomWidget* mZoomWidget;
    QSharedPointer<Document> mDocument;
    QLabel* mStatusLabel;
    int mStatusTimer = 0;
};

} // namespace paginor
