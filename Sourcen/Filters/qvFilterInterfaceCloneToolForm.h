#pragma once

#include "Filters/qvPanelFormParts.h"

class CqvCloneProtocolGraphicsView;
class CqvMarkerTabWidget;
class QLabel;
class QToolButton;
class QWidget;

// The form "CloneToolWidget" of the clone-tool panel, built into `form`: the exact-preview
// buttons and texts, the marker tab widget whose second tab holds the radius, hardness and
// opacity rows, the clone-protocol row and the button bar. It makes no connection; texts are
// translated in the context "CloneToolWidget". Every widget is a child of `form`.
struct SqvCloneToolForm
{
    SqvPanelPreviewRow preview;
    CqvMarkerTabWidget* tabs = nullptr;
    SqvPanelSliderRow radius;
    SqvPanelSliderRow hardness;
    SqvPanelSliderRow opacity;
    QLabel* protocolLabel = nullptr;
    QToolButton* protocolBackward = nullptr;
    CqvCloneProtocolGraphicsView* protocol = nullptr;
    QToolButton* protocolForward = nullptr;
    SqvPanelButtonBar bar;

    static SqvCloneToolForm build(QWidget* form);
};
