/*
 * Passes two gammas and a bitmap-gamma switch between a gamma filter and the views connected to
 * it. A view's edit arrives in a slot, is written inside editFilter and is followed by an update
 * request; updateFromFilter sends the filter's values out. The reset just announces the defaults,
 * so they reach the filter when a view hands them back to the slots.
 */
#include "Filters/qvFilterInterfaceGamma.h"

#include "Filters/qvFilterGamma.h"
#include "Options/qvFilterOptions.h"

CqvFilterInterfaceGamma::CqvFilterInterfaceGamma(CqvFilterGamma* filter) : CqvFilterInterfaceBase(filter) { }

CqvFilterInterfaceGamma::~CqvFilterInterfaceGamma() = default;

CqvFilterGamma* CqvFilterInterfaceGamma::gammaFilter() const
{
    // The constructor accepts no other filter type, which makes the unchecked cast valid. The
    // result can be null, so the callers test it.
    return static_cast<CqvFilterGamma*>(getFilter());
}

void CqvFilterInterfaceGamma::updateFromFilter()
{
    CqvFilterGamma* filter = gammaFilter();
    if (!filter) return;
    emit signalSetGammaIn(filter->getGammaIn());
    emit signalSetGammaOut(filter->getGammaOut());
    emit signalUseInBmpGamma(filter->getUseBitmapGamma());
}

void CqvFilterInterfaceGamma::slotShowSettings(bool show)
{
    mShowSettings = show;
    if (show)
        emit signalShowSettings();
    else
        emit signalHideSettings();
}

// The slots check no range: the next checkParameters does.
void CqvFilterInterfaceGamma::slotChooseBmpGamma(bool use)
{
    CqvFilterGamma* filter = gammaFilter();
    if (!filter) return;
    editFilter([&] { filter->setUseBitmapGamma(use); });
    emit signalUpdate();
}

void CqvFilterInterfaceGamma::slotGammaInChanged(double gamma)
{
    CqvFilterGamma* filter = gammaFilter();
    // Stops the echo of a view that reports the value it was just shown.
    if (!filter || gamma == filter->getGammaIn()) return;
    editFilter([&] { filter->setGammaIn(gamma); });
    emit signalUpdate();
}

void CqvFilterInterfaceGamma::slotGammaOutChanged(double gamma)
{
    CqvFilterGamma* filter = gammaFilter();
    if (!filter || gamma == filter->getGammaOut()) return;
    editFilter([&] { filter->setGammaOut(gamma); });
    emit signalUpdate();
}

void CqvFilterInterfaceGamma::slotSetDefaultValues()
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    emit signalSetGammaIn(options.getDefaultGammaIn());
    emit signalSetGammaOut(options.getGamma());
    emit signalUseInBmpGamma(true);
}
