/*
 * Adds the common title row to a wizard page and renders its SVG picture into a label; the page is
 * the parent of the widgets made here and so deletes them.
 */
#include "Calibration/qvPCWizardPageForm.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace NqvPCWizardPageForm {

QLabel* addHeader(QWidget* page, QVBoxLayout* layout, const QString& title)
{
    auto* header = new QLabel(page);
    header->setObjectName(QStringLiteral("headerLBL"));
    header->setStyleSheet(QStringLiteral("font: 75 16pt \"Lucida Grande\";"));
    header->setTextFormat(Qt::RichText);
    header->setMaximumHeight(40);
    header->setText(title);
    layout->addWidget(header);
    auto* line = new QFrame(page);
    line->setObjectName(QStringLiteral("lineTop"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    return header;
}

// The pixmap is made in device pixels: a size of 60 x 80 at ratio 2 gives 120 x 160 pixels, shown
// as 60 x 80. The label is not put into a layout here; the caller places it.
QLabel* createPicture(QWidget* page, const QString& resource, const QSize& size)
{
    auto* label = new QLabel(page);
    label->setObjectName(QStringLiteral("iconLBL"));
    const qreal ratio = page->devicePixelRatioF();
    QPixmap pixmap(size * ratio);
    // A new pixmap has undefined contents, which would show wherever the SVG paints nothing.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    label->setPixmap(pixmap);
    return label;
}

} // namespace NqvPCWizardPageForm
