/*
 * Declares a dialog that works on two sets of values: the controls hold the current choice, and
 * the mStored members hold what the store contained at construction. Both feed the shared
 * RulerValues record, through commit and uncommit respectively.
 */
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace paginor {

// The ruler unit and the grid. Every change shows at once; Cancel puts back the stored values,
// OK writes the settings store.
class RulerSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RulerSettingsDialog(QWidget* parent = nullptr);

    // The dialog owns these widgets, so the pointers are valid only while it lives. Changing a
    // value through them runs commit, just as user input does.
    QComboBox* unitBox() const { return mUnitBox; }
    QComboBox* spacingUnits() const { return mSpacingUnits; }
    QCheckBox* gridShowBox() const { return mGridShowBox; }
    QDoubleSpinBox* lineEverySpin() const { return mLineEverySpin; }
    QSpinBox* subdivisionSpin() const { return mSubdivisionSpin; }
    QPushButton* colorButton() const { return mColorButton; }

signals:
    void committed();

public slots:
    static void loadAndCommit();
    void accept() override;
    void reject() override;

private slots:
    void onColorChange();
    void commit();
    void uncommit();

private:
    void showColor(const QColor& colour);
    void enableGrid(bool on);

    QComboBox* mUnitBox;
    QCheckBox* mGridShowBox;
    QPushButton* mColorButton;
    QLabel* mColorLabel;
    QDoubleSpinBox* mLineEverySpin;
    QComboBox* mSpacingUnits;
    QSpinBox* mSubdivisionSpin;

    // The constructor overwrites these defaults from the store; nothing changes them afterwards.
    int mStoredUnits = 1;
    bool mStoredShowGrid = false;
    QColor mStoredGridColor = Qt::gray;
    double mStoredLineEvery = 1.0;
    int mStoredSpacingUnit = 2;
    int mStoredSubdivisions = 0;
};

} // namespace paginor
