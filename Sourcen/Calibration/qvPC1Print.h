#pragma once

#include <QtCore/QRect>
#include <QtWidgets/QWizardPage>

class QPainter;
class QPrinter;
class QPushButton;

// Step 2 of the printer profiling wizard: the page setup and the print of the profiling
// target, the 1008 patches of the printer target data in their measuring order as a grid with
// a header line over it and the setup texts and the date under it, all on one sheet.
class CqvPC1Print : public QWizardPage
{
    Q_OBJECT

public:
    explicit CqvPC1Print(QWidget* parent = nullptr);
    ~CqvPC1Print() override;

    void createData();
    // Takes `patches` (three floats per patch, 0 to 1; freed with delete[]) and derives the grid.
    void setPatchData(float* patches, int count);

    // The page rectangle in device units, shrunk from its top left corner when the paper is
    // larger than A4 in both directions (by the larger of 210 / width and 297 / height).
    static QRect targetArea(const QRect& pageRect, int widthMM, int heightMM);
    // Draws the target into `area` of the painter's device.
    void paintTarget(QPainter& painter, const QRect& area) const;

    QPrinter* printer() const { return mPrinter; }
    int patchCount() const { return mNrOfRgbPatches; }
    int patchColumns() const { return mPatchColumns; }
    int patchRows() const { return mPatchRows; }
    QPushButton* settingsButton() const { return mSettingsPBN; }
    QPushButton* printButton() const { return mPrintTargetPBN; }

public slots:
    void slotChooseSettings();
    void slotPrintProfilingTarget();

private:
    void setupUi();
    QString fieldText(const char* name) const;

    QPrinter* mPrinter = nullptr;
    float* mPatchData = nullptr;
    int mNrOfRgbPatches = 0;
    int mPatchColumns = 0;
    int mPatchRows = 0;
    QPushButton* mSettingsPBN = nullptr;
    QPushButton* mPrintTargetPBN = nullptr;
};
