#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class CqvPreviewUI;
class QWidget;

// The scanning window's web export: the share panel while it is open, the preparation of the
// current frame for an export run, the hand-off of the file the run wrote and the frame's own
// values after the upload. The window controller builds it at construction and wires the share
// command to it; the run's end reaches it through the controller's job slots.
class CqvPreviewUIWebExport : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIWebExport(CqvPreviewUI& ui);
    ~CqvPreviewUIWebExport() override;

    // The flag "ExportSizeIsTooBig" of "ExportFileSizeSettingsFile.xml" in the preferences
    // folder: true when the export size question is not to come again. A missing or unreadable
    // file reads false.
    static bool readExportSizeIsTooBig();
    static QString exportFileSizeSettingsPath();
    // The share panel's content while the panel is open, else null.
    QWidget* getShareDialog() const { return mShareDialog; }
    // The file the final scan wrote into the share folder goes to an armed export.
    void uploadSavedWebExport();
    // A run stopped from the status widget: an armed export gives the frame its values back.
    void cancelArmedWebExport();

public slots:
    void slotDoShareDialog();
    void slotStartProcessingForWebExport();
    void slotSetFinalStepWebExport();

private slots:
    void slotClearObjectPtrWebservice();

private:
    // False when the file could not be written; the question then comes again.
    static bool writeExportSizeIsTooBig(bool tooBig);

    CqvPreviewUI& mUI;
    QPointer<QWidget> mShareDialog;
};
