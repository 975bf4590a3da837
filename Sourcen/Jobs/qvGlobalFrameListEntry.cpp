#include "Jobs/qvGlobalFrameListEntry.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvProcess.h"
#include "Control/qvTaskControl.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvJobMgrModel.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <memory>

namespace {
// The copy button's place in the row; the cancel/open button sits right of it.
constexpr int kCopyButtonX = 83;
constexpr int kCopyButtonY = 46;
// The thumbnail square of the row and its corner.
constexpr int kThumbnailSide = 70;
constexpr int kThumbnailOffset = 2;

// The drawing resources every row shares. Pixmaps and fonts must die while the application
// still exists, so they are released by the application's post routine, not at static exit.
struct SqvEntryResources
{
    QBrush white {Qt::white};
    QBrush selected {QColor(238, 238, 238)};
    QBrush missing {QColor(255, 126, 0)};
    QBrush missingSelected {QColor(255, 206, 158)};
    QBrush copySource {QColor(25, 123, 243)};
    QBrush pasteTarget {QColor(241, 182, 0)};
    QBrush backdrop {QColor(217, 217, 217)};
    QBrush progressRest {QColor(133, 133, 133)};
    QPixmap success;
    QPixmap error;
    QPixmap copy;
    QPixmap cancel;
    QPixmap open;
    QPixmap motive;
    QFont titleFont;
    QFont infoFont;
};

std::unique_ptr<SqvEntryResources>& resourcesSlot()
{
    static std::unique_ptr<SqvEntryResources> resources;
    return resources;
}

void releaseResources()
{
    resourcesSlot().reset();
}

QPixmap iconPixmap(const char* path, int side)
{
    return QIcon(QString::fromLatin1(path)).pixmap(side, side, QIcon::Normal, QIcon::Off);
}

SqvEntryResources& resources()
{
    auto& slot = resourcesSlot();
    if (!slot) {
        slot = std::make_unique<SqvEntryResources>();
        slot->success = iconPixmap(":/QV8_items/Buttons/success.svg", 14);
        slot->error = iconPixmap(":/QV8_items/Buttons/error.svg", 14);
        slot->copy = iconPixmap(":/QV8_items/Buttons/copy.svg", 20);
        slot->cancel = iconPixmap(":/QV8_items/Buttons/cancel_gray.svg", 14);
        slot->open = iconPixmap(":/QV8_items/Buttons/openfile.svg", 20);
        slot->motive = iconPixmap(":/QV8_items/ControlParts/imageautomatics.svg", 17);
        if (QCoreApplication::instance()) qAddPostRoutine(releaseResources);
    }
    return *slot;
}

// Pixels divided by screen 0's device pixel ratio, truncated.
QSize logicalSize(const QSize& pixels)
{
    const double ratio = getDevicePixelRatio(0);
    return ratio > 0.0 ? QSize(int(pixels.width() / ratio), int(pixels.height() / ratio)) : pixels;
}

QRect copyButtonRect()
{
    return QRect(QPoint(kCopyButtonX, kCopyButtonY), logicalSize(resources().copy.size()));
}

bool statusIs(const QString& text, std::initializer_list<int> indices)
{
    for (const int index : indices)
        if (text == CqvProcessBase::getTranslatedStatus(index)) return true;
    return false;
}
} // namespace

CqvGlobalFrameListEntry::CqvGlobalFrameListEntry(CqvJobMgrModel* model, SqvFrameListSource* source,
    int frameIndex, const QString& jobName, int motiveCode)
    : mSource(source)
    , mFrameIndex(frameIndex)
    , mJobName(jobName)
    , mModel(model)
    , mMotiveCode(motiveCode)
{
    resources();
}

CqvGlobalFrameListEntry::~CqvGlobalFrameListEntry() = default;

void CqvGlobalFrameListEntry::initFonts(const QFont& viewFont)
{
    SqvEntryResources& shared = resources();
    shared.infoFont = viewFont;
    shared.titleFont = viewFont;
    if (viewFont.pixelSize() > 0)
        shared.titleFont.setPixelSize(viewFont.pixelSize() + 1);
    else
        shared.titleFont.setPointSizeF(viewFont.pointSizeF() + 0.75);
}

