/*
 * Provides a filter and a settings panel for tests of the panel base class. The filter keeps the
 * last parameter set it was handed and reports fixed output-format keys beside its own values. The
 * panel counts the calls it receives, logs action requests and builds its widget on demand, with
 * public pointers through which tests reach the controls.
 */
#pragma once

#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvParameterSaveMenu.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"
#include "qvTestFilter.h"

#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <tuple>

// A filter with one value, the exact-preview keys, a copy-only key and the output-format keys
// that a run reports.
class CqvPanelBaseTestFilter : public CqvBareFilter
{
public:
    using CqvBareFilter::CqvBareFilter;

    int strength = 0;
    bool preview = false;
    // Read from the parameters and counted as a change, but not written back by getParameter.
    bool copyOnly = false;
    CqvParameterSet lastSet;

    bool setParameterHelper(const CqvParameterSet& parameters, bool) override
    {
        const auto before = std::make_tuple(strength, preview, copyOnly);
        parameters.getValue("TestStrength", strength);
        parameters.getValue("Preview100", preview);
        parameters.getValue("FilterCopyOnly", copyOnly);
        return before != std::make_tuple(strength, preview, copyOnly);
    }
    void checkParameters() override { }
    void setParameter(const CqvParameterSet& parameters) override
    {
        // Stored before the common handling, so lastSet shows the set exactly as the caller passed
        // it, even when it changes no value.
        lastSet = parameters;
        setParameterCommon(parameters);
    }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvPanelBaseTestFilter>(); }
    void getParameter(CqvParameterSet& parameters) const override
    {
        parameters.setValue("TestStrength", strength);
        parameters.setValue("Preview100", preview);
        // The three output keys are constants that setParameterHelper does not read. They let a
        // test see what happens to keys that a filter reports but does not accept as settings.
        parameters.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(4, 4)});
        parameters.setValue("FilterNewColorMode", 3);
        parameters.setValue("FilterNewPixelType", 4);
    }
    // Replaces the base's test of the active field, so setting active has no effect here; only a
    // strength other than 0 makes the filter active.
    bool isActive() const override { return strength != 0; }
    quint32 getTypeId() const override { return NqvFilterTypeId::fromText("tpb0"); }
};

// A panel that counts the base's calls into it and builds a settings widget by the pattern.
class CqvCountingPanel : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    using CqvFilterInterfaceBase::CqvFilterInterfaceBase;
    int fromFilter = 0;
    int previewModes = 0;
    QStringList actions;
    SqvFilterActionRequestCPtr lastRequest;
    // These pointers are null until getWidget has built the widget. The controls are its children
    // and are deleted with it, so the pointers must not be used after that.
    QCheckBox* expert = nullptr;
    QLabel* expertLabel = nullptr;
    QToolButton* presets = nullptr;
    CqvHelpButton* help = nullptr;
    CqvMovieButton* movie = nullptr;

    void updateFromFilter() override { ++fromFilter; }
    void updatePreviewMode() override { ++previewModes; }
    QWidget* getWidget(int) override
    {
        // A later call returns the widget already built; building again would make the pointers
        // above refer to a second set of controls.
        if (QWidget* widget = getSettingsWidget()) return widget;
        CqvSignalForwardingWidget* widget = beginSettingsWidget();
        auto* layout = new QVBoxLayout(widget);
        expert = new QCheckBox(QStringLiteral("Expert"), widget);
        expertLabel = new QLabel(QStringLiteral("detail"), widget);
        expertLabel->setObjectName(QStringLiteral("usm_expert_radius"));
        layout->addWidget(expert);
        presets = new QToolButton(widget);
        layout->addWidget(expertLabel);
        layout->addWidget(presets);
        help = new CqvHelpButton(widget);
        help->setHelpKey(QStringLiteral("GuideUSM"));
        movie = new CqvMovieButton(widget);
        movie->setMovieKey(QStringLiteral("MovieUSM"));
        layout->addWidget(help);
        layout->addWidget(movie);
        // Comes last because it is given the expert box and the preset button, which must both
        // exist by then.
        return finishSettingsWidget(expert, presets);
    }

public slots:
    void slotPerformAction(QString controlId, SqvFilterActionRequestCPtr request) override
    {
        // The base handles the request first, so an entry is added only once that call has
        // returned. For control "usm", action type 2 and colour mode 1 the entry reads "usm 2 1".
        // The request is dereferenced and must not be null.
        CqvFilterInterfaceBase::slotPerformAction(controlId, request);
        actions << QStringLiteral("%1 %2 %3").arg(controlId).arg(request->actionType).arg(request->colorMode);
        lastRequest = request;
    }
};
