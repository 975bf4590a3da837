/*
 * Builds the wizard page that prints the profiling target and paints the target itself. The
 * constructor lays out the widgets and loads the patch colours; setPatchData() derives the grid
 * from their number, and paintTarget() reads the array together with that grid. The print slot
 * shows the printer dialog, works out the area to use and gives paintTarget() a painter on the
 * page's printer. That printer lives as long as the page, so the choices made in the page setup
 * dialog still hold when the target is printed.
 */
#include "Calibration/qvPC1Print.h"

#include "Base/qvLogFile.h"
#include "Base/qvVersion.h"
#include "Calibration/qvICCProfEditWizPageTemplate.h"
#include "Calibration/qvPCWizardPageForm.h"
#include "Calibration/qvReferenceFilePC.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    return QCoreApplication::translate("pc1print", text);
}
} // namespace

CqvPC1Print::CqvPC1Print(QWidget* parent)
    : QWizardPage(parent)
    , mPrinter(new QPrinter(QPrinter::ScreenResolution))
{
    setupUi();
    connect(mSettingsPBN, &QPushButton::clicked, this, &CqvPC1Print::slotChooseSettings);
    connect(mPrintTargetPBN, &QPushButton::clicked, this, &CqvPC1Print::slotPrintProfilingTarget);
    createData();
}

CqvPC1Print::~CqvPC1Print()
{
    // QPrinter is no QObject, so no Qt parent frees it. The array may still be null after a failed
    // load, which delete[] accepts.
    delete mPrinter;
    delete[] mPatchData;
}