CqvScanFrame* CqvGlobalFrameListEntry::getScanFrame() const
{
    return mSource ? mSource->frameAt(mFrameIndex) : nullptr;
}

void CqvGlobalFrameListEntry::reset()
{
    mState = EqvJobEntryState_Waiting;
    mOutputFile = QFileInfo();
    mProgress = -1;
}

void CqvGlobalFrameListEntry::notifyModel()
{
    if (mModel) mModel->entryChanged(this);
}

int CqvGlobalFrameListEntry::rowInList() const
{
    return mModel ? mModel->rowOfEntry(this) : -1;
}

void CqvGlobalFrameListEntry::markAsCopySource()
{
    setFlags(FlagCopySource);
    notifyModel();
}

void CqvGlobalFrameListEntry::setSourceFileExists(bool exists)
{
    if (mSourceFileExists == exists) return;
    mSourceFileExists = exists;
    notifyModel();
}

void CqvGlobalFrameListEntry::setProgress(int progress)
{
    if (progress == -1) {
        mState = EqvJobEntryState_Cancelled;
        mProgress = -1;
    } else if (progress == 100) {
        if (mState == EqvJobEntryState_Cancelled) {
            mProgress = -1;
        } else if (mState != EqvJobEntryState_Finished) {
            // A saved entry stays finished: the process reports the end of its scan after
            // the saved status.
            mState = EqvJobEntryState_Complete;
            mProgress = 100;
        }
    } else if (progress != 0) {
        if (mState == EqvJobEntryState_Cancelled) {
            mProgress = -1;
        } else {
            if (mState != EqvJobEntryState_Processing) mState = EqvJobEntryState_Reading;
            mProgress = progress;
        }
    }
    notifyModel();
}

void CqvGlobalFrameListEntry::stepFilterProgress()
{
    mFiltersDone += 1.0;
    double value = 100.0;
    if (mFiltersToProcess > 0.0) {
        value = (1.0 - (mFiltersToProcess - mFiltersDone) / mFiltersToProcess) * 50.0;
        value = value > 0.0 ? value + 50.0 : 100.0;
    }
    setProgress(int(value));
}

void CqvGlobalFrameListEntry::stop()
{
    const int before = mProgress;
    mProgress = -1;
    if (mState != EqvJobEntryState_Complete && mState != EqvJobEntryState_Finished) {
        mState = EqvJobEntryState_Cancelled;
        notifyModel();
    } else if (before != -1) {
        notifyModel();
    }
}

void CqvGlobalFrameListEntry::slotState(QString state)
{
    if (statusIs(state, {10})) {
        mState = EqvJobEntryState_Finished;
        mProgress = -1;
        if (!NqvSystem::isImageFileMode()) {
            const CqvScanFrame* frame = getScanFrame();
            if (frame && frame->isDeepstack()) emit signalUpdateThumbnail(rowInList());
        }
    } else if (statusIs(state, {2, 3})) {
        mState = EqvJobEntryState_Reading;
        mProgress = 0;
        if (mModel) mModel->scrollToEntry(this);
    } else if (statusIs(state, {0})) {
        mState = EqvJobEntryState_Queued;
    } else if (statusIs(state, {1, 6})) {
        // A finished or complete entry keeps its result when the queue is emptied afterwards.
        if (mState != EqvJobEntryState_Complete && mState != EqvJobEntryState_Finished) {
            mState = EqvJobEntryState_Cancelled;
            mProgress = -1;
        }
    } else if (statusIs(state, {8})) {
        mState = EqvJobEntryState_Processing;
    } else if (statusIs(state, {11})) {
        mState = EqvJobEntryState_Cancelled;
    }
    notifyModel();
}

void CqvGlobalFrameListEntry::slotSetName(QString name)
{
    // The process sends the input name, an arrow, a blank and the output path.
    const int arrow = name.indexOf(QChar(0x2192));
    mOutputFile = QFileInfo(arrow >= 0 ? name.mid(arrow + 2) : name);
}

