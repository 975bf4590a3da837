#pragma once

#include <QtWidgets/QWidget>

#include <memory>

class CqvICCProfileEditorWizard;
class QDialog;
class QLineEdit;
class QPushButton;

// The profile editor's third page: the 3 x 3 matrix of field numbers (one row per tonal range,
// one column per colour) the user reads off the printed chart, with the prints of further
// charts and of a test image, saving, back and finish.
class CqvICCProfEditWizEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CqvICCProfEditWizEdit(QWidget* parent = nullptr);
    ~CqvICCProfEditWizEdit() override;

    void setWizard(CqvICCProfileEditorWizard* wizard);
    void updateFieldEdits();

    // range 0 shadows .. 2 highlights, channel 0 red .. 2 blue
    QLineEdit* fieldEdit(int range, int channel) const;
    QPushButton* button(const QString& objectName) const;
    // The open test-image dialog, null when none is open.
    QDialog* testPrintDialog() const;

signals:
    void signalPrevPageRequested(int index);
    void signalCloseWizard();

public slots:
    void onRed0IndexETChanged(const QString& text);
    void onGreen0IndexETChanged(const QString& text);
    void onBlue0IndexETChanged(const QString& text);
    void onRed1IndexETChanged(const QString& text);
    void onGreen1IndexETChanged(const QString& text);
    void onBlue1IndexETChanged(const QString& text);
    void onRed2IndexETChanged(const QString& text);
    void onGreen2IndexETChanged(const QString& text);
    void onBlue2IndexETChanged(const QString& text);
    void slotImageOpenBtnClicked();
    void slotImagePrintBtnClicked();
    void slotTestPrintRequested();
    void slotTestChartPrintRequested();
    void slotSaveButtonClicked();
    void slotPrevButtonClicked();
    void slotFinishedButtonClicked();

private:
    void applyFieldText(int range, int channel, const QString& text);
    void updateFieldEdit(int range, int channel);

    struct SqvPrivate;
    std::unique_ptr<SqvPrivate> d;
};
