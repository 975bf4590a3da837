/*
 * Builds and reads the XML tree that describes one image source's preview: rotation, wizard state,
 * open dialogs, mask flag, offset and frames. For writing, one call clears the tree and rebuilds
 * it from the caller's values. For reading, parseText must have succeeded first; readPreviewArea
 * then copies the settings out, while frameListElement finds the frame list that readFrameList
 * turns into checked frames. Reading goes by element name, so the order of the root's children
 * does not matter, and unknown children are passed over.
 */
#include "Jobs/qvXmlPreviewArea.h"

#include "Base/qvLogFile.h"
#include "Base/qvXmlElement.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "Scanner/qvScannerHelper.h"
#include "Widgets/qvSliderCodec.h"


#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const char kRoot[] = "PreviewArea";
const char kRotation[] = "Preview Rotation Data";
const char kRoutewise[] = "Routewise Data";
const char kDrawMask[] = "Draw Mask";
const char kMaximumOffset[] = "Maximum IQLR Offset";

// Six decimals with a point, whole numbers included: 3 is stored as "3.000000", which the reading
// side truncates back to 3.
CqvQString fixedText(double value)
{
    return CqvQString(QString::asprintf("%f", value));
}

// The child's number when it has a text; `fallback` otherwise.
double childNumber(const CqvXmlElement& parent, const char* name, double fallback)
{
    // A missing child, one without text and one with empty text all count as not stored, so
    // getNumber is asked only when there is something to convert.
    const CqvXmlElement* child = parent.childByName(name);
    return child && child->hasText() && !child->getTextValue().isEmpty() ? child->getNumber() : fallback;
}
} // namespace

CqvXmlPreviewArea::CqvXmlPreviewArea() = default;
CqvXmlPreviewArea::~CqvXmlPreviewArea() = default;

// Exactly the names written by this class that contain a space. XML allows no space in an element
// name, so a new constant of that kind has to be added here as well.
bool CqvXmlPreviewArea::isFixedName(const QString& name) const
{
    return name == QLatin1String(kRotation) || name == QLatin1String(kRoutewise)
        || name == QLatin1String(kDrawMask) || name == QLatin1String(kMaximumOffset);
}

void CqvXmlPreviewArea::writePreviewArea(const SqvPreviewRotation& rotation, const SqvRoutewiseData& routewise,
    const CqvDockWidgetContainer& docks, bool drawMask, int maximumIQLROffset, const QList<const CqvScanFrame*>& frames)
{
    // Starting from an empty tree keeps a second write from adding to the children of the first.
    clear();
    CqvXmlElement& root = getRoot();
    root.setName(kRoot);

    CqvXmlElement* turn = root.addChild(kRotation);
    turn->addChildWithText("PreviewFactor90", fixedText(rotation.quarterTurns));
    turn->addChild("PreviewFlipH")->setTextBool(rotation.flipH);
    turn->addChild("PreviewFlipV")->setTextBool(rotation.flipV);

    CqvXmlElement* wizard = root.addChild(kRoutewise);
    wizard->addChild("Activated")->setTextBool(routewise.activated);
    wizard->addChildWithText("Source", fixedText(routewise.source));
    wizard->addChildWithText("Destination", fixedText(routewise.destination));
    wizard->addChildWithText("ColorMode", fixedText(routewise.colorMode));

    // The general dialogs as they are now: only those whose dock widget exists.
    CqvDockWidgetStates::writeDialogItems(*root.addChild("GeneralDialogList"), docks.openDockStates());

    root.addChild(kDrawMask)->setTextBool(drawMask);
    root.addChildWithText(kMaximumOffset, fixedText(maximumIQLROffset));

    // Added even when there are no frames, so that a reader finds an empty list instead of none.
    CqvXmlElement* frameList = root.addChild("FrameList");
    for (const CqvScanFrame* frame : frames)
        if (frame) frame->saveToPreviewAreaXML(frameList->addChild("ScanFrame"));
}

bool CqvXmlPreviewArea::parseText(const QString& text, const QString& origin)
{
    clear();
    // Counts two bytes per UTF-16 unit: 4194304 characters make exactly 8388608 bytes and are
    // still parsed, one more is refused. The widening to qint64 comes before the multiplication,
    // so the product cannot overflow an int.
    if (qint64(text.size()) * 2 > kMaximumTextBytes) {
        qvDebug(QStringLiteral("CqvXmlPreviewArea::parseText : %1 is not read: %2 characters, more than %3 bytes")
                    .arg(origin)
                    .arg(text.size())
                    .arg(kMaximumTextBytes));
        return false;
    }
    if (!parse(CqvQString(text))) {
        qvDebug(QStringLiteral("CqvXmlPreviewArea::parseText : %1 is not read: not well formed").arg(origin));
        // A failed parse may have built part of a tree; it is dropped so that no later read takes
        // it for a document.
        clear();
        return false;
    }
    if (getRoot().getName().toQString() != QLatin1String(kRoot)) {
        qvDebug(QStringLiteral("CqvXmlPreviewArea::parseText : %1 is not read: the root is not PreviewArea").arg(origin));
        clear();
        return false;
    }
    return true;
}