void CqvGlobalFrameListEntry::slotSetBitmap(CqvBitmapBaseSPtr bitmap)
{
    CqvScanFrame* frame = mSource ? mSource->frameAt(mFrameIndex) : nullptr;
    if (!bitmap || !frame || mFrameIndex < 0 || mFrameIndex >= mSource->thumbnails.size()) return;
    if (!NqvSystem::isImageFileMode() && int(bitmap->getColorMode()) != frame->getColorMode()) return;
    const int rotation = mSource->info ? mSource->info->rotation : 0;
    const bool mirrored = mSource->info && mSource->info->mirrored;
    mSource->thumbnails[mFrameIndex]
        = frame->thumbnails().makeThumbnailImage(bitmap.data(), CqvGlobalFrameList::kThumbnailSide, rotation, mirrored);
    if (mModel) mModel->entryChanged(this);
}

void CqvGlobalFrameListEntry::slotSetNrOfFiltersToProcess(int nrOfFilters)
{
    mFiltersDone = 0.0;
    mFiltersToProcess = nrOfFilters;
}

void CqvGlobalFrameListEntry::slotCancel()
{
    if (!NqvSystem::isImageFileMode() || !mModel) return;
    // The next frame of the same file is read together with this one; it shows as reading.
    CqvGlobalFrameListEntry* next = mModel->entryAt(rowInList() + 1);
    if (next && next->mSource == mSource && next->mState != EqvJobEntryState_Cancelled)
        next->mState = EqvJobEntryState_Reading;
}

void CqvGlobalFrameListEntry::connectToProcess(CqvProcessBase* process)
{
    if (!process) return;
    disconnect(this, &CqvGlobalFrameListEntry::signalCancel, nullptr, nullptr);
    mState = EqvJobEntryState_Waiting;
    connect(this, &CqvGlobalFrameListEntry::signalCancel, this, &CqvGlobalFrameListEntry::slotCancel,
        Qt::UniqueConnection);
    connect(process, &CqvProcessBase::signalState, this, &CqvGlobalFrameListEntry::slotState);
    auto* full = qobject_cast<CqvProcess*>(process);
    if (!full) return;
    connect(this, &CqvGlobalFrameListEntry::signalCancel, full, &CqvProcess::slotEraseFromQueue);
    connect(full, &CqvProcess::signalRefreshLabelTitle, this, &CqvGlobalFrameListEntry::slotSetName);
    connect(full, &CqvProcess::signalSetBitmap, this, &CqvGlobalFrameListEntry::slotSetBitmap);
    CqvControl* control = CqvSingleton<CqvTaskControl>::instance().getControlByID(full->getControlName());
    if (control)
        connect(control, &CqvControl::signalProcessBegin, this,
            &CqvGlobalFrameListEntry::slotSetNrOfFiltersToProcess, Qt::UniqueConnection);
}

void CqvGlobalFrameListEntry::disconnectFromProcess(CqvProcessBase* process)
{
    if (!process) return;
    disconnect(process, &CqvProcessBase::signalState, this, &CqvGlobalFrameListEntry::slotState);
    auto* full = qobject_cast<CqvProcess*>(process);
    if (!full) return;
    disconnect(this, &CqvGlobalFrameListEntry::signalCancel, full, &CqvProcess::slotEraseFromQueue);
    disconnect(full, &CqvProcess::signalRefreshLabelTitle, this, &CqvGlobalFrameListEntry::slotSetName);
    disconnect(full, &CqvProcess::signalSetBitmap, this, &CqvGlobalFrameListEntry::slotSetBitmap);
}

QRect CqvGlobalFrameListEntry::buttonRect(int which) const
{
    const QRect copy = copyButtonRect();
    if (which == ButtonCopy) return copy;
    const QPoint corner = copy.topLeft() + QPoint(copy.width() + 8, 0);
    if (mRunning && mState <= EqvJobEntryState_Processing) return QRect(corner + QPoint(2, 3), QSize(14, 14));
    return QRect(corner, QSize(20, 20));
}

bool CqvGlobalFrameListEntry::hitsButton(const QPoint& point, int which) const
{
    return buttonRect(which).contains(point);
}