void CqvPC1Print::setupUi()
{
    setObjectName(QStringLiteral("pc1print"));
    resize(518, 337);
    auto* layout = new QVBoxLayout(this);
    // The context has to equal the one in formText(): a text marked under another context is not
    // found and shows untranslated. Texts in tr() lie under the class name.
    NqvPCWizardPageForm::addHeader(this, layout,
        formText(QT_TRANSLATE_NOOP("pc1print", "<b>Printer Profiling</b> - Step 2 of 4 - Printing Target")));

    auto* contents = new QHBoxLayout();
    QLabel* picture = NqvPCWizardPageForm::createPicture(
        this, QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/pc_target.svg"), QSize(135, 185));
    picture->setMinimumHeight(185);
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    contents->addWidget(picture, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout();
    auto* description = new QLabel(this);
    description->setObjectName(QStringLiteral("descriptionLBL"));
    description->setMinimumWidth(300);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setWordWrap(true);
    description->setText(formText(QT_TRANSLATE_NOOP("pc1print",
        "Please choose the exact paper and quality settings for the final print. Make sure "
        "to disable all color management features in the Printer Driver while printing "
        "your target.")));
    right->addWidget(description);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    mSettingsPBN = new QPushButton(formText(QT_TRANSLATE_NOOP("pc1print", "Page Setup")), this);
    mSettingsPBN->setObjectName(QStringLiteral("settingsPBN"));
    buttons->addWidget(mSettingsPBN);
    mPrintTargetPBN
        = new QPushButton(formText(QT_TRANSLATE_NOOP("pc1print", "Print Profiling Target")), this);
    mPrintTargetPBN->setObjectName(QStringLiteral("printTargetPBN"));
    mPrintTargetPBN->setStyleSheet(QString::fromLatin1(kICCProfEditWizActionStyle));
    buttons->addWidget(mPrintTargetPBN);
    buttons->addStretch(1);
    right->addLayout(buttons);
    right->addStretch(1);
    contents->addLayout(right, 1);
    layout->addLayout(contents, 1);
}

void CqvPC1Print::createData()
{
    // The page owns the array from setPatchData() on and keeps it beyond this local object. After
    // a failure the page stays with what it had, which is nothing on the first call.
    CqvReferenceFilePC holder;
    if (!holder.newPrinterRGBData()) {
        qvDebug("CqvPC1Print::createData(): creating newPrinterRGBData failed!");
        return;
    }
    setPatchData(holder.getRgbArray(), holder.count());
}

void CqvPC1Print::setPatchData(float* patches, int count)
{
    // Handing in the array already held must not free it, or the page would keep a dangling
    // pointer.
    if (patches != mPatchData) delete[] mPatchData;
    mPatchData = patches;
    mNrOfRgbPatches = count;
    // A grid about √2 times as tall as wide, like the A4 sheet it is printed on: the columns
    // are the root of n / √2 (27 for the 1008 patches, which the measurement expects).
    mPatchColumns = int(std::round(std::sqrt(count / double(std::sqrt(2.0f)))));
    // Rounds up, so a started row counts: (1008 + 26) / 27 gives 38, of which 37 are full and the
    // last holds 9 patches. A count of 0 gives 0 columns, which must not reach the division.
    mPatchRows = mPatchColumns == 0 ? 0 : (count + mPatchColumns - 1) / mPatchColumns;
}

QRect CqvPC1Print::targetArea(const QRect& pageRect, int widthMM, int heightMM)
{
    // A sheet of 297 x 420 mm gives about 0.707 both ways, so a page 1000 pixels wide is used for
    // 707. A sheet of 300 x 200 mm gives 0.7 and 1.0; the larger is 1.0 and the whole rectangle is
    // kept.
    const double fw = widthMM > 210 ? 210.0 / widthMM : 1.0;
    const double fh = heightMM > 297 ? 297.0 / heightMM : 1.0;
    const double f = std::max(fw, fh);
    if (!(f < 1.0)) return pageRect;
    return QRect(pageRect.topLeft(), QSize(int(std::lround(pageRect.width() * f)), int(std::lround(pageRect.height() * f))));
}

void CqvPC1Print::slotChooseSettings()
{
    QPageSetupDialog dialog(mPrinter, this);
    dialog.exec();
}

void CqvPC1Print::slotPrintProfilingTarget()
{
    {
        QPrintDialog dialog(mPrinter, this);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    if (mNrOfRgbPatches == 0) {
        qvDebug("CqvPC1Print::slotPrintProfilingTarget(): ERROR: nrOfRgbPatches == 0");
        return;
    }
    if (!mPatchData) {
        qvDebug("CqvPC1Print::slotPrintProfilingTarget(): ERROR: patchData == NULL");
        return;
    }
    // Taken after the dialog, which may have changed paper or orientation, and at the printer's
    // own resolution, so that the pixels match those the painter draws in.
    const QRect area = targetArea(mPrinter->pageLayout().paintRectPixels(mPrinter->resolution()), mPrinter->widthMM(),
        mPrinter->heightMM());
    QPainter painter(mPrinter);
    paintTarget(painter, area);
    painter.end();
    emit completeChanged();
}

QString CqvPC1Print::fieldText(const char* name) const
{
    // Outside a wizard, or for a name that is not registered, the QVariant is invalid and the text
    // empty: the line is then printed with its label alone.
    return field(QString::fromLatin1(name)).toString();
}

void CqvPC1Print::paintTarget(QPainter& painter, const QRect& area) const
{
    if (mPatchColumns <= 0 || !mPatchData) return;
    QFont font = painter.font();
    font.setPointSize(8);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();

    // Eight lines of text share the page with the grid: three above it, the rest under it.
    const int patch = std::min(int(area.width() * 0.9 / mPatchColumns),
        int((area.height() - 8 * lineHeight) * 0.95 / mPatchRows));
    // Cells are square and whole pixels: for 27 columns on 1000 pixels, 900 / 27 is cut to 33 and
    // the grid becomes 891 wide, unless the height asks for less.
    const int gridWidth = mPatchColumns * patch;
    const int x0 = area.left() + (area.width() - gridWidth) / 2;
    const int y0 = area.top() + (area.height() - 8 * lineHeight - mPatchRows * patch) / 2 + 3 * lineHeight;

    painter.setPen(Qt::black);
    painter.drawText(QRect(x0, y0 - 3 * lineHeight, gridWidth, lineHeight), Qt::AlignHCenter,
        tr("Printed by") + QLatin1Char(' ') + getProgramTitle(false, true));

    painter.setPen(Qt::NoPen);
    int column = 0, row = 0;
    for (int i = 0; i < mNrOfRgbPatches; ++i) {
        // Patches fill the grid row by row: with 27 columns, number 30 lands in column 3 of row 1,
        // both counted from 0.
        const float* rgb = mPatchData + 3 * i;
        painter.fillRect(QRect(x0 + column * patch, y0 + row * patch, patch, patch),
            QColor(int(rgb[0] * 255), int(rgb[1] * 255), int(rgb[2] * 255), 255));
        if (++column == mPatchColumns) {
            column = 0;
            ++row;
        }
    }
    // The black cell at the end of a part-filled last row marks the target's orientation.
    if (column != 0)
        painter.fillRect(QRect(x0 + (mPatchColumns - 1) * patch, y0 + row * patch, patch, patch), Qt::black);

    const int fullRows = mNrOfRgbPatches / mPatchColumns;
    const QRect frame(x0, y0, gridWidth, (fullRows + 1) * patch);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    // Two empty lines and three lines of text follow under the frame, the five of the eight that
    // are not used above the grid.
    QRect block(frame.left(), frame.top() + frame.height(), frame.width(), area.top() + area.height() - (frame.top() + frame.height()));
    block.setTop(block.top() + 2 * lineHeight);
    QRect left(block.left(), block.top(), block.width() / 2, block.height());
    QRect right(left.left() + left.width(), block.top(), block.width() - left.width(), block.height());
    painter.setPen(Qt::black);
    // Moves the top of the given rectangle down after writing, so successive calls stack up and
    // the two columns fill independently of each other.
    auto line = [&](QRect& column, const QString& text) {
        painter.drawText(column, Qt::AlignLeft | Qt::AlignTop, text);
        column.setTop(column.top() + lineHeight);
    };
    const QString separator = QStringLiteral(": ");
    line(left, tr("Printer") + separator + fieldText("PrinterInfo"));
    line(right, tr("Inks") + separator + fieldText("InksInfo"));
    line(left, tr("Paper") + separator + fieldText("PaperInfo"));
    line(right, tr("Settings") + separator + fieldText("SettingsInfo"));
    left.setRight(right.right());
    const QLocale locale = QLocale::system();
    line(left, tr("Date") + separator + locale.toString(QDate::currentDate(), QLocale::LongFormat) + QLatin1Char(' ')
            + locale.toString(QTime::currentTime(), QLocale::LongFormat));
}
