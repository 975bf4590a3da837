#pragma once

#include "Control/qvFilterInterfaceBase.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>

class CqvFilterCMS;

// The colour-management panel: a "CMS settings" section that opens and closes, with the image's
// colour mode, the input profile chosen from the installed ones, the embedded profile and
// whether it takes precedence, and the output profile. It lives on the GUI thread; the filter
// calls updateFromFilter on the control thread, where it only emits.
// Its own methods keep this order: signals 0 to 4, slots 5 to 7.
class CqvFilterInterfaceCMS : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceCMS(CqvFilterCMS* filter);
    ~CqvFilterInterfaceCMS() override;

    void updateFromFilter() override;
    // Any dialog number but 0 gives the bare container.
    QWidget* getWidget(int dialogNumber) override;
    bool isShowingSettings() const { return mShowSettings; }

signals:
    void signalShowSettings();
    void signalHideSettings();
    void signalSetOutProfName(QString name);
    void signalSetEmbedded(QString name);
    void signalSetColorMode(QString text);

public slots:
    void slotShowSettings(bool show);
    // The index of the chosen combo-box item: headings, spacers and profiles that do not fit
    // the input's colour mode change nothing; item 0 ("No profile") clears the input profile.
    void slotChooseInputProfile(int index);
    void slotChooseEmbedded(bool use);

private:
    CqvFilterCMS* mCmsFilter = nullptr;
    bool mShowSettings = true;
    // The combo box of the last widget built; gone with its widget.
    QPointer<QComboBox> mInputProfileBox;
};
