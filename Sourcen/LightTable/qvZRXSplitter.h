#pragma once

#include <QtCore/QList>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSplitter>

class CqvHDRPreviewWidget;
class CqvZRXModeButton;
class CqvZRXModeButtonGroup;
class CqvZRXThumbnailObj;
class CqvZRXThumbnailWidget;
class CqvZRXVoteArea;
class QSlider;
class QTimeLine;

// A colour-label button that can be clicked again to take the label away.
class CqvZRXColorRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CqvZRXColorRadioButton(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_wasOnAtPress = false;
};

// The bar below the light table: the thumbnail modes, the rating and colour label of the
// selected images and the thumbnail size.
class CqvZRXThumbnailBottomHandle : public QWidget
{
    Q_OBJECT
public:
    explicit CqvZRXThumbnailBottomHandle(QWidget* parent = nullptr);

    QSlider* sizeSlider() const { return m_zoomSlider; }
    void checkColorButton(int id);
    CqvZRXModeButtonGroup* modeGroup() const { return m_modeGroup; }
    QButtonGroup* colorGroup() const { return m_colorGroup; }
    CqvZRXVoteArea* voteArea() const { return m_voteArea; }

public slots:
    void slotThumbnailSelectionChanged(QList<CqvZRXThumbnailObj*> selectedThumbnails);

private:
    void setUp();
    void buildForm();

    bool m_setUp = false;
    CqvZRXModeButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_colorGroup = nullptr;
    QList<CqvZRXModeButton*> m_modeButtons;
    QList<QRadioButton*> m_colorButtons;
    CqvZRXVoteArea* m_voteArea = nullptr;
    QSlider* m_zoomSlider = nullptr;
};

// Stacks the hi-res preview above the thumbnail panel, opens and closes the light table and
// animates the panel's height between the three thumbnail modes: 0 the panel alone, 1 both,
// 2 the preview alone.
class CqvZRXSplitter : public QSplitter
{
    Q_OBJECT
public:
    static constexpr int AnimationMs = 300;

    explicit CqvZRXSplitter(QWidget* parent = nullptr);
    ~CqvZRXSplitter() override;

    void addViews(CqvHDRPreviewWidget* preview, CqvZRXThumbnailWidget* panel);
    void setBottomHandle(CqvZRXThumbnailBottomHandle* handle);
    void toggleZRX();
    // What the preview may fill: the splitter and the bottom handle below it, less the handle
    // above the panel.
    QSize panelAvailableSize() const;

    bool isOpen() const { return m_open; }
    int thumbnailMode() const { return m_thumbnailMode; }
    int thumbnailHeight() const { return m_thumbnailHeight; }
    QTimeLine* openCloseTimeLine() const { return m_openCloseTimeLine; }
    QTimeLine* modeTimeLine() const { return m_modeTimeLine; }
    CqvZRXThumbnailWidget* panel() const { return m_panel; }
    CqvZRXThumbnailBottomHandle* bottomHandle() const { return m_bottomHandle; }
    CqvHDRPreviewWidget* preview() const { return m_preview; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void slotThumbnailModeChanged(int mode);
    void slotBottomHandleAction();

private slots:
    void slotTimeLineFrameChanged(int secondWidgetHeight);
    void slotZRXModeTimeLineFinished();
    void slotThumbnailModeTimeLineFinished();
    void slotSplitterMoved();

private:
    void setUp();
    void storeThumbnailHeight();
    void setPanelHeight(int height);
    void runModeLine(int from, int to, bool forward);
    void stopTimeLines();

    bool m_setUp = false;
    bool m_open = false;
    int m_thumbnailMode = 1;
    int m_totalHeight = 0;
    int m_thumbnailHeight = 300;
    QTimeLine* m_openCloseTimeLine = nullptr;
    QTimeLine* m_modeTimeLine = nullptr;
    CqvZRXThumbnailWidget* m_panel = nullptr;
    CqvZRXThumbnailBottomHandle* m_bottomHandle = nullptr;
    CqvHDRPreviewWidget* m_preview = nullptr;
    QSplitterHandle* m_panelHandle = nullptr;
    bool m_instant = true;
    bool m_opening = false;
};
