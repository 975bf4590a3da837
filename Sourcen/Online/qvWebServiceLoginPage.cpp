/*
 * Builds the log-in page of a web service from a plain record and forms web addresses from an
 * application setting. Texts of the record are translated in the form's own context, while the
 * texts common to all services have a shared one. Nothing here connects the sign-in button; it is
 * handed out for the caller to wire up, whereas the sign-up label opens its link by itself.
 */
#include "Online/qvWebServiceLoginPage.h"

#include "Online/qvServiceRequest.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace NqvWebServiceLoginPage
{
QWidget* build(const SqvWebServiceLoginPage& page, QToolButton** signIn)
{
    const auto name = [&page](const char* suffix) { return QLatin1String(page.prefix) + QLatin1String(suffix); };
    const auto text = [&page](const char* source) { return QCoreApplication::translate(page.form, source); };
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(page.form));
    widget->resize(256, 171);
    auto* layout = new QVBoxLayout(widget);
    QMargins margins = layout->contentsMargins();
    margins.setTop(0);
    layout->setContentsMargins(margins);

    auto* description = new QLabel(text(page.description), widget);
    description->setObjectName(name("_signIn_description_LBL"));
    description->setWordWrap(true);
    layout->addWidget(description, 3);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* button = new QToolButton(widget);
    button->setObjectName(name("_signIn_TBN"));
    // the same on every service's page, so under one context of their own
    button->setText(QCoreApplication::translate("NqvWebServiceLoginPage", "Sign in"));
    QFont font = button->font();
    font.setPointSize(13);
    button->setFont(font);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    buttonRow->addWidget(button);
    buttonRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The indexes follow the insertion order: spacer, button, spacer. At 1:8:1 the button takes
    // about eight tenths of the row.
    buttonRow->setStretch(0, 1);
    buttonRow->setStretch(1, 8);
    buttonRow->setStretch(2, 1);
    layout->addLayout(buttonRow, 2);

    auto* orLabel = new QLabel(QCoreApplication::translate("NqvWebServiceLoginPage", "or"), widget);
    orLabel->setObjectName(name("_or_LBL"));
    orLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(orLabel, 1);

    auto* signUp = new QLabel(widget);
    signUp->setObjectName(name("_signUp_LBL"));
    signUp->setAlignment(Qt::AlignCenter);
    signUp->setTextFormat(Qt::RichText);
    // Both values go into one arg() call, so a percent-encoded "%20" in the address is not taken
    // for a place marker.
    signUp->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(page.signUpUrl.toString(QUrl::FullyEncoded).toHtmlEscaped(), text(page.signUpText).toHtmlEscaped()));
    signUp->setOpenExternalLinks(true);
    layout->addWidget(signUp, 1);

    // The button stays a child of the page and dies with it.
    if (signIn) *signIn = button;
    return widget;
}

QUrl siteUrl(const QString& key, const QString& fallback, const QString& path)
{
    // Trailing slashes are cut and none is added, so `path` has to bring its own leading slash.
    QString base = NqvServiceRequest::applicationSettings().value(key, fallback).toString();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return QUrl(base + path);
}
} // namespace NqvWebServiceLoginPage
