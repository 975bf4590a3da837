#pragma once

class CqvFilterInterfaceBase;
class CqvSliderCodec;
class CqvSliderEdit;
class QAbstractSlider;
class CqvIntValidator;
class CqvDoubleValidator;
class QLineEdit;
class QObject;

// The slider-edit pair of a filter panel: the control's range is the validator's, the slider's
// range the codec positions of that range (`codec` may be null), settled values follow a drag
// after 4 s, the value is set quietly, every settled value becomes the validator's default
// and a click on the slider tells the panel that the histogram thumbnail is no longer needed.
// The pair is a child of `parent`; validator and codec should be too. The panel connects its
// value slot and the undo hand-shake (signalEditStarted, signalEditEnded) itself.
CqvSliderEdit* makePanelSliderEdit(CqvFilterInterfaceBase* panel, QAbstractSlider* slider, QLineEdit* edit,
    CqvIntValidator* validator, CqvSliderCodec* codec, double value, QObject* parent);
CqvSliderEdit* makePanelSliderEdit(CqvFilterInterfaceBase* panel, QAbstractSlider* slider, QLineEdit* edit,
    CqvDoubleValidator* validator, CqvSliderCodec* codec, double value, QObject* parent);
