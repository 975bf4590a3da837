/*
 * Gathers colour points around a fixed centre, keeps the outermost ones per direction in two
 * quadtrees, and wraps them in a triangulated surface that answers how far the gamut reaches along
 * a direction or a line. The first query needing the surface builds it lazily; from then on
 * addPoint ignores new points. It is built twice: a convex hull over radially compressed points,
 * then a second hull after smoothRadii has rewritten those radii from the first. Direction queries
 * go through a binary partition of the triangles. Vertices live in mVertices, and quadtree,
 * triangles and edges hold plain pointers to them.
 */
#include "Colour/qvGamut.h"

#include "Colour/qvColorAdaptation.h"
#include "Colour/qvGamutNode.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvNumerics.h"

#include "Base/qvLogFile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

using namespace NqvNumerics;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Radii and directions are measured from this point, so a surface here is one distance per
// direction. A colour at the centre itself has no direction and needs special handling.
const double kCentre[3] = {50.0, 0.0, 0.0};
// Unit directions and stretched positions are already relative to the centre, so planes that
// separate directions pass through this zero point instead of kCentre.
const double kOrigin[3] = {0.0, 0.0, 0.0};

// Per slot, the weights of L, a and b in the distance that decides who is furthest out.
const double kSlotWeights[CqvGamutQuadTreeNode::kSlots][3]
    = {{1.0, 1.0, 1.0}, {0.5, 1.0, 1.0}, {2.0, 1.0, 1.0}, {4.0, 1.0, 1.0}, {0.0, 1.0, 0.1}, {0.0, 0.1, 1.0}};

// Red, yellow, green, cyan, blue, magenta.
const double kLabHues[6] = {36.0, 101.0, 149.0, 225.0, 300.0, 337.0};
const double kAppearanceHues[6] = {28.0, 101.0, 148.0, 211.0, 269.0, 346.0};

// The corners of a regular tetrahedron: the first hull's start vertices are the points furthest
// along them.
const double kStartDirections[4][3]
    = {{0.0, 0.0, 1.0}, {0.0, 0.8660254, -0.5}, {0.75, -0.4330127, -0.5}, {-0.75, -0.4330127, -0.5}};

// Face normals point inwards, so a negative distance means a point lies outside that face. The
// bound is practically zero: a point exactly in the plane does not see the face.
constexpr double kVisible = -1e-20;
// A corner this close to a dividing plane counts as lying in it, so a triangle that merely touches
// the plane with an edge is not taken as cut by it.
constexpr double kClassify = 1e-10;
// Widens every cone slightly, so that rounding does not let a direction on the edge shared by two
// triangles fall between both.
constexpr double kInsideEdge = 1e-8;
constexpr int kMaxDepth = 99;

// Yields the distance from the centre, the azimuth in the a/b plane from -pi to pi, and the
// elevation towards L. Angles stay 0 for a point at the centre or a NaN radius, and azimuth stays
// 0 on the L axis.
void toSpherical(const double* p, double& r, double& azimuth, double& elevation)
{
    double d[3];
    subVector(d, p, kCentre);
    r = norm(d);
    azimuth = elevation = 0.0;
    if (!(r >= 1e-6)) return;
    const double h = std::sqrt(d[1] * d[1] + d[2] * d[2]);
    if (h >= 1e-6) {
        azimuth = std::asin(qBound(-1.0, d[2] / h, 1.0));
        // The arcsine covers only the half with positive a, so the other half is mirrored. For a =
        // -1, b = 1 it gives pi/4, which becomes 3pi/4; for b = -1 it gives -pi/4, which becomes
        // -3pi/4.
        if (d[1] < 0.0) azimuth = d[2] >= 0.0 ? kPi - azimuth : -azimuth - kPi;
    }
    elevation = std::asin(qBound(-1.0, d[0] / r, 1.0));
}

// The weight is applied before squaring, so a weight of 2 counts fourfold. The point (60, 10, 0)
// scores 100 + 100 = 200 in slot 0 and 400 + 100 = 500 in slot 2.
double weightedRadiusSquared(int slot, const double* p)
{
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double d = kSlotWeights[slot][i] * (p[i] - kCentre[i]);
        sum += d * d;
    }
    return sum;
}

// Together with markOnHull this keeps the two hull flags exclusive while leaving InUse alone. A
// vertex can go back and forth between them as the hull grows.
void markInside(CqvGamutVertexNode* v)
{
    v->flags = (v->flags & ~CqvGamutVertexNode::OnHull) | CqvGamutVertexNode::InsideHull;
}

void markOnHull(CqvGamutVertexNode* v)
{
    v->flags = (v->flags & ~CqvGamutVertexNode::InsideHull) | CqvGamutVertexNode::OnHull;
}

// The planes pass through the origin, so the direction need not have unit length, though the
// tolerance then scales with it. A direction pointing the opposite way fails, which is what
// rejects the far side of a plane in intersectLine.
bool insideCone(const CqvGamutTriangleNode* t, const double* direction)
{
    return planeDistance(t->edgePlanes[0], direction) <= kInsideEdge
        && planeDistance(t->edgePlanes[1], direction) <= kInsideEdge
        && planeDistance(t->edgePlanes[2], direction) <= kInsideEdge;
}
} // namespace

CqvGamutQuadTreeNode::~CqvGamutQuadTreeNode()
{
    // A split quadrant keeps its child in slot 0, and only such children are owned here. Vertices
    // in the slots belong to mVertices and must not be deleted.
    for (auto& quadrant : quadrantSlots)
        if (quadrant[0] && quadrant[0]->type == QuadTree) delete quadrant[0];
}

