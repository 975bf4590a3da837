#pragma once

#include <QtCore/QVector>
#include <QtWidgets/QWidget>

#include <memory>

class CqvICCProfileEditorWizard;
struct SqvProfileWithState;
class QCheckBox;
class QPushButton;
class QTableWidget;

// The profile editor's first page, the profile manager: lists the output profiles with their
// active state, switches the state, deletes profile files, filters the list to the program's
// own profiles and lets the user tick the profile to edit.
class CqvICCProfEditWizIntro : public QWidget
{
    Q_OBJECT
public:
    explicit CqvICCProfEditWizIntro(QWidget* parent = nullptr);
    ~CqvICCProfEditWizIntro() override;

    void setWizard(CqvICCProfileEditorWizard* wizard);

    QTableWidget* profileTable() const;
    QPushButton* deleteButton() const;
    QPushButton* disableButton() const;
    QPushButton* editButton() const;
    QCheckBox* filterCheckBox() const;

signals:
    void signalNextPageRequested(int index);

public slots:
    void slotCurrentProfileChanged(int row, int column);
    void slotDeleteButtonClicked();
    void slotDisableButtonClicked();
    void slotEditButtonClicked();
    void slotSelectionChanged();
    void slotFilterCheckboxClicked(bool currentState);

private:
    // The output profiles the engines know, with their states; without showAll only the maker's own.
    static QVector<SqvProfileWithState> collectOutputProfiles(bool showAll);
    void fillProfileTable(bool showAll);
    bool selectionHasActiveProfile() const;
    bool canEdit() const;

    struct SqvPrivate;
    std::unique_ptr<SqvPrivate> d;
};
