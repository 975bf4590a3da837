#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class CqvDraggableCheckBoxListWidget;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPoint;
class QVBoxLayout;

// The modal dialog "Jobs" in which the user checks the saved jobs to load into the job
// manager, drags them into the order of loading and may delete saved jobs. Built on the
// caller's stack, executed, queried and destroyed there. Main thread only.
class CqvSessionLoadDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog's widgets; owned by the dialog.
    struct SqvWidgets
    {
        QVBoxLayout* verticalLayout = nullptr;
        QVBoxLayout* main_VBL = nullptr;
        QLabel* title_LBL = nullptr;
        CqvDraggableCheckBoxListWidget* widgetList_LBX = nullptr;
        QCheckBox* selectAll_CBX = nullptr;
        QDialogButtonBox* buttonBox_PBB = nullptr;
    };

    // `loadedJobNames` without ".xml" start checked; `rememberedOrder` holds file names with
    // ".xml" in the order the user last left the list.
    CqvSessionLoadDialog(const QStringList& loadedJobNames, const QStringList& rememberedOrder, QWidget* parent = nullptr);
    ~CqvSessionLoadDialog() override;

    // The names, without ".xml", checked when OK was pressed, in list order; empty otherwise.
    const QStringList& checkedJobNames() const { return mCheckedJobNames; }
    // Every listed job's file name, in the list's current order: the new remembered order.
    QStringList allJobFileNames() const;
    // Whether the user dropped an item at a new row.
    bool isOrderChanged() const;
    // Whether saved jobs were deleted while the dialog was open.
    bool jobsDeleted() const { return mJobsDeleted; }

    const SqvWidgets& widgets() const { return mUi; }

public slots:
    void slotContextMenuRequested(const QPoint& pos);
    // Deletes the job files of the checked items, last item first, without asking.
    void slotDeleteSessions();
    void slotSelectAll(bool checked);
    void accept() override;

private:
    void setUpWidgets();
    void fillList();

    bool mIsSetUp = false;
    SqvWidgets mUi;
    QStringList mLoadedJobNames;
    QStringList mRememberedOrder;
    bool mJobsDeleted = false;
    QStringList mCheckedJobNames;
    // False while the list shows only "No saved jobs".
    bool mHasJobs = false;
};
