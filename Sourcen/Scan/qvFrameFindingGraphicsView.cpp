/*
 * Shows the prescan with the holder's frame positions, the reference point search areas, the
 * corrected frames and the user's measurements drawn over it. setController builds the background
 * copy and the fixed items, restoreSettings then applies zoom and background, and showEvent
 * applies what needs the real window size. An analysis run replaces the finder items and corrected
 * frames. A measurement under construction is held in m_newMeasurement and moves to m_measurements
 * when finished; the view owns both. Scene coordinates are prescan pixels, offset by the origin of
 * the prescan.
 */
#include "Scan/qvFrameFindingGraphicsView.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvXml.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Scan/qvHolderBasedFrameFinder.h"
#include "Scan/qvHolderBasedFrameFindingController.h"
#include "Scan/qvLineMeasureItemGroup.h"
#include "Scan/qvRectMeasureItemGroup.h"
#include "Scan/qvReferencePointSearchAreaGraphicsItem.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

// Half of the current zoom, shared by all views of this class; zoomBy refreshes it on every call,
// including the neutral zoomBy(1.0).
double CqvFrameFindingGraphicsView::halfViewScale = 1.0;

namespace {
const QString kRootName = QStringLiteral("MeasurementItems");

// The pens are made once for the whole program.
const QPen& positionPen()
{
    static const QPen pen(QColor(Qt::red), 1);
    return pen;
}
const QPen& otherPositionPen()
{
    static const QPen pen(QColor(175, 184, 255), 1);
    return pen;
}
const QPen& correctedPen()
{
    static const QPen pen(QColor(29, 248, 6), 1);
    return pen;
}

template<class Item>
void removeAndDelete(QGraphicsScene* scene, QVector<Item*>& items)
{
    // Each item is taken out of the scene before its deletion, and the vector is cleared so that
    // no dangling pointer remains.
    for (Item* item : items) {
        scene->removeItem(item);
        delete item;
    }
    items.clear();
}
} // namespace

CqvFrameFindingGraphicsView::CqvFrameFindingGraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    createScene();
    viewport()->setCursor(getCursor(5, 0));
}

// The items are deleted here while the scene still exists. The scene is a child of the view, so it
// is destroyed after this body and takes the holder position items with it.
CqvFrameFindingGraphicsView::~CqvFrameFindingGraphicsView()
{
    removeAndDelete(scene(), m_finderItems);
    removeAndDelete(scene(), m_referencePointItems);
    deleteCorrectedPositionItems();
    delete m_newMeasurement;
    qDeleteAll(m_measurements);
}

void CqvFrameFindingGraphicsView::createScene()
{
    auto* s = new QGraphicsScene(this);
    s->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(s);
    setViewportUpdateMode(FullViewportUpdate);
    setRenderHint(QPainter::Antialiasing, true);
    setTransformationAnchor(AnchorUnderMouse);
    setDragMode(ScrollHandDrag);
}

// Meant for one call per view: the create functions for reference points and holder positions
// append to their lists without emptying them. The prescan copy comes first because it sets the
// scene rectangle.
void CqvFrameFindingGraphicsView::setController(CqvHolderBasedFrameFindingController* controller)
{
    m_controller = controller;
    createPrescanCopy();
    createReferencePointItems();
    createHolderPositionItems();
    setMeasureGroupsVisible(m_measuringEnabled);
}

void CqvFrameFindingGraphicsView::createPrescanCopy()
{
    const CqvBitmapBase* prescan = m_controller ? m_controller->getBitmapToAnalyse() : nullptr;
    if (!prescan) return;
    // Gamma, tone and colour management change pixels, so they work on a copy and leave the
    // controller's bitmap as it is.
    m_prescanCopy.reset(prescan->clone());
    if (!m_prescanCopy) return;
    const int filmType = m_prescanCopy->getHead().getMakerNoteImageKind();
    if (filmType == 3)
        applyTonaquistToBitmap(m_prescanCopy.get());
    else
        applyGammaToBitmap(m_prescanCopy.get(), CqvSingleton<CqvFilterOptions>::instance().getGamma(), 0.0);
    applyCmsToBitmap(m_prescanCopy.get(), filmType);
    const QPair<double, double> origin = prescan->getOrigin();
    // The scene starts at the prescan's origin in pixels, not at (0, 0): an origin of 0.5 inch at
    // 300 dpi puts the left edge at 150.
    scene()->setSceneRect(origin.first * prescan->getResolutionX(), origin.second * prescan->getResolutionY(), prescan->getWidth(),
        prescan->getHeight());
}

