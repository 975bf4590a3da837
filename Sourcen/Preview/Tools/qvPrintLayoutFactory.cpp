/*
 * Holds a single maker function for the whole program: setting it replaces the previous one, and
 * creating a layout calls it with both arguments or logs and returns null.
 */
#include "Preview/Tools/qvPrintLayoutFactory.h"

#include "Base/qvLogFile.h"

namespace {

PrintLayoutFactory& registeredFactory()
{
    static PrintLayoutFactory factory;
    return factory;
}

} // namespace

void setPrintLayoutFactory(PrintLayoutFactory factory)
{
    registeredFactory() = std::move(factory);
}

CqvPrintLayoutAdapter* createPrintLayout(CqvPreviewArea* previewArea, QObject* parent)
{
    if (!registeredFactory()) {
        qvDebug("createPrintLayout: no print layout registered");
        return nullptr;
    }
    return registeredFactory()(previewArea, parent);
}
