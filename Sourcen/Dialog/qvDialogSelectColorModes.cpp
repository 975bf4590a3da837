/*
 * Builds a multi-selection list of nine fixed colour modes and copies the choice back into the
 * caller's vector. Each row carries its integer value under Qt::UserRole, and that value, not the
 * translated text, links rows and vector in both directions. The vector is read in the constructor
 * and written only when OK is accepted, so Cancel leaves it as it was.
 */
#include "Dialog/qvDialogSelectColorModes.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

CqvDialogSelectColorModes::CqvDialogSelectColorModes(std::vector<int>* colorModes, QWidget* parent)
    : QDialog(parent), mColorModes(colorModes)
{
    setObjectName(QStringLiteral("CqvDialogSelectColorModes"));
    setWindowTitle(tr("Select Color Modes"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(tr("Select the color modes for the current task:"), this));
    mListWidget = new QListWidget(this);
    mListWidget->setObjectName(QStringLiteral("colorModes_LWI"));
    mListWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(mListWidget);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    mOkButton = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);

    const struct
    {
        const char* text;
        int value;
    } modes[] = {{QT_TR_NOOP("RGB 24"), 1}, {QT_TR_NOOP("RGB 48"), 2}, {QT_TR_NOOP("RGB 48 RIR"), 3},
        {QT_TR_NOOP("RGB 64 Quorra"), 4}, {QT_TR_NOOP("Gray 8"), 5}, {QT_TR_NOOP("Gray 16"), 6},
        {QT_TR_NOOP("Gray 16 RIR"), 7}, {QT_TR_NOOP("Gray 32 Quorra"), 8}, {QT_TR_NOOP("BW 1"), 9}};
    for (const auto& mode : modes) {
        auto* item = new QListWidgetItem(tr(mode.text), mListWidget);
        item->setData(Qt::UserRole, mode.value);
        // A vector of {2, 5} preselects "RGB 48" and "Gray 8". The row must already belong to the
        // list widget for setSelected to take effect, hence the parent passed to its constructor.
        // A null vector just starts with nothing selected.
        if (mColorModes && std::find(mColorModes->begin(), mColorModes->end(), mode.value) != mColorModes->end())
            item->setSelected(true);
    }
    // Nothing selected at the start is no acceptable answer either.
    slotEnableOKButton();

    connect(buttons, &QDialogButtonBox::accepted, this, &CqvDialogSelectColorModes::slotSelectColorModes);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mListWidget, &QListWidget::itemSelectionChanged, this, &CqvDialogSelectColorModes::slotEnableOKButton);
}

CqvDialogSelectColorModes::~CqvDialogSelectColorModes() = default;

// Needs mListWidget and mOkButton in place, so the constructor calls it after building both; from
// then on each selection change calls it.
void CqvDialogSelectColorModes::slotEnableOKButton()
{
    mOkButton->setEnabled(!mListWidget->selectedItems().isEmpty());
}

void CqvDialogSelectColorModes::slotSelectColorModes()
{
    const QList<QListWidgetItem*> selected = mListWidget->selectedItems();
    // A task that accepts no colour mode could never run: OK is refused while none is chosen.
    if (selected.isEmpty()) return;
    if (mColorModes) {
        // The vector is rebuilt, not merged: a value that no row offers, say 12 in {2, 12}, is
        // gone after OK.
        mColorModes->clear();
        for (const QListWidgetItem* item : selected) mColorModes->push_back(item->data(Qt::UserRole).toInt());
    }
    accept();
}