// A detail that is zero, negative or NaN becomes 10, and larger values are capped at 15. Smaller
// values mean finer cells and more samples.
CqvGamut::CqvGamut(double detail, bool appearanceSwitch)
    : mDetail(!(detail > 0.0) ? 10.0 : qMin(detail, 15.0)), mAppearanceSwitch(appearanceSwitch)
{
    NqvColourAppearance::createAppearanceModel(mAppearance);
    // Each root spans pi in azimuth and in elevation: the first covers azimuths from -pi to 0, the
    // second from 0 to pi. addPoint picks between them by the sign of the azimuth.
    mRoots[0] = std::make_unique<CqvGamutQuadTreeNode>(kPi, kPi, -kPi / 2.0, 0.0);
    mRoots[1] = std::make_unique<CqvGamutQuadTreeNode>(kPi, kPi, kPi / 2.0, 0.0);
}

CqvGamut::~CqvGamut()
{
    NqvColourAppearance::destroyAppearanceModel(mAppearance);
}

void CqvGamut::setAppearanceWhiteFromProfile(const CqvICCProfile& profile)
{
    CqvICCProfile copy(profile);
    NqvColourAppearance::setAppearanceWhiteFromProfile(copy, mAppearance);
}

void CqvGamut::setAppearanceWhite(const double white[3])
{
    NqvColourAppearance::setAppearanceWhite(mAppearance, white);
}

// ---------------------------------------------------------------------------------------------
// Gathering points

CqvGamutVertexNode* CqvGamut::takeVertex()
{
    // Released vertices are reused before new ones are made. They never leave mVertices, so each
    // keeps its index and its place in that list until the next sort.
    if (CqvGamutVertexNode* v = mFreeList) {
        mFreeList = v->nextFree;
        v->nextFree = nullptr;
        return v;
    }
    mVertices.push_back(std::make_unique<CqvGamutVertexNode>());
    mVertices.back()->index = int(mVertices.size()) - 1;
    return mVertices.back().get();
}

void CqvGamut::freeVertex(CqvGamutVertexNode* vertex)
{
    // Clearing the flags drops InUse, which is how the loops over mVertices know to skip a
    // released entry.
    vertex->flags = 0;
    vertex->referenceCount = 0;
    vertex->bestCount = 0;
    vertex->nextFree = mFreeList;
    mFreeList = vertex;
}

// The count is one per slot that holds the vertex, plus one that addPoint holds while it is
// offering it.
void CqvGamut::lowerReference(CqvGamutVertexNode* vertex)
{
    if (--vertex->referenceCount < 1) freeVertex(vertex);
}

bool CqvGamut::beatsInSlot(int slot, const CqvGamutVertexNode* newcomer, const CqvGamutVertexNode* holder)
{
    if (!holder) return true;
    // The same colour twice: the first one stays.
    if (distanceSquared(newcomer->p, holder->p) < 1e-8) return false;
    return weightedRadiusSquared(slot, newcomer->p) > weightedRadiusSquared(slot, holder->p);
}

// The newcomer contends for each slot separately and may win several. Every win adds a reference
// and every loss by a former holder takes one away, releasing that holder when it has no slot
// left. bestCount tracks slot 0 alone, the unweighted distance, and decides what nextSurfaceVertex
// reports.
void CqvGamut::offerToSlots(CqvGamutQuadTreeNode* node, int quadrant, CqvGamutVertexNode* vertex)
{
    CqvGamutNode** held = node->quadrantSlots[quadrant];
    for (int k = 0; k < CqvGamutQuadTreeNode::kSlots; ++k) {
        auto* holder = static_cast<CqvGamutVertexNode*>(held[k]);
        if (holder == vertex || !beatsInSlot(k, vertex, holder)) continue;
        held[k] = vertex;
        ++vertex->referenceCount;
        if (k == 0) ++vertex->bestCount;
        if (holder) {
            if (k == 0) holder->bestCount = qMax(0, holder->bestCount - 1);
            lowerReference(holder);
        }
    }
}

