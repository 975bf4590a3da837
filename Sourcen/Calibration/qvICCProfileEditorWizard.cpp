/*
 * Leads the user through correcting the neutral greys of an ICC output profile, with three stacked
 * pages working on the state kept here. The source path yields the source profile, grey steps are
 * sent through it to measure the colours it returns, and the entered field numbers become offsets
 * from which the edited profile is rebuilt. Printing a chart turns the current offsets into the
 * base that later field numbers add to, so the correction proceeds in rounds. The edited profile
 * is requested again before a test image is converted or a file saved, because reading a new
 * source does not rebuild it.
 */
#include "Calibration/qvICCProfileEditorWizard.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Calibration/qvColorWheelChartPainter.h"
#include "Calibration/qvICCProfEditWizChart.h"
#include "Calibration/qvICCProfEditWizEdit.h"
#include "Calibration/qvICCProfEditWizIntro.h"
#include "Calibration/qvNeutralCorrection.h"
#include "Colour/qvConvertBase.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvICCProfile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QFileDialog>

#include <cmath>

namespace {
// per range: shadows, midtones, highlights
constexpr double kStepFactor[3] = {2.0, 1.0, 0.5};

// Works on a copy, because a profile that is not yet in memory has to be loaded and the argument
// must stay unchanged. The returned array holds its own bytes and so outlives the local profile.
// An invalid, unloadable or empty profile gives an empty array.
QByteArray profileBytes(const CqvProfileBase& profile)
{
    CqvProfileBase copy(profile);
    if (!copy.isValid())
        return {};
    if (!copy.isMemoryProfile() && !copy.loadIntoMemory())
        return {};
    if (!copy.getData() || copy.getDataSize() <= 0)
        return {};
    return QByteArray(reinterpret_cast<const char*>(copy.getData()), copy.getDataSize());
}

// The date and the time in the system locale's long formats.
QString longDateTime()
{
    // One reading serves both parts, so the date and the time cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.date(), QLocale::LongFormat) + QLatin1Char(' ')
        + locale.toString(now.time(), QLocale::LongFormat);
}
} // namespace

// State behind the wizard's accessors. In the 3 by 3 tables the first index is the range (0
// shadows, 1 midtones, 2 highlights) and the second the channel (red, green, blue). Range r
// belongs to grey node r + 1, since nodes 0 and 4 are the fixed ends.
struct CqvICCProfileEditorWizard::SqvPrivate
{
    QString chartTitle;
    QString captions[3];
    // Kept for the wizard's lifetime, so the settings made in one print dialog are still there for
    // the next chart or test image.
    std::unique_ptr<QPrinter> printer;
    QString testImagePath
        = QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/PrinterCalibrationTestImage.jpg");
    QImage testImage;
    QByteArray workingSpaceProfile;
    QByteArray testImageProfile;
    QString sourcePath;
    QByteArray sourceProfile;
    QByteArray editedProfile;
    // The grey steps sent through the source profile, from 0 to 1; set once by the constructor.
    double inputGreys[5] = {};
    // Mean of the three channels measured for a step. It starts as the step itself, so the values
    // are usable before any measurement.
    double greyNodes[5] = {};
    // Distance of each channel from that mean; node plus deviation gives the measured colour back.
    double nodeDeviations[5][3] = {};
    // In thousandths of the colour range; the chart's footer shows it divided by ten, 20 as 2.0.
    int stepSize = 20;
    // Highest field number accepted, and also the number of rings on the chart.
    int maxFieldIndex = 4;
    // Field numbers entered since the last printed chart; 0 adds no further shift.
    int fieldIndices[3][3] = {};
    // Total offsets in thousandths: the share of the current field numbers plus printedOffsets.
    int appliedOffsets[3][3] = {};
    // The totals at the last chart print, the base for new field numbers.
    int printedOffsets[3][3] = {};
    bool targetEnabled[3] = {true, true, true};
    CqvICCProfEditWizIntro* intro = nullptr;
    CqvICCProfEditWizChart* chart = nullptr;
    CqvICCProfEditWizEdit* edit = nullptr;
};

