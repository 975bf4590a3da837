#include "Files/qvTransferProgress.h"

#include <QtWidgets/QProgressDialog>

#include <climits>

CqvTransferProgress::CqvTransferProgress() : mCancelled(std::make_shared<std::atomic<bool>>(false)) {}

CqvTransferProgress::~CqvTransferProgress() = default;

void CqvTransferProgress::slotShowProgress(qint64 currentVal, qint64 maxVal)
{
    if (!mShown) {
        mShown = true;
        mUnit = maxVal / INT_MAX + 1;
        mDialog = std::make_unique<QProgressDialog>(tr("Transferring data..."), tr("Cancel"), 0, int(maxVal / mUnit));
        mDialog->setWindowModality(Qt::WindowModal);
        connect(mDialog.get(), &QProgressDialog::canceled, this, &CqvTransferProgress::slotTransferCanceled);
    }
    if (!isCancelled()) mDialog->setValue(int(currentVal / mUnit));
    // The transfer ends the object when it ends; the dialog goes as soon as there is nothing to show.
    if (currentVal >= maxVal || isCancelled()) mDialog->hide();
}

void CqvTransferProgress::slotTransferCanceled()
{
    mCancelled->store(true);
}
