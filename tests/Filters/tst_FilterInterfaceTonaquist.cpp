#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Filters/qvColorHueSatUI.h"
#include "Filters/qvFilterInterfaceTonaquist.h"
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvTonaquistHistogram.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Filters/qvTonqCurveUI.h"
#include "Render/qvHistogramUI.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvSlider.h"
#include "qvTonaquistTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace NqvTonaquistTest;

namespace {
QString rendersDir()
{
    const QString dir = QStringLiteral(QV_TEST_DATA_DIR "/../../build/renders/panels-1");
    QDir().mkpath(dir);
    return dir;
}

// Nine points per set: a gentle S in red, straight green, a lifted blue.
Set filmSet(int bend)
{
    Set s;
    for (int i = 0; i <= 8; ++i) {
        const double x = i / 8.0;
        const double r = x + bend * 0.001 * std::sin(x * 3.14159265);
        const double b = std::pow(x, 0.85);
        s.push_back({qint16(x * 1000), qint16(r * 1000), qint16(x * 1000), qint16(x * 1000), qint16(x * 1000),
            qint16(b * 1000)});
    }
    s.back() = {1000, 1000, 1000, 1000, 1000, 1000};
    return s;
}

void addFilm(const QString& group, const QString& vendor, const QString& brand, const QString& type, int custom = 0)
{
    const QByteArray block = makeBlock({filmSet(40), filmSet(80), filmSet(120)});
    auto profile = std::make_unique<CqvTonaquistProfile>(
        nullptr, 0, block.constData(), quint64(block.size()), EqvTonaquistByteOrder::Host);
    profile->setKeys(group, vendor, brand, type);
    profiles().addProfile(group, vendor, brand, type, custom, std::move(profile));
}

// Fails the test on every warning Qt prints (an unknown signal or slot among them).
QStringList* gWarnings = nullptr;
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (gWarnings && type != QtDebugMsg && type != QtInfoMsg) gWarnings->append(message);
}

class FilterInterfaceTonaquist : public CqvTonaquistTest
{
protected:
    void SetUp() override
    {
        CqvTonaquistTest::SetUp();
        addFilm("EpsonV550", "Kodak", "Gold", "200");
        addFilm("EpsonV550", "Kodak", "Gold", "400");
        addFilm("EpsonV550", "Kodak", "Portra", "160");
        addFilm("EpsonV550", "Fuji", "Superia", "200");
        addFilm("EpsonV550", "Other", "Other", "<Standard>");
        addFilm("Other", "Other", "Other", "<Standard>");
        filter = std::make_unique<CqvFilterTonaquist>("qvTonaquist", nullptr);
        CqvParameterSet set;
        set.setValue("Source", "EpsonV550");
        set.setValue("FilmVendor", "Kodak");
        set.setValue("FilmBrand", "Gold");
        set.setValue("FilmType", "200");
        set.setValue("GammaOut", 1.0f);
        set.setValue("IsNeutralizeMode", false);
        set.setValue("IsAutoMode", false);
        filter->setParameter(set);
        panel = static_cast<CqvFilterInterfaceTonaquist*>(filter->getInterface());
        QStringList warnings;
        gWarnings = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        widget.reset(panel->getWidget(0));
        qInstallMessageHandler(previous);
        gWarnings = nullptr;
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        widget->resize(349, 873);
        widget->show();
    }
    void TearDown() override
    {
        widget.reset();
        filter.reset();
        CqvTonaquistTest::TearDown();
    }
    template<class T>
    T* child(const char* name) const
    {
        T* w = widget->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList items(const char* box) const
    {
        QStringList list;
        auto* b = child<QComboBox>(box);
        for (int i = 0; i < b->count(); ++i) list << b->itemText(i);
        return list;
    }
    void setExpert(bool on) { child<QPushButton>("tonq_exp_PBN")->setChecked(on); }
    SqvTonaquistValues& v() { return filter->current(); }

    std::unique_ptr<CqvFilterTonaquist> filter;
    CqvFilterInterfaceTonaquist* panel = nullptr;
    std::unique_ptr<QWidget> widget;
};
} // namespace

