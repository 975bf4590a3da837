#pragma once

#include "Colour/qvICCProfile.h"
#include "Colour/qvReferencePatch.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <array>
#include <utility>

class CqvRegression;
class QWidget;

// The scanner profile of an IT8 calibration: two polynomial models from the scanner's RGB (after
// the profile's gamma) to CIE XYZ, a degree-3 one and a smoother degree-2 one, blended where they
// disagree on saturated colours and sampled into the A2B0 table of an input profile. The
// profile is rated by its mean CIE 1976 difference over the reference patches and saved under
// the name rules of the save dialog.
class CqvIT8Calibration : public QObject
{
    Q_OBJECT

public:
    explicit CqvIT8Calibration(QWidget* parent);
    ~CqvIT8Calibration() override;

    // Fits both models to the patches (weighted by their homogeneity) and builds the profile.
    // False for empty maps, a model that cannot be fitted or a tag that cannot be added.
    bool createICC(const CqvReferenceMap& reference, const CqvPatchValueMap& means, const CqvPatchValueMap& deviations,
        double bitmapGamma, double profileGamma);
    // (mean ΔE76, count) of the profile just built over every reference patch with at least
    // three measured means; (0, 0) when none matched.
    std::pair<double, int> averageDeltaE();
    // Writes the profile into the colour folder under `name`, or under a name the user chooses.
    // False when no profile exists, the user cancels or declines to overwrite; a failed write
    // still gives true and leaves getProfileName empty.
    bool saveICC(const QString& name, bool useCustomName);
    // "file:" + the path of the last profile written; empty before.
    QString getProfileName() const { return mProfileName; }

    // Where the printer profile's save differs from the scanner profile's.
    struct SqvSaveRules
    {
        // Parent of the file dialog and the overwrite question.
        QWidget* dialogParent = nullptr;
        // Parent of the name questions and messages.
        QWidget* messageParent = nullptr;
        bool logCancel = true;
        bool logWriteFailure = true;
    };
    // The save of a calibration profile: false without a description (no profile built), when
    // the user cancels or declines to overwrite; otherwise true, and savedName becomes "file:" +
    // the written path when the write succeeded (it keeps its value when it failed).
    static bool saveProfile(CqvICCProfile& profile, QString& savedName, const QString& name, bool useCustomName,
        const SqvSaveRules& rules);

    // The fit weight of a patch from its standard deviations.
    static double sampleWeight(const std::vector<double>& deviations);
    // Whether the IT8 target type leaves the patch out of the fit.
    static bool isLeftOutOfFit(const CqvPatchKey& key, int targetType);
    // The name without the characters the file names of profiles may not hold.
    static QString cleanedFileName(const QString& fileName);
    // The model's XYZ (white Y near 1) at a device value; (0, 0, 0) until both models are fitted.
    void evaluateModel(const double* device, double* xyz) const;
    // The A2B0 grid's XYZ at a device value: near black the model is read further out along the
    // ray and scaled down by the profile's tone curve.
    void lutGridValue(const double* device, double* xyz) const;
    const CqvICCProfile& profile() const { return mProfile; }

private:
    using Model = std::array<CqvRegression*, 3>;
    bool fitModel(Model& model, double e);
    bool addFitSamples(Model& model, double e);
    bool buildProfile(double gamma);
    void deleteModels();

    QWidget* mParentWidget = nullptr;
    Model mModelA = {};
    Model mModelB = {};
    CqvICCProfile mProfile;
    QString mProfileName;
    CqvReferenceMap mReference;
    CqvPatchValueMap mMean;
    CqvPatchValueMap mDeviation;
    double mBitmapGamma = 0.0;
    double mProfileGamma = 0.0;
};