void CqvGamut::addPoint(const double p[3])
{
    // The surface is built once from the points present then, so later points are dropped
    // silently.
    if (mTriangulated || mPartitionBuilt || !p) return;
    // Even a point that wins no slot further down has this effect, so cusps have to be set after
    // the points are gathered.
    mCuspsValid = false;
    double r, azimuth, elevation;
    toSpherical(p, r, azimuth, elevation);
    // Written so that a NaN fails it too.
    if (!(r >= 1e-6) || !std::isfinite(r)) return;

    // The fourth root flattens differences in radius: r = 16 gives 40 and r = 81 gives 60. Points
    // thus move closer to a sphere, where one in a shallow hollow can still be a corner of the
    // convex hull.
    const double rs = 20.0 * std::pow(r, 0.25);
    const double big = std::pow(r, 1.01);
    // The allowed cell angle shrinks as the radius grows, which keeps cells at a similar size in
    // colour units. With detail 10 and r = 100 the limit at elevation 0 is 40 / 104.7 = 0.38 rad.
    // Towards the poles the cosine widens it, and the small constant prevents a division by zero.
    const double azimuthLimit = 4.0 * mDetail / qMax(std::fabs(std::cos(elevation)) * big, 1e-9);
    const double elevationLimit = 4.0 * mDetail / big;

    CqvGamutQuadTreeNode* node = mRoots[azimuth >= 0.0 ? 1 : 0].get();
    int quadrant;
    for (;;) {
        quadrant = node->quadrantOf(azimuth, elevation);
        CqvGamutNode* first = node->quadrantSlots[quadrant][0];
        const bool fine = node->width <= azimuthLimit && node->height <= elevationLimit;
        // An existing child is followed even where this node would be fine enough for the point,
        // because slot 0 then holds the child and not a vertex.
        if (first && first->type == CqvGamutNode::QuadTree) {
            node = static_cast<CqvGamutQuadTreeNode*>(first);
            continue;
        }
        if (fine) break;
        // Bit 0 of the quadrant selects the upper half in azimuth, bit 1 the upper half in
        // elevation. Quadrant 1 of a root centred at pi/2 with width pi gives a child centred at
        // 3pi/4 with width pi/2.
        const double sa = (quadrant & 1) ? 1.0 : -1.0;
        const double se = (quadrant & 2) ? 1.0 : -1.0;
        auto* child = new CqvGamutQuadTreeNode(node->width / 2.0, node->height / 2.0,
            node->azimuth + sa * node->width / 4.0, node->elevation + se * node->height / 4.0);
        CqvGamutNode* former[CqvGamutQuadTreeNode::kSlots];
        // The holders are set aside before the child takes over slot 0, then passed on to it.
        // Otherwise their references would be lost.
        std::copy(node->quadrantSlots[quadrant], node->quadrantSlots[quadrant] + CqvGamutQuadTreeNode::kSlots, former);
        std::fill(node->quadrantSlots[quadrant], node->quadrantSlots[quadrant] + CqvGamutQuadTreeNode::kSlots, nullptr);
        node->quadrantSlots[quadrant][0] = child;
        for (int k = 0; k < CqvGamutQuadTreeNode::kSlots; ++k) {
            auto* holder = static_cast<CqvGamutVertexNode*>(former[k]);
            if (!holder) continue;
            // The old cell's slot 0 no longer exists, so its win is taken back here; offerToSlots
            // counts it again if the vertex also wins in the child.
            if (k == 0) holder->bestCount = qMax(0, holder->bestCount - 1);
            const int q = child->quadrantOf(holder->azimuth, holder->elevation);
            holder->cellWidth = child->width / 2.0;
            holder->cellHeight = child->height / 2.0;
            holder->cellAzimuth = child->azimuth + ((q & 1) ? 1.0 : -1.0) * child->width / 4.0;
            holder->cellElevation = child->elevation + ((q & 2) ? 1.0 : -1.0) * child->height / 4.0;
            offerToSlots(child, q, holder);
            // The old slot's reference is given up only after the offer. The other way round, a
            // vertex with a single slot would be released before the child could take it.
            lowerReference(holder);
        }
        node = child;
    }

    CqvGamutVertexNode* v = takeVertex();
    v->cellWidth = node->width / 2.0;
    v->cellHeight = node->height / 2.0;
    v->cellAzimuth = node->azimuth + ((quadrant & 1) ? 1.0 : -1.0) * node->width / 4.0;
    v->cellElevation = node->elevation + ((quadrant & 2) ? 1.0 : -1.0) * node->height / 4.0;
    v->flags = CqvGamutVertexNode::InUse;
    // This reference belongs to addPoint itself and keeps the vertex alive while slots are
    // contested. Dropping it at the end sends a vertex that won nothing straight back to the free
    // list.
    v->referenceCount = 1;
    v->bestCount = 0;
    copyVector(v->p, p);
    v->radius = r;
    v->azimuth = azimuth;
    v->elevation = elevation;
    v->rs = rs;
    for (int i = 0; i < 3; ++i) v->u[i] = (p[i] - kCentre[i]) / r;
    scaleVector(v->s, rs, v->u);
    offerToSlots(node, quadrant, v);
    lowerReference(v);
}

void CqvGamut::toHullSpace(const double* lab, double* point) const
{
    if (mAppearanceSwitch)
        NqvColourAppearance::appearanceFromLab(mAppearance, lab, point);
    else
        copyVector(point, lab);
}

bool CqvGamut::fillFrom(
    const std::function<bool(const double*, double*)>& sample, ProgressFunction progress, void* context)
{
    if (!(mDetail > 0.0)) return false;
    // Detail 10 gives 60 steps per side, detail 15 gives 40 and detail 5 gives 120. For 60 steps
    // the total is 6 * 60 * 60 = 21600 samples.
    const int n = qMax(40, int(600.0 / mDetail));
    const double total = 6.0 * n * n;
    double count = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        // Only the six faces of the device cube are sampled: the current axis takes the values 0
        // and 1 while the other two run through n steps. Cube edges come up more than once, which
        // the duplicate test in beatsInSlot absorbs.
        int points[3] = {n, n, n};
        points[axis] = 2;
        for (int k = 0; k < points[2]; ++k)
            for (int j = 0; j < points[1]; ++j)
                for (int i = 0; i < points[0]; ++i) {
                    const double device[3]
                        = {double(i) / (points[0] - 1), double(j) / (points[1] - 1), double(k) / (points[2] - 1)};
                    double lab[3], point[3];
                    if (sample(device, lab)) {
                        toHullSpace(lab, point);
                        addPoint(point);
                    }
                    count += 1.0;
                    // A non-zero answer from the callback stops the run with false, but points
                    // added up to then stay in the gamut. Samples that failed still count towards
                    // progress.
                    if (progress && progress(context, count / total) != 0) return false;
                }
    }
    return true;
}

bool CqvGamut::fromProfile(CqvICCProfile& profile, const double* device, double* lab) const
{
    return profile.deviceToPcs(1, true, device, lab, nullptr, nullptr);
}

namespace {
// The hull samples device RGB into three colour values; any other model would write past them.
bool isColourModel(const CqvDataInterpolator& model, const char* operation)
{
    if (model.inputDimension() == 3 && model.outputDimension() == 3) return true;
    qvDebug("CqvGamut::%s : Error: A model of %d inputs and %d outputs is no device colour space!", operation,
        model.inputDimension(), model.outputDimension());
    return false;
}
} // namespace

bool CqvGamut::fillFromFit(const CqvDataInterpolator& model, ProgressFunction progress, void* context)
{
    if (!isColourModel(model, "fillFromFit")) return false;
    return fillFrom(
        [&model](const double* device, double* lab) {
            model.interpolate(device, lab);
            return true;
        },
        progress, context);
}

