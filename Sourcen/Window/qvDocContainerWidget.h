#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

// The container of the preview inside the document window; over its margins it shows the
// cursor of the preview's active tool.
class CqvDocContainerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CqvDocContainerWidget(QWidget* parent = nullptr) : QWidget(parent) { }

    void setPreviewWidget(QWidget* preview) { mPreview = preview; }
    QWidget* previewWidget() const { return mPreview; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> mPreview;
};
