#pragma once

#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QString>

// Monitor matching switched on with a working space the monitor profile differs from, so that
// colours from the preview are really converted for display; the options are put back on
// destruction.
class CqvMonitorMatchingOn
{
public:
    explicit CqvMonitorMatchingOn(
        const QString& workingProfile = QStringLiteral("file:/usr/share/color/icc/compatibleWithAdobeRGB1998.icc"))
        : mOptions(CqvSingleton<CqvFilterOptions>::instance()),
          mMatching(mOptions.getCMSMonitorMatch()),
          mWorking(mOptions.getCMSInternalProfile().getFilePath())
    {
        mOptions.setCMSInternalProfile(workingProfile);
        mOptions.setCMSMonitorMatch(1);
    }
    ~CqvMonitorMatchingOn()
    {
        mOptions.setCMSMonitorMatch(mMatching);
        if (!mWorking.isEmpty()) mOptions.setCMSInternalProfile(mWorking);
    }
    CqvMonitorMatchingOn(const CqvMonitorMatchingOn&) = delete;
    CqvMonitorMatchingOn& operator=(const CqvMonitorMatchingOn&) = delete;

private:
    CqvFilterOptions& mOptions;
    int mMatching;
    QString mWorking;
};