bool CqvGamut::fillFromProfile(const CqvICCProfile& profile, ProgressFunction progress, void* context)
{
    // fromProfile needs a profile it may change, while the caller's is const. The lambda refers to
    // this copy, which works because fillFrom finishes before the function returns.
    CqvICCProfile copy(profile);
    return fillFrom(
        [this, &copy](const double* device, double* lab) { return fromProfile(copy, device, lab); }, progress,
        context);
}

// ---------------------------------------------------------------------------------------------
// Cusps, white and black

const double* CqvGamut::referenceHues(bool appearanceSpace)
{
    return appearanceSpace ? kAppearanceHues : kLabHues;
}

void CqvGamut::beginCusps()
{
    // A zero vector stands for a hue that has no cusp yet; endCusps tests for exactly that.
    for (auto& cusp : mCusps) fillVector(cusp, 0.0);
    mCuspsValid = false;
}

// Assigns the point to the reference hue closest on the hue circle and keeps it there if its
// chroma exceeds that of the present cusp. A point without chroma never replaces one, since the
// comparison is strict.
void CqvGamut::addCuspCandidate(const double p[3])
{
    double lch[3];
    NqvColorScience::labToLch(p, lch);
    const double* hues = referenceHues(mAppearanceSwitch);
    int nearest = 0;
    double nearestDistance = 1e300;
    for (int i = 0; i < 6; ++i) {
        double d = std::fabs(lch[2] - hues[i]);
        // Takes the short way round the circle: hue 350 is 314 degrees from 36 by subtraction, but
        // really 46, and so lies nearest to 337.
        if (d > 180.0) d = 360.0 - d;
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = i;
        }
    }
    double* cusp = mCusps[nearest];
    if (p[1] * p[1] + p[2] * p[2] > cusp[1] * cusp[1] + cusp[2] * cusp[2]) copyVector(cusp, p);
}

int CqvGamut::endCusps()
{
    // All six hues must have received a cusp. Note the sense of the result: 0 is success and 1 is
    // failure.
    mCuspsValid = true;
    for (const auto& cusp : mCusps) mCuspsValid = mCuspsValid && !isZeroVector(cusp);
    return mCuspsValid ? 0 : 1;
}

void CqvGamut::setCuspsFrom(const std::function<bool(const double*, double*)>& sample)
{
    beginCusps();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number are the device values, so corner 5, binary 101, is
        // (1, 0, 1). A corner whose sample fails is passed over and may leave the set incomplete.
        const double device[3] = {double(corner & 1), double((corner >> 1) & 1), double((corner >> 2) & 1)};
        double lab[3], point[3];
        if (!sample(device, lab)) continue;
        toHullSpace(lab, point);
        addCuspCandidate(point);
    }
    endCusps();
}

void CqvGamut::setCuspsFromFit(const CqvDataInterpolator& model)
{
    if (!isColourModel(model, "setCuspsFromFit")) return;
    setCuspsFrom([&model](const double* device, double* lab) {
        model.interpolate(device, lab);
        return true;
    });
}

void CqvGamut::setCuspsFromProfile(const CqvICCProfile& profile)
{
    CqvICCProfile copy(profile);
    setCuspsFrom([this, &copy](const double* device, double* lab) { return fromProfile(copy, device, lab); });
}

// The values are copied out even when the set is invalid, so callers have to look at the result,
// which is 0 for a valid set.
int CqvGamut::getCusps(double cusps[6][3]) const
{
    if (cusps)
        for (int i = 0; i < 6; ++i) copyVector(cusps[i], mCusps[i]);
    return mCuspsValid ? 0 : 1;
}

// Expects colours already in the space of the hull; setWhiteBlackConverted is the way in for Lab
// values. Null selects L 100 or L 0 on the neutral axis and drops no setting silently: both ends
// are always replaced.
void CqvGamut::setWhiteBlack(const double* white, const double* black)
{
    if (white) copyVector(mWhite, white);
    else setVector(mWhite, 100.0, 0.0, 0.0);
    if (black) copyVector(mBlack, black);
    else fillVector(mBlack, 0.0);
    mWhiteBlackSet = true;
    mGamutWhiteBlackComputed = false;
}

void CqvGamut::setWhiteBlackConverted(const double* white, const double* black)
{
    const double defaultWhite[3] = {100.0, 0.0, 0.0};
    const double defaultBlack[3] = {0.0, 0.0, 0.0};
    double w[3], b[3];
    // The defaults are converted too, because Lab white need not keep its coordinates in
    // appearance space.
    toHullSpace(white ? white : defaultWhite, w);
    toHullSpace(black ? black : defaultBlack, b);
    setWhiteBlack(w, b);
}

void CqvGamut::setWhiteBlackFromProfile(const CqvICCProfile& profile)
{
    CqvICCProfile copy(profile);
    const double one[3] = {1.0, 1.0, 1.0};
    const double zero[3] = {0.0, 0.0, 0.0};
    double white[3], black[3];
    // Both ends must convert, otherwise the former white and black stay as they were.
    if (!fromProfile(copy, one, white) || !fromProfile(copy, zero, black)) return;
    setWhiteBlackConverted(white, black);
}

