#pragma once

#include <QtWidgets/QWidget>

#include <memory>

class CqvICCProfileEditorWizard;
class QComboBox;
class QPushButton;

// The profile editor's second page: the step between neighbouring chart fields, which tonal
// ranges to print, the page setup and the print of the neutral chart sheet. It keeps no choice
// of its own: each goes to the editor at once.
class CqvICCProfEditWizChart : public QWidget
{
    Q_OBJECT
public:
    explicit CqvICCProfEditWizChart(QWidget* parent = nullptr);
    ~CqvICCProfEditWizChart() override;

    void setWizard(CqvICCProfileEditorWizard* wizard);
    virtual int nextPageIndex() const;

    QComboBox* incrementBox() const;
    QComboBox* targetBox() const;
    QPushButton* pageSetupButton() const;
    QPushButton* printButton() const;
    QPushButton* nextButton() const;

signals:
    void signalNextPageRequested(int index);

public slots:
    void onIncrementCBBActivated(int index);
    void onTargetCBBActivated(int index);
    void onPrintPageSetupBtnClicked(bool checked);
    void onPrintTestchartBtnClicked(bool checked);
    void slotOnNextBtnClicked();

private:
    struct SqvPrivate;
    std::unique_ptr<SqvPrivate> d;
};