CqvICCProfileEditorWizard::CqvICCProfileEditorWizard(QWidget* parent, const QString* sourcePath)
    : QStackedWidget(parent), d(new SqvPrivate)
{
    d->printer.reset(new QPrinter(QPrinter::ScreenResolution));
    d->chartTitle = tr("Test Chart", "Testchart");
    d->captions[0] = tr("Shadow", "Schatten");
    d->captions[1] = tr("Midtone", "Mitten");
    d->captions[2] = tr("Highlight", "Lichter");
    // A start value, which a non-empty sourcePath argument replaces below.
    d->sourcePath = CqvICCProfile::getSystemProfileFolder();

    // The working space is looked for in every profile folder the engine list reads, then
    // taken from its standard profiles, so a system without the file still measures.
    CqvEngineList& engines = CqvEngineList::instance();
    // The first file that is found and gives a non-empty profile ends the search; an unreadable
    // one lets the next name have its turn.
    for (const char* name : {"AdobeRGB1998.icc", "AdobeRGB1998.icm"}) {
        const QString found = engines.findProfilePath(QString::fromLatin1(name));
        if (found.isEmpty())
            continue;
        d->workingSpaceProfile = NqvNeutralCorrection::readSourceProfile(plainFilePath(found));
        if (!d->workingSpaceProfile.isEmpty())
            break;
    }
    if (d->workingSpaceProfile.isEmpty())
        d->workingSpaceProfile = profileBytes(engines.getStandardProfile("Adobe1998"));
    if (sourcePath && !sourcePath->isEmpty())
        d->sourcePath = *sourcePath;

    // Gives about 0, 0.315, 0.561, 0.787 and 1. The power raises the inner steps above the even
    // quarters and leaves both ends in place.
    for (int i = 0; i < 5; ++i) {
        d->inputGreys[i] = std::pow(i * 0.25, 5.0 / 6.0);
        d->greyNodes[i] = d->inputGreys[i];
    }

    d->intro = new CqvICCProfEditWizIntro();
    d->chart = new CqvICCProfEditWizChart();
    d->edit = new CqvICCProfEditWizEdit();
    // The order fixes the stack indices, 0 intro, 1 chart and 2 edit, which the pages' signals
    // hand to setCurrentIndex. The stack also takes ownership of the pages.
    addWidget(d->intro);
    addWidget(d->chart);
    addWidget(d->edit);
    d->intro->setWizard(this);
    d->chart->setWizard(this);
    d->edit->setWizard(this);

    setWindowTitle(tr("Profile editor"));
    adjustSize();
    // adjustSize keeps a window within two thirds of a small screen; the pages' buttons must
    // not be cut there either
    setFixedSize(size().expandedTo(sizeHint()));
    setWindowModality(Qt::ApplicationModal);

    // The connections must precede the emit at the end, which triggers the first reading and
    // measuring. The working space has to be loaded by then too, as measureGreyNodes returns at
    // once without it.
    connect(this, &CqvICCProfileEditorWizard::signalSourcePathChanged, this,
        &CqvICCProfileEditorWizard::slotSourcePathChanged);
    connect(this, &CqvICCProfileEditorWizard::signalVariabilityChanged, this,
        &CqvICCProfileEditorWizard::slotVariabilityOrIndexChanged);
    connect(this, &CqvICCProfileEditorWizard::signalRequestEditProfile, this,
        &CqvICCProfileEditorWizard::slotRequestEditProfile);
    connect(d->intro, &CqvICCProfEditWizIntro::signalNextPageRequested, this, &QStackedWidget::setCurrentIndex);
    connect(d->chart, &CqvICCProfEditWizChart::signalNextPageRequested, this, &QStackedWidget::setCurrentIndex);
    connect(d->edit, &CqvICCProfEditWizEdit::signalPrevPageRequested, this, &QStackedWidget::setCurrentIndex);
    connect(d->edit, &CqvICCProfEditWizEdit::signalCloseWizard, this, &CqvICCProfileEditorWizard::accept);

    emit signalSourcePathChanged();
}

CqvICCProfileEditorWizard::~CqvICCProfileEditorWizard() = default;

// An empty or unchanged path is ignored, so choosing the same path again does not read the file
// anew.
void CqvICCProfileEditorWizard::setSourcePath(const QString& path)
{
    if (path.isEmpty() || path == d->sourcePath)
        return;
    d->sourcePath = path;
    emit signalSourcePathChanged();
}

QString CqvICCProfileEditorWizard::sourcePath() const
{
    return d->sourcePath;
}

bool CqvICCProfileEditorWizard::hasSourceProfile() const
{
    return !d->sourceProfile.isEmpty();
}

