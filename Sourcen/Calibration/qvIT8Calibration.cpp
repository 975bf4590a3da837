/*
 * Turns the measured patches of a scanned IT8 chart and their reference values into an ICC scanner
 * profile, rates it and saves it. createICC stores its input in members, fits two sets of three
 * regressions, one per XYZ component, and samples their blend into a lookup table, with
 * gridCallback leading back into lutGridValue and evaluateModel. The fit and the rating raise the
 * means to the same power, so both use one device scale. createICC has to come first, because
 * averageDeltaE and saveICC work on what it leaves behind.
 */
#include "Calibration/qvIT8Calibration.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Calibration/qvRefFileLocator.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCXYZEntry.h"
#include "Colour/qvRegression.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QFileDialog>

#include <cmath>

namespace {
// Packs four characters into a signature, the first in the top byte: "RGB " becomes 0x52474220.
// The string needs four characters, hence the padding space, and the quint8 casts stop a character
// above 0x7F from spreading its sign bit.
quint32 sig(const char* s)
{
    return (quint32(quint8(s[0])) << 24) | (quint32(quint8(s[1])) << 16) | (quint32(quint8(s[2])) << 8) | quint8(s[3]);
}

// Below this distance from black a degree-3 polynomial is poorly held by the few dark patches;
// the grid reads the model at this length along the ray and follows the tone curve below it.
constexpr double kDarkLength = 0.3121875;
// The white of the reference files' XYZ (Y = 100) for the models' Lab comparison.
const double kReferenceWhite[3] = {96.42, 100.0, 82.49};
constexpr int kGridPoints = 33;

// A gamma that is no positive finite number would make every exponent meaningless.
bool isUsableGamma(double gamma)
{
    return std::isfinite(gamma) && gamma > 0.0;
}

double identityCurve(void*, double x)
{
    return x;
}

void gridCallback(void* context, const double* in, double* out)
{
    static_cast<const CqvIT8Calibration*>(context)->lutGridValue(in, out);
}
} // namespace

CqvIT8Calibration::CqvIT8Calibration(QWidget* parent)
    : mParentWidget(parent)
    , mProfile(sig("scnr"), sig("RGB "), sig("XYZ "))
{
}

CqvIT8Calibration::~CqvIT8Calibration()
{
    deleteModels();
}

void CqvIT8Calibration::deleteModels()
{
    for (Model* model : {&mModelA, &mModelB})
        for (CqvRegression*& regression : *model) {
            delete regression;
            regression = nullptr;
        }
}

// The weight is the square root of the length of the vector of reciprocal deviations. Three
// deviations of 0.01 give 3 * 100 * 100 = 30000 and a weight of about 13.2; three flat channels
// reach about 41.6. An empty list weighs 0.
double CqvIT8Calibration::sampleWeight(const std::vector<double>& deviations)
{
    double sum = 0.0;
    for (double sd : deviations) {
        // A flat channel would weigh infinitely; 1000 caps it at a deviation of 0.001.
        const double q = sd >= 0.001 ? 1.0 / sd : 1000.0;
        sum += q * q;
    }
    return std::pow(sum, 0.25);
}

// Affects the fit alone: averageDeltaE does not ask it, so a measured patch left out here still
// counts in the rating. Type 3, for example, drops G49, G50 and J68 to J72; an unlisted type drops
// nothing.
bool CqvIT8Calibration::isLeftOutOfFit(const CqvPatchKey& key, int targetType)
{
    switch (targetType) {
    case 1:
        return key.first == 'Z' && (key.second == 0 || key.second >= 19);
    case 2:
        return (key.second == 31 || key.second == 34) && key.first >= 'T' && key.first <= 'X';
    case 3:
        return (key.first == 'G' && (key.second == 49 || key.second == 50))
            || (key.first == 'J' && key.second >= 68 && key.second <= 72);
    default:
        return false;
    }
}

