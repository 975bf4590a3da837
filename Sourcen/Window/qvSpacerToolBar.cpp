/*
 * Passes calls on to a tool bar that may be null and fills it with empty, zero-height widgets
 * whose widths can be set later. Spacers are numbered from 0 in the order addSpacer() inserts
 * them, and setSpacerWidth() finds them by that number.
 */
#include "Window/qvSpacerToolBar.h"

#include <QtWidgets/QToolBar>

namespace {
// The tool bar puts this much spacing beside every item; a spacer stands for the rest.
constexpr int kItemSpacing = 6;
} // namespace

void CqvSpacerToolBar::addAction(QAction* action)
{
    if (mToolBar) mToolBar->addAction(action);
}

void CqvSpacerToolBar::removeAction(QAction* action)
{
    if (mToolBar) mToolBar->removeAction(action);
}

QAction* CqvSpacerToolBar::addWidget(QWidget* widget)
{
    return mToolBar ? mToolBar->addWidget(widget) : nullptr;
}

void CqvSpacerToolBar::adjustSize()
{
    if (mToolBar) mToolBar->adjustSize();
}

bool CqvSpacerToolBar::isFloating() const
{
    return mToolBar && mToolBar->isFloating();
}

bool CqvSpacerToolBar::isVisible() const
{
    return mToolBar && mToolBar->isVisible();
}

void CqvSpacerToolBar::setVisible(bool visible)
{
    if (mToolBar) mToolBar->setVisible(visible);
}

void CqvSpacerToolBar::addFixedSpacer()
{
    addSpacer(false);
}

void CqvSpacerToolBar::addExpandingSpacer()
{
    addSpacer(true);
}

void CqvSpacerToolBar::addSpacer(bool expanding)
{
    if (!mToolBar) return;
    auto* spacer = new QWidget;
    const QSizePolicy::Policy policy = expanding ? QSizePolicy::Expanding : QSizePolicy::Fixed;
    spacer->setSizePolicy(policy, policy);
    // No height of its own, so a spacer cannot make the bar taller.
    spacer->setFixedHeight(0);
    mToolBar->addWidget(spacer);
    mSpacers.append(spacer);
}

int CqvSpacerToolBar::setSpacerWidth(int index, int width)
{
    if (!mToolBar) return 0;
    if (index < 0 || index >= mSpacers.size()) return mSpacers.size();
    // A width of 20 sets 14, 6 sets 0 and 5 stays 5. The fixed width also pins an expanding
    // spacer.
    if (QWidget* spacer = mSpacers.at(index)) spacer->setFixedWidth(width < kItemSpacing ? width : width - kItemSpacing);
    return 0;
}

void CqvSpacerToolBar::clear()
{
    if (!mToolBar) return;
    mToolBar->clear();
    // Forgetting the old spacers makes the numbering start at 0 again.
    mSpacers.clear();
}
