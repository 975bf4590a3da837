#include "Window/qvSharedMetaTypes.h"

#include "Base/qvParameterSet.h"
#include "Base/qvXmlElement.h"
#include "Control/qvProcessList.h"
#include "Jobs/qvSourceInfo.h"
#include "Files/qvFileTypes.h"
#include "Files/qvFilePathThreadBase.h"
#include "Image/qvArrayT.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvColorMode.h"
#include "Image/qvPixelT.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"
#include "Options/qvFilterOptionsTypes.h"
#include "Widgets/qvMarkerBrush.h"

#include <QtCore/QMetaType>
#include <QtCore/QPair>
#include <QtCore/QVector>

#include <mutex>
#include <vector>

using CqvWeightedPointList = QVector<QPair<double, CqvPointD>>;

void registerSharedMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The shared names in the order of the program's start; the types of single units follow.
        qRegisterMetaType<CqvArray>("CqvArray");
        qRegisterMetaType<CqvArrayF>("CqvArrayF");
        qRegisterMetaType<CqvBitmapBaseSPtr>("CqvBitmapBaseSPtr");
        qRegisterMetaType<CqvPointD>("CqvPointD");
        qRegisterMetaType<QVector<CqvPointD>>("QVector<CqvPointD>");
        qRegisterMetaType<CqvPolygonD>("CqvPolygonD");
        qRegisterMetaType<CqvRect>("CqvRect");
        qRegisterMetaType<CqvRectD>("CqvRectD");
        qRegisterMetaType<CqvRotatedRectD>("CqvRotatedRectD");
        qRegisterMetaType<CqvSizeD>("CqvSizeD");
        qRegisterMetaType<EqvColorMode>("EqvColorMode");
        qRegisterMetaType<EqvCMSMonitorMatch>("EqvCMSMonitorMatch");
        qRegisterMetaType<qvFileInfoList>("std::list<std::pair<QString, SqvFileInfo> >");
        qRegisterMetaType<EqvMarkerBrush>("EqvMarkerBrush");
        // Qt knows these containers already: the names become aliases of the known types, and
        // the registration through the type also gives them their element-wise view.
        qRegisterMetaType<std::vector<bool>>("std::vector<bool>");
        qRegisterMetaType<QVector<float>>("QVector<float>");
        qRegisterMetaType<QVector<double>>("QVector<double>");
        qRegisterMetaType<CqvPixelFPairList>("std::vector<std::pair<CqvPixelF,CqvPixelF> >");
        qRegisterMetaType<CqvXmlElement>("CqvXmlElement");
        qRegisterMetaType<CqvParameterSet>("CqvParameterSet");
        qRegisterMetaType<QList<SqvSourceInfo>>("QList<SqvSourceInfo>");
        qRegisterMetaType<CqvRotatedRectDVector>("QVector<CqvRotatedRectD>");
        qRegisterMetaType<CqvWeightedPointList>("QVector<QPair<double,CqvPointD> >");
        // Preview bitmaps travel queued from a control's thread to their process by pointer.
        qRegisterMetaType<CqvBitmapBase*>("CqvBitmapBase*");
        qRegisterMetaType<CFH_FileTypes>("CFH_FileTypes");
        qRegisterMetaType<CqvProcessList>("std::list<CqvProcessItem>");
        qRegisterMetaType<CqvFilterSettingsList>("std::list<std::pair<int,CqvParameterSet> >");
        // Source records travel between the session file's worker and the frame list.
        qRegisterMetaType<SqvSourceInfo>("SqvSourceInfo");
    });
}