// Clips the lightness range of the gathered points to that of white and black, then takes the
// points of the black-white line at these two lightnesses. With white (100, 0, -10), black at zero
// and a lightest point of L 95, t is 0.95 and the gamut white is (95, 0, -9.5).
void CqvGamut::computeGamutWhiteBlack()
{
    double lMax = -1000.0, lMin = 1000.0;
    for (const auto& v : mVertices) {
        if (!(v->flags & CqvGamutVertexNode::InUse)) continue;
        lMax = qMax(lMax, v->p[0]);
        lMin = qMin(lMin, v->p[0]);
    }
    lMax = qMin(lMax, mWhite[0]);
    lMin = qMax(lMin, mBlack[0]);
    const double span = mWhite[0] - mBlack[0];
    auto onLine = [this, span](double l, double* out) {
        // A white as dark as the black leaves no line: the ends stand for themselves.
        const double t = span != 0.0 ? (l - mBlack[0]) / span : 1.0;
        out[0] = l;
        out[1] = mBlack[1] + t * (mWhite[1] - mBlack[1]);
        out[2] = mBlack[2] + t * (mWhite[2] - mBlack[2]);
    };
    onLine(lMax, mGamutWhite);
    onLine(lMin, mGamutBlack);
    mGamutWhiteBlackComputed = true;
}

// Returns 1 and writes nothing until a white and black have been set. The gamut's own ends are
// computed on the first call after that and kept until setWhiteBlack runs again. Null outputs are
// skipped.
int CqvGamut::getWhiteBlack(double* white, double* black, double* gamutWhite, double* gamutBlack)
{
    if (!mWhiteBlackSet) return 1;
    if (!mGamutWhiteBlackComputed) computeGamutWhiteBlack();
    if (white) copyVector(white, mWhite);
    if (black) copyVector(black, mBlack);
    if (gamutWhite) copyVector(gamutWhite, mGamutWhite);
    if (gamutBlack) copyVector(gamutBlack, mGamutBlack);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Triangulation

void CqvGamut::sortVertices()
{
    // Furthest points come first, so the hull is large early and many later points are found
    // inside at once. Equal radii keep their order. The indices must follow, since linkEdges
    // builds its keys from them, and any position held from nextVertex loses its meaning.
    std::stable_sort(mVertices.begin(), mVertices.end(),
        [](const std::unique_ptr<CqvGamutVertexNode>& a, const std::unique_ptr<CqvGamutVertexNode>& b) {
            return a->rs > b->rs;
        });
    for (int i = 0; i < int(mVertices.size()); ++i) mVertices[size_t(i)]->index = i;
}

// The order of a, b and c fixes which way the normals point, so callers must keep it consistent.
// The same corners give planes in three spaces: real colours for distances, stretched positions
// for visibility, unit directions for lookups.
CqvGamutTriangleNode* CqvGamut::addTriangle(CqvGamutVertexNode* a, CqvGamutVertexNode* b, CqvGamutVertexNode* c)
{
    auto t = std::make_unique<CqvGamutTriangleNode>(++mSerial);
    t->vertices[0] = a;
    t->vertices[1] = b;
    t->vertices[2] = c;
    planeThrough(t->pointPlane, a->p, b->p, c->p);
    planeThrough(t->stretchedPlane, a->s, b->s, c->s);
    planeThrough(t->directionPlane, a->u, b->u, c->u);
    // Edge plane i lies opposite vertex i, so plane 0 belongs to b and c. The edges array set in
    // linkEdges counts differently: edge 0 runs from a to b.
    planeThrough(t->edgePlanes[0], kOrigin, b->u, c->u);
    planeThrough(t->edgePlanes[1], kOrigin, c->u, a->u);
    planeThrough(t->edgePlanes[2], kOrigin, a->u, b->u);
    mTriangles.push_back(std::move(t));
    return mTriangles.back().get();
}

void CqvGamut::addToHull(CqvGamutVertexNode* x)
{
    // The triangles x sees, and the directed edges of them whose reverse no other seen triangle
    // has: the horizon, over which the new triangles stand.
    std::vector<size_t> visible;
    for (size_t i = 0; i < mTriangles.size(); ++i)
        if (planeDistance(mTriangles[i]->stretchedPlane, x->s) < kVisible) visible.push_back(i);
    if (visible.empty()) {
        markInside(x);
        return;
    }
    // Neighbouring triangles run through their shared edge in opposite directions, so it cancels
    // out. From (p, q, r) and (r, q, s) the edge q-r disappears and p-q, r-p, q-s and s-r remain.
    std::vector<std::pair<CqvGamutVertexNode*, CqvGamutVertexNode*>> edges;
    for (size_t i : visible) {
        CqvGamutVertexNode* const* v = mTriangles[i]->vertices;
        for (int e = 0; e < 3; ++e) {
            const auto reverse = std::make_pair(v[(e + 1) % 3], v[e]);
            const auto found = std::find(edges.begin(), edges.end(), reverse);
            if (found != edges.end()) edges.erase(found);
            else edges.emplace_back(v[e], v[(e + 1) % 3]);
        }
    }
    // Going from the highest index down, the triangle moved into the gap is never one still to be
    // removed. With 2 and 5 visible out of six, 5 goes first and then 4 moves to 2; upwards, index
    // 5 would no longer exist.
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        for (CqvGamutVertexNode* v : mTriangles[*it]->vertices) markInside(v);
        mTriangles[*it] = std::move(mTriangles.back());
        mTriangles.pop_back();
    }
    for (const auto& edge : edges) {
        CqvGamutTriangleNode* t = addTriangle(edge.first, edge.second, x);
        // Corners on the horizon were marked inside when their old triangles went, so they are
        // marked back here. This has to follow the removal loop.
        for (CqvGamutVertexNode* v : t->vertices) markOnHull(v);
    }
    markOnHull(x);
}

