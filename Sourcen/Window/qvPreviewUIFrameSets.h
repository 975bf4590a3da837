#pragma once

#include "Base/qvXmlElement.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <initializer_list>

class CqvPreviewUI;
class CqvScanFrame;
class QAction;
class QFileInfo;
class QMenu;
class QWidget;

// Frame sets and frame settings of the scanning window: saving, loading and deleting the stored
// names on worker threads, a new frame set, resetting the current frame, copying its settings to
// the other frames and exporting its processing as a preset of the colour server's hot folders.
// It holds the name the running loader reads. The workers' flag, the pending new set and the job
// manager are the window's, shared with its jobs; the stored-name menus are the window's too.
// The window controller builds it at construction and wires the frame commands to its slots.
class CqvPreviewUIFrameSets : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIFrameSets(CqvPreviewUI& ui);
    ~CqvPreviewUIFrameSets() override;

    // The first action of the menu whose text equals the text; null when there is none.
    static QAction* findActionByText(const QString& text, QWidget* menu);
    // A frame-set or frame-setting name of the window's rule: A-Z, a-z, 0-9 and _ only.
    static bool isValidSettingName(const QString& name);

public slots:
    void slotSaveFrameSettings();
    void slotSaveFrameSet();
    void slotSaveFrameSetAs();
    void slotNewFrameSet();
    void slotLoadFrameSet(QAction* action);
    void slotLoadFrameSettings(QAction* action);
    void slotDeleteFrameSet(QAction* action);
    void slotDeleteFrameSettings(QAction* action);
    void slotFrameSettingSavingFinished(
        bool success, bool isFrameSetSaver, bool isFrameSettingNew, QString settingName);
    void slotFrameSettingXMLFileReadingFinished(int nrScanFrames);
    void slotCreateNewScanFrame(CqvXmlElement scanFrameXML);
    void slotFrameSettingLoadingFinished();
    void slotResetFrame();
    void slotCopyToAllFrames();
    void slotSetCopyActionEnabled();
    void slotSaveHotFolderSettings();

private:
    // The current frame's parameters and processing on a control of its own, in no preview
    // area and without its inactive filters; the caller passes ownership on.
    CqvScanFrame* createReducedScanFrameForSettingsSaving();
    // Obtains a valid name; false when the user cancelled or refused to overwrite.
    bool askSettingName(bool isSet, QString& name, bool& existed, bool askOverwrite, bool isFrameSet);
    void saveFrameSettings(bool isSet, bool isNew, bool askOverwrite, QString name, bool isFrameSet);
    void saveFrameSetNamed(QString name, bool isFrameSet);
    void startNewFrameSet();
    // The target of a hot-folder preset; an empty file info when the user cancelled.
    QFileInfo askHotFolderPresetFile();
    // Asks a running colour server to reload its presets.
    void requestKelvaraReload();
    // Takes the entry out of the stored document of frame sets or frame settings and writes
    // the rest back; nothing when the document has no entry of that name.
    void removeStoredEntry(bool frameSets, const QString& name);
    // The entry of that name out of each menu (null ones skipped); each menu then is enabled
    // only while it still holds actions.
    static void removeNamedEntry(const QString& name, std::initializer_list<QMenu*> menus);
    // Closes the current frame's docks except the picture-settings and Tonaquist docks.
    void closeFrameDocksForReplacement();

    CqvPreviewUI& mUI;
    // The frame set the running loader reads.
    QString mFrameSetLoadName;
};
