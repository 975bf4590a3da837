#include "Filters/qvPanelFormParts.h"

#include "Widgets/qvSlider.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

QWidget* makeExpertSeparator(QWidget* form, const char* context)
{
    auto* separator = new QWidget(form);
    separator->setObjectName(QStringLiteral("generic_expert_settings_WDG"));
    auto* row = new QHBoxLayout(separator);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    const auto picture = [&](const char* name, const char* file) {
        auto* label = new QLabel(separator);
        label->setObjectName(QLatin1String(name));
        label->setPixmap(QPixmap(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(file)));
        return label;
    };
    const auto line = [&](const char* name) {
        auto* w = new QWidget(separator);
        w->setObjectName(QLatin1String(name));
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(QStringLiteral("background-image: url(:/QV8_items/Buttons/expert_LR.svg);\n"
                                        "background-repeat: repeat-x;\nbackground-position: left;\n\n"));
        w->setMinimumHeight(4);
        return w;
    };
    auto* text = new QLabel(QCoreApplication::translate(context, "Expert Settings"), separator);
    text->setObjectName(QStringLiteral("text"));
    text->setMargin(4);
    row->addWidget(line("line_L"), 1);
    row->addWidget(picture("ldetail", "expert_L.svg"));
    row->addWidget(text);
    row->addWidget(picture("rdetail", "expert_R.svg"));
    row->addWidget(line("line_R"), 1);
    return separator;
}

SqvPanelSliderRow addPanelSliderRow(QWidget* form, QGridLayout* grid, int row, const QString& name,
    const QString& text, const QString& tip, const QString& editTip, int maximum, int ticks)
{
    SqvPanelSliderRow r;
    r.label = new QLabel(text, form);
    r.label->setObjectName(name + "_LBL");
    r.label->setToolTip(tip);
    r.slider = new CqvSlider(Qt::Horizontal, form);
    r.slider->setObjectName(name + "_SLD");
    r.slider->setMaximum(maximum);
    if (ticks > 0) {
        r.slider->setTickInterval(ticks);
        r.slider->setTickPosition(QSlider::TicksAbove);
    }
    r.slider->setToolTip(tip);
    r.edit = new CqvUndoLineEdit(form);
    r.edit->setObjectName(name + "_LED");
    r.edit->setToolTip(editTip);
    r.edit->setFixedWidth(44);
    grid->addWidget(r.label, row, 0);
    grid->addWidget(r.slider, row, 1);
    grid->addWidget(r.edit, row, 2);
    return r;
}