QString CqvICCProfileEditorWizard::sourceProfileDescription() const
{
    if (d->sourceProfile.isEmpty())
        return QStringLiteral("???");
    const CqvICCProfile profile(reinterpret_cast<const uchar*>(d->sourceProfile.constData()), d->sourceProfile.size());
    return profile.getDescription();
}

QString CqvICCProfileEditorWizard::testImagePath() const
{
    return d->testImagePath;
}

void CqvICCProfileEditorWizard::setTestImagePath(const QString& path)
{
    d->testImagePath = path;
    loadTestImage();
}

bool CqvICCProfileEditorWizard::hasTestImage() const
{
    return !d->testImagePath.isEmpty();
}

int CqvICCProfileEditorWizard::stepSize() const
{
    return d->stepSize;
}

// The signal leads to slotVariabilityOrIndexChanged: the entered field numbers keep their values
// but get the new weight, while offsets already printed stay as they are.
void CqvICCProfileEditorWizard::setStepSize(int stepSize)
{
    d->stepSize = stepSize;
    emit signalVariabilityChanged();
}

int CqvICCProfileEditorWizard::maxFieldIndex() const
{
    return d->maxFieldIndex;
}

int CqvICCProfileEditorWizard::fieldIndex(int range, int channel) const
{
    if (range < 0 || range > 2 || channel < 0 || channel > 2)
        return 0;
    return d->fieldIndices[range][channel];
}

// Invalid positions, numbers outside 0 to maxFieldIndex and unchanged numbers are dropped without
// a rebuild; an accepted number recalculates the offsets and the edited profile at once.
void CqvICCProfileEditorWizard::setFieldIndex(int range, int channel, int value)
{
    if (range < 0 || range > 2 || channel < 0 || channel > 2)
        return;
    if (value == d->fieldIndices[range][channel] || value < 0 || value > d->maxFieldIndex)
        return;
    d->fieldIndices[range][channel] = value;
    slotVariabilityOrIndexChanged();
}

// A negative range is taken as 0, one above 2 is ignored. The flag is passed to the chart sheet
// and has no influence on the offsets.
void CqvICCProfileEditorWizard::setTargetEnabled(int range, bool enabled)
{
    if (range < 0)
        range = 0;
    if (range > 2)
        return;
    d->targetEnabled[range] = enabled;
}

bool CqvICCProfileEditorWizard::targetEnabled(int range) const
{
    return range >= 0 && range <= 2 && d->targetEnabled[range];
}

bool CqvICCProfileEditorWizard::targetColor(int node, double* red, double* green, double* blue) const
{
    if (node < 1 || node > 3 || !red || !green || !blue)
        return false;
    double colour[3];
    for (int c = 0; c < 3; ++c) colour[c] = d->greyNodes[node] + d->nodeDeviations[node][c];
    for (int c = 0; c < 3; ++c) {
        const int o = d->appliedOffsets[node - 1][c];
        if (o == 0)
            continue;
        for (int m = 0; m < 3; ++m) colour[m] += m == c ? o / 1000.0 : -0.5 * o / 1000.0;
    }
    *red = colour[0];
    *green = colour[1];
    *blue = colour[2];
    return true;
}

int CqvICCProfileEditorWizard::appliedOffset(int range, int channel) const
{
    return d->appliedOffsets[range][channel];
}

int CqvICCProfileEditorWizard::printedOffset(int range, int channel) const
{
    return d->printedOffsets[range][channel];
}

double CqvICCProfileEditorWizard::greyNode(int node) const
{
    return node >= 0 && node <= 4 ? d->greyNodes[node] : 0.0;
}

QByteArray CqvICCProfileEditorWizard::sourceProfile() const
{
    return d->sourceProfile;
}

QByteArray CqvICCProfileEditorWizard::editedProfile() const
{
    return d->editedProfile;
}

QByteArray CqvICCProfileEditorWizard::workingSpaceProfile() const
{
    return d->workingSpaceProfile;
}

QPrinter* CqvICCProfileEditorWizard::printer() const
{
    return d->printer.get();
}

// An unreadable source leaves the profile empty; measureGreyNodes then returns early and the nodes
// keep their former values.
void CqvICCProfileEditorWizard::slotSourcePathChanged()
{
    d->sourceProfile.clear();
    d->sourceProfile = NqvNeutralCorrection::readSourceProfile(d->sourcePath);
    if (!d->sourceProfile.isEmpty())
        loadTestImage();
    measureGreyNodes();
}

