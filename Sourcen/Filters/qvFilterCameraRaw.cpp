/*
 * Passes an image through the filter chain unchanged. executePre turns down a run without inputs,
 * executeMain puts the first input into the first output, by clone or by assignment, and
 * executePost clears the changed flag that resetToDefaults raises.
 */
#include "Filters/qvFilterCameraRaw.h"

#include "Base/qvException.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceCameraRaw.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRenderMatrix.h"

CqvFilterCameraRaw::CqvFilterCameraRaw(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterCameraRaw::~CqvFilterCameraRaw()
{
    // The filter owns its panel; if getInterface was never called the pointer is null and the
    // delete does nothing.
    delete mPanel;
}

quint32 CqvFilterCameraRaw::getTypeId() const
{
    return EqvFilterTypeId_CameraRaw;
}

void CqvFilterCameraRaw::resetToDefaults()
{
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
}

CqvFilterBase* CqvFilterCameraRaw::clone() const
{
    return cloneWithParameters<CqvFilterCameraRaw>();
}

CqvFilterInterfaceBase* CqvFilterCameraRaw::getInterface()
{
    if (!mPanel) mPanel = new CqvFilterInterfaceCameraRaw(this);
    return mPanel;
}

bool CqvFilterCameraRaw::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>&)
{
    return !inputs.empty();
}

bool CqvFilterCameraRaw::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        // The channel-gain step of a camera's colour matrix. No camera matrix is chosen yet, so
        // the renderer stays empty and renders nothing: the image passes through as it came.
        CqvRenderMatrix cameraMatrix;
        if (inputs.empty())
            throw CqvExceptionT<4>(QStringLiteral("CqvFilterCameraRaw::executeMain : Missing input bitmap."));
        CqvBitmapBase* input = inputs.front();
        // A null first entry ends with false, while an empty list has already thrown above.
        if (!input) return false;
        if (outputs.empty()) {
            CqvBitmapBase* copy = input->clone();
            if (!copy) return false;
            outputs.push_back(copy);
        }
        CqvBitmapBase* output = outputs.front();
        if (!output) return false;
        // The output can be the input bitmap itself, which already holds the right pixels.
        if (output != input) *output = *input;
        return true;
    } catch (CqvExceptionBase& e) {
        e.addToCallTrace(QStringLiteral("CqvFilterCameraRaw::executeMain"));
        // A bare throw hands on the same exception object, with its own type and the trace entry
        // just added.
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(
            QStringLiteral("CqvFilterCameraRaw::executeMain : A systemexception occured."));
    }
}

bool CqvFilterCameraRaw::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    setChanged(false);
    return true;
}