void CqvFrameFindingGraphicsView::rebuildBackground()
{
    // Needs the prescan copy, so setController has to come before restoreSettings. An opacity of 0
    // or below leaves the background as it is, which at the start means no picture.
    if (!m_prescanCopy || m_backgroundOpacity <= 0) return;
    const QImage image = m_prescanCopy->toQImage();
    m_background = QImage(image.size(), QImage::Format_ARGB32_Premultiplied);
    m_background.fill(0xFFFFFFFF);
    QPainter painter(&m_background);
    // Any positive m_backgroundOpacity draws the picture at full strength; the stored value only
    // decides whether it is built.
    painter.setOpacity(1.0);
    painter.drawImage(0, 0, image);
}

void CqvFrameFindingGraphicsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    const QRectF r = sceneRect();
    // The source rectangle has the size of the scene, so one image pixel covers one scene unit.
    // The base call afterwards does not paint over the picture because no background brush is set
    // here.
    if (!m_background.isNull()) painter->drawImage(r, m_background, QRectF(0, 0, r.width(), r.height()));
    QGraphicsView::drawBackground(painter, rect);
}

void CqvFrameFindingGraphicsView::createReferencePointItems()
{
    if (!m_controller) return;
    // One item for each part of the controller, told apart by its index.
    for (int i = 0; i < m_controller->getPartCount(); ++i) {
        auto* item = new CqvReferencePointSearchAreaGraphicsItem(m_controller, m_controller->getAlgorithmSettings(), i);
        m_referencePointItems.append(item);
        scene()->addItem(item);
    }
}

void CqvFrameFindingGraphicsView::deleteCorrectedPositionItems()
{
    removeAndDelete(scene(), m_correctedPositionItems);
}

void CqvFrameFindingGraphicsView::createCorrectedPositionItems()
{
    // Old frames go first, so a search without a valid result leaves none of them on display.
    deleteCorrectedPositionItems();
    if (!m_controller || !m_controller->isReferencePointSearchValid(-1)) return;
    const QPoint origin = m_controller->getOriginInPixels();
    for (const CqvFrameRectF& mm : m_controller->getCorrectedFrames()) {
        const CqvRect r = m_controller->mmRectToPixelRect(mm);
        // The pixel rectangles of the corrected frames need the origin added, while
        // createHolderPositionItems uses its rectangles as they come.
        auto* item = new QGraphicsRectItem(origin.x() + r.left, origin.y() + r.top, r.right - r.left, r.bottom - r.top);
        item->setBrush(Qt::NoBrush);
        // Above the holder positions, which have 100, so a corrected frame stays visible where the
        // two coincide.
        item->setZValue(110);
        item->setPen(correctedPen());
        m_correctedPositionItems.append(item);
        scene()->addItem(item);
    }
}

void CqvFrameFindingGraphicsView::createHolderPositionItems()
{
    if (!m_controller) return;
    for (const CqvFrameRectF& mm : m_controller->getHolderFrames()) {
        const CqvRect r = m_controller->mmRectToPixelRect(mm);
        auto* item = new QGraphicsRectItem(r.left, r.top, r.right - r.left, r.bottom - r.top);
        item->setBrush(Qt::NoBrush);
        item->setZValue(100);
        m_positionItems.append(item);
        scene()->addItem(item);
    }
    // The highlighted index -1 matches no item, so only the selection decides the pens.
    updateHolderPositionPens(m_window ? m_window->selectedHolderPosition() : -1, -1);
}

// The highlight takes precedence over the selection, and a selection of -1 counts every position
// as selected. With selected 2 and highlighted 4, item 4 gets the thick red pen, item 2 the thin
// red one and the others the pale blue one.
void CqvFrameFindingGraphicsView::updateHolderPositionPens(int selected, int highlighted)
{
    for (int i = 0; i < m_positionItems.size(); ++i) {
        if (i == highlighted)
            m_positionItems[i]->setPen(QPen(QColor(Qt::red), m_highlightPenWidth));
        else if (selected == -1 || selected == i)
            m_positionItems[i]->setPen(positionPen());
        else
            m_positionItems[i]->setPen(otherPositionPen());
    }
}

