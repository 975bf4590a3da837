#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QToolBar>

class QAction;
class QWidget;

// A handle on one of the preview window's tool bars: it forwards to the bar when there is one
// and remembers the empty spacers it inserted, so that the window can shift the bar's contents
// by setting the spacers' widths. Without a bar every request is ignored; a bar destroyed
// elsewhere (it is not owned) counts as none, and so do its spacers.
class CqvSpacerToolBar
{
public:
    CqvSpacerToolBar() = default;
    virtual ~CqvSpacerToolBar() = default;

    void setToolBar(QToolBar* toolBar) { mToolBar = toolBar; }
    QToolBar* toolBar() const { return mToolBar; }
    void addAction(QAction* action);
    void removeAction(QAction* action);
    QAction* addWidget(QWidget* widget);
    void adjustSize();
    bool isFloating() const;
    bool isVisible() const;
    void setVisible(bool visible);

    void addFixedSpacer();
    void addExpandingSpacer();
    int spacerCount() const { return mToolBar ? mSpacers.size() : 0; }
    // The spacer's width less the 6 pixels of the bar's own spacing (widths below 6 as they
    // are); 0, or the spacer count for an index outside the list. Nothing (0) without a bar.
    int setSpacerWidth(int index, int width);
    void clear();

private:
    void addSpacer(bool expanding);

    QPointer<QToolBar> mToolBar;
    // Children of the bar: they go with it.
    QList<QPointer<QWidget>> mSpacers;
};