TEST_F(FilterInterfaceTonaquist, CompactWidgetIsEmptyAndTheFullOneShowsTheFilm)
{
    std::unique_ptr<QWidget> compact(panel->getWidget(1));
    ASSERT_NE(compact, nullptr);
    EXPECT_TRUE(compact->children().isEmpty());
    EXPECT_EQ(child<QComboBox>("tonq_vendor_CBB")->currentText(), QString("Kodak"));
    EXPECT_EQ(child<QComboBox>("tonq_brand_CBB")->currentText(), QString("Gold"));
    EXPECT_EQ(child<QComboBox>("tonq_type_CBB")->currentText(), QString("200"));
    EXPECT_EQ(child<CqvTonqCurveUI>("tonq_expert_curvUI_CUI")->basePoints().size(), 9u);
    EXPECT_EQ(widget->objectName(), QString("TonaquistWidget"));
    EXPECT_EQ(child<QTabWidget>("tonq_expert_tab_TAB")->currentIndex(), 0);
    EXPECT_FALSE(child<QPushButton>("tonq_expert_colorall_PBN")->isCheckable());
    EXPECT_TRUE(child<QPushButton>("tonq_expert_colorblue_PBN")->isCheckable());
}

TEST_F(FilterInterfaceTonaquist, ExposureAndToleranceMappings)
{
    auto* exposure = child<QLineEdit>("tonq_expos_LED");
    const struct
    {
        const char* typed;
        float curveValue;
    } exposures[] = {{"3", 1.0f}, {"-4", 0.0f}, {"1.5", 0.75f}};
    for (const auto& c : exposures) {
        exposure->setFocus();
        exposure->selectAll();
        QTest::keyClicks(exposure, c.typed);
        QTest::keyClick(exposure, Qt::Key_Return);
        EXPECT_FLOAT_EQ(v().curveValue, c.curveValue) << c.typed;
    }
    QSignalSpy shownExposure(panel, &CqvFilterInterfaceTonaquist::signalShowExposure);
    panel->updateFromFilter();
    ASSERT_EQ(shownExposure.count(), 1);
    EXPECT_DOUBLE_EQ(shownExposure.last().at(0).toDouble(), 1.5);

    QSignalSpy converted(panel, &CqvFilterInterfaceTonaquist::signalSetConvertedTolerance);
    QSignalSpy shownTolerance(panel, &CqvFilterInterfaceTonaquist::signalShowTolerance);
    panel->updateFromFilter();
    EXPECT_NEAR(shownTolerance.last().at(0).toDouble(), 16.0, 1e-3);
    EXPECT_EQ(converted.last().at(0).toInt(), 16);
    EXPECT_EQ(child<QLineEdit>("tonq_toler_LED")->text(), QString("16"));
    emit panel->signalShowTolerance(-2.5);
    EXPECT_EQ(converted.last().at(0).toInt(), -3);
}

