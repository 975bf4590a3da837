#pragma once
// A stand-in filter for the window's dock tests: its panel's dialogs are plain widgets, each
// made when a dock asks for it, so a dock opens for any control ID without a real panel.
#include "../Control/qvTestFilter.h"

#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvFilterTypeId.h"

#include <QtWidgets/QWidget>

#include <memory>

class CqvWidgetPanel : public CqvFilterInterfaceBase
{
public:
    using CqvFilterInterfaceBase::CqvFilterInterfaceBase;
    QWidget* getWidget(int) override { return new QWidget; }
};

class CqvWidgetPanelFilter : public CqvBareFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("twpn");
    using CqvBareFilter::CqvBareFilter;
    CqvFilterInterfaceBase* getInterface() override
    {
        if (!panel) panel = std::make_unique<CqvWidgetPanel>(this);
        return panel.get();
    }
    CqvFilterBase* clone() const override { return new CqvWidgetPanelFilter(getControlId(), getCancelFlagPointer()); }
    bool supportsBlackList() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
    // The values it was given come back, as a real filter's settings do.
    void setParameter(const CqvParameterSet& parameters) override
    {
        CqvBareFilter::setParameter(parameters);
        for (const auto& entry : parameters) kept[entry.first.toStdString()] = entry.second;
    }
    void getParameter(CqvParameterSet& parameters) const override
    {
        for (const auto& entry : kept) parameters[entry.first.toStdString()] = entry.second;
    }
    std::unique_ptr<CqvWidgetPanel> panel;
    CqvParameterSet kept;
};
