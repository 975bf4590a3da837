// The system services the own ICC code asks for, without the settings behind them: the colour
// folder is the fuzzing run's temporary folder.
#include "Base/qvSystem.h"

#include <QtCore/QDir>

QString NqvSystem::getColorDirectory()
{
    return QStringLiteral("file:") + QDir::tempPath();
}