void CqvFrameFindingGraphicsView::slotHolderPositionIndexChanged(int comboIndex)
{
    // Without a window the index falls back to -1 and all positions get the selected pen.
    updateHolderPositionPens(m_window ? m_window->holderPositionFromComboIndex(comboIndex) : -1, -1);
}

void CqvFrameFindingGraphicsView::slotHolderPositionIndexHighlighted(int comboIndex)
{
    if (!m_window) return;
    updateHolderPositionPens(m_window->selectedHolderPosition(), m_window->holderPositionFromComboIndex(comboIndex));
}

int CqvFrameFindingGraphicsView::highlightPenWidth(int prescanWidth, int viewWidth)
{
    if (viewWidth <= 0) return 4;
    // Makes the line about five screen pixels wide when the whole prescan width is in view: 2000
    // pixels in a 500 pixel view give 20. The result never falls below 4.
    return int(std::max(4.0, prescanWidth * 5.0 / viewWidth));
}

void CqvFrameFindingGraphicsView::zoomBy(double factor)
{
    const QRectF r = sceneRect();
    // The x of the mapped point (1, 1) is the scale that would result; this holds because the view
    // is only ever scaled, never rotated or shifted by its transform.
    const double s = (transform() * QTransform::fromScale(factor, factor)).map(QPointF(1, 1)).x();
    const QSize v = viewport()->size();
    // Only a scene smaller than the viewport in both directions is set to the fitting scale. A
    // 2000 x 1000 scene at 0.3 takes 600 x 300 of an 800 x 600 viewport, so the scale becomes
    // min(0.4, 0.6) = 0.4.
    if (!r.isEmpty() && v.width() > r.width() * s && v.height() > r.height() * s) {
        // the prescan is never shown smaller than fitting
        const double fit = std::min(v.width() / r.width(), v.height() / r.height());
        setTransform(QTransform::fromScale(fit, fit));
    } else if (factor != 1.0) {
        scale(factor, factor);
    }
    halfViewScale = transform().map(QPointF(1, 1)).x() * 0.5;
}

void CqvFrameFindingGraphicsView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // The factor 1.0 does not zoom; it enforces the fitting size now that the viewport has its
    // real size. This must precede the scroll bars, whose ranges depend on the scale.
    zoomBy(1.0);
    if (m_savedHScroll > 0) {
        horizontalScrollBar()->setValue(m_savedHScroll);
        // Cleared after use, so showing the view again does not undo the user's scrolling.
        m_savedHScroll = 0;
    }
    if (m_savedVScroll > 0) {
        verticalScrollBar()->setValue(m_savedVScroll);
        m_savedVScroll = 0;
    }
    if (m_prescanCopy) {
        m_highlightPenWidth = highlightPenWidth(m_prescanCopy->getWidth(), width());
        updateHolderPositionPens(m_window ? m_window->selectedHolderPosition() : -1, -1);
    }
}

void CqvFrameFindingGraphicsView::restoreSettings(const CqvParameterSet& set)
{
    float s = 1.0f;
    if (set.contains("FFAnalyseGraphicsScaleFactor")) {
        set.getValue("FFAnalyseGraphicsScaleFactor", s);
    } else {
        // With no stored scale the prescan is fitted to the size hint, by height for a landscape
        // hint and by width otherwise: a 400 x 300 hint and a scene 1500 high give 0.2.
        const QSize hint = sizeHint();
        const QRectF r = sceneRect();
        if (!r.isEmpty() && hint.height() > 0)
            s = float(hint.width()) / float(hint.height()) > 1.0f ? float(hint.height()) / float(r.height())
                                                                   : float(hint.width()) / float(r.width());
    }
    // a stored scale of 0 or below (a hand-edited table) would make the view singular
    if (!(s > 0.0f) || !std::isfinite(s)) s = 1.0f;
    // Multiplies the present transform, so the stored scale comes out exactly only on a view that
    // has not been zoomed yet.
    scale(s, s);
    float opacity = 1.0f;
    set.getValue("FFAnalyseGraphicsOpacity", opacity);
    m_backgroundOpacity = opacity;
    // Must follow the assignment of the opacity, which decides whether the background is built.
    rebuildBackground();
    // The scroll positions are only noted here; showEvent applies them once the ranges are known.
    m_savedHScroll = 0;
    m_savedVScroll = 0;
    set.getValue("FFAnalyseGraphicsHScrollBar", m_savedHScroll);
    set.getValue("FFAnalyseGraphicsVScrollBar", m_savedVScroll);
    if (set.contains("FFAnalyseMeasureLastDir")) set.getString("FFAnalyseMeasureLastDir", m_lastMeasurementFolder);
}