bool CqvIT8Calibration::createICC(const CqvReferenceMap& reference, const CqvPatchValueMap& means,
    const CqvPatchValueMap& deviations, double bitmapGamma, double profileGamma)
{
    // The old models, tags and name go before the input is checked, so a call that fails does not
    // leave the previous profile in place.
    deleteModels();
    mProfile.deleteTags();
    mProfileName.clear();
    mReference = reference;
    mMean = means;
    mDeviation = deviations;
    mBitmapGamma = bitmapGamma;
    mProfileGamma = profileGamma;

    CqvFilterOptions& options = CqvFilterOptions::instance();
    if (options.getLogIT8() && !options.getIT8LogDirectory().isEmpty())
        writeIT8MeasurementFiles(reference, means, deviations, options.getIT8LogDirectory() + QDir::separator());
    if (reference.isEmpty() || means.isEmpty()) return false;

    const quint64 capacity = quint64(reference.size());
    for (int c = 0; c < 3; ++c) {
        mModelA[c] = new CqvRegression(capacity, 1, 3, 3);
        mModelB[c] = new CqvRegression(capacity, 1, 2, 3);
    }
    double e = 1.0;
    // With a bitmap gamma of 1.0 and a profile gamma of 2.2, e is 2.2 and addFitSamples uses its
    // reciprocal: a mean of 0.25 becomes 0.25^(1/2.2), about 0.533.
    if (isUsableGamma(bitmapGamma) && isUsableGamma(profileGamma))
        e = profileGamma / bitmapGamma;
    else
        qvDebug(QStringLiteral("CqvIT8Calibration::createICC: unusable gamma (bitmap %1, profile %2), exponent 1")
                    .arg(bitmapGamma)
                    .arg(profileGamma));
    if (!fitModel(mModelA, e) || !fitModel(mModelB, e)) return false;
    return buildProfile(isUsableGamma(profileGamma) ? profileGamma : 1.0);
}

bool CqvIT8Calibration::fitModel(Model& model, double e)
{
    if (!addFitSamples(model, e)) return false;
    for (CqvRegression* regression : model)
        if (!regression || !regression->fit(nullptr)) return false;
    return true;
}

bool CqvIT8Calibration::addFitSamples(Model& model, double e)
{
    for (CqvRegression* regression : model)
        if (!regression) return false;
    for (CqvRegression* regression : model) regression->clearSamples();
    const int targetType = CqvFilterOptions::instance().getIT8CalibrationMode();
    const double exponent = e > 0.0 ? 1.0 / e : 1.0;
    int accepted[3] = {0, 0, 0};
    for (auto it = mReference.cbegin(); it != mReference.cend(); ++it) {
        if (isLeftOutOfFit(it.key(), targetType)) continue;
        const auto mean = mMean.constFind(it.key());
        const auto deviation = mDeviation.constFind(it.key());
        // The fit needs exactly three means and three deviations, whereas averageDeltaE takes
        // three or more means and no deviations, so the two can cover different patches.
        if (mean == mMean.cend() || deviation == mDeviation.cend() || mean->size() != 3 || deviation->size() != 3)
            continue;
        const double w = sampleWeight(*deviation);
        double x[3];
        for (int k = 0; k < 3; ++k) x[k] = std::pow((*mean)[size_t(k)], exponent);
        for (int c = 0; c < 3; ++c)
            if (model[c]->addSample(x, it.value().xyz()[c], w)) ++accepted[c];
    }
    return accepted[0] > 0 && accepted[1] > 0 && accepted[2] > 0;
}

void CqvIT8Calibration::evaluateModel(const double* device, double* xyz) const
{
    for (const Model* model : {&mModelA, &mModelB})
        for (const CqvRegression* regression : *model)
            if (!regression) return;
    double a[3], b[3], labA[3], labB[3];
    for (int c = 0; c < 3; ++c) {
        a[c] = mModelA[c]->evaluate(device);
        b[c] = mModelB[c]->evaluate(device);
    }
    NqvColorScience::xyzToLab(a, labA, kReferenceWhite);
    NqvColorScience::xyzToLab(b, labB, kReferenceWhite);
    const double d = NqvColorScience::deltaE76(labA, labB);
    // Model A leads and model B replaces it gradually. t grows with their Lab difference above 6
    // and fades in as the chroma of A goes from 20 to 40: a difference of 12 at chroma 30 gives
    // 0.5 * 0.5 = 0.25, so a quarter of B is mixed in.
    double t = 0.0;
    if (d > 6.0) {
        const double chroma = std::sqrt(labA[1] * labA[1] + labA[2] * labA[2]);
        if (chroma >= 20.0) {
            t = (d - 6.0) / 12.0;
            if (chroma < 40.0) t *= (chroma - 20.0) / 20.0;
            // The limit comes after the chroma factor, so a large difference reaches full B below
            // chroma 40 too: a difference of 30 at chroma 30 gives 2.0 * 0.5 = 1.
            t = std::min(t, 1.0);
        }
    }
    for (int c = 0; c < 3; ++c) {
        const double v = (a[c] * (1.0 - t) + b[c] * t) / 100.0;
        xyz[c] = v > 0.0 ? v : 0.0;
    }
}