bool CqvGlobalFrameListEntry::isButtonActive(int which) const
{
    if (mLocked) return false;
    if (which == ButtonCopy) return !mRunning;
    if (!mRunning) return mState == EqvJobEntryState_Finished;
    switch (mState) {
    case EqvJobEntryState_Waiting:
        return !NqvSystem::isImageFileMode();
    case EqvJobEntryState_Cancelled:
    case EqvJobEntryState_Complete:
        return false;
    default:
        return true;
    }
}

void CqvGlobalFrameListEntry::handleCancelOpenButtonPressed()
{
    if (mState == EqvJobEntryState_Finished) {
        mOutputFile.refresh();
        if (mOutputFile.fileName().isEmpty())
            qvDebug("CqvGlobalFrameListEntry::handleCancelOpenButtonPressed error: empty file name!");
        else if (!mOutputFile.exists())
            qvDebug(QStringLiteral("CqvGlobalFrameListEntry::handleCancelOpenButtonPressed error: file %1 does not exist!")
                        .arg(mOutputFile.filePath()));
        else
            NqvSystem::openWithDefaultApplication(mOutputFile.absoluteFilePath());
        return;
    }
    if (mState == EqvJobEntryState_Complete) return;
    emit signalCancel();
    mState = EqvJobEntryState_Cancelled;
    notifyModel();
}

QString CqvGlobalFrameListEntry::outputNameOfFrame(const CqvScanFrame& frame) const
{
    QString extension;
    CqvImageFileBase* file = CqvSingleton<CqvImageFileList>::instance().createImageFile(frame.getImageFormat());
    if (file) {
        const std::vector<CqvQString> extensions = file->getExtensions();
        if (!extensions.empty()) extension = extensions.front().toQString();
        delete file;
    }
    return frame.getDirectory() + QDir::separator() + frame.getName() + QLatin1Char('.') + extension;
}

QString CqvGlobalFrameListEntry::toolTipAt(const QPoint& point) const
{
    if (hitsButton(point, ButtonCancelOpen)) {
        if (mState <= EqvJobEntryState_Processing)
            return tr("Cancel", "Cancel entry in jobManager after processing the whole list started");
        if (mState == EqvJobEntryState_Finished)
            return tr("Open image file", "Open image file after successful processing in Job manager");
        return QString();
    }
    if (hitsButton(point, ButtonCopy)) return tr("Copy and paste settings from one frame to one or more frames");
    const CqvScanFrame* frame = getScanFrame();
    if (!frame) return QString();
    const QString sourceName = frame->getInputFileName().mid(5);
    QString text;
    if (!sourceName.isEmpty()) text = tr("Source", "Source file name") + QStringLiteral(": ") + sourceName + QLatin1Char('\n');
    return text + tr("Output", "Name of the processed file") + QStringLiteral(": ") + outputNameOfFrame(*frame);
}

QString CqvGlobalFrameListEntry::sizeText(qint64 bytes)
{
    // The units of the frame editor's file size, so that both say "Ko" in French.
    const auto unit = [](const char* text) {
        return QLatin1Char(' ') + QCoreApplication::translate("CqvFrameEditorUI", text);
    };
    const double megabytes = double(bytes) / 1048576.0;
    if (megabytes >= 1024.0) return QString::number(megabytes / 1024.0, 'f', 2) + unit("GB");
    const qint64 kilobytes = qRound64(megabytes * 1024.0);
    if (kilobytes < 1024) return QString::number(kilobytes) + unit("kB");
    return QString::number(megabytes, 'f', 1) + unit("MB");
}

