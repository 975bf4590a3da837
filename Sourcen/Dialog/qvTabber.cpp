/*
 * Keeps a row of tool buttons in an exclusive button group, where a tab's id is both its group id
 * and its position in the button list. A click makes the group emit idClicked, which is passed on
 * as currentChanged and, with the button's text, as newPageName. Style and icon size are stored so
 * that tabs added later get them too.
 */
#include "Dialog/qvTabber.h"

#include "Base/qvLogFile.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>

#include <QtCore/QList>

struct CqvTabber::Private
{
    explicit Private(CqvTabber* owner) : tabber(owner), layout(new QHBoxLayout(owner))
    {
        layout->setObjectName(QStringLiteral("hlay"));
        layout->setContentsMargins(0, 0, 0, 0);
        group.setObjectName(QStringLiteral("buttonGroup"));
        group.setExclusive(true);
    }

    CqvTabber* tabber;
    Qt::ToolButtonStyle style = Qt::ToolButtonTextUnderIcon;
    QSize iconSize {40, 40};
    QHBoxLayout* layout;
    QButtonGroup group;
    // A button deleted elsewhere leaves a null entry, so the ids of the other tabs stay valid.
    QList<QPointer<QToolButton>> buttons;
};

CqvTabber::CqvTabber(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), d(std::make_unique<Private>(this))
{
    // Qt calls receivers in the order of connection, so currentChanged goes out before
    // newPageName.
    connect(&d->group, &QButtonGroup::idClicked, this, &CqvTabber::currentChanged);
    connect(&d->group, &QButtonGroup::idClicked, this, &CqvTabber::slotChangeTitle);
}

CqvTabber::~CqvTabber()
{
    // The buttons go while the group and the layout still exist; entries that are already null are
    // skipped by delete.
    for (const QPointer<QToolButton>& button : d->buttons) delete button.data();
}

int CqvTabber::addTab(const QIcon& icon, const QString& text)
{
    auto* button = new QToolButton(this);
    button->setToolButtonStyle(d->style);
    button->setIconSize(d->iconSize);
    button->setCheckable(true);
    // The button is not in the group yet and is not clicked, so the first tab sends no
    // currentChanged; the caller has to show its page.
    if (d->buttons.isEmpty()) button->setChecked(true);
    if (!text.isEmpty()) button->setText(text);
    if (!icon.isNull()) button->setIcon(icon);
    // Taken before the append: the first tab gets 0, the second 1.
    const int id = d->buttons.size();
    d->buttons.append(button);
    d->layout->addWidget(button);
    d->group.addButton(button, id);
    return id;
}

// The size holds for this tab only until setIconSize sets a different common size, which
// overwrites it.
void CqvTabber::setTabIconSize(int id, const QSize& size)
{
    if (id < 0 || id >= d->buttons.size() || !d->buttons.at(id)) return;
    d->buttons.at(id)->setIconSize(size);
}

void CqvTabber::setSpacing(int spacing)
{
    d->layout->setSpacing(spacing);
}

Qt::ToolButtonStyle CqvTabber::toolButtonStyle() const
{
    return d->style;
}

void CqvTabber::setToolButtonStyle(Qt::ToolButtonStyle style)
{
    if (style == d->style) return;
    d->style = style;
    for (const QPointer<QToolButton>& button : d->buttons)
        if (button) button->setToolButtonStyle(style);
}

QSize CqvTabber::iconSize() const
{
    return d->iconSize;
}

void CqvTabber::setIconSize(const QSize& size)
{
    if (size == d->iconSize) return;
    d->iconSize = size;
    for (const QPointer<QToolButton>& button : d->buttons)
        if (button) button->setIconSize(size);
}

int CqvTabber::currentIndex() const
{
    return d->group.checkedId();
}

void CqvTabber::slotSetCurrentIndex(int index)
{
    QAbstractButton* button = d->group.button(index);
    if (!button) {
        qvDebug("CqvTabber::slotSetCurrentIndex: index was not found!");
        return;
    }
    // Also emits the signals when the tab is already the current one, since an exclusive group
    // keeps a clicked button checked.
    button->click();
    // click() does nothing on a disabled button; this still checks it, but then neither signal is
    // sent.
    button->setChecked(true);
}

void CqvTabber::slotChangeTitle(int index)
{
    if (QAbstractButton* button = d->group.button(index)) emit newPageName(button->text());
}

void CqvTabber::paintEvent(QPaintEvent*)
{
    // Lets a style sheet paint the tabber's background, which a plain QWidget subclass skips.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
