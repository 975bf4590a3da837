#pragma once

#include "Base/qvXml.h"
#include "Jobs/qvPreviewRotation.h"
#include "Jobs/qvRoutewiseData.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <vector>

class CqvDockWidgetContainer;
class CqvXmlElement;
class CqvScanFrame;
class CqvScannerHelper;

// The preview-area document of one image source (root "PreviewArea"): the preview's rotation,
// the workflow wizard's state, the open tool dialogs, the mask flag, the maximum iQLR offset
// and the frames. Lives for one write or one read.
class CqvXmlPreviewArea : public CqvXml
{
public:
    // Preview-area texts are a few kilobytes per frame; larger ones are refused unread.
    static constexpr int kMaximumTextBytes = 8 * 1024 * 1024;
    // A source holds a few dozen frames; more are not read.
    static constexpr int kMaximumFrames = 10000;

    CqvXmlPreviewArea();
    ~CqvXmlPreviewArea() override;

    bool isFixedName(const QString& name) const override;

    // Rebuilds the tree; the frames are borrowed and empty positions skipped.
    void writePreviewArea(const SqvPreviewRotation& rotation, const SqvRoutewiseData& routewise,
        const CqvDockWidgetContainer& docks, bool drawMask, int maximumIQLROffset,
        const QList<const CqvScanFrame*>& frames);
    // Parses a text from outside, refusing one beyond the size limit; `origin` names it in the
    // log. False (logged) when it is too large, not well formed or has another root.
    bool parseText(const QString& text, const QString& origin);
    // Bound frames of the "ScanFrame" elements below `frameList`, each loaded and checked
    // against the source; owned by the caller. `beforeCheck`, when given, sees each loaded
    // frame before the check.
    static std::vector<CqvScanFrame*> readFrameList(const CqvXmlElement* frameList, const CqvScannerHelper& source,
        const std::function<void(CqvScanFrame&)>& beforeCheck = {});
    // The parsed "FrameList", or null when there is none or it holds more than kMaximumFrames
    // entries (logged with `origin`).
    const CqvXmlElement* frameListElement(const QString& origin) const;
    // Copies what the parsed tree holds into the given places; what it does not hold keeps
    // the caller's value. The rotation read back never has its vertical flip set.
    void readPreviewArea(SqvPreviewRotation& rotation, SqvRoutewiseData& routewise, CqvDockWidgetContainer& docks,
        bool& drawMask, int& maximumIQLROffset) const;
};
