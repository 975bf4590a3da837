#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <memory>

class CqvComboBox;
class CqvToolButton;
class QAction;
class QActionGroup;
struct Ui_mask_expert_WDG;

// The codes with which a mask choice or a mask tool travels to a filter and the preview.
enum EqvMaskAction : int
{
    kMaskActionChosen = 23,
    kMaskActionNone = 24,
    kMaskActionNewPolygon = 25,
    kMaskActionNewPath = 26,
    kMaskActionNewBrush = 27,
    kMaskActionEdit = 28,
    kMaskActionInvert = 29,
    kMaskActionMove = 30,
    kMaskActionAdd = 31,
    kMaskActionSubtract = 32,
    kMaskActionDelete = 33,
    kMaskActionNoAction = 34,
};

// The row with which a filter panel chooses the mask that limits its correction and starts the
// mask tools: a tool button whose menu holds the mask actions and a combo box of "<None>" and
// the general masks of the mask list. It keeps no mask: the chosen ID and the chosen action
// leave through the two signals, which the panel passes on to its filter and the preview.
class CqvMaskWidget : public QWidget
{
    Q_OBJECT

public:
    // With a filter panel, the two signals reach its slotSetMaskID and its own
    // signalRegisterFilterAction, and its signalShowMask selects a mask here.
    CqvMaskWidget(const QString& filterId, const QString& maskId, QObject* filterPanel, bool withPathMasks,
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvMaskWidget() override;

    // The texts and icons of the action codes; "<None>" and no icon for a code without one.
    // The texts are translated once, by the first widget made.
    static QString actionText(int code);
    static QIcon actionIcon(int code);
    // True for a text that is none of the action texts.
    static bool isMaskName(const QString& text);

    const QString& currentMaskId() const { return mCurrentMaskId; }
    CqvToolButton* modeButton() const;
    CqvComboBox* comboBox() const;
    QActionGroup* newMaskGroup() const { return mNewGroup; }
    QActionGroup* editGroup() const { return mEditGroup; }

signals:
    void signalSetMaskID(QString maskId);
    void signalRegisterFilterAction(QString id, int code);

public slots:
    void slotFillMaskIDComboBox();
    void slotSetMaskID(QString maskId);
    void slotShowMask(QString text);
    void slotSetMask(int index);
    void slotSetMaskMode(QAction* action);

private:
    QAction* makeAction(int code, QActionGroup* group);
    void setDefaultActionForMask(const QString& maskId);

    std::unique_ptr<Ui_mask_expert_WDG> mUi;
    QActionGroup* mNewGroup = nullptr;
    QActionGroup* mEditGroup = nullptr;
    QAction* mNewPolygonAction = nullptr;
    QAction* mNewPathAction = nullptr;
    bool mFilling = false;
    QString mFilterId;
    QString mCurrentMaskId;
};
