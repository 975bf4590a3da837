#pragma once

// Helpers of the tests of the options lists: the values and texts of a combo box, and the
// options those tests change, put back when the test ends.

#include "Options/qvFilterOptions.h"

#include <QtWidgets/QComboBox>

#include <vector>

namespace NqvOptionsListTest {
inline CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

inline std::vector<int> dataOf(const QComboBox& box)
{
    std::vector<int> values;
    for (int i = 0; i < box.count(); ++i) values.push_back(box.itemData(i).toInt());
    return values;
}

inline QStringList textsOf(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
    return texts;
}

// Puts the options back as the test found them.
class OptionsRestorer
{
public:
    OptionsRestorer()
        : mLauncher(options().getLauncherKind()), mMaxFactor(options().getMaximumHiResPrescanFactor()),
          mCMode(options().getSACActionCMode()), mFactor(options().getSACHighresPrescanFactor()),
          mFFMode(options().getSACFFMode()), mFrameSetting(options().getSACFrameSetting()),
          mDuration(options().getSACDataBaseDeleteDuration())
    {
    }
    ~OptionsRestorer()
    {
        options().setLauncherKind(mLauncher);
        options().setMaximumHiResPrescanFactor(mMaxFactor);
        options().setSACActionCMode(mCMode);
        options().setSACHighresPrescanFactor(mFactor);
        options().setSACFFMode(mFFMode);
        options().setSACFrameSetting(mFrameSetting);
        options().setSACDataBaseDeleteDuration(mDuration);
    }

private:
    int mLauncher;
    int mMaxFactor;
    int mCMode;
    int mFactor;
    int mFFMode;
    QString mFrameSetting;
    int mDuration;
};

} // namespace NqvOptionsListTest
