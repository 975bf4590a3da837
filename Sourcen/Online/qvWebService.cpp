#include "Online/qvWebService.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"

#include <QtCore/QDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {
// The long sides of the first two entries of the image-size choice.
constexpr int kWebLongSide = 1024;
constexpr int kOptimizedLongSide = 1920;
} // namespace

CqvWebService::CqvWebService(QObject* parent) : QObject(parent) { }

QString CqvWebService::shareFolder()
{
    return stripFilePrefix(NqvSystem::getPrefsFolder()) + QStringLiteral("/Shares/");
}

QWidget* CqvWebService::getWidget()
{
    delete mCurrentPage.data();
    QWidget* page = mLoggedIn ? getExportSettingWidget() : getLoginWidget();
    mCurrentPage = page;
    if (page)
        connect(page, &QObject::destroyed, this, &CqvWebService::slotUiDestroyed, Qt::UniqueConnection);
    return page;
}

void CqvWebService::slotUiDestroyed()
{
    mCurrentPage = nullptr;
}

void CqvWebService::webResolution(
    const CqvRectD& frameRect, const QList<double>& resolutions, int targetLongSide, double& resolution, CqvSizeD& scale)
{
    double longSide = 0.0;
    for (int i = 0; i < resolutions.size(); ++i) {
        resolution = resolutions[i];
        const double width = (frameRect.right - frameRect.left) * resolution;
        const double height = (frameRect.bottom - frameRect.top) * resolution;
        longSide = std::max(width, height);
        if (longSide >= targetLongSide) break;
    }
    const double factor = longSide > 0.0 ? targetLongSide / longSide : 1.0;
    scale = CqvSizeD(factor, factor);
}

void CqvWebService::prepareExport(
    const SqvWebExportParams& params, const CqvRectD& frameRect, const QList<double>& resolutions)
{
    mSaved = params;
    const QString folder = shareFolder();
    // One level only: the preferences folder exists while the program runs.
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
        qvDebug(QStringLiteral("CqvWebService::prepareExport : Error: cannot create ") + folder);
    double resolution = params.resolution;
    CqvSizeD scale = params.scale;
    const int index = mImageSizeChoice ? mImageSizeChoice->currentIndex() : -1;
    if ((index == 0 || index == 1) && !resolutions.isEmpty())
        webResolution(frameRect, resolutions, index == 0 ? kWebLongSide : kOptimizedLongSide, resolution, scale);
    emit signalOverrideScanParameters(folder, resolution, scale);
}

void CqvWebService::overrideScanParameters()
{
    emit signalOverrideScanParameters(mSaved.outputFolder, mSaved.resolution, mSaved.scale);
    disconnect(this, &CqvWebService::signalOverrideScanParameters, nullptr, nullptr);
}

void CqvWebService::notifyLoggedInChanged()
{
    emit signalLoggedInChanged();
}

void CqvWebService::emitAccountLine(const QString& description, const QString& accountName)
{
    if (!mLoggedIn) {
        emit signalServiceDescription(QString());
        emit signalAccountName(QString());
        emit signalAccountResetText(QString(), QString());
        return;
    }
    emit signalServiceDescription(description);
    emit signalAccountName(accountName);
    emit signalAccountResetText(tr("Switch user account"), tr("Reset current account settings and log in using different user data"));
    if (mImageSizeChoice && mImageSizeChoice->count() < 3) {
        mImageSizeChoice->addItem(tr("Web"));
        mImageSizeChoice->addItem(tr("Optimized"));
        mImageSizeChoice->addItem(tr("Actual size"));
    }
}

void CqvWebService::setImageSizeControls(QLabel* label, QComboBox* choice)
{
    mImageSizeLabel = label;
    mImageSizeChoice = choice;
}

QComboBox* CqvWebService::imageSizeChoice() const
{
    return mImageSizeChoice.data();
}

void CqvWebService::slotSetImageSizeTooltip(int index)
{
    QString tip;
    switch (index) {
    case 0: tip = tr("The image will be scaled to 1024px."); break;
    case 1: tip = tr("The image will be scaled to 1920px."); break;
    case 2:
        tip = tr("The image will be uploaded with its actual size, you have set in the \"Image dimensions\" dialog.");
        break;
    default: break;
    }
    if (mImageSizeLabel) mImageSizeLabel->setToolTip(tip);
    if (mImageSizeChoice) mImageSizeChoice->setToolTip(tip);
}