void CqvFrameFindingGraphicsView::saveSettings(CqvParameterSet& set) const
{
    // Writes the keys that restoreSettings reads, so a renamed key has to change in both.
    set.setValue("FFAnalyseGraphicsScaleFactor", double(float(transform().map(QPointF(1, 1)).x())));
    set.setValue("FFAnalyseGraphicsOpacity", double(float(m_backgroundOpacity)));
    set.setValue("FFAnalyseGraphicsHScrollBar", horizontalScrollBar()->value());
    set.setValue("FFAnalyseGraphicsVScrollBar", verticalScrollBar()->value());
    set.setValue("FFAnalyseMeasureLastDir", m_lastMeasurementFolder);
}

void CqvFrameFindingGraphicsView::clearAnalysisItems()
{
    // Finder items belong to one run and are deleted; the reference point items live on and lose
    // only their found points.
    removeAndDelete(scene(), m_finderItems);
    for (CqvReferencePointSearchAreaGraphicsItem* item : m_referencePointItems) item->clearFoundPoints();
}

void CqvFrameFindingGraphicsView::refreshReferencePointItems()
{
    for (CqvReferencePointSearchAreaGraphicsItem* item : m_referencePointItems) item->refresh();
}

void CqvFrameFindingGraphicsView::updateAfterAnalysis()
{
    createCorrectedPositionItems();
    for (CqvReferencePointSearchAreaGraphicsItem* item : m_referencePointItems) item->update();
}

void CqvFrameFindingGraphicsView::addFinderItem(const CqvHolderBasedFrameFinder* finder)
{
    if (!finder || !m_controller) return;
    // The finder may have nothing to draw and return null. Otherwise the view owns the item until
    // clearAnalysisItems or the destructor deletes it.
    QGraphicsItem* item = finder->createGraphicsItem(m_controller->getAlgorithmSettings());
    if (!item) return;
    m_finderItems.append(item);
    scene()->addItem(item);
}

// ---- measurements ----

void CqvFrameFindingGraphicsView::setMeasurementMode(bool enabled)
{
    // Without this early return, switching the mode off twice would repeat the cancelling and
    // clear the selection again.
    if (enabled == m_measuringEnabled) return;
    m_measuringEnabled = enabled;
    if (!enabled) cancelNewMeasurement();
    setMeasureGroupsVisible(enabled);
}

void CqvFrameFindingGraphicsView::setMeasureGroupsVisible(bool visible)
{
    // Reaches finished groups only; a measurement under construction is not in this list.
    for (CqvMeasureItemGroup* group : m_measurements) group->setVisible(visible);
}

void CqvFrameFindingGraphicsView::startNewMeasurement(int kind)
{
    scene()->clearSelection();
    delete m_newMeasurement;
    m_newMeasurement = nullptr;
    m_newMeasurementKind = kind;
    // Creates the new item at (0, 0) at once, so that followPointer has something to move before
    // the first click.
    if (kind != 0) handleMeasureClick(QPointF(0, 0));
}

void CqvFrameFindingGraphicsView::cancelNewMeasurement()
{
    scene()->clearSelection();
    delete m_newMeasurement;
    m_newMeasurement = nullptr;
    m_newMeasurementKind = 0;
}