// With an empty path the image and profile loaded before stay in place.
void CqvICCProfileEditorWizard::loadTestImage()
{
    if (d->testImagePath.isEmpty())
        return;
    d->testImageProfile = d->workingSpaceProfile;
    readTestImageProfile();
    d->testImage = QImage(d->testImagePath);
}

void CqvICCProfileEditorWizard::readTestImageProfile()
{
    const CqvBitmapHead head
        = CqvImageFileList::instance().loadImageInformation(QStringLiteral("file:") + d->testImagePath);
    // Refers into head, so the bytes are copied out before head goes away. An image without an
    // embedded profile in memory gets the standard input profile instead.
    const CqvProfileBase& embedded = head.getProfile();
    if (embedded.isMemoryProfile() && embedded.getData() && embedded.getDataSize() > 0)
        d->testImageProfile = QByteArray(reinterpret_cast<const char*>(embedded.getData()), embedded.getDataSize());
    else
        d->testImageProfile = profileBytes(CqvEngineList::instance().getStandardInputProfile());
}

// Sends the three inner grey steps from the working space through the source profile and splits
// each result into a mean and the channels' deviations from it. Without both profiles or a
// converter nothing is changed.
void CqvICCProfileEditorWizard::measureGreyNodes()
{
    if (d->workingSpaceProfile.isEmpty() || d->sourceProfile.isEmpty())
        return;
    std::unique_ptr<CqvConvertBase> converter(
        CqvEngineList::instance().newConverter(CqvEngineList::instance().getStandardEngine()));
    if (!converter)
        return;
    // The order makes the chain: the working space is the input, the source profile added next is
    // the output. Both must be in place before createTransform.
    converter->addProfileFromMemory(d->workingSpaceProfile.constData(), d->workingSpaceProfile.size());
    // Always the source profile: every rebuild starts from the source, and the chart adds the
    // applied offsets to these colours itself (targetColor), so measuring the edited profile
    // would count the offsets twice.
    converter->addProfileFromMemory(d->sourceProfile.constData(), d->sourceProfile.size());
    converter->createTransform(0);
    // Black and white are not measured but pinned to 0 and 1 without deviation.
    d->greyNodes[0] = 0;
    for (int c = 0; c < 3; ++c) d->nodeDeviations[0][c] = d->nodeDeviations[4][c] = 0;
    for (int k = 1; k <= 3; ++k) {
        double colour[3] = {d->inputGreys[k], d->inputGreys[k], d->inputGreys[k]};
        double result[3];
        // A non-zero return means failure; that node keeps its previous values.
        if (converter->matchColor(colour, result) != 0)
            continue;
        // A result of 0.30, 0.33, 0.36 gives the node 0.33 and the deviations -0.03, 0 and 0.03.
        const double mean = (result[0] + result[1] + result[2]) / 3.0;
        d->greyNodes[k] = mean;
        for (int c = 0; c < 3; ++c) d->nodeDeviations[k][c] = result[c] - mean;
    }
    d->greyNodes[4] = 1;
}

// Turns field numbers into total offsets and rebuilds the edited profile. The range factor makes a
// field count double in the shadows and half in the highlights: field 1 at step size 20 gives 40,
// 20 and 10.
void CqvICCProfileEditorWizard::slotVariabilityOrIndexChanged()
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double v = d->fieldIndices[r][c] * d->stepSize * kStepFactor[r];
            // The cast cuts towards zero, so adding or subtracting 0.5 first rounds halves away
            // from zero: 2.5 becomes 3. The printed base is added after rounding and is therefore
            // not rounded again.
            d->appliedOffsets[r][c] = int(v >= 0 ? v + 0.5 : v - 0.5) + d->printedOffsets[r][c];
        }
    }
    slotRequestEditProfile();
}

// Starts a new round. The totals become the base and the field numbers return to 0, which leaves
// the totals as they were: a shadow total of 80 stays 80, and field 1 at step size 20 then makes
// it 120. The edit page is told to update because the numbers are reset here directly, not through
// setFieldIndex.
void CqvICCProfileEditorWizard::slotTestchartPrinted()
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            d->printedOffsets[r][c] = d->appliedOffsets[r][c];
            d->fieldIndices[r][c] = 0;
        }
    }
    d->edit->updateFieldEdits();
}

