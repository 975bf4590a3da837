#pragma once

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class CqvComboBox;
class QAction;
class QLabel;

// One colour row's before/after display of the selective colour correction: the colour as
// picked (before), an arrow, the colour after the correction (after) and a combo box of the
// row's preset actions. The panel addresses every display of the panel through one signal and
// the display's id; a press on the display asks for its colour (signalBADisplayNewColorSelected).
class CqvBeforeAfterDisplay : public QWidget
{
    Q_OBJECT

public:
    // `defaultColor` is what both patches show after a reset.
    CqvBeforeAfterDisplay(int id, const QColor& defaultColor, QWidget* parent = nullptr);

    int getID() const { return mId; }
    QColor beforeColor() const { return mBefore; }
    QColor afterColor() const { return mAfter; }
    bool isSelected() const { return mSelected; }
    CqvComboBox* comboBox() const { return mPresets; }
    // The actions that the combo box offers, by index; the display does not own them.
    void setPresetActions(const QList<QAction*>& actions);
    // The style of a patch in `color`.
    static QString patchStyle(const QColor& color);

signals:
    void signalBADisplayNewColorSelected(int id);
    void signalPresetsMenuUsed(QAction* action);

public slots:
    // The colours for display `id`; one from the preview (last argument) is shown in monitor
    // colours. The third argument (the six-colour matrix is active) changes nothing here.
    void slotSetAfterColor(int id, QColor color, bool sixColorMatrix, bool isFromPreview);
    void slotSetBeforeColor(int id, QColor color, bool sixColorMatrix, bool isFromPreview);
    // For `id`, or for every display with `all`: the before colour and, unless `beforeOnly`, the
    // after colour and the combo box's first entry.
    void slotResetColors(int id, bool all, bool beforeOnly);
    void slotSetComboBoxIndex(int id, int index);
    // Selected when `id` is this display's; the arrow and the patches follow.
    void slotSetSelected(int id);
    void slotTriggerAction(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyColors();

    int mId;
    QColor mDefault;
    QColor mBefore;
    QColor mAfter;
    bool mBeforeFromPreview = false;
    bool mAfterFromPreview = false;
    bool mSelected = false;
    QLabel* mBeforePatch = nullptr;
    QLabel* mArrow = nullptr;
    QLabel* mAfterPatch = nullptr;
    CqvComboBox* mPresets = nullptr;
    QList<QAction*> mActions;
};