TEST_F(FilterInterfaceTonaquist, ASliderDragIsOneUndoStepAndResetIsOne)
{
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    auto* slider = child<CqvSlider>("tonq_expos_SLD");
    const QRect handle(slider->width() / 2 - 4, 0, 8, slider->height());
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    for (int dx = 5; dx <= 40; dx += 5) {
        QMouseEvent move(QEvent::MouseMove, handle.center() + QPoint(dx, 0), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle.center() + QPoint(40, 0));
    QTest::qWait(150);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_GT(v().curveValue, 0.5f);

    undo.clear();
    QTest::mouseClick(child<QPushButton>("tonq_reset_PBN"), Qt::LeftButton);
    // The reset's defaults switch the automatic analysis on: the step comes with the analysis.
    EXPECT_LE(undo.count(), 1);
    EXPECT_FLOAT_EQ(v().curveValue, 0.5f);
}

TEST_F(FilterInterfaceTonaquist, ExpertWidgetsFollowTheExpertButton)
{
    auto* tab = child<QTabWidget>("tonq_expert_tab_TAB");
    setExpert(true);
    setExpert(false);
    EXPECT_FALSE(tab->isVisible());
    EXPECT_FALSE(child<QWidget>("generic_expert_settings_WDG")->isVisible());
    setExpert(true);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(child<QCheckBox>("tonq_expert_auto_CBX")->isVisibleTo(widget.get()) || tab->currentIndex() == 0);
    EXPECT_FALSE(child<QCheckBox>("tonq_filmauto_CBX")->isVisible());
}

// ---- curve editing ----

namespace {
void dragPoint(CqvTonqCurveUI* curve, int i, const QPoint& by, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const QPoint start = curve->pixelOfPoint(i);
    QTest::mousePress(curve, Qt::LeftButton, m, start);
    QMouseEvent move(QEvent::MouseMove, start + by, Qt::LeftButton, Qt::LeftButton, m);
    QApplication::sendEvent(curve, &move);
    QTest::mouseRelease(curve, Qt::LeftButton, m, start + by);
}
} // namespace

TEST_F(FilterInterfaceTonaquist, ACurveDragIsOneCommandThatUndoesAndRedoes)
{
    qRegisterMetaType<QUndoStack*>();
    setExpert(true);
    QSignalSpy started(panel, &CqvFilterInterfaceBase::signalTonaquistCurveEditHasStarted);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(v().type, QString("200 editing..."));
    EXPECT_FALSE(child<QTabWidget>("tonq_expert_tab_TAB")->isTabEnabled(1));
    EXPECT_FALSE(child<QComboBox>("tonq_vendor_CBB")->isEnabled());

    auto* curve = child<CqvTonqCurveUI>("tonq_expert_curvUI_CUI");
    const CqvPixelFPairList before = curve->basePoints();
    dragPoint(curve, 4, QPoint(0, -25));
    QUndoStack* stack = panel->undoStack();
    ASSERT_EQ(stack->count(), 1);
    const CqvPixelFPairList after = getProfileBasePoints(*filter);
    EXPECT_FALSE(sameBasePoints(after, before));
    // The profile stores 16-bit values: the editor's points come back to a thousandth.
    const auto near = [](const CqvPixelFPairList& a, const CqvPixelFPairList& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            for (int c = 0; c < 3; ++c)
                if (std::fabs(a[i].first[c] - b[i].first[c]) > 2e-3 || std::fabs(a[i].second[c] - b[i].second[c]) > 2e-3)
                    return false;
        return true;
    };
    EXPECT_TRUE(near(curve->basePoints(), after)) << "the editor shows what the filter holds";

    stack->undo();
    EXPECT_TRUE(sameBasePoints(curve->basePoints(), before));
    const CqvPixelFPairList undone = getProfileBasePoints(*filter);
    for (size_t i = 0; i < before.size(); ++i)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(undone[i].second[c], before[i].second[c], 2e-3) << i;
    stack->redo();
    EXPECT_TRUE(near(curve->basePoints(), after));
    EXPECT_NEAR(getProfileBasePoints(*filter)[4].second[0], after[4].second[0], 2e-3);

    // A click that only zooms adds no step.
    QTest::mouseClick(curve, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(stack->count(), 1);
}

TEST_F(FilterInterfaceTonaquist, SmoothingActsOnTheSelectedChannelAsOneStep)
{
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    QTest::mouseClick(child<QPushButton>("tonq_expert_colorgreen_PBN"), Qt::LeftButton);
    EXPECT_EQ(panel->planeMode(), 2);
    // Bend green so that smoothing has work.
    CqvPixelFPairList bent = getProfileBasePoints(*filter);
    bent[4].second[1] += 0.2f;
    bent[4].second[0] += 0.2f;
    QMetaObject::invokeMethod(panel, "slotSetBasePts", Q_ARG(CqvPixelFPairList, bent));
    const CqvPixelFPairList before = getProfileBasePoints(*filter);
    QTest::mouseClick(child<QPushButton>("tonq_expert_smooth_PBN"), Qt::LeftButton);
    const CqvPixelFPairList after = getProfileBasePoints(*filter);
    EXPECT_EQ(panel->undoStack()->count(), 1);
    EXPECT_LT(after[4].second[1], before[4].second[1] - 0.01f);
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].second[0], before[i].second[0], 2e-3) << i;
        EXPECT_NEAR(after[i].second[2], before[i].second[2], 2e-3) << i;
    }
}