void CqvGamut::linkEdges()
{
    std::unordered_map<qint64, CqvGamutEdgeNode*> byVertices;
    for (const auto& t : mTriangles) {
        for (int e = 0; e < 3; ++e) {
            CqvGamutVertexNode* a = t->vertices[e];
            CqvGamutVertexNode* b = t->vertices[(e + 1) % 3];
            // The smaller index goes into the upper half, so vertices 3 and 7 give the same key
            // from either triangle. This needs the unique indices assigned by sortVertices.
            const qint64 key = qint64(qMin(a->index, b->index)) << 32 | qint64(qMax(a->index, b->index));
            CqvGamutEdgeNode*& edge = byVertices[key];
            // The first triangle to reach an edge takes side 0 and fixes the direction of its
            // plane; the neighbour takes side 1.
            int side = 1;
            if (!edge) {
                mEdges.push_back(std::make_unique<CqvGamutEdgeNode>());
                edge = mEdges.back().get();
                edge->serial = ++mSerial;
                edge->vertices[0] = a;
                edge->vertices[1] = b;
                planeThrough(edge->plane, kOrigin, a->u, b->u);
                side = 0;
            }
            edge->triangles[side] = t.get();
            edge->indexInTriangle[side] = e;
            t->edges[e] = edge;
            t->indexInEdge[e] = side;
        }
    }
}

// Starts from a tetrahedron and adds the remaining vertices one by one, outermost first. Fails
// when fewer than four vertices are in use or the start vertices are practically coplanar. The
// hull flags must be clear on entry, or vertices would be passed over.
bool CqvGamut::triangulate()
{
    sortVertices();
    CqvGamutVertexNode* start[4] = {};
    for (int d = 0; d < 4; ++d) {
        double best = -std::numeric_limits<double>::infinity();
        for (const auto& v : mVertices) {
            if (!(v->flags & CqvGamutVertexNode::InUse) || std::find(start, start + d, v.get()) != start + d) continue;
            const double along = dot(v->s, kStartDirections[d]);
            if (along > best) {
                best = along;
                start[d] = v.get();
            }
        }
        if (!start[d]) return false;
    }
    CqvGamutVertexNode *a = start[0], *b = start[1], *c = start[2], *d = start[3];
    double plane[4];
    if (planeThrough(plane, a->s, b->s, c->s) != 0) return false;
    // The faces' normals point inwards; a mirrored choice of start vertices turns them round.
    const double side = planeDistance(plane, d->s);
    if (!(std::fabs(side) > 1e-12)) return false;
    if (side < 0.0) std::swap(b, c);
    // In these four faces each edge occurs once in either direction. addToHull relies on that to
    // find the horizon and preserves it with the triangles it adds.
    addTriangle(a, b, c);
    addTriangle(a, d, b);
    addTriangle(a, c, d);
    addTriangle(b, d, c);
    for (CqvGamutVertexNode* v : {a, b, c, d}) markOnHull(v);
    for (const auto& v : mVertices) {
        if (!(v->flags & CqvGamutVertexNode::InUse)
            || (v->flags & (CqvGamutVertexNode::OnHull | CqvGamutVertexNode::InsideHull)))
            continue;
        addToHull(v.get());
    }
    linkEdges();
    mSurfaceVertexCount = mHullVertexCount = 0;
    for (const auto& v : mVertices) {
        // Both numberings run without gaps over their own set of vertices, and -1 marks a vertex
        // that is not part of it.
        v->surfaceNumber = v->hullNumber = -1;
        if (v->flags & CqvGamutVertexNode::InUse) v->surfaceNumber = mSurfaceVertexCount++;
        if (v->flags & CqvGamutVertexNode::OnHull) v->hullNumber = mHullVertexCount++;
    }
    return true;
}

void CqvGamut::clearSurface()
{
    // Partition nodes point at triangles and triangles at edges, so all of them go together. The
    // vertices stay, and losing their hull flags makes them ready for another triangulate.
    mPartitionRoot = nullptr;
    mPartitionNodes.clear();
    mEdges.clear();
    mTriangles.clear();
    mPartitionBuilt = false;
    for (const auto& v : mVertices) v->flags &= ~(CqvGamutVertexNode::OnHull | CqvGamutVertexNode::InsideHull);
}

// Replaces each compressed radius by its excess over the local mean of the first surface, on a
// base of 40. A vertex of radius 81 amid a surface of the same radius gets 60 + 40 - 60 = 40; if
// the surface around it has radius 16, it gets 60. The broad shape drops out and the second hull
// can follow hollows the first one bridged. Needs the first surface and its partition.
void CqvGamut::smoothRadii()
{
    const double z[3] = {0.0, 0.0, 1.0};
    const double step = mDetail / 2.0 / 3.0;
    const double offsets[4][3] = {{-step, -step, 0.0}, {step, -step, 0.0}, {-step, step, 0.0}, {step, step, 0.0}};
    double previousDistance = -1.0;
    double previousPoint[3] = {};
    for (const auto& v : mVertices) {
        if (!(v->flags & CqvGamutVertexNode::InUse)) continue;
        double sigma[3];
        double t = surfaceDistance(v->u);
        if (t > 0.0) {
            addScaled(sigma, kCentre, v->u, t);
        } else if (previousDistance > 0.0) {
            // Where the lookup finds no surface, the values of the vertex handled before this one
            // stand in.
            t = previousDistance;
            copyVector(sigma, previousPoint);
        } else {
            // Nothing to borrow from yet: the vertex stands for its own surface.
            t = v->radius;
            copyVector(sigma, v->p);
        }
        previousDistance = t;
        copyVector(previousPoint, sigma);

        double direction[3], rotation[9];
        // The direction is derived from sigma and not from the vertex, because a borrowed point
        // can lie in a different direction.
        subVector(direction, sigma, kCentre);
        scaleVector(direction, 1.0 / norm(direction), direction);
        // Turns the z axis into the outward direction, so the offsets, which have no z part,
        // spread across it at sigma. With detail 10 each offset goes 1.67 units along both axes.
        rotationScaleBetween(rotation, z, direction);
        // A sample without a surface reuses the last radius found, beginning with that of sigma.
        double rho = t;
        double mean = 0.0;
        for (const auto& offset : offsets) {
            double sample[3], towards[3];
            affineApply(sample, rotation, offset, sigma);
            subVector(towards, sample, kCentre);
            const double length = norm(towards);
            if (length > 0.0) {
                scaleVector(towards, 1.0 / length, towards);
                const double found = surfaceDistance(towards);
                if (found > 0.0) rho = found;
            }
            mean += 20.0 * std::pow(rho, 0.25) / 4.0;
        }
        v->rs = 20.0 * std::pow(v->radius, 0.25) + 40.0 - mean;
        scaleVector(v->s, v->rs, v->u);
    }
}

