#pragma once

#include <QtCore/QtGlobal>

#include <vector>

// The nodes of a gamut hull: the quad tree that gathers points by direction, the hull's
// triangles and edges, and the partition of directions over the triangles. A type number tells
// them apart inside the trees. They belong to their hull (CqvGamut), which creates and deletes
// them; serial numbers come from the hull too.

// Base of what a quad-tree slot holds.
class CqvGamutNode
{
public:
    enum EqvType { Vertex = 1, QuadTree = 2 };
    explicit CqvGamutNode(int type) : type(type) { }
    virtual ~CqvGamutNode() = default;
    const int type;
};

class CqvGamutVertexNode : public CqvGamutNode
{
public:
    enum EqvFlag { InUse = 1, OnHull = 2, InsideHull = 4 };
    CqvGamutVertexNode() : CqvGamutNode(Vertex) { }

    // The quadrant it was placed in: azimuth width, elevation height, centre.
    double cellWidth = 0.0;
    double cellHeight = 0.0;
    double cellAzimuth = 0.0;
    double cellElevation = 0.0;
    // The quad-tree slots holding it.
    int referenceCount = 0;
    CqvGamutVertexNode* nextFree = nullptr;
    int index = 0;
    int surfaceNumber = -1;
    int hullNumber = -1;
    int flags = 0;
    // The cells whose slot 0 holds it.
    int bestCount = 0;
    double p[3] = {};
    double radius = 0.0;
    double azimuth = 0.0;
    double elevation = 0.0;
    // Stretched radius, unit direction from the centre and the stretched point u × rs.
    double rs = 0.0;
    double u[3] = {};
    double s[3] = {};
};

class CqvGamutQuadTreeNode : public CqvGamutNode
{
public:
    static constexpr int kSlots = 6;
    CqvGamutQuadTreeNode(double width, double height, double azimuth, double elevation)
        : CqvGamutNode(QuadTree), width(width), height(height), azimuth(azimuth), elevation(elevation)
    { }
    ~CqvGamutQuadTreeNode() override;

    int quadrantOf(double pointAzimuth, double pointElevation) const
    {
        return (pointAzimuth >= azimuth ? 1 : 0) + (pointElevation >= elevation ? 2 : 0);
    }

    double width;
    double height;
    double azimuth;
    double elevation;
    // Slot 0 holds a child quad node (the quadrant is split) or a vertex (a leaf cell); the
    // vertices are owned by the hull, the children by this node.
    CqvGamutNode* quadrantSlots[4][kSlots] = {};
};

class CqvGamutTriangleNode;

class CqvGamutEdgeNode
{
public:
    int serial = 0;
    CqvGamutVertexNode* vertices[2] = {};
    CqvGamutTriangleNode* triangles[2] = {};
    int indexInTriangle[2] = {};
    // Through the origin of direction space and the two vertices' directions.
    double plane[4] = {};
};

// Base of the partition's nodes.
class CqvGamutBspNode
{
public:
    enum EqvType { Decision = 1, Triangle = 2, TriangleList = 3 };
    CqvGamutBspNode(int type, int serial) : type(type), serial(serial) { }
    virtual ~CqvGamutBspNode() = default;
    const int type;
    const int serial;
};

class CqvGamutBspDecisionNode : public CqvGamutBspNode
{
public:
    explicit CqvGamutBspDecisionNode(int serial) : CqvGamutBspNode(Decision, serial) { }
    double plane[4] = {};
    // Owned by the hull's list of partition nodes; either may be null.
    const CqvGamutBspNode* positive = nullptr;
    const CqvGamutBspNode* negative = nullptr;
};

class CqvGamutTriangleNode : public CqvGamutBspNode
{
public:
    explicit CqvGamutTriangleNode(int serial) : CqvGamutBspNode(Triangle, serial) { }
    CqvGamutVertexNode* vertices[3] = {};
    // V0–V1, V1–V2, V2–V0.
    CqvGamutEdgeNode* edges[3] = {};
    int indexInEdge[3] = {};
    // Through the points, the stretched points and the directions.
    double pointPlane[4] = {};
    double stretchedPlane[4] = {};
    double directionPlane[4] = {};
    // Through the origin and the directions (u1, u2), (u2, u0), (u0, u1): a direction inside
    // the triangle's cone is at or below 0 for all three.
    double edgePlanes[3][4] = {};
    // Used while the partition is built.
    uchar classification[2] = {};
};

class CqvGamutBspTriangleNode : public CqvGamutBspNode
{
public:
    explicit CqvGamutBspTriangleNode(int serial) : CqvGamutBspNode(TriangleList, serial) { }
    std::vector<const CqvGamutTriangleNode*> triangles;
};
