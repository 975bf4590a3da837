#pragma once

#include "Colour/qvColourAppearance.h"
#include "Colour/qvDataInterpolator.h"

#include <functional>
#include <memory>
#include <vector>

class CqvGamutBspNode;
class CqvGamutEdgeNode;
class CqvGamutQuadTreeNode;
class CqvGamutTriangleNode;
class CqvGamutVertexNode;
class CqvICCProfile;

// The surface of a colour gamut in Lab, or in the (J, a, b) of the appearance model, built from
// a cloud of points. Points are gathered by direction around the centre (50, 0, 0): a quad tree
// over azimuth and elevation keeps per cell the points furthest out under six metrics. The first
// query triangulates the kept points as a convex hull in a radially compressed space, where
// concave parts of the gamut still close up, and builds a partition of directions over the
// triangles. Points can only be added before that first query. One thread builds and queries a
// hull; two hulls are independent.
class CqvGamut
{
public:
    using ProgressFunction = CqvDataInterpolator::ProgressFunction;

    // detail: the surface resolution in colour units; not above 0 gives 10, above 15 gives 15.
    // appearanceSwitch: points from profiles and fits enter through the appearance model.
    CqvGamut(double detail, bool appearanceSwitch);
    virtual ~CqvGamut();
    CqvGamut(const CqvGamut&) = delete;
    CqvGamut& operator=(const CqvGamut&) = delete;

    double getDetail() const { return mDetail; }
    bool isAppearanceSpace() const { return mAppearanceSwitch; }

    void setAppearanceWhiteFromProfile(const CqvICCProfile& profile);
    void setAppearanceWhite(const double white[3]);

    // One point in the hull's own space; ignored when not finite, at the centre, or once the
    // hull has been queried.
    void addPoint(const double p[3]);
    // The six faces of the device cube through the model or the profile (6 × n² points, n =
    // 600 / detail, at least 40). False when cancelled or given nothing to sample.
    bool fillFromFit(const CqvDataInterpolator& model, ProgressFunction progress, void* context);
    bool fillFromProfile(const CqvICCProfile& profile, ProgressFunction progress, void* context);

    // The colours of largest chroma nearest to the reference hues red, yellow, green, cyan, blue
    // and magenta.
    void beginCusps();
    void addCuspCandidate(const double p[3]);
    // 0 when all six cusps are set, else 1.
    int endCusps();
    void setCuspsFromFit(const CqvDataInterpolator& model);
    void setCuspsFromProfile(const CqvICCProfile& profile);
    int getCusps(double cusps[6][3]) const;

    // Null white gives (100, 0, 0), null black (0, 0, 0).
    void setWhiteBlack(const double* white, const double* black);
    void setWhiteBlackConverted(const double* white, const double* black);
    void setWhiteBlackFromProfile(const CqvICCProfile& profile);
    // 1 when white and black were never set; null outputs are skipped.
    int getWhiteBlack(double* white, double* black, double* gamutWhite, double* gamutBlack);

    // |p − c| over the surface distance along the same direction (above 1: outside). With no
    // triangle along the direction it returns +∞ and writes no surface point.
    double radialRatio(double* surfacePoint, const double p[3]);
    // The surface distance along the direction of p and the surface point; −1, and nothing
    // written, when no triangle lies along the direction.
    double surfacePoint(double* point, const double p[3]);
    // The nearest and furthest crossing of the line a + t (b − a) with the surface; 0 when a
    // requested output has no crossing, else 1.
    int intersectLine(const double a[3], const double b[3], double* nearPoint, double* farPoint, double* nearT,
        double* farT);

    // Enumeration of the kept points: the next index to start from, or −1.
    int nextVertex(double p[3], int start) const;
    int nextSurfaceVertex(double p[3], int start) const;
    int countSurfaceVertices();

    // The reference hues in degrees, red, yellow, green, cyan, blue, magenta: of Lab, or of the
    // appearance model's (J, a, b).
    static const double* referenceHues(bool appearanceSpace);

    // Triangles of the surface (0 before the first query or when no hull could be formed).
    int triangleCount() const { return int(mTriangles.size()); }

private:
    bool fillFrom(const std::function<bool(const double*, double*)>& sample, ProgressFunction progress, void* context);
    void setCuspsFrom(const std::function<bool(const double*, double*)>& sample);
    void toHullSpace(const double* lab, double* point) const;
    bool fromProfile(CqvICCProfile& profile, const double* device, double* point) const;

    CqvGamutVertexNode* takeVertex();
    void freeVertex(CqvGamutVertexNode* vertex);
    void offerToSlots(CqvGamutQuadTreeNode* node, int quadrant, CqvGamutVertexNode* vertex);
    void lowerReference(CqvGamutVertexNode* vertex);
    static bool beatsInSlot(int slot, const CqvGamutVertexNode* newcomer, const CqvGamutVertexNode* holder);

    void sortVertices();
    // Triangulates (twice, with the radius smoothing between) when not done yet; false when no
    // start tetrahedron could be formed.
    bool ensureSurface();
    bool triangulate();
    CqvGamutTriangleNode* addTriangle(CqvGamutVertexNode* a, CqvGamutVertexNode* b, CqvGamutVertexNode* c);
    void addToHull(CqvGamutVertexNode* x);
    void linkEdges();
    void smoothRadii();
    void clearSurface();
    bool ensurePartition();
    const CqvGamutBspNode* buildPartition(std::vector<CqvGamutTriangleNode*>& triangles, int depth);
    const CqvGamutTriangleNode* lookup(const double* u) const;
    double surfaceDistance(const double* u) const;
    void computeGamutWhiteBlack();

    double mDetail;
    bool mAppearanceSwitch;
    NqvColourAppearance::Slot mAppearance;

    std::vector<std::unique_ptr<CqvGamutVertexNode>> mVertices;
    CqvGamutVertexNode* mFreeList = nullptr;
    int mSurfaceVertexCount = 0;
    int mHullVertexCount = 0;
    bool mTriangulated = false;
    bool mSurfaceFailed = false;
    bool mPartitionBuilt = false;
    std::unique_ptr<CqvGamutQuadTreeNode> mRoots[2];

    std::vector<std::unique_ptr<CqvGamutTriangleNode>> mTriangles;
    std::vector<std::unique_ptr<CqvGamutEdgeNode>> mEdges;
    std::vector<std::unique_ptr<CqvGamutBspNode>> mPartitionNodes;
    const CqvGamutBspNode* mPartitionRoot = nullptr;
    int mSerial = 0;

    bool mCuspsValid = false;
    double mCusps[6][3] = {};

    bool mWhiteBlackSet = false;
    double mWhite[3] = {};
    double mBlack[3] = {};
    bool mGamutWhiteBlackComputed = false;
    double mGamutWhite[3] = {};
    double mGamutBlack[3] = {};
};