// Builds from the untouched source profile and the total offsets, not from the previous edited
// profile, so repeated calls do not pile up corrections.
void CqvICCProfileEditorWizard::slotRequestEditProfile()
{
    NqvNeutralCorrection::rebuildEditedProfile(d->sourceProfile, d->greyNodes, d->appliedOffsets, d->editedProfile);
}

void CqvICCProfileEditorWizard::drawChartSheet(QPainter& painter, const QRect& pageRect)
{
    SqvNeutralChartSheet sheet;
    sheet.title = d->chartTitle;
    for (int r = 0; r < 3; ++r) {
        sheet.captions[r] = d->captions[r];
        sheet.enabled[r] = d->targetEnabled[r];
        sheet.steps[r] = stepSize() * kStepFactor[r];
        // Ranges 0 to 2 are nodes 1 to 3. The centre already contains the applied offsets, so
        // field 0 on the new chart stands for the present correction.
        targetColor(r + 1, &sheet.centreColours[r][0], &sheet.centreColours[r][1], &sheet.centreColours[r][2]);
    }
    sheet.rings = d->maxFieldIndex;
    sheet.footerLines[0] = QFileInfo(sourcePath()).fileName();
    sheet.footerLines[1]
        = tr("Step size:", "Schrittweite:") + QLatin1Char(' ') + QString::number(stepSize() / 10.0, 'f', 1);
    sheet.footerLines[2] = longDateTime();
    CqvColorWheelChartPainter::drawChartSheet(painter, pageRect, sheet);
}

// Cancelling the dialog or failing to open the printer leaves the offsets and field numbers alone.
void CqvICCProfileEditorWizard::printTestChart()
{
    QPrintDialog dialog(d->printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    slotRequestEditProfile();
    measureGreyNodes();
    QPainter painter;
    if (!painter.begin(d->printer.get())) {
        // nothing was printed: the entered numbers are kept for the next try
        qvDebug("CqvICCProfileEditorWizard::printTestChart : Error: the printer cannot be painted on");
        return;
    }
    drawChartSheet(painter, d->printer->pageLayout().paintRectPixels(d->printer->resolution()));
    painter.end();
    // Must follow the drawing: the sheet shows the totals that are now made the base.
    slotTestchartPrinted();
}

// Converts the test image from its own profile to the edited one. The unconverted image is
// returned when no bitmap or converter can be made, a null image when the target bitmap cannot be
// created.
QImage CqvICCProfileEditorWizard::convertedTestImage()
{
    // Runs slotRequestEditProfile before the emit returns, so the bytes used below match the
    // current offsets.
    emit signalRequestEditProfile();
    std::unique_ptr<CqvBitmapBase> source(createBitmapFromQImage(d->testImage));
    if (!source)
        return d->testImage;
    std::unique_ptr<CqvConvertBase> converter(
        CqvEngineList::instance().newConverter(CqvEngineList::instance().getStandardEngine()));
    if (!converter)
        return d->testImage;
    converter->addProfileFromMemory(d->testImageProfile.constData(), d->testImageProfile.size());
    // Falls back to the unedited profile when no edited one exists.
    const QByteArray& output = d->editedProfile.isEmpty() ? d->sourceProfile : d->editedProfile;
    converter->addProfileFromMemory(output.constData(), output.size());
    std::unique_ptr<CqvBitmapBase> converted(source->createEmptyCopy());
    // The target's colour mode comes from the converter, so both profiles have to be added before
    // this point.
    if (!converted
        || !converted->createBitmap(source->getSize(), EqvColorMode(converter->getOutputColorMode()), 0))
        return QImage();
    converter->createTransform(0);
    // a chain that cannot convert prints the image as it is rather than an empty page
    if (!converter->matchBitmap(source.get(), converted.get())) {
        qvDebug("CqvICCProfileEditorWizard::printTestImage : Error: the test image could not be converted");
        return d->testImage;
    }
    return converted->toQImage();
}

void CqvICCProfileEditorWizard::printTestImage()
{
    QPrintDialog dialog(d->printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QRect p = d->printer->pageLayout().paintRectPixels(d->printer->resolution());
    // Leaves a margin of one hundredth on each side: a paint area of 1000 by 1400 at the origin
    // gives 980 by 1372 at (10, 14).
    const QRect a(p.left() + int(p.width() * 0.01), p.top() + int(p.height() * 0.01), int(p.width() * 0.98),
        int(p.height() * 0.98));
    // Gives up the lowest 20 pixels for the footer line, 1352 in that example.
    const QRect image = a.adjusted(0, 0, 0, -20);
    const QRect footer(image.left(), image.bottom(), image.width(), 20);
    const QString footerText = longDateTime();
    // Converted before the painter opens the print job. A null result still prints a page, with
    // the footer alone.
    const QImage printed = convertedTestImage();

    QPainter painter;
    if (!painter.begin(d->printer.get())) {
        qvDebug("CqvICCProfileEditorWizard::printTestImage : Error: the printer cannot be painted on");
        return;
    }
    if (!printed.isNull()) {
        // The smaller ratio fits the whole image without distortion: 2000 by 1000 in an area of
        // 980 by 1352 gives 0.49, hence 980 by 490, centred.
        const double s
            = std::min(double(image.width()) / printed.width(), double(image.height()) / printed.height());
        QRect target(0, 0, int(printed.width() * s), int(printed.height() * s));
        target.moveCenter(image.center());
        painter.drawImage(target, printed);
    }
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, footerText);
    painter.end();
}

// Proposes the source profile's description with an added word as file name. Returns false when
// the user cancels or the writing fails.
bool CqvICCProfileEditorWizard::saveEditedProfile()
{
    const QString proposed = QDir(CqvICCProfile::getSystemProfileFolder())
                                 .filePath(sourceProfileDescription() + QLatin1Char(' ') + tr("edited") + ".icc");
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Edited ICC Profile", "Editiertes ICC-Profil speichern"),
        proposed, tr("Profiles", "Profile") + QStringLiteral(" (*.icc *.icm)"));
    if (path.isEmpty())
        return false;
    return slotRequestSaveEditedProfile(path);
}