// Advances the construction by one step per call: with no item it creates one at p, with an item
// that awaits its second point it sets that point, and otherwise it finishes the item and resets
// the kind to 0, so the next click starts nothing.
void CqvFrameFindingGraphicsView::handleMeasureClick(const QPointF& p)
{
    if (m_newMeasurement) {
        if (m_newMeasurement->awaitsSecondPoint()) {
            m_newMeasurement->setSecondPoint(p);
        } else {
            // Ownership passes to the list before finishConstruction, so selectedMeasureGroup can
            // already find the group during that call.
            m_measurements.append(m_newMeasurement);
            m_newMeasurement->finishConstruction();
            m_newMeasurement = nullptr;
            m_newMeasurementKind = 0;
        }
    } else if (m_newMeasurementKind >= 1 && m_newMeasurementKind <= 3) {
        // Kinds 1 to 3 become the line types 0 to 2; kind 4 is the rectangle.
        m_newMeasurement = new CqvLineMeasureItemGroup(this, p, m_newMeasurementKind - 1);
    } else if (m_newMeasurementKind == 4) {
        m_newMeasurement = new CqvRectMeasureItemGroup(this, p);
    }
    viewport()->update();
}

// Frees finished groups and the one under construction, and ends a running construction by setting
// the kind to 0.
void CqvFrameFindingGraphicsView::deleteMeasureGroups()
{
    scene()->clearSelection();
    delete m_newMeasurement;
    m_newMeasurement = nullptr;
    m_newMeasurementKind = 0;
    qDeleteAll(m_measurements);
    m_measurements.clear();
}

void CqvFrameFindingGraphicsView::reportMeasurement(const QPointF& p1, const QPointF& p2, int kind)
{
    // The flag breaks a loop: filling the window's fields may call setSelectedRectangleWidth or
    // setSelectedRectangleHeight, which return while it is set instead of changing the rectangle
    // being reported.
    if (m_reporting || !m_window) return;
    m_reporting = true;
    m_window->showMeasurement(p1, p2, kind);
    m_reporting = false;
}

void CqvFrameFindingGraphicsView::reportMeasurementKind(int kind)
{
    if (m_window) m_window->selectMeasurementTab(kind);
}

CqvMeasureItemGroup* CqvFrameFindingGraphicsView::selectedMeasureGroup() const
{
    // If several groups are active, the one added first is returned.
    for (CqvMeasureItemGroup* group : m_measurements)
        if (group->isActive()) return group;
    return nullptr;
}

void CqvFrameFindingGraphicsView::setSelectedRectangleWidth(double mm)
{
    if (m_reporting || !m_controller) return;
    // Only kind 4 is a CqvRectMeasureItemGroup, so the kind test is what makes the cast valid.
    CqvMeasureItemGroup* group = selectedMeasureGroup();
    if (group && group->measureKind() == 4)
        static_cast<CqvRectMeasureItemGroup*>(group)->setWidth(m_controller->mmToPixelsX(mm));
}

void CqvFrameFindingGraphicsView::setSelectedRectangleHeight(double mm)
{
    // The same guard as for the width, but the millimetres are converted with the vertical scale.
    if (m_reporting || !m_controller) return;
    CqvMeasureItemGroup* group = selectedMeasureGroup();
    if (group && group->measureKind() == 4)
        static_cast<CqvRectMeasureItemGroup*>(group)->setHeight(m_controller->mmToPixelsY(mm));
}

void CqvFrameFindingGraphicsView::slotCopySelectedMeasurementItem()
{
    CqvMeasureItemGroup* group = selectedMeasureGroup();
    if (!group) return;
    scene()->clearSelection();
    if (CqvMeasureItemGroup* copy = group->clone()) {
        // The copy joins the list like a drawn measurement, so it is saved, hidden and deleted
        // with the rest.
        copy->setVisible(m_measuringEnabled);
        m_measurements.append(copy);
    }
}

void CqvFrameFindingGraphicsView::slotDeleteSelectedMeasurementItem()
{
    CqvMeasureItemGroup* group = selectedMeasureGroup();
    if (!group) return;
    // Read before the group is deleted, because the window still needs the kind to reset its
    // display to two zero points.
    const int kind = group->measureKind();
    scene()->clearSelection();
    // Out of the list before the deletion, so no later loop meets a dangling pointer.
    m_measurements.removeAll(group);
    delete group;
    if (m_window) m_window->showMeasurement(QPointF(0, 0), QPointF(0, 0), kind);
}

// ---- the measurement file ----

