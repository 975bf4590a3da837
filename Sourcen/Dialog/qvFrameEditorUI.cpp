#include "Dialog/qvFrameEditorUI.h"

#include "Dialog/qvGuiHelpers.h"

#include <QtGui/QDoubleValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

namespace {
// Decimal edits carry the English (United States) locale: numbers are typed with a point.
const QLocale& editLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
} // namespace

CqvFrameEditorUI::CqvFrameEditorUI() : QObject(nullptr) { }

CqvFrameEditorUI::~CqvFrameEditorUI() = default;

QWidget* CqvFrameEditorUI::createWidget()
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("FrameEditWidget"));
    auto* layout = new QFormLayout(widget);
    mEdits.clear();
    mWidget = widget;

    auto* name = new QLineEdit(widget);
    name->setObjectName(QStringLiteral("frame_edit_name_LED"));
    name->setMaxLength(201);
    name->setText(shown(QStringLiteral("name")).toString());
    layout->addRow(tr("Name"), name);
    connect(name, &QLineEdit::editingFinished, this, [this, name] { emit signalNameEdited(name->text()); });
    mEdits.insert(QStringLiteral("name"), name);

    auto* dir = new QLineEdit(widget);
    dir->setObjectName(QStringLiteral("frame_edit_path_LED"));
    dir->setText(shown(QStringLiteral("dir")).toString());
    layout->addRow(tr("Path"), dir);
    connect(dir, &QLineEdit::editingFinished, this, [this, dir] { emit signalDirEdited(dir->text()); });
    mEdits.insert(QStringLiteral("dir"), dir);

    addEdit(QStringLiteral("outRes"), tr("Res."), tr("Set resolution"), &CqvFrameEditorUI::signalOutResEdited)
        ->setObjectName(QStringLiteral("frame_edit_res_LED"));
    addEdit(QStringLiteral("inSizeX"), tr("Input width"), tr("Set input width"), &CqvFrameEditorUI::signalInSizeXEdited)
        ->setObjectName(QStringLiteral("frame_edit_expert_originalh_LED"));
    addEdit(QStringLiteral("inSizeY"), tr("Input height"), tr("Set input height"), &CqvFrameEditorUI::signalInSizeYEdited)
        ->setObjectName(QStringLiteral("frame_edit_expert_originalv_LED"));
    addEdit(QStringLiteral("scaleX"), tr("Width zoom"), tr("Set width zoom factor"), &CqvFrameEditorUI::signalScaleXEdited)
        ->setObjectName(QStringLiteral("frame_edit_expert_scaleh_LED"));
    addEdit(QStringLiteral("scaleY"), tr("Height zoom"), tr("Set height zoom factor"), &CqvFrameEditorUI::signalScaleYEdited)
        ->setObjectName(QStringLiteral("frame_edit_expert_scalev_LED"));
    addEdit(QStringLiteral("outSizeX"), tr("Output width"), tr("Set output width"), &CqvFrameEditorUI::signalOutSizeXEdited)
        ->setObjectName(QStringLiteral("frame_edit_expert_outputh_LED"));
    addEdit(QStringLiteral("outSizeY"), tr("Output height"), tr("Set output height"), &CqvFrameEditorUI::signalOutSizeYEdited)
        ->setObjectName(QStringLiteral("frame_edit_expert_outputv_LED"));

    mFileSizeLabel = new QLabel(widget);
    mFileSizeLabel->setObjectName(QStringLiteral("frame_edit_mbyte_LBL"));
    mFileSizeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addRow(tr("File size"), mFileSizeLabel);
    return widget;
}

QLineEdit* CqvFrameEditorUI::addEdit(const QString& field, const QString& label, const QString& toolTip,
    void (CqvFrameEditorUI::*edited)(double))
{
    auto* edit = new QLineEdit(mWidget);
    edit->setToolTip(toolTip);
    auto* validator = new QDoubleValidator(edit);
    validator->setLocale(editLocale());
    edit->setValidator(validator);
    static_cast<QFormLayout*>(mWidget->layout())->addRow(label, edit);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, edited] {
        bool ok = false;
        const double value = editLocale().toDouble(edit->text(), &ok);
        if (ok) emit(this->*edited)(value);
    });
    mEdits.insert(field, edit);
    if (mShown.contains(field)) edit->setText(editLocale().toString(mShown.value(field).toDouble(), 'f', 2));
    return edit;
}