void CqvIT8Calibration::lutGridValue(const double* device, double* xyz) const
{
    const double length = std::sqrt(device[0] * device[0] + device[1] * device[1] + device[2] * device[2]);
    // Black has no direction to follow, and the division below would be by zero.
    if (length == 0.0) {
        xyz[0] = xyz[1] = xyz[2] = 0.0;
        return;
    }
    if (length >= kDarkLength) {
        evaluateModel(device, xyz);
        return;
    }
    // Moves the device value out along its ray to length kDarkLength. Grey (0.1, 0.1, 0.1) has
    // length 0.173 and is read at about 0.180 per channel.
    const double q[3] = {device[0] * kDarkLength / length, device[1] * kDarkLength / length,
        device[2] * kDarkLength / length};
    evaluateModel(q, xyz);
    // One factor for X, Y and Z keeps their ratios along the ray, and it is 1 at kDarkLength, so
    // the two branches meet without a step. For that grey and gamma 2.2 it is 0.555^2.2, about
    // 0.274.
    const double scale = std::pow(length / kDarkLength, mProfileGamma > 0.0 ? mProfileGamma : 1.0);
    for (int c = 0; c < 3; ++c) xyz[c] *= scale;
}

// White and the three primaries come straight from evaluateModel; their length is at least 1, so
// lutGridValue would give the same. With the curve they form the matrix description beside the
// table, for colour engines that do not use the table.
bool CqvIT8Calibration::buildProfile(double gamma)
{
    const double one[3] = {1, 1, 1}, red[3] = {1, 0, 0}, green[3] = {0, 1, 0}, blue[3] = {0, 0, 1};
    double white[3], r[3], g[3], b[3];
    evaluateModel(one, white);
    evaluateModel(red, r);
    evaluateModel(green, g);
    evaluateModel(blue, b);

    const CqvICCDescriptionEntry description("Scanner profile");
    const CqvICCXYZEntry whiteEntry(white, 1.0), redEntry(r, 1.0), greenEntry(g, 1.0), blueEntry(b, 1.0);
    const CqvICCCurveEntry curve(gamma);
    CqvICCLut16Entry lut(3, 3, kGridPoints, 256, 2);
    const double inputRange[3] = {1, 1, 1}, outputRange[3] = {2, 2, 2};
    if (!lut.setInputCurves(&identityCurve, nullptr, -1)
        || !lut.fillGrid(&gridCallback, const_cast<CqvIT8Calibration*>(this), inputRange, outputRange, nullptr, nullptr)
        || !lut.setOutputGamma(1.0, -1))
        return false;
    // A2B0 has to be in the profile before the links name it. They give the ICC rendering intents
    // one shared table, and the chain stops at the first tag that fails.
    return mProfile.addTag(sig("desc"), &description) && mProfile.addTag(sig("wtpt"), &whiteEntry)
        && mProfile.addTag(sig("rXYZ"), &redEntry) && mProfile.addTag(sig("gXYZ"), &greenEntry)
        && mProfile.addTag(sig("bXYZ"), &blueEntry) && mProfile.addTag(sig("rTRC"), &curve)
        && mProfile.addTag(sig("gTRC"), &curve) && mProfile.addTag(sig("bTRC"), &curve)
        && mProfile.addTag(sig("A2B0"), &lut) && mProfile.addLinkedTag(sig("A2B1"), sig("A2B0"))
        && mProfile.addLinkedTag(sig("A2B2"), sig("A2B0"));
}