QString CqvFrameFindingGraphicsView::measurementDocument() const
{
    CqvXml xml;
    xml.getRoot().setName(CqvQString(kRootName), true, false);
    // Groups are written in list order, and a measurement still under construction is not
    // included.
    for (const CqvMeasureItemGroup* group : m_measurements) group->writeXml(xml.getRoot());
    return xml.toString().toQString();
}

bool CqvFrameFindingGraphicsView::saveMeasurementFile(const QString& path) const
{
    if (NqvSaveFile::save(path, measurementDocument().toUtf8())) return true;
    // the old file stays as it was
    qvDebug(QStringLiteral("CqvFrameFindingGraphicsView::slotSaveMeasurementItems: could not remove old measurement file ") + path);
    return false;
}

bool CqvFrameFindingGraphicsView::loadMeasurementFile(const QString& path)
{
    // Every check that can reject the file comes before deleteMeasureGroups, so a refused file
    // leaves the measurements on screen untouched.
    const QString where = QStringLiteral("CqvFrameFindingGraphicsView::slotLoadMeasurementItems: ");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qvDebug(where + QStringLiteral("cannot open ") + path);
        return false;
    }
    // read one byte beyond the limit, so that a file growing while it is read is caught as well
    const QByteArray bytes = file.read(kMaximumMeasurementFileBytes + 1);
    if (bytes.size() > kMaximumMeasurementFileBytes) {
        qvDebug(where + path + QStringLiteral(" is larger than %1 bytes").arg(kMaximumMeasurementFileBytes));
        return false;
    }
    // the dialect's own parser takes a cut-off document as far as it goes; a measurement file
    // must be whole, which the stream reader checks first
    QXmlStreamReader check(bytes);
    while (!check.atEnd()) check.readNext();
    CqvXml xml;
    // The tests run from left to right: the dialect's parser sees the text only when it is not
    // empty and the stream reader reported no error.
    if (bytes.isEmpty() || check.hasError() || !xml.parse(CqvQString(QString::fromUtf8(bytes)))) {
        qvDebug(where + path + QStringLiteral(" is no readable XML document"));
        return false;
    }
    const CqvXmlElement& root = xml.getRoot();
    if (root.getName().toQString() != kRootName) {
        qvDebug(where + path + QStringLiteral(" holds no measurement items"));
        return false;
    }
    const auto isGroup = [](const CqvXmlElement* e) {
        const QString name = e->getName().toQString();
        return name == QLatin1String("LineMeasureItemGroup") || name == QLatin1String("RectMeasureItemGroup");
    };
    // Only the two known element names count towards the limit; other children are passed over in
    // the loop below.
    if (std::count_if(root.getChildren().begin(), root.getChildren().end(), isGroup) > kMaximumMeasurementGroups) {
        qvDebug(where + path + QStringLiteral(" holds more than %1 measurements").arg(kMaximumMeasurementGroups));
        return false;
    }
    deleteMeasureGroups();
    for (const CqvXmlElement* child : root.getChildren()) {
        const QString name = child->getName().toQString();
        CqvMeasureItemGroup* group = nullptr;
        if (name == QLatin1String("LineMeasureItemGroup"))
            group = new CqvLineMeasureItemGroup(this, QPointF(-1, -1), 2);
        else if (name == QLatin1String("RectMeasureItemGroup"))
            group = new CqvRectMeasureItemGroup(this, QPointF(-1, -1));
        else
            continue;
        // A group that cannot be read is dropped by itself; the rest still loads and the function
        // returns true.
        if (!group->readXml(*child)) {
            qvDebug(where + QStringLiteral("skipped a %1 without its nodes in ").arg(name) + path);
            delete group;
            continue;
        }
        // The file may be loaded while measuring is switched off; the groups then stay hidden
        // until setMeasurementMode shows them.
        group->setVisible(m_measuringEnabled);
        m_measurements.append(group);
    }
    m_lastMeasurementFolder = QFileInfo(path).absolutePath();
    viewport()->update();
    return true;
}