void CqvGlobalFrameListEntry::paint(
    QPainter* painter, int width, int height, bool running, bool locked, bool noSeparator)
{
    if (!painter) return;
    SqvEntryResources& shared = resources();
    mPainter = painter;
    mWidth = width;
    mHeight = height;
    mRunning = running;
    mLocked = locked;
    painter->save();

    painter->setPen(Qt::NoPen);
    if (!mSourceFileExists)
        painter->fillRect(QRect(1, 1, width - 1, height - 2), isSelected() ? shared.missingSelected : shared.missing);
    else if (isSelected())
        painter->fillRect(QRect(1, 1, width - 1, height - 2), shared.selected);

    if (!noSeparator) {
        painter->setPen(QPen(shared.white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(shared.white);
        painter->drawRect(QRect(0, height - 1, width - 1, 1));
    }

    const QImage thumbnail = mSource ? mSource->thumbnailAt(mFrameIndex) : QImage();
    if (!thumbnail.isNull()) {
        const QRect square(kThumbnailOffset, kThumbnailOffset, kThumbnailSide, kThumbnailSide);
        if (CqvSingleton<CqvFilterOptions>::instance().getJobManagerQuadraticThumbnails()) {
            painter->drawImage(square, thumbnail);
        } else {
            painter->fillRect(square, shared.backdrop);
            const QSize size = logicalSize(thumbnail.size());
            const QPoint corner = size.width() > size.height()
                ? QPoint(kThumbnailOffset, (kThumbnailSide - size.height()) / 2 + kThumbnailOffset)
                : QPoint((kThumbnailSide - size.width()) / 2 + kThumbnailOffset, kThumbnailOffset);
            painter->drawImage(QRect(corner, size), thumbnail);
        }
    }

    if (mMotiveCode != 0) {
        const QRect badge(QPoint(9, 51), logicalSize(shared.motive.size()));
        painter->fillRect(badge, QColor(200, 200, 200, 225));
        painter->drawPixmap(badge, shared.motive);
    }

    if (isCopySource())
        painter->fillRect(QRect(0, 2, 6, 70), shared.copySource);
    else if (isPasteTarget())
        painter->fillRect(QRect(0, 2, 6, 70), shared.pasteTarget);

    if (mState == EqvJobEntryState_Finished)
        painter->drawPixmap(QRect(QPoint(7, 5), logicalSize(shared.success.size())), shared.success);
    else if (mState == EqvJobEntryState_Cancelled)
        painter->drawPixmap(QRect(QPoint(7, 5), logicalSize(shared.error.size())), shared.error);

    if (const CqvScanFrame* frame = getScanFrame()) {
        const QRect titleRect(80, 7, width - 80, 14);
        const QString name = mOutputFile.exists() && !mOutputFile.fileName().isEmpty() ? mOutputFile.fileName()
                                                                                     : frame->getName();
        const QString title = QStringLiteral("#%1 %2").arg(rowInList() + 1).arg(name);
        painter->setFont(shared.titleFont);
        painter->setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // The rows are laid out for a small font; a larger system font must not lose its
        // descenders to the 14-pixel line, so the text may overflow it.
        painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
            QFontMetrics(shared.titleFont).elidedText(title, Qt::ElideMiddle, titleRect.width()));

        const double resolution = NqvSystem::isImageFileMode() ? frame->getEffectiveSACResolution(false).height
                                                               : frame->getScaledResolution().width;
        const QString info = QString::number(qRound64(resolution)) + QLatin1Char(' ') + tr("ppi")
            + QStringLiteral("   ") + sizeText(frame->estimateFileSize(true, false));
        const QRect infoRect(80, 25, width - 80, 14);
        painter->setFont(shared.infoFont);
        painter->drawText(infoRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
            QFontMetrics(shared.infoFont).elidedText(info, Qt::ElideRight, infoRect.width()));
    }

    painter->save();
    if (running || locked) painter->setOpacity(0.5);
    painter->drawPixmap(copyButtonRect(), shared.copy);
    painter->restore();

    if (isButtonActive(ButtonCancelOpen))
        painter->drawPixmap(buttonRect(ButtonCancelOpen),
            running && mState < EqvJobEntryState_Cancelled ? shared.cancel : shared.open);

    if (mProgress >= 0) {
        painter->setPen(Qt::NoPen);
        const int done = mProgress * (width - 1) / 100;
        if (mProgress > 0) {
            QLinearGradient gradient(2, 0, done + 2, 0);
            gradient.setColorAt(0.0, QColor(58, 118, 166));
            gradient.setColorAt(1.0, QColor(157, 213, 246));
            painter->fillRect(QRect(2, height - 6, done + 2, 5), gradient);
        }
        if (mProgress < 100) painter->fillRect(QRect(done + 2, height - 6, width - 3 - done, 5), shared.progressRest);
    }

    painter->restore();
    mPainter = nullptr;
}