// Sends the means through the finished profile rather than the models, so errors of the sampled
// grid count in the result.
std::pair<double, int> CqvIT8Calibration::averageDeltaE()
{
    if (mReference.isEmpty() || mMean.isEmpty()) return {0.0, 0};
    // Equals the reciprocal of e in createICC, including the fallback to 1. Another power would
    // test the profile at device values it was not fitted for.
    const double p = isUsableGamma(mProfileGamma) && isUsableGamma(mBitmapGamma) ? mBitmapGamma / mProfileGamma : 1.0;
    double sum = 0.0;
    int count = 0;
    for (auto it = mReference.cbegin(); it != mReference.cend(); ++it) {
        const auto mean = mMean.constFind(it.key());
        // A patch without pixels has fewer than three means and nothing to compare.
        if (mean == mMean.cend() || mean->size() < 3) continue;
        double device[3], lab[3];
        for (int k = 0; k < 3; ++k) device[k] = std::pow((*mean)[size_t(k)], p);
        if (!mProfile.deviceToPcs(0, true, device, lab, nullptr, nullptr)) continue;
        sum += NqvColorScience::deltaE76(lab, it.value().lab());
        ++count;
    }
    return count > 0 ? std::make_pair(sum / count, count) : std::make_pair(0.0, 0);
}

QString CqvIT8Calibration::cleanedFileName(const QString& fileName)
{
    QString cleaned = fileName;
    cleaned.remove(QRegularExpression(QStringLiteral("[^a-zA-Z0123456789_().\\s\\+\\-]")));
    return cleaned;
}

bool CqvIT8Calibration::saveICC(const QString& name, bool useCustomName)
{
    SqvSaveRules rules;
    rules.dialogParent = mParentWidget;
    rules.messageParent = mParentWidget;
    return saveProfile(mProfile, mProfileName, name, useCustomName, rules);
}

bool CqvIT8Calibration::saveProfile(
    CqvICCProfile& profile, QString& savedName, const QString& name, bool useCustomName, const SqvSaveRules& rules)
{
    if (profile.getDescription().isEmpty()) return false;
    QString folder = NqvSystem::getColorDirectory().mid(5);
    QString fileName = name;
    if (useCustomName) {
        for (;;) {
            const QString chosen = QFileDialog::getSaveFileName(rules.dialogParent, tr("Save ICC profile as:"),
                folder + QLatin1Char('/') + fileName, tr("All Profiles (*.icc *.icm)"));
            if (chosen.isEmpty()) {
                if (rules.logCancel) qvDebug("ICC: Empty file path");
                return false;
            }
            const QFileInfo info(chosen);
            const QString cleaned = cleanedFileName(info.fileName());
            // Cleaning can only remove characters, so a shorter result shows that something
            // changed. Declining opens the dialog again with the earlier suggestion, because
            // folder and fileName are set only once a name passes.
            if (cleaned.size() < info.fileName().size()
                && !showQuestionBox(rules.messageParent, tr("Invalid input"),
                    tr("Some characters of input \"%1\" were replaced.\nThe result would be \"%2\".\nDo you agree?")
                        .arg(info.fileName(), cleaned),
                    tr("Allowed characters include: regular letters in both cases, digits, _, ., +, -, 'space', ( and )."),
                    tr("Yes"), tr("No"), QString()))
                continue;
            if (cleaned.size() > 40) {
                showMessageBox(rules.messageParent, tr("ICC profile name too long"),
                    tr("Please chose a filename with a maximum length of 40 characters.\nThe chosen name \"%1\" has a "
                       "length of %2 characters (including the suffix).")
                        .arg(cleaned)
                        .arg(cleaned.size()),
                    QString(), QStringLiteral(":/QV8_items/Logos/warning.png"));
                continue;
            }
            folder = info.absolutePath();
            fileName = cleaned;
            break;
        }
    } else if (QFileInfo::exists(QDir(folder).filePath(fileName))
        && !showQuestionBox(rules.dialogParent, tr("Warning"),
            tr("This ICC profile already exists!\nDo you want to overwrite it?"), QString(), tr("Yes"), tr("No"),
            QString())) {
        return false;
    }

    const QString path = QDir(folder).filePath(fileName);
    QDir().mkpath(folder);
    // The description must be set before toDisk, or the written file would carry the old one.
    profile.setDescriptionFromFileName(fileName);
    CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
    // The engine list lets go of the path before the file is replaced; reloadProfiles then runs
    // even after a failed write, since the entry has already been removed.
    engines.removeProfile(QStringLiteral("file:") + path);
    if (profile.toDisk(path))
        savedName = QStringLiteral("file:") + path;
    else if (rules.logWriteFailure)
        qvDebug("File to disk not succuessfull");
    engines.reloadProfiles();
    return true;
}
