/*
 * Supplies a fixed set of titles that the base class consults when it lists deletable presets and
 * checks a title for saving.
 */
#include "Control/qvParameterSaveMenuScanDimensions.h"

CqvParameterSaveMenuScanDimensions::CqvParameterSaveMenuScanDimensions(const QString& name, QObject* panel)
    : CqvParameterSaveMenu(name, panel)
{
    for (const char* title :
        {"Full HD (1920 x 1080 px)", "HD Ready (1280 x 720 px)", "Standard TV (720 x 576 px)", "Web L",
            "Web M", "Web S", "Web XL", "Web XS", "Large", "Presentation: Full HD", "Presentation: HD ready",
            "Presentation: Standard TV", "medium", "small", "very large", "very small"})
        m_protectedNames.insert(QString::fromLatin1(title));
}

// The match is exact and case-sensitive: "small" is protected, "Small" is not.
bool CqvParameterSaveMenuScanDimensions::isProtectedName(const QString& title) const
{
    return m_protectedNames.contains(title);
}