const CqvXmlElement* CqvXmlPreviewArea::frameListElement(const QString& origin) const
{
    // With several "FrameList" children the last one wins.
    const CqvXmlElement* list = nullptr;
    for (const CqvXmlElement* child : getRoot().getChildren())
        if (child->getName().toQString() == QLatin1String("FrameList")) list = child;
    // Counts all entries whatever their names; exactly 10000 still pass. A longer list is refused
    // as a whole, not shortened.
    if (list && list->getChildren().size() > kMaximumFrames) {
        qvDebug(QStringLiteral("CqvXmlPreviewArea::frameListElement : the frames of %1 are not read: more than %2")
                    .arg(origin)
                    .arg(kMaximumFrames));
        return nullptr;
    }
    return list;
}

void CqvXmlPreviewArea::readPreviewArea(SqvPreviewRotation& rotation, SqvRoutewiseData& routewise,
    CqvDockWidgetContainer& docks, bool& drawMask, int& maximumIQLROffset) const
{
    const CqvXmlElement& root = getRoot();
    // Under any other root, an unparsed document included, all the caller's values stay as they
    // are.
    if (root.getName().toQString() != QLatin1String(kRoot)) return;
    for (const CqvXmlElement* child : root.getChildren()) {
        const QString name = child->getName().toQString();
        if (name == QLatin1String("GeneralDialogList")) {
            QList<SqvDialogItemState> states;
            // The states are collected first and handed over in one call, so an empty list in the
            // text also reaches the container.
            CqvDockWidgetStates::readDialogItems(*child, states);
            docks.setStates(states);
        } else if (name == QLatin1String(kRoutewise)) {
            // Read as integers: a stored "nan" is no switch that is on.
            routewise.activated = truncateToInt(childNumber(*child, "Activated", 0.0)) != 0;
            // Once the wizard's element is present, a missing entry becomes 0 and does not keep
            // the caller's value; only a missing element leaves `routewise` alone.
            routewise.source = truncateToInt(childNumber(*child, "Source", 0.0));
            routewise.destination = truncateToInt(childNumber(*child, "Destination", 0.0));
            routewise.colorMode = truncateToInt(childNumber(*child, "ColorMode", 0.0));
        } else if (name == QLatin1String(kRotation)) {
            const double stored = childNumber(*child, "PreviewFactor90", 0.0);
            // A number beyond the int range counts no turns at all; any other count is taken
            // around the circle (5 is one quarter turn, -1 three), since the preview and the job
            // file know only the turns 0 to 3.
            int turns = std::abs(stored) < double(INT_MAX) ? truncateToInt(stored) : 0;
            // The remainder takes the sign of the dividend in C++, hence the second step: -5 % 4
            // is -1, plus 4 is 3, and 3 % 4 stays 3. For 6 it is 2, then 6, then 2.
            turns = (turns % 4 + 4) % 4;
            rotation = SqvPreviewRotation(turns, childNumber(*child, "PreviewFlipH", 0.0) != 0.0,
                childNumber(*child, "PreviewFlipV", 0.0) != 0.0);
        } else if (name == QLatin1String(kDrawMask)) {
            // Here the value is the element's own text, not a child's; an empty one keeps the
            // caller's flag.
            const CqvXmlElement* value = child;
            if (value->hasText() && !value->getTextValue().isEmpty()) drawMask = truncateToInt(value->getNumber()) != 0;
        } else if (name == QLatin1String(kMaximumOffset)) {
            if (child->hasText() && !child->getTextValue().isEmpty()) maximumIQLROffset = truncateToInt(child->getNumber());
        }
    }
}

std::vector<CqvScanFrame*> CqvXmlPreviewArea::readFrameList(const CqvXmlElement* frameList, const CqvScannerHelper& source,
    const std::function<void(CqvScanFrame&)>& beforeCheck)
{
    std::vector<CqvScanFrame*> frames;
    // Null is accepted, so the result of frameListElement can be passed on unchecked.
    if (!frameList) return frames;
    for (const CqvXmlElement* element : frameList->getChildren()) {
        // Skipped elements leave no gap: an index into the result need not be the index of the
        // element in the list.
        if (element->getName().toQString() != QLatin1String("ScanFrame")) continue;
        // A bound frame, so that the element's lists reach a control.
        const CqvScanFrameInfo info(source.getModelId(), 3, 8, 1, false, source.getCreatorVersion());
        CqvScanFrame* frame = CqvScanFrame::createFromSettingsFile(
            std::max(1, source.getHighestResolution()), CqvRotatedRectD(0.0, 0.0, 1.0, 1.0, 0.0), QString(), info, false);
        frame->loadFromXML(element);
        // The hook has to run between loading and checking: it sees the stored values, and
        // whatever it changes is still validated against the source.
        if (beforeCheck) beforeCheck(*frame);
        frame->validateImageSourceRelatedParameters(source);
        frames.push_back(frame);
    }
    return frames;
}