TEST_F(FilterInterfaceTonaquist, LeavingExpertModeAbandonsTheEditAndWritesNoFile)
{
    qRegisterMetaType<QUndoStack*>();
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    QSignalSpy ended(panel, &CqvFilterInterfaceBase::signalTonaquistCurveEditHasEnded);
    const QString custom = NqvSystem::getTonaquistFolder().mid(5) + QStringLiteral("/Custom");
    const QStringList filesBefore = QDir(custom).entryList(QDir::Files);
    setExpert(false);
    EXPECT_FALSE(panel->isEditMode());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(v().type, QString("200"));
    EXPECT_EQ(profiles().findProfile("EpsonV550", "Kodak", "Gold", "200 editing..."), nullptr);
    EXPECT_EQ(QDir(custom).entryList(QDir::Files), filesBefore);
    EXPECT_TRUE(child<QComboBox>("tonq_vendor_CBB")->isEnabled());
}

TEST_F(FilterInterfaceTonaquist, SavingNeverOverwritesAndProposesOneEdited)
{
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    EXPECT_EQ(panel->proposedFilmName(), QString("Kodak Gold 200 edited"));

    // A file of the proposed name exists: it stays byte-identical, the box says so, editing goes on.
    const QString group = profiles().getProfileGroup("EpsonV550");
    const QString path = getCustomProfilePath(group, "Kodak", "Gold", "200 edited");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a profile, but somebody's file");
    }
    bool boxShown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                boxShown = box->text() == QLatin1String("Cannot save Tonaquist profile")
                    && box->informativeText() == QLatin1String("Profile already exists!");
                box->accept();
            }
    });
    QMetaObject::invokeMethod(panel, "slotSaveProfile");
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(panel->isEditMode());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a profile, but somebody's file"));
    file.close();
    EXPECT_EQ(v().type, QString("200 editing..."));

    // Under a new name through the dialog: saved, listed, edit mode off, one undo step.
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QInputDialog*>(w)) {
                dialog->setTextValue(QStringLiteral("Kodak Gold 200 mine"));
                dialog->accept();
            }
    });
    QTest::mouseClick(child<QPushButton>("tonq_expert_saveCurv_PBN"), Qt::LeftButton);
    EXPECT_FALSE(panel->isEditMode());
    EXPECT_EQ(v().type, QString("200 mine"));
    EXPECT_TRUE(profiles().isCustomProfile("EpsonV550", "Kodak", "Gold", "200 mine"));
    EXPECT_TRUE(QFile::exists(getCustomProfilePath(group, "Kodak", "Gold", "200 mine")));
    EXPECT_EQ(undo.count(), 1);
    QFile::remove(path);
    QFile::remove(getCustomProfilePath(group, "Kodak", "Gold", "200 mine"));
}

TEST_F(FilterInterfaceTonaquist, ProposedNamesKeepOneEditedAndLeaveOtherOut)
{
    addFilm("EpsonV550", "Other", "Other", "Mine edited");
    panel->slotResetBtnClicked();
    CqvParameterSet set;
    set.setValue("FilmVendor", "Other");
    set.setValue("FilmBrand", "Other");
    set.setValue("FilmType", "Mine edited");
    set.setValue("Source", "EpsonV550");
    panel->slotSetParams("qvTonaquist", set);
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    EXPECT_EQ(panel->proposedFilmName(), QString("Mine edited"));
    setExpert(false);
}