bool CqvGamut::ensureSurface()
{
    if (mTriangulated) return !mSurfaceFailed;
    // Set before the work starts, so a failure is remembered as well: the build is attempted once
    // and later calls return the same answer.
    mTriangulated = true;
    if (!triangulate() || !ensurePartition()) {
        clearSurface();
        mSurfaceFailed = true;
        return false;
    }
    smoothRadii();
    // The first surface has served its purpose and its planes use the old radii. Its partition
    // goes with it, and surfacePoint has a new one built when needed.
    clearSurface();
    if (!triangulate()) {
        clearSurface();
        mSurfaceFailed = true;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Partition of directions

const CqvGamutBspNode* CqvGamut::buildPartition(std::vector<CqvGamutTriangleNode*>& triangles, int depth)
{
    // Splits the triangles recursively by planes through the centre. An empty set or too deep a
    // branch gives null, which lookup treats as no surface.
    if (depth >= kMaxDepth || triangles.empty()) return nullptr;
    enum { Positive = 1, Negative = 2, Straddling = 3, InPlane = 4 };
    // Sorts a triangle by the directions of its corners. Touching the plane does not count as
    // crossing it, so a triangle with an edge in the plane still belongs to one side.
    auto classify = [](const CqvGamutTriangleNode* t, const double* plane) {
        bool above = false, below = false;
        for (const CqvGamutVertexNode* v : t->vertices) {
            const double d = planeDistance(plane, v->u);
            above = above || d > kClassify;
            below = below || d < -kClassify;
        }
        return above ? (below ? Straddling : Positive) : (below ? Negative : InPlane);
    };
    const int count = int(triangles.size());
    const double* bestPlane = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    for (const CqvGamutTriangleNode* candidate : triangles) {
        bool done = false;
        for (const CqvGamutEdgeNode* edge : candidate->edges) {
            int pos = 0, neg = 0, split = 0;
            for (const CqvGamutTriangleNode* t : triangles) {
                switch (classify(t, edge->plane)) {
                case Positive: ++pos; break;
                case Negative: ++neg; break;
                case Straddling: ++pos, ++neg, ++split; break;
                default: ++split; break;
                }
            }
            // Both sides must be occupied and the duplicated triangles must be fewer than either
            // side. Otherwise a split would barely shrink the problem.
            if (!(pos > 0 && neg > 0 && split < pos && split < neg)) continue;
            // Of ten triangles divided 5 and 5 with none cut, the cost is 5 and the ratio 0.5,
            // which ends the search early. With 5 and 3 on the sides and 2 cut, it is 2 + 7 = 9,
            // and the search goes on for a cheaper plane.
            const int cost = split + qMax(pos, neg);
            if (cost < bestCost) {
                bestCost = cost;
                bestPlane = edge->plane;
                if (double(cost) / count <= 0.6) {
                    done = true;
                    break;
                }
            }
        }
        if (done) break;
    }
    // No edge divides this group usefully, so it becomes a list that lookup tests one by one.
    if (!bestPlane) {
        auto list = std::make_unique<CqvGamutBspTriangleNode>(++mSerial);
        list->triangles.assign(triangles.begin(), triangles.end());
        mPartitionNodes.push_back(std::move(list));
        return mPartitionNodes.back().get();
    }
    auto decision = std::make_unique<CqvGamutBspDecisionNode>(++mSerial);
    CqvGamutBspDecisionNode* node = decision.get();
    std::copy(bestPlane, bestPlane + 4, node->plane);
    mPartitionNodes.push_back(std::move(decision));
    std::vector<CqvGamutTriangleNode*> positive, negative;
    for (CqvGamutTriangleNode* t : triangles) {
        const int c = classify(t, node->plane);
        // A triangle that is cut by the plane or lies in it goes to both sides, so a direction
        // inside it finds it whichever way lookup turns.
        if (c != Negative) positive.push_back(t);
        if (c != Positive) negative.push_back(t);
    }
    auto child = [this, depth](std::vector<CqvGamutTriangleNode*>& side) -> const CqvGamutBspNode* {
        if (side.empty()) return nullptr;
        // A lone triangle serves as the leaf itself and stays owned by mTriangles, unlike the
        // nodes in mPartitionNodes.
        if (side.size() == 1) return side.front();
        return buildPartition(side, depth + 1);
    };
    node->positive = child(positive);
    node->negative = child(negative);
    return node;
}

bool CqvGamut::ensurePartition()
{
    // The result is kept, a null root included, until clearSurface resets it.
    if (mPartitionBuilt) return mPartitionRoot != nullptr;
    if (mTriangles.empty()) return false;
    std::vector<CqvGamutTriangleNode*> all;
    all.reserve(mTriangles.size());
    for (const auto& t : mTriangles) all.push_back(t.get());
    mPartitionRoot = buildPartition(all, 0);
    mPartitionBuilt = true;
    return mPartitionRoot != nullptr;
}

const CqvGamutTriangleNode* CqvGamut::lookup(const double* u) const
{
    const CqvGamutBspNode* node = mPartitionRoot;
    while (node) {
        switch (node->type) {
        case CqvGamutBspNode::Decision: {
            const auto* decision = static_cast<const CqvGamutBspDecisionNode*>(node);
            // A direction exactly in the plane goes to the positive side.
            node = planeDistance(decision->plane, u) >= 0.0 ? decision->positive : decision->negative;
            break;
        }
        case CqvGamutBspNode::Triangle:
            // Returned without a cone test: the planes passed on the way down have left this
            // triangle as the one candidate.
            return static_cast<const CqvGamutTriangleNode*>(node);
        default:
            for (const CqvGamutTriangleNode* t : static_cast<const CqvGamutBspTriangleNode*>(node)->triangles)
                if (insideCone(t, u)) return t;
            return nullptr;
        }
    }
    return nullptr;
}

// Solves for the t at which centre + t * u meets the plane of the triangle found; u must have unit
// length for t to be a distance. For a face at L 90 with normal (-1, 0, 0) the centre is 40 away
// and the product is -1, so t = 40. The result -1 means that no surface was found.
double CqvGamut::surfaceDistance(const double* u) const
{
    const CqvGamutTriangleNode* t = lookup(u);
    if (!t) return -1.0;
    const double along = planeDot(t->pointPlane, u);
    if (along == 0.0) return -1.0;
    return -planeDistance(t->pointPlane, kCentre) / along;
}

// ---------------------------------------------------------------------------------------------
// Queries

double CqvGamut::surfacePoint(double* point, const double p[3])
{
    if (!p || !ensureSurface() || !ensurePartition()) return -1.0;
    double u[3];
    subVector(u, p, kCentre);
    const double r = norm(u);
    // The centre has no direction of its own, so the surface straight up the L axis answers for
    // it.
    if (r <= 1e-9) setVector(u, 1.0, 0.0, 0.0);
    else scaleVector(u, 1.0 / r, u);
    const double t = surfaceDistance(u);
    if (t < 0.0) return -1.0;
    if (point) addScaled(point, kCentre, u, t);
    return t;
}

double CqvGamut::radialRatio(double* surface, const double p[3])
{
    const double t = surfacePoint(surface, p);
    // Below 1 the colour is inside, above 1 outside: 30 units out with the surface at 40 gives
    // 0.75. Without a surface the answer is infinity, which reads as outside; a null p also ends
    // here, before it is used.
    if (!(t > 0.0)) return std::numeric_limits<double>::infinity();
    return distance(p, kCentre) / t;
}

int CqvGamut::intersectLine(
    const double a[3], const double b[3], double* nearPoint, double* farPoint, double* nearT, double* farT)
{
    // No partition is needed, because every triangle is tried in turn.
    if (!a || !b || !ensureSurface()) return 0;
    double direction[3];
    subVector(direction, b, a);
    double bestNear = 1e68, bestFar = -1e68;
    double nearX[3] = {}, farX[3] = {};
    for (const auto& t : mTriangles) {
        const double k = planeDot(t->pointPlane, direction);
        if (std::fabs(k) < 1e-10) continue;
        // Measured in lengths of a to b: 0 is a and 1 is b. The line has no ends, so results below
        // 0 or above 1 are possible.
        const double s = -planeDistance(t->pointPlane, a) / k;
        double x[3], fromCentre[3];
        addScaled(x, a, direction, s);
        subVector(fromCentre, x, kCentre);
        // The plane extends beyond its triangle, so the crossing counts only if it lies within the
        // triangle's cone as seen from the centre.
        if (!insideCone(t.get(), fromCentre)) continue;
        if (s < bestNear) {
            bestNear = s;
            copyVector(nearX, x);
        }
        if (s > bestFar) {
            bestFar = s;
            copyVector(farX, x);
        }
    }
    // The start values are the wrong way round on purpose, so without a crossing far stays below
    // near. A single crossing makes both equal.
    const bool hit = bestFar >= bestNear;
    if ((nearPoint || nearT) && !hit) return 0;
    if ((farPoint || farT) && !hit) return 0;
    if (nearPoint) copyVector(nearPoint, nearX);
    if (farPoint) copyVector(farPoint, farX);
    if (nearT) *nearT = bestNear;
    if (farT) *farT = bestFar;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Enumeration

int CqvGamut::nextVertex(double p[3], int start) const
{
    // Begin with 0 and pass each result back in; -1 is the end. With entries 0 and 2 in use and 1
    // released, the calls return 1, 3 and -1. Building the surface in between sorts the list and
    // upsets the sequence.
    if (start < 0) return -1;
    for (int i = start; i < int(mVertices.size()); ++i) {
        const CqvGamutVertexNode* v = mVertices[size_t(i)].get();
        if (v->flags & CqvGamutVertexNode::InUse) {
            if (p) copyVector(p, v->p);
            return i + 1;
        }
    }
    return -1;
}

int CqvGamut::nextSurfaceVertex(double p[3], int start) const
{
    if (start < 0) return -1;
    for (int i = start; i < int(mVertices.size()); ++i) {
        const CqvGamutVertexNode* v = mVertices[size_t(i)].get();
        // Reports just the vertices that hold slot 0 of some cell, the furthest in their
        // direction, and leaves out those kept for a weighted slot alone.
        if ((v->flags & CqvGamutVertexNode::InUse) && v->bestCount >= 1) {
            if (p) copyVector(p, v->p);
            return i + 1;
        }
    }
    return -1;
}

int CqvGamut::countSurfaceVertices()
{
    // Sorting here means that an enumeration begun afterwards runs from the largest compressed
    // radius down; one already under way loses its place.
    sortVertices();
    int count = 0;
    for (const auto& v : mVertices)
        if ((v->flags & CqvGamutVertexNode::InUse) && v->bestCount >= 1) ++count;
    return count;
}
