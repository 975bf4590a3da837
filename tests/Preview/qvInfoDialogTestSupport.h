#pragma once

#include "../Jobs/qvFrameListTestSupport.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Dialog/qvFrameEditor.h"
#include "Filters/qvGradCurveUI.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Tools/qvInfoDialog.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "qvPreviewTestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The settings report on a preview area whose front frame runs a chosen chain of filters.
namespace NqvInfoDialogTest {
using SqvStep = std::pair<QString, CqvParameterSet>;

inline CqvParameterSet params(std::initializer_list<std::pair<const char*, QString>> entries)
{
    CqvParameterSet set;
    for (const auto& e : entries) set.setValue(e.first, e.second);
    return set;
}

// A gradation whose three levels that the report asks about are switched as given.
inline CqvParameterSet gradation(bool curves, bool histogram, bool global = false)
{
    CqvParameterSet set;
    set.setValue("IsGradActive", curves);
    set.setValue("IsHistActive", histogram);
    set.setValue("IsGlobActive", global);
    return set;
}

class CqvInfoDialogTest : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
        area.setInBitmapSize(CqvSizeT<int>(100, 80));
    }

    // The front frame: 5.83 x 4 inches at 300 dpi in the colour mode, on its own control
    // running the steps in order (or with no control at all).
    CqvScanFrame* addFrontFrame(const QString& name, const std::vector<SqvStep>& steps, int colorMode = 3,
        bool withControl = true)
    {
        const CqvScanFrameInfo info(0, colorMode, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        const CqvRotatedRectD rect(0.5, 1.0, 6.33, 5.0, 0.0);
        auto* frame = new CqvScanFrame(300.0, rect, info, name, QString());
        frame->setAreaInches(rect);
        if (withControl) {
            frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
            setChain(*frame, steps);
        }
        area.addScanFrame(frame, true);
        return area.getFrontFrame();
    }

    static void setChain(CqvScanFrame& frame, const std::vector<SqvStep>& steps)
    {
        using namespace NqvProcessList;
        CqvProcessList list;
        CqvFilterSettingsList filters;
        for (const SqvStep& step : steps) {
            insertProcessItem(makeDefaultProcessItem(step.first), QLatin1String(endMarker), list);
            CqvParameterSet settings = step.second;
            settings.setValue(filterNameKey, step.first);
            filters.emplace_back(int(NqvControlId::getFilterClass(step.first)), settings);
        }
        frame.getControl()->setProcessListAndFilters(list, filters);
    }

    // The report, shown and refreshed.
    std::unique_ptr<CqvInfoDialog> openReport()
    {
        auto dialog = std::make_unique<CqvInfoDialog>(&area);
        dialog->show();
        dialog->slotRefresh();
        return dialog;
    }

    static QTextEdit* textEdit(CqvInfoDialog& d) { return d.findChild<QTextEdit*>(QStringLiteral("textEdit")); }
    static QPushButton* button(CqvInfoDialog& d, const char* name)
    {
        return d.findChild<QPushButton*>(QLatin1String(name));
    }
    static CqvGradCurveUI* curves(CqvInfoDialog& d) { return d.findChild<CqvGradCurveUI*>(QStringLiteral("gradCurves")); }
    static QString plain(CqvInfoDialog& d) { return textEdit(d)->toPlainText(); }

    // The value shown right of a label in the plain report (each cell stands on a line of
    // its own), from the `skip`-th occurrence of the label on; a null text when it is missing.
    static QString valueAfter(const QString& report, const QString& label, int skip = 0)
    {
        const QStringList lines = report.split(QLatin1Char('\n'));
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines.at(i).trimmed() == label + QLatin1Char(':') && skip-- == 0) return lines.at(i + 1).trimmed();
        return QString();
    }
    static bool hasLabel(const QString& report, const QString& label)
    {
        return !valueAfter(report, label).isNull();
    }

    CqvPreviewArea area;
};

inline CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

inline QString screensFolder()
{
    const QString folder = QStringLiteral(QV_SCREENS_DIR);
    QDir().mkpath(folder);
    return folder;
}
} // namespace NqvInfoDialogTest
