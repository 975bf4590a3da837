#pragma once
// A front frame of a preview whose control holds numbered instances of a layered filter, each
// with a panel that carries the layer buttons, as the tool docks find them.
#include "../Control/qvProcessTestSupport.h"
#include "../Preview/qvPreviewWidgetTestSupport.h"

#include "Control/qvControlId.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvTaskControl.h"
#include "Scan/qvScanFrameInfo.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

// A filter that knows a few keys as a real one does: a set naming the filter ("FilterName", as
// full sets and the defaults do) replaces every key, any other set changes the keys it has.
class CqvLayerStandInFilter : public CqvBareFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tlay");
    using CqvBareFilter::CqvBareFilter;

    int value = 0;
    QString maskIds[2];
    bool useMask[2] = {true, true};

    bool setParameterHelper(const CqvParameterSet& set, bool) override
    {
        read(set);
        return true;
    }
    void setParameter(const CqvParameterSet& set) override
    {
        setParameterCommon(set);
        read(set);
    }
    void getParameter(CqvParameterSet& set) const override
    {
        set.setValue("FilterName", getControlId());
        set.setValue("LayerValue", value);
        set.setValue("Descratch_MaskID", maskIds[0]);
        set.setValue("iQLR_MaskID", maskIds[1]);
        set.setValue("QLR_UseMaskID", useMask[0]);
        set.setValue("IQLR_UseMaskID", useMask[1]);
    }
    CqvFilterBase* clone() const override
    {
        auto* copy = new CqvLayerStandInFilter(getControlId(), getCancelFlagPointer());
        copy->value = value;
        return copy;
    }
    bool supportsBlackList() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
    CqvFilterInterfaceBase* getInterface() override;

private:
    void read(const CqvParameterSet& set)
    {
        if (set.contains("FilterName")) {
            value = 0;
            maskIds[0].clear();
            maskIds[1].clear();
            useMask[0] = useMask[1] = true;
        }
        set.getValue("LayerValue", value);
        set.getString("Descratch_MaskID", maskIds[0]);
        set.getString("iQLR_MaskID", maskIds[1]);
        set.getValue("QLR_UseMaskID", useMask[0]);
        set.getValue("IQLR_UseMaskID", useMask[1]);
    }
    std::unique_ptr<CqvFilterInterfaceBase> mPanel;
};

// Each dialog is a new widget with the label of its control ID, the eight layer buttons and the
// place of the mask and layer panel.
class CqvLayerStandInPanel : public CqvFilterInterfaceBase
{
public:
    using CqvFilterInterfaceBase::CqvFilterInterfaceBase;
    QWidget* getWidget(int) override
    {
        auto* panel = new QWidget;
        auto* layout = new QVBoxLayout(panel);
        auto* label = new QLabel(getFilter()->getControlId());
        label->setObjectName(QStringLiteral("layer_id_LBL"));
        layout->addWidget(label);
        auto* row = new QHBoxLayout;
        for (const char* name : {"newlayer_PBN", "dellayer_PBN", "layerback_PBN", "layerforward_PBN", "layer1_PBN",
                 "layer2_PBN", "layer3_PBN", "layer4_PBN"}) {
            auto* button = new QPushButton(QString::fromLatin1(name).section(QLatin1Char('_'), 0, 0));
            button->setObjectName(QLatin1String(name));
            row->addWidget(button);
        }
        layout->addLayout(row);
        auto* place = new QWidget;
        place->setObjectName(QStringLiteral("qlr_maskAndLayerWidget_place"));
        new QVBoxLayout(place);
        layout->addWidget(place);
        return panel;
    }
};

inline CqvFilterInterfaceBase* CqvLayerStandInFilter::getInterface()
{
    if (!mPanel) mPanel = std::make_unique<CqvLayerStandInPanel>(this);
    return mPanel.get();
}

class CqvLayerFrameFixture : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        CqvPreviewWidgetFixture::SetUp();
        NqvProcessTest::setUpProcessTests();
        CqvSingleton<CqvFilterList>::instance().registerFilter<CqvLayerStandInFilter>(CqvLayerStandInFilter::typeId);
    }

    // The front frame with `count` instances of each base, the given values under "LayerValue".
    CqvScanFrame* frameWith(const QStringList& bases, int count)
    {
        const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        const CqvRotatedRectD inches(0.1, 0.1, 0.5, 0.4, 0.0);
        auto* frame = new CqvScanFrame(300.0, inches, info, QStringLiteral("A"), QString());
        frame->setAreaInches(inches);
        frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        // The defect filters are switched with the partners they run with.
        QStringList ids;
        for (const QString& base : bases) {
            if (base == QLatin1String(NqvControlId::qvIQLRFilter1_)) ids << QLatin1String(NqvControlId::qvAlignmentIQLR);
            for (int n = 1; n <= count; ++n) {
                ids << NqvControlId::makeControlId(base, n);
                if (base == QLatin1String(NqvControlId::qvQLR_))
                    ids << NqvControlId::makeControlId(QLatin1String(NqvControlId::qvMarkErrorsQLR_), n);
                if (base == QLatin1String(NqvControlId::qvIQLRFilter1_))
                    for (const char* partner :
                        {NqvControlId::qvIQLRFilter3_, NqvControlId::qvIQLRFilter4_, NqvControlId::qvMarkErrorsIQLR_})
                        ids << NqvControlId::makeControlId(QLatin1String(partner), n);
            }
        }
        for (const QString& filterId : ids)
            NqvProcessTest::appendFilter(processes, filters, filterId, CqvLayerStandInFilter::typeId);
        frame->getControl()->setProcessListAndFilters(processes, filters);
        // The panels hear the parameters the frame sends, as after the frame's own set-up.
        frame->getControl()->connectInterfaces();
        area.addScanFrame(frame, true);
        return frame;
    }

    static int valueOf(const CqvScanFrame* frame, const QString& controlId)
    {
        int v = -1;
        frame->getFilterParameter(controlId, -1).getValue("LayerValue", v);
        return v;
    }
    static void setValue(CqvScanFrame* frame, const QString& controlId, int v)
    {
        CqvParameterSet set;
        set.setValue("LayerValue", v);
        frame->sendParamsToFilter(CqvQString(controlId), set);
    }
    static QString maskIdOf(const CqvScanFrame* frame, const QString& controlId, const char* key)
    {
        QString id;
        frame->getFilterParameter(controlId, -1).getString(key, id);
        return id;
    }
};
