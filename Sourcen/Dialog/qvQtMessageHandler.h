#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// Qt's messages into the process log with their type's prefix ("qDebug: ", "qWarning: ",
// "qCritical: ", "qFatal: "); libpng's known sRGB warning is dropped. Both programs install it.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