// Takes the path by value because a suffix may be appended. The description is set from the chosen
// file name before writing, so it becomes part of the saved file.
bool CqvICCProfileEditorWizard::slotRequestSaveEditedProfile(QString path)
{
    emit signalRequestEditProfile();
    if (d->editedProfile.isEmpty())
        return false;
    CqvICCProfile profile(reinterpret_cast<const uchar*>(d->editedProfile.constData()), d->editedProfile.size());

    // the file name without its folder, cut at its last '.'
    QString name = path;
    // The first separator present decides: C:/profiles/Paper.icc is cut at its last slash to
    // Paper.icc, and the colon is no longer looked at.
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')}) {
        const int at = name.lastIndexOf(separator);
        if (at >= 0) {
            name = name.mid(at + 1);
            break;
        }
    }
    // setDescriptionFromFileName cuts at the last '.' itself
    profile.setDescriptionFromFileName(name);

    // The comparison is exact: Paper and Paper.v2 become Paper.icc and Paper.v2.icc, and a mixed
    // spelling such as Paper.Icc also gets .icc added.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : path.mid(dot);
    static const QStringList kKept = {".icc", ".icm", ".ICC", ".ICM"};
    if (!kKept.contains(suffix))
        path += QStringLiteral(".icc");

    // The wizard says so itself, naming the file.
    const bool written = profile.toDisk(path, NqvSaveFile::EqvReport_callerOnly);
    // Runs after the write, so that the engine list can take in the new file.
    CqvEngineList::instance().reloadProfiles();
    if (!written) {
        showMessageBox(this, tr("Warning", "Warnung"), tr("The edited profile could not be saved."), path,
            QString::fromLatin1(kWarningIconPath), false, true);
        return false;
    }
    return true;
}

// Closes at once if any total offset, printed ones included, differs from 0; otherwise the user
// has to confirm, and a refusal keeps the wizard open.
void CqvICCProfileEditorWizard::accept()
{
    bool changed = false;
    for (const auto& range : d->appliedOffsets)
        for (const int offset : range) changed = changed || offset != 0;
    if (changed
        || showQuestionBox(nullptr, tr("Warning", "Warnung"),
            tr("The profile has not been changed.\nDo you really want to quit editing?",
                "Das editierte Profil wurde noch nicht verändert.\nMöchten Sie das Editieren wirklich beenden?"),
            QString(), tr("Yes"), tr("No"), QString()))
        close();
}

// Unlike accept, closes without asking.
void CqvICCProfileEditorWizard::reject()
{
    close();
}

// Both accept and reject end here through close(), as does the window's own close button, so
// signalEditorFinished is sent on all these ways out.
void CqvICCProfileEditorWizard::closeEvent(QCloseEvent* event)
{
    emit signalEditorFinished();
    event->accept();
}
