// What a person looking at a window would see cut: labels and combo boxes whose text does not
// fit the room the layout gave them. The screen census and the window tests ask it of every
// widget they show.
#pragma once

#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextDocument>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QWidget>

namespace NqvCutTexts {
// Plain-text labels, shown, whose text is wider or higher than the label: what the user sees
// of them is cut. Word-wrapped and rich-text labels lay their text out themselves.
inline QStringList cutLabels(QWidget* root)
{
    QStringList cut;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty() || label->wordWrap()) continue;
        if (Qt::mightBeRichText(label->text()) || label->textFormat() == Qt::RichText) continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        const QSize text = metrics.size(Qt::TextShowMnemonic, label->text());
        if (text.width() > room.width() + 1 || text.height() > room.height() + 1)
            cut << QStringLiteral("%1 \"%2\" %3x%4 in %5x%6")
                       .arg(label->objectName(), label->text())
                       .arg(text.width())
                       .arg(text.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

// Combo boxes, shown and not editable, whose current text is wider than the field the box
// draws it in: the user reads it cut.
inline QStringList cutComboBoxes(QWidget* root)
{
    QStringList cut;
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(root) || box->isEditable() || box->currentText().isEmpty()) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = box->currentText();
        option.currentIcon = box->itemIcon(box->currentIndex());
        option.iconSize = box->iconSize();
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const int icon = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
        const int text = box->fontMetrics().horizontalAdvance(box->currentText()) + icon;
        if (text > field.width())
            cut << QStringLiteral("%1 \"%2\" %3 in %4").arg(box->objectName(), box->currentText()).arg(text).arg(field.width());
    }
    return cut;
}

} // namespace NqvCutTexts
