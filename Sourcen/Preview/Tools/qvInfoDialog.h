#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvProcessList.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <atomic>
#include <list>
#include <memory>
#include <utility>

class CqvDensitometer;
class CqvFilterGradation;
class CqvFilterInterfaceGradation;
class CqvPreviewArea;
class CqvScanFrame;
class QPixmap;
class QScrollBar;
struct Ui_CqvInfoDialog;

// The read-only report of everything that shapes the output of the preview area's front frame:
// output settings, colour management, picture settings and histogram values of the gradation,
// and the settings of every filter of the frame's chain, with an optional view of the frame's
// gradation curves. The report follows the frame it was made for; it never follows another.
class CqvInfoDialog : public QDialog
{
    Q_OBJECT

public:
    // The preview area must have a front frame.
    explicit CqvInfoDialog(CqvPreviewArea* previewArea, QWidget* parent = nullptr);
    ~CqvInfoDialog() override;

    CqvScanFrame* frontFrame() const { return mFrontFrame; }
    // One row of a filter's section for one of its settings, or nothing for a hidden key; some
    // keys append tables or paragraphs of their own to the report instead.
    QString formatFilterSetting(const QString& filterName, const QString& key, const QString& value);

public slots:
    // Rebuilds the report while the dialog is shown; the scroll position is kept.
    void slotRefresh();

private slots:
    void slotConnectUIElements();
    void slotSave();
    void slotSaveImage();
    void slotShowCurves(bool b);
    void slotShowCMY(bool isCMY);
    void slotFilterSettingsChanged(
        std::list<CqvProcessItem> processList, std::list<std::pair<int, CqvParameterSet>> filters);

private:
    // ---- sections (qvInfoDialog.cpp) ----
    void displayGeneralSettings();
    void displayColorManagement();
    void displayPictureSettings();
    void displayHistogram();
    void appendSectionTitle(const QString& title);
    void appendSectionTable(const QString& rows);
    // The front frame's gradation parameters, every level.
    CqvParameterSet gradationParameters() const;
    bool isFrontFilterActiveForLevel(const QString& controlId, int level) const;

    // ---- filter sections (qvInfoDialogFilters.cpp) ----
    void displayFilterSettings();
    void displayBasePoints(const QString& activeValue);
    void displayBasePointsGray(const QString& activeValue);
    void displayColorMatrix(const QString& matrixValue);
    void displayLuminanceValues(const QString& value);
    // Hands the frame's gradation to the curve view while it is shown.
    void updateCurvesFromFrame();

    // ---- saving (qvInfoDialogSave.cpp) ----
    QPixmap renderCurves() const;
    bool writeText(const QString& fileName, QString& error);
    bool writeHtml(const QString& fileName, QString& error);
    bool writePdf(const QString& fileName, QString& error);
    bool writeXml(const QString& fileName, QString& error);
    // The report's HTML with the curve picture after the gradation title, when there is one.
    QString htmlWithPicture(const QString& imageElement) const;

    std::unique_ptr<Ui_CqvInfoDialog> mForm;
    CqvPreviewArea* mPreviewArea = nullptr;
    CqvScanFrame* mFrontFrame = nullptr;
    CqvDensitometer* mDensitometerSettings = nullptr;
    // Set for the dialog's whole life: the private filter only feeds the curve view.
    std::atomic<bool> mStopFlag {true};
    std::unique_ptr<CqvFilterGradation> mGradFilter;
    std::unique_ptr<CqvFilterInterfaceGradation> mGradInterface;
    bool mIsGray = false;
    bool mIsCMY = false;
    QScrollBar* mScrollBar = nullptr;
};
