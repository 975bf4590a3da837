#include "Online/qvOnlineSupport.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>

CqvOnlineSupport::CqvOnlineSupport(const QString&, const QLocale& locale, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OnlineSupport"));
    setWindowTitle(tr("Online support"));
    setLocale(locale);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
