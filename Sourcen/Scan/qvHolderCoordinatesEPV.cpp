/*
 * Turns the mark and anchor tables of types 0 and 1 into stored points and search areas in
 * millimetres, and maps parts to marks and frames.
 */
#include "Scan/qvHolderCoordinatesEPV.h"

CqvHolderCoordinatesEPV::CqvHolderCoordinatesEPV(int scannerId) : CqvHolderCoordinatesEP(scannerId) { }

int CqvHolderCoordinatesEPV::referenceIndexOfFrame(int, int part) const
{
    return m_holderType == 0 ? part : 0;
}

QList<int> CqvHolderCoordinatesEPV::frameIndexesOfPart(int part) const
{
    QList<int> indexes;
    if (m_holderType == 0) {
        if (part == 0) indexes = {0, 1};
        else if (part == 1) indexes = {2};
        else if (part == 2) indexes = {3};
    } else if (m_holderType == 1) {
        for (int i = 0; i < framesOfCurrentType().size(); ++i) indexes.append(i);
    }
    // Other types, and slide parts beyond 2, give an empty list.
    return indexes;
}

void CqvHolderCoordinatesEPV::setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type)
{
    if (!referencePoints || !frameAnchors || (type != 0 && type != 1)) return;
    const double m = searchMargin();
    // Counted per search area: one mark in each slide area, three in the single strip area.
    m_expectedCountOfType[size_t(type)] = type == 0 ? 1 : 3;
    storeReferenceTables(referencePoints, frameAnchors, type);
    const CqvMmPointList& points = m_referencePointsOfType[size_t(type)];
    // first() and last() below need at least one point.
    if (points.isEmpty()) return;
    if (type == 0) {
        for (int i = 0; i < 3 && i < points.size(); ++i) {
            const CqvPointT<float> p = points.at(i);
            appendSearchArea(type, CqvFrameRectF(float(p.x - m), float(p.y - m), float(p.x + m), float(p.y + m)));
        }
    } else {
        // the strip holder's marks lie on one row
        const CqvPointT<float> f = points.first();
        const CqvPointT<float> l = points.last();
        // The bottom edge also uses the first mark's y, so the band is 2 * m high.
        appendSearchArea(type, CqvFrameRectF(float(f.x - m), float(f.y - m), float(l.x + m), float(f.y + m)));
    }
}