void CqvFrameEditorUI::setMode(int mode, bool resetFields)
{
    mMode = mode;
    if (!resetFields) return;
    for (QLineEdit* edit : qAsConst(mEdits)) edit->clear();
}

void CqvFrameEditorUI::setScannerResolutions(int /*optical*/, int full)
{
    mArchiveBaseResolution = full;
}

void CqvFrameEditorUI::beep()
{
    ++mBeeps;
    QApplication::beep();
}

void CqvFrameEditorUI::record(const QString& field, const QVariant& value, bool selected)
{
    mShown.insert(field, value);
    mSelected.insert(field, selected);
    ++mPrints[field];
}

void CqvFrameEditorUI::printNumber(const QString& field, double value, int decimals, bool wantSelectAll)
{
    record(field, value, wantSelectAll);
    QLineEdit* edit = mEdits.value(field);
    if (!mWidget || !edit) return;
    edit->setText(editLocale().toString(value, 'f', decimals));
    if (wantSelectAll) edit->selectAll();
}

void CqvFrameEditorUI::slotPrintName(QString name, bool wantSelectAll)
{
    record(QStringLiteral("name"), name, wantSelectAll);
    if (QLineEdit* edit = mWidget ? mEdits.value(QStringLiteral("name")) : nullptr) {
        edit->setText(name);
        if (wantSelectAll) edit->selectAll();
    }
}

void CqvFrameEditorUI::slotPrintDir(QString dir, bool wantSelectAll)
{
    record(QStringLiteral("dir"), dir, wantSelectAll);
    if (QLineEdit* edit = mWidget ? mEdits.value(QStringLiteral("dir")) : nullptr) {
        edit->setText(dir);
        if (wantSelectAll) edit->selectAll();
    }
}

void CqvFrameEditorUI::slotSetInResSld(double resolution)
{
    if (mSlidersUpdate) record(QStringLiteral("inResSlider"), resolution, false);
}

void CqvFrameEditorUI::slotPrintOutRes(double resolution, bool wantSelectAll)
{
    printNumber(QStringLiteral("outRes"), resolution, 0, wantSelectAll);
}

void CqvFrameEditorUI::slotPrintInSizeX(double value, bool wantSelectAll)
{
    printNumber(QStringLiteral("inSizeX"), value, mDecimals[0], wantSelectAll);
}

void CqvFrameEditorUI::slotPrintInSizeY(double value, bool wantSelectAll)
{
    printNumber(QStringLiteral("inSizeY"), value, mDecimals[1], wantSelectAll);
}

void CqvFrameEditorUI::slotPrintScaleX(double scale, bool wantSelectAll)
{
    printNumber(QStringLiteral("scaleX"), scale, 4, wantSelectAll);
}

void CqvFrameEditorUI::slotPrintScaleY(double scale, bool wantSelectAll)
{
    printNumber(QStringLiteral("scaleY"), scale, 4, wantSelectAll);
}

void CqvFrameEditorUI::printOutSizeX(double value, bool wantSelectAll)
{
    printNumber(QStringLiteral("outSizeX"), value, mDecimals[2], wantSelectAll);
}

void CqvFrameEditorUI::printOutSizeY(double value, bool wantSelectAll)
{
    printNumber(QStringLiteral("outSizeY"), value, mDecimals[3], wantSelectAll);
}

void CqvFrameEditorUI::printFileSize(double mebibytes)
{
    record(QStringLiteral("fileSize"), mebibytes, false);
    const QString text = formatByteSize(mebibytes * 1024.0 * 1024.0);
    if (mFileSizeLabel && mWidget && mFileSizeLabel->text() != text) mFileSizeLabel->setText(text);
}

void CqvFrameEditorUI::setOutputPixelSize(int width, int height)
{
    record(QStringLiteral("outputPixelSize"), QPoint(width, height), false);
}

void CqvFrameEditorUI::printOstrelInputSize(double width, double height, double pixelsPerInch)
{
    record(QStringLiteral("ostrelInputSize"), QVariantList {width, height, pixelsPerInch}, false);
}

void CqvFrameEditorUI::slotImageFormat(
    CFH_FileTypes format, EqvColorMode colorMode, int bitDepth, bool isHDR, bool isWithIR)
{
    record(QStringLiteral("imageFormat"), QVariantList {int(format), int(colorMode), bitDepth, isHDR, isWithIR}, false);
}