void CqvFrameFindingGraphicsView::slotSaveMeasurementItems()
{
    const QString name = QFileDialog::getSaveFileName(
        nullptr, QStringLiteral("Save measurment items"), m_lastMeasurementFolder, QStringLiteral("XML files (*.xml)"));
    // The dialog returns an empty name when cancelled. Otherwise the folder is remembered even if
    // the saving fails, while loading remembers it only on success.
    if (name.isEmpty()) return;
    m_lastMeasurementFolder = QFileInfo(name).absolutePath();
    saveMeasurementFile(name);
}

void CqvFrameFindingGraphicsView::slotLoadMeasurementItems()
{
    const QString name = QFileDialog::getOpenFileName(
        nullptr, QStringLiteral("Load measurment items"), m_lastMeasurementFolder, QStringLiteral("XML files (*.xml)"));
    if (name.isEmpty() || !QFileInfo::exists(name)) return;
    loadMeasurementFile(name);
}

// ---- keys and mouse ----

QPointF CqvFrameFindingGraphicsView::snappedScenePoint(const QPoint& viewportPos) const
{
    const QPointF p = mapToScene(viewportPos);
    // Snaps to the middle of a pixel: (10.8, 4.2) becomes (10.5, 4.5).
    return QPointF(std::trunc(p.x()) + 0.5, std::trunc(p.y()) + 0.5);
}

void CqvFrameFindingGraphicsView::followPointer(const QPoint& viewportPos)
{
    if (!m_newMeasurement) return;
    // Called after zooming as well as after moving, so the open point stays under the pointer in
    // both cases.
    m_newMeasurement->moveActivePoint(snappedScenePoint(viewportPos));
    viewport()->update();
}

void CqvFrameFindingGraphicsView::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys move the selected measurement by one scene unit, or by ten with Shift.
    const double step = event->modifiers() & Qt::ShiftModifier ? 10.0 : 1.0;
    QPointF delta;
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomBy(1.2);
        return;
    case Qt::Key_Minus:
        // The reciprocal of 1.2, so plus followed by minus returns to the same scale unless the
        // fitting limit steps in.
        zoomBy(0.8333333333333334);
        return;
    case Qt::Key_V:
        // A plain V leaves the switch with an empty delta and goes to the base class; with any
        // modifier it copies.
        if (event->modifiers() == Qt::NoModifier) break;
        slotCopySelectedMeasurementItem();
        return;
    case Qt::Key_Left:
        delta = QPointF(-step, 0);
        break;
    case Qt::Key_Up:
        delta = QPointF(0, -step);
        break;
    case Qt::Key_Right:
        delta = QPointF(step, 0);
        break;
    case Qt::Key_Down:
        delta = QPointF(0, step);
        break;
    case Qt::Key_Escape:
        cancelNewMeasurement();
        return;
    case Qt::Key_Delete:
        slotDeleteSelectedMeasurementItem();
        return;
    default:
        break;
    }
    // An empty delta means that no arrow key was pressed. Arrow keys never reach the base class,
    // so they do not scroll, even when no group is selected.
    if (delta.isNull()) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    if (CqvMeasureItemGroup* group = selectedMeasureGroup()) group->moveBy(delta);
}

void CqvFrameFindingGraphicsView::mousePressEvent(QMouseEvent* event)
{
    QGraphicsView::mousePressEvent(event);
    // Set after the base call because the hand-drag mode changes the cursor itself on a press.
    // While a measurement is being placed the cursor is left alone.
    if (!(m_measuringEnabled && m_newMeasurementKind != 0)) viewport()->setCursor(getCursor(6, 0));
}

void CqvFrameFindingGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    // Measurement points are set on release of the left button, at the snapped position; this is
    // the same snapping that followPointer uses, so the point stays where it was shown.
    if (event->button() == Qt::LeftButton && m_measuringEnabled && m_newMeasurementKind != 0)
        handleMeasureClick(snappedScenePoint(event->pos()));
}

void CqvFrameFindingGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
    followPointer(event->pos());
}

void CqvFrameFindingGraphicsView::wheelEvent(QWheelEvent* event)
{
    // the wheel zooms and does not scroll: the base class is not called
    zoomBy(std::pow(2.0, -event->angleDelta().y() / 240.0));
    // A wheel step of 120 has just zoomed by 2^-0.5, about 0.71. Since the scale changed under a
    // resting pointer, the open point is placed anew.
    followPointer(event->position().toPoint());
}
