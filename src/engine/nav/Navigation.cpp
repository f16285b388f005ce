#include "engine/nav/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kMaxStraightPoints = 256;
constexpr int kMaxQueryNodes = 2048;
constexpr unsigned short kWalkFlag = 1;

// Recast reports through a context; its errors go to the log, its timers are not needed.
class LoggingContext : public rcContext {
public:
    LoggingContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int) override {
        if (category == RC_LOG_ERROR) LogSink::Instance().Error(std::string("navigation build: ") + message);
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};

using Triangle = std::array<glm::vec3, 3>;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

glm::vec3 TransformPoint(const glm::mat4& matrix, const glm::vec3& point) {
    return glm::vec3(matrix * glm::vec4(point, 1.0f));
}

// The eight corners of a source's box in world space; bit 0 of the index picks +X, bit 1 +Y, bit 2 +Z.
std::array<glm::vec3, 8> BoxCorners(const glm::mat4& world, const glm::vec3& size, const glm::vec3& offset) {
    std::array<glm::vec3, 8> corners;
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[static_cast<size_t>(i)] = TransformPoint(world, offset + half * sign);
    }
    return corners;
}

// The twelve triangles of a box from its corners (as BoxCorners orders them).
std::array<Triangle, 12> BoxTriangles(const std::array<glm::vec3, 8>& c) {
    const std::array<std::array<int, 4>, 6> faces{{
        {0, 2, 6, 4},  // -X
        {1, 5, 7, 3},  // +X
        {0, 4, 5, 1},  // -Y
        {2, 3, 7, 6},  // +Y
        {0, 1, 3, 2},  // -Z
        {4, 6, 7, 5},  // +Z
    }};
    std::array<Triangle, 12> triangles;
    for (size_t f = 0; f < faces.size(); ++f) {
        const auto& q = faces[f];
        triangles[f * 2] = {c[q[0]], c[q[1]], c[q[2]]};
        triangles[f * 2 + 1] = {c[q[0]], c[q[2]], c[q[3]]};
    }
    return triangles;
}

// Where the vertical line through (x, z) enters and leaves the source's box, as world heights.
bool VerticalExtent(const glm::mat4& worldToLocal, const glm::vec3& size, const glm::vec3& offset, float x,
                    float z, float& low, float& high) {
    const glm::vec3 origin(x, 0.0f, z);
    const glm::vec3 localOrigin = TransformPoint(worldToLocal, origin);
    const glm::vec3 localDirection = glm::vec3(worldToLocal * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    const glm::vec3 boxMin = offset - size * 0.5f;
    const glm::vec3 boxMax = offset + size * 0.5f;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(localDirection[axis]) < 1e-9f) {
            if (localOrigin[axis] < boxMin[axis] || localOrigin[axis] > boxMax[axis]) return false;
            continue;
        }
        float t1 = (boxMin[axis] - localOrigin[axis]) / localDirection[axis];
        float t2 = (boxMax[axis] - localOrigin[axis]) / localDirection[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    low = tMin;
    high = tMax;
    return std::isfinite(low) && std::isfinite(high);
}

// Height at (x, z) of the triangle's plane, when the point lies inside it seen from above.
bool HeightOnTriangle(const Triangle& t, float x, float z, float& height) {
    const float d = (t[1].z - t[2].z) * (t[0].x - t[2].x) + (t[2].x - t[1].x) * (t[0].z - t[2].z);
    if (std::abs(d) < 1e-12f) return false;
    const float a = ((t[1].z - t[2].z) * (x - t[2].x) + (t[2].x - t[1].x) * (z - t[2].z)) / d;
    const float b = ((t[2].z - t[0].z) * (x - t[2].x) + (t[0].x - t[2].x) * (z - t[2].z)) / d;
    const float c = 1.0f - a - b;
    constexpr float kEdge = -1e-4f;
    if (a < kEdge || b < kEdge || c < kEdge) return false;
    height = a * t[0].y + b * t[1].y + c * t[2].y;
    return true;
}

}  // namespace

// The sources of one build in world space, with their extents, for the tiles to pick from.
struct Navigation::Prepared {
    struct Floor {
        Triangle triangle;
        unsigned char area;
        glm::vec3 low, high;
    };
    struct Obstacle {
        glm::vec3 size, offset;            // of the box
        std::array<glm::vec3, 8> corners;  // a hair smaller than the box, see Prepare
        glm::vec3 low, high;
        glm::mat4 worldToLocal;
        bool solid;  // the box has a volume whose columns can be filled
    };
    std::vector<Floor> floors;
    std::vector<Obstacle> obstacles;
    glm::vec3 floorMin{std::numeric_limits<float>::max()};
    glm::vec3 floorMax{std::numeric_limits<float>::lowest()};
    float heightMin = 0.0f, heightMax = 0.0f;  // of every tile's heightfield
};

namespace {

// The floor faces by where they lie seen from above, so finding the faces under a point looks at the
// few nearby ones instead of every floor of a big hotel. A cell lists the faces that may hold a point
// in it in their original order, so a search keeps the order the whole list would have.
class FloorGrid {
public:
    void Build(const std::vector<Triangle>& floors) {
        _cells.clear();
        _columns = _rows = 0;
        if (floors.empty()) return;
        glm::vec2 low(std::numeric_limits<float>::max());
        glm::vec2 high(std::numeric_limits<float>::lowest());
        std::vector<std::pair<glm::vec2, glm::vec2>> extents;
        extents.reserve(floors.size());
        for (const Triangle& t : floors) {
            glm::vec2 a(std::numeric_limits<float>::max());
            glm::vec2 b(std::numeric_limits<float>::lowest());
            float longest = 0.0f;
            for (size_t i = 0; i < 3; ++i) {
                a = glm::min(a, glm::vec2(t[i].x, t[i].z));
                b = glm::max(b, glm::vec2(t[i].x, t[i].z));
                longest = std::max(longest, glm::length(t[(i + 1) % 3] - t[i]));
            }
            // HeightOnTriangle accepts points a hair outside the edges (1e-4 of the altitude).
            const float margin = 1e-4f * longest + 1e-4f;
            a -= glm::vec2(margin);
            b += glm::vec2(margin);
            extents.emplace_back(a, b);
            low = glm::min(low, a);
            high = glm::max(high, b);
        }
        constexpr int kMostCells = 256;  // a side
        const glm::vec2 size = high - low;
        _cell = std::max({4.0f, size.x / kMostCells, size.y / kMostCells});
        _origin = low;
        _columns = std::min(kMostCells, static_cast<int>(size.x / _cell) + 1);
        _rows = std::min(kMostCells, static_cast<int>(size.y / _cell) + 1);
        _cells.assign(static_cast<size_t>(_columns * _rows), {});
        for (size_t i = 0; i < extents.size(); ++i) {
            const auto [a, b] = extents[i];
            for (int z = Row(a.y); z <= Row(b.y); ++z)
                for (int x = Column(a.x); x <= Column(b.x); ++x)
                    _cells[static_cast<size_t>(z * _columns + x)].push_back(static_cast<uint32_t>(i));
        }
    }

    // The faces that may lie under (x, z), in their original order; none outside every face.
    const std::vector<uint32_t>& At(float x, float z) const {
        static const std::vector<uint32_t> none;
        if (_cells.empty() || !(x >= _origin.x && z >= _origin.y)) return none;
        const float column = (x - _origin.x) / _cell;
        const float row = (z - _origin.y) / _cell;
        if (!(column < static_cast<float>(_columns) && row < static_cast<float>(_rows))) return none;
        return _cells[static_cast<size_t>(static_cast<int>(row) * _columns + static_cast<int>(column))];
    }

private:
    int Column(float x) const {
        return std::clamp(static_cast<int>((x - _origin.x) / _cell), 0, _columns - 1);
    }
    int Row(float z) const { return std::clamp(static_cast<int>((z - _origin.y) / _cell), 0, _rows - 1); }

    glm::vec2 _origin{0.0f};
    float _cell = 1.0f;
    int _columns = 0, _rows = 0;
    std::vector<std::vector<uint32_t>> _cells;
};

}  // namespace

struct Navigation::Mesh {
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    std::vector<Triangle> floors;  // walkable faces as authored, for exact heights
    FloorGrid floorGrid;           // of `floors`
    float heightTolerance = 0.0f;  // how far the voxelised surface may lie from a floor face
    glm::vec3 boundsMin{0.0f};     // of the floors
    glm::vec3 boundsMax{0.0f};
    float heightMin = 0.0f, heightMax = 0.0f;  // the heightfields' range the tiles were built with
    float originX = 0.0f, originZ = 0.0f;      // of the tile grid
    int tilesWithPolygons = 0;

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(navMesh);
    }

    // The polygon nearest to the point, searching ever wider boxes so a point far off still finds one.
    dtPolyRef Nearest(const glm::vec3& position, glm::vec3& onMesh) const {
        if (!Finite(position)) return 0;
        const glm::vec3 outside =
            glm::max(glm::max(boundsMin - position, position - boundsMax), glm::vec3(0.0f));
        const float widest = std::max({outside.x, outside.y, outside.z}) + glm::length(boundsMax - boundsMin);
        for (float reach = 0.5f;; reach = std::min(reach * 4.0f, widest)) {
            const float extents[3] = {reach, std::max(reach, 2.0f), reach};
            dtPolyRef ref = 0;
            float point[3];
            query->findNearestPoly(&position.x, extents, &filter, &ref, point);
            if (ref != 0) {
                onMesh = glm::vec3(point[0], point[1], point[2]);
                return ref;
            }
            if (reach >= widest) return 0;
        }
    }

    // Replaces the voxelised height of a point on the mesh by the height of the floor face under it.
    glm::vec3 OnFloor(const glm::vec3& point) const {
        float best = point.y;
        float bestDistance = heightTolerance;
        for (const uint32_t index : floorGrid.At(point.x, point.z)) {
            const Triangle& triangle = floors[index];
            float height;
            if (!HeightOnTriangle(triangle, point.x, point.z, height)) continue;
            const float distance = std::abs(height - point.y);
            if (distance <= bestDistance) {
                best = height;
                bestDistance = distance;
            }
        }
        return glm::vec3(point.x, best, point.z);
    }
};

namespace {

// Tiles are this many cells wide: a change rebuilds the few tiles it touches (a room's floor, an
// area's), not the whole hotel.
constexpr int kTileCells = 48;
constexpr int kMaxTiles = 4096;         // 12 bits of a polygon reference
constexpr int kMaxTilePolygons = 1024;  // 10 bits; the rest is the salt Detour needs

// Tiles are numbered from the grid's origin, which a build of the whole mesh sets a margin short of
// the floors' lowest corner (as a mesh built in one piece would put its grid) and later builds keep,
// so a tile keeps its cells whatever else is built.
struct TileGrid {
    float cellSize;
    int border;  // cells around a tile that are voxelised too, so its edges match its neighbours'
    float originX, originZ;
    float TileWidth() const { return cellSize * kTileCells; }
    int TileX(float x) const { return static_cast<int>(std::floor((x - originX) / TileWidth())); }
    int TileZ(float z) const { return static_cast<int>(std::floor((z - originZ) / TileWidth())); }
};

TileGrid GridOf(const NavMeshSettings& settings, float originX, float originZ) {
    const int walkableRadius = static_cast<int>(std::floor(settings.agentRadius / settings.cellSize + 1e-4f));
    return {settings.cellSize, walkableRadius + 3, originX, originZ};
}

}  // namespace

// What one source gives a build, kept while the source stays as it was: working out every box's
// corners and inverse again at each change costs a big hotel more than the tiles it builds.
struct Navigation::PreparedSource {
    const NavMeshSource* source = nullptr;
    SourceState state;
    std::vector<Prepared::Floor> floors;
    std::optional<Prepared::Obstacle> obstacle;
};

Navigation::PreparedSource Navigation::PrepareSource(const NavMeshSource* owner, const SourceState& source,
                                                     const NavMeshSettings& settings) {
    PreparedSource piece{owner, source, {}, std::nullopt};
    const auto corners = BoxCorners(source.world, source.size, source.offset);
    if (source.kind == static_cast<int>(NavMeshSourceKind::Obstacle)) {
        // A hair smaller for the faces, so a face lying exactly on a cell border does not also block
        // the cell beyond it.
        const glm::vec3 faces = glm::max(source.size - glm::vec3(2e-3f), glm::vec3(0.0f));
        Prepared::Obstacle obstacle{source.size,
                                    source.offset,
                                    BoxCorners(source.world, faces, source.offset),
                                    glm::vec3(std::numeric_limits<float>::max()),
                                    glm::vec3(std::numeric_limits<float>::lowest()),
                                    glm::mat4(1.0f),
                                    false};
        for (const glm::vec3& corner : obstacle.corners) {
            obstacle.low = glm::min(obstacle.low, corner);
            obstacle.high = glm::max(obstacle.high, corner);
        }
        obstacle.solid = std::abs(glm::determinant(source.world)) >= 1e-12f;
        if (obstacle.solid) obstacle.worldToLocal = glm::inverse(source.world);
        piece.obstacle = obstacle;
        return piece;
    }
    const float minNormalY = std::cos(settings.maxSlope * 3.14159265f / 180.0f);
    const Triangle top[2] = {{corners[2], corners[3], corners[7]}, {corners[2], corners[7], corners[6]}};
    const auto area = static_cast<unsigned char>(std::clamp(source.area, 0, NavMeshSource::kMaxArea) + 1);
    for (const Triangle& triangle : top) {
        const glm::vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        const float length = glm::length(normal);
        if (length < 1e-9f || std::abs(normal.y) / length < minNormalY) continue;
        piece.floors.push_back({triangle, area, glm::min(glm::min(triangle[0], triangle[1]), triangle[2]),
                                glm::max(glm::max(triangle[0], triangle[1]), triangle[2])});
    }
    return piece;
}

Navigation::Prepared Navigation::Prepare(const std::vector<SourceState>& states,
                                         const std::vector<const NavMeshSource*>& sources) {
    // The pieces of the last preparation, found by position first (sources mostly keep their
    // order) and by source otherwise.
    std::vector<PreparedSource> last = std::move(_prepared);
    std::unordered_map<const NavMeshSource*, size_t> lastIndex;
    const auto previous = [&](size_t i) -> PreparedSource* {
        if (i < last.size() && last[i].source == sources[i]) return &last[i];
        if (lastIndex.empty())
            for (size_t j = 0; j < last.size(); ++j) lastIndex.emplace(last[j].source, j);
        const auto found = lastIndex.find(sources[i]);
        return found != lastIndex.end() ? &last[found->second] : nullptr;
    };
    _prepared.clear();
    _prepared.reserve(states.size());
    Prepared prepared;
    for (size_t i = 0; i < states.size(); ++i) {
        PreparedSource* kept = previous(i);
        if (kept != nullptr && kept->source != nullptr && kept->state == states[i]) {
            _prepared.push_back(std::move(*kept));
            kept->source = nullptr;  // taken (a source is registered once)
        } else {
            _prepared.push_back(PrepareSource(sources[i], states[i], _settings));
        }
        const PreparedSource& piece = _prepared.back();
        if (piece.obstacle) prepared.obstacles.push_back(*piece.obstacle);
        for (const Prepared::Floor& floor : piece.floors) {
            prepared.floorMin = glm::min(prepared.floorMin, floor.low);
            prepared.floorMax = glm::max(prepared.floorMax, floor.high);
            prepared.floors.push_back(floor);
        }
    }
    prepared.heightMin = prepared.floorMin.y - 2.0f * _settings.cellHeight;
    prepared.heightMax = prepared.floorMax.y + _settings.agentHeight + 2.0f * _settings.cellHeight;
    return prepared;
}

unsigned char* Navigation::BuildTile(const Prepared& prepared, const NavMeshSettings& settings, float originX,
                                     float originZ, int tileX, int tileZ, int& dataSize) {
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> voxels(
        VoxeliseTile(prepared, settings, originX, originZ, tileX, tileZ));
    if (voxels == nullptr || !PartitionTile(*voxels, settings, originX, originZ)) return nullptr;
    return OutlineTile(*voxels, settings, tileX, tileZ, dataSize);
}

// The first of a tile's three build steps: the part of the sources around the tile voxelised and filtered,
// as the caller's (rcFreeCompactHeightfield); nullptr when nothing there is walkable or it failed.
rcCompactHeightfield* Navigation::VoxeliseTile(const Prepared& prepared, const NavMeshSettings& settings,
                                               float originX, float originZ, int tileX, int tileZ) {
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
    const TileGrid grid = GridOf(settings, originX, originZ);
    const float tileWidth = grid.TileWidth();
    const float reach = static_cast<float>(grid.border) * cs;
    float bmin[3] = {originX + static_cast<float>(tileX) * tileWidth - reach, prepared.heightMin,
                     originZ + static_cast<float>(tileZ) * tileWidth - reach};
    float bmax[3] = {bmin[0] + tileWidth + 2.0f * reach, prepared.heightMax,
                     bmin[2] + tileWidth + 2.0f * reach};
    const int width = kTileCells + 2 * grid.border;
    const int depth = kTileCells + 2 * grid.border;
    const auto overlaps = [&](const glm::vec3& low, const glm::vec3& high) {
        return high.x >= bmin[0] && low.x <= bmax[0] && high.z >= bmin[2] && low.z <= bmax[2];
    };

    LoggingContext context;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, width, depth, bmin, bmax, cs, ch)) return nullptr;

    // Floors first: a floor rasterised after a box on it would make the box's top walkable.
    bool anyFloor = false;
    for (const Prepared::Floor& floor : prepared.floors) {
        if (!overlaps(floor.low, floor.high)) continue;
        anyFloor = true;
        const Triangle& t = floor.triangle;
        if (!rcRasterizeTriangle(&context, &t[0].x, &t[1].x, &t[2].x, floor.area, *solid, walkableClimb))
            return nullptr;
    }
    if (!anyFloor) return nullptr;
    // An obstacle's faces catch every cell it touches, however thin it is; filling each column whose
    // centre lies inside the box closes it, so the floor under a tall box is not left open.
    for (const Prepared::Obstacle& obstacle : prepared.obstacles) {
        if (!overlaps(obstacle.low, obstacle.high)) continue;
        for (const Triangle& triangle : BoxTriangles(obstacle.corners)) {
            if (!rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, RC_NULL_AREA,
                                     *solid, walkableClimb))
                return nullptr;
        }
        if (!obstacle.solid) continue;
        const glm::vec3& low = obstacle.low;
        const glm::vec3& high = obstacle.high;
        const int x0 = std::max(0, static_cast<int>(std::floor((low.x - bmin[0]) / cs)));
        const int x1 = std::min(width - 1, static_cast<int>(std::floor((high.x - bmin[0]) / cs)));
        const int z0 = std::max(0, static_cast<int>(std::floor((low.z - bmin[2]) / cs)));
        const int z1 = std::min(depth - 1, static_cast<int>(std::floor((high.z - bmin[2]) / cs)));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                float bottom;
                float top;
                const float cx = bmin[0] + (static_cast<float>(x) + 0.5f) * cs;
                const float cz = bmin[2] + (static_cast<float>(z) + 0.5f) * cs;
                if (!VerticalExtent(obstacle.worldToLocal, obstacle.size, obstacle.offset, cx, cz, bottom,
                                    top))
                    continue;
                if (top < bmin[1]) continue;
                const int spanMin = std::clamp(static_cast<int>(std::floor((bottom - bmin[1]) / ch)), 0,
                                               RC_SPAN_MAX_HEIGHT - 1);
                const int spanMax = std::clamp(static_cast<int>(std::ceil((top - bmin[1]) / ch)), spanMin + 1,
                                               RC_SPAN_MAX_HEIGHT);
                if (!rcAddSpan(&context, *solid, x, z, static_cast<unsigned short>(spanMin),
                               static_cast<unsigned short>(spanMax), RC_NULL_AREA, walkableClimb))
                    return nullptr;
            }
        }
    }

    // The ledge filter takes the cell a floor's edge only partly covers, as blocking does at walls.
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact))
        return nullptr;
    return compact.release();
}

// The second: the tile's voxels kept off the walls by the figures' radius and cut into regions;
// false when that failed.
bool Navigation::PartitionTile(rcCompactHeightfield& voxels, const NavMeshSettings& settings, float originX,
                               float originZ) {
    const float cs = settings.cellSize;
    // Rounded down: the cell an obstacle's face only partly covers is blocked whole, which makes up the
    // rest on average, and rounding up would close doorways little wider than two figures' radii.
    const int walkableRadius = static_cast<int>(std::floor(settings.agentRadius / cs + 1e-4f));
    const TileGrid grid = GridOf(settings, originX, originZ);
    LoggingContext context;
    rcCompactHeightfield* compact = &voxels;
    if (!rcErodeWalkableArea(&context, walkableRadius, *compact)) return false;
    if (!rcBuildDistanceField(&context, *compact)) return false;
    // Small floor pieces stay: a one-metre landing is still somewhere to stand.
    const int minRegionArea = static_cast<int>(std::ceil(0.25f / (cs * cs)));
    const int mergeRegionArea = static_cast<int>(std::ceil(9.0f / (cs * cs)));
    return rcBuildRegions(&context, *compact, grid.border, minRegionArea, mergeRegionArea);
}

// The third: the tile's regions outlined and turned into Detour's tile data, which the caller owns
// (dtFree); nullptr when nothing there is walkable or the build failed.
unsigned char* Navigation::OutlineTile(rcCompactHeightfield& voxels, const NavMeshSettings& settings,
                                       int tileX, int tileZ, int& dataSize) {
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    LoggingContext context;
    rcCompactHeightfield* compact = &voxels;
    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    const int maxEdgeLength = static_cast<int>(12.0f / cs);
    // Outlines stay within 0.6 cells of the voxels: looser, and a wall's end gets cut at a slant.
    constexpr float kMaxOutlineError = 0.6f;
    if (!contours || !rcBuildContours(&context, *compact, kMaxOutlineError, maxEdgeLength, *contours))
        return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polys)) return nullptr;
    if (polys->npolys == 0) return nullptr;
    if (polys->npolys > kMaxTilePolygons) {
        LogSink::Instance().Error("navigation build: a tile has too many polygons");
        return nullptr;
    }
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] != RC_NULL_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    // No detail mesh: floors are flat boxes, and heights come from the floor faces (Mesh::OnFloor).
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = tileX;
    params.tileY = tileZ;
    params.tileLayer = 0;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        LogSink::Instance().Error(
            "navigation build: the polygons could not be turned into a navigation mesh");
        return nullptr;
    }
    return data;
}

// The tiles of a change still being built, one or a few a frame; they go into the mesh together.
struct Navigation::Pending {
    struct TileData {
        std::unique_ptr<rcCompactHeightfield, CompactDeleter> voxels;  // on the way
        bool partitioned = false;                                      // the voxels are cut into regions
        std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, &dtFree};  // null: nothing walkable
        int size = 0;
        bool done = false;
    };
    std::vector<SourceState> states;  // captured when the change was seen; `prepared` points into it
    std::vector<const NavMeshSource*> sources;
    Prepared prepared;
    std::set<std::pair<int, int>> tiles;  // every tile the changes since the mesh's build touched
    std::map<std::pair<int, int>, TileData> built;
    double milliseconds = 0.0;  // spent building so far
};

bool Navigation::PlaceTiles(Pending& change) {
    Mesh& mesh = *_mesh;
    for (auto& [at, tile] : change.built) {
        if (const dtTileRef old = mesh.navMesh->getTileRefAt(at.first, at.second, 0)) {
            const dtMeshTile* placed = mesh.navMesh->getTileByRef(old);
            if (placed != nullptr && placed->header != nullptr && placed->header->polyCount > 0)
                --mesh.tilesWithPolygons;
            mesh.navMesh->removeTile(old, nullptr, nullptr);
        }
        if (tile.data == nullptr) continue;
        if (dtStatusFailed(
                mesh.navMesh->addTile(tile.data.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            LogSink::Instance().Error("navigation build: a tile could not be added to the navigation mesh");
            continue;
        }
        tile.data.release();  // the mesh frees it
        ++mesh.tilesWithPolygons;
    }
    return mesh.tilesWithPolygons > 0;
}

Navigation::Navigation(Engine& engine) : _engine(engine) {
    _engine.FRAME_STARTED.Add(this, &Navigation::OnFrameStarted);
    // Scene loads complete at frame start too, in handlers added after this one; their sources are
    // built before any component of the frame runs.
    _engine.INPUT.Add(this, &Navigation::OnBeforeUpdate);
}

Navigation::~Navigation() {
    _engine.INPUT.Remove(this, &Navigation::OnBeforeUpdate);
    _engine.FRAME_STARTED.Remove(this, &Navigation::OnFrameStarted);
}

void Navigation::SetSettings(const NavMeshSettings& settings) {
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || !(settings.agentHeight > 0.0f) ||
        settings.agentRadius < 0.0f || settings.agentClimb < 0.0f)
        throw std::invalid_argument("navigation settings need positive cell sizes and agent height");
    _settings = settings;
    _dirty = true;
    _settingsChanged = true;
    _prepared.clear();  // floors' slopes and heights follow the settings
}

void Navigation::Register(NavMeshSource& source) {
    if (std::find(_sources.begin(), _sources.end(), &source) != _sources.end()) return;
    _sources.push_back(&source);
    _dirty = true;
    ++_seenGeneration;
}

void Navigation::Unregister(NavMeshSource& source) {
    auto it = std::find(_sources.begin(), _sources.end(), &source);
    if (it == _sources.end()) return;
    _sources.erase(it);
    _dirty = true;
    ++_seenGeneration;
}

bool Navigation::HasMesh() const {
    return _mesh != nullptr;
}

std::vector<Navigation::SourceState> Navigation::CaptureSources() const {
    std::vector<SourceState> states;
    states.reserve(_sources.size());
    for (const NavMeshSource* source : _sources) {
        states.push_back({source->GetTransform().LocalToWorldMatrix(), source->Size, source->Offset,
                          static_cast<int>(source->Kind), source->Area});
    }
    return states;
}

bool Navigation::SourcesChanged() const {
    // Against what was seen last: the pending change's sources, or the mesh's.
    const std::vector<SourceState>& seen = _pending ? _pending->states : _builtFrom;
    if (_dirty || _sources.size() != seen.size()) return true;
    if (_matchedGeneration != _seenGeneration) {
        _matched.assign(seen.size(), MatchedWorld{});
        _matchedGeneration = _seenGeneration;
    }
    _matched.resize(seen.size());
    for (size_t i = 0; i < _sources.size(); ++i) {
        const NavMeshSource& source = *_sources[i];
        const SourceState& built = seen[i];
        if (built.size != source.Size || built.offset != source.Offset ||
            built.kind != static_cast<int>(source.Kind) || built.area != source.Area)
            return true;
        // A matrix found equal to the seen one stays so until it is worked out again.
        const Transform& transform = source.GetTransform();
        const uint64_t version = transform.WorldMatrixVersion();
        MatchedWorld& matched = _matched[i];
        if (matched.transform == &transform && matched.version == version) continue;
        if (built.world != transform.LocalToWorldMatrix()) return true;
        matched = {&transform, version};
    }
    return false;
}

void Navigation::OnFrameStarted() {
    _tileStepsLeftThisFrame = kTileStepsPerFrame;
    _replansLeftThisFrame = kReplansPerFrame;
    if (SourcesChanged()) {
        Update();
    } else if (_pending) {
        BuildPendingTiles(false);
    }
}

void Navigation::OnBeforeUpdate() {
    if (_dirty) Update();
}

void Navigation::Rebuild() {
    Build(CaptureSources());
}

void Navigation::FinishBuilding() {
    if (_pending) BuildPendingTiles(true);
}

bool Navigation::TakeReplan() {
    if (_replansLeftThisFrame <= 0) return false;
    --_replansLeftThisFrame;
    return true;
}

namespace {

std::pair<glm::vec3, glm::vec3> Extent(const glm::mat4& world, const glm::vec3& size,
                                       const glm::vec3& offset) {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : BoxCorners(world, size, offset)) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

// A change this big (a hotel arriving) is built at once: spread over frames, it would leave the
// new floors unwalkable for too long.
constexpr size_t kMostStagedTiles = 16;

}  // namespace

void Navigation::Update() {
    std::vector<SourceState> states = CaptureSources();
    if (_mesh == nullptr || _settingsChanged) {
        Build(std::move(states));
        return;
    }
    // Where every source that came, went or changed since it was seen last was and is.
    const std::vector<SourceState>& seenStates = _pending ? _pending->states : _builtFrom;
    const std::vector<const NavMeshSource*>& seenSources = _pending ? _pending->sources : _builtSources;
    std::vector<std::pair<glm::vec3, glm::vec3>> touched;
    std::unordered_map<const NavMeshSource*, size_t> before;
    for (size_t i = 0; i < seenSources.size(); ++i) before.emplace(seenSources[i], i);
    std::vector<bool> kept(seenSources.size(), false);
    for (size_t i = 0; i < _sources.size(); ++i) {
        const auto found = before.find(_sources[i]);
        if (found != before.end()) {
            kept[found->second] = true;
            if (seenStates[found->second] == states[i]) continue;
            const SourceState& old = seenStates[found->second];
            touched.push_back(Extent(old.world, old.size, old.offset));
        }
        touched.push_back(Extent(states[i].world, states[i].size, states[i].offset));
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i])
            touched.push_back(Extent(seenStates[i].world, seenStates[i].size, seenStates[i].offset));
    }
    const TileGrid grid = GridOf(_settings, _mesh->originX, _mesh->originZ);
    const float reach = static_cast<float>(grid.border) * grid.cellSize;
    std::set<std::pair<int, int>> tiles;
    for (const auto& [low, high] : touched) {
        for (int z = grid.TileZ(low.z - reach); z <= grid.TileZ(high.z + reach); ++z)
            for (int x = grid.TileX(low.x - reach); x <= grid.TileX(high.x + reach); ++x) tiles.emplace(x, z);
    }

    auto pending = std::make_unique<Pending>();
    pending->states = std::move(states);
    pending->sources.assign(_sources.begin(), _sources.end());
    pending->prepared = Prepare(pending->states, pending->sources);
    _dirty = false;
    // Every tile again when the heights the tiles share moved (a floor higher or lower than all
    // before); no mesh at all without floors.
    const Prepared& prepared = pending->prepared;
    if (prepared.floors.empty() || _mesh->heightMin != prepared.heightMin ||
        _mesh->heightMax != prepared.heightMax) {
        _pending.reset();
        ++_seenGeneration;
        Build(std::move(pending->states));
        return;
    }
    if (_pending) {
        // Tiles of the earlier change that this one leaves alone keep what was built for them.
        pending->tiles = std::move(_pending->tiles);
        pending->milliseconds = _pending->milliseconds;
        for (auto& [at, tile] : _pending->built)
            if (!tiles.contains(at)) pending->built.emplace(at, std::move(tile));
    }
    pending->tiles.insert(tiles.begin(), tiles.end());
    _pending = std::move(pending);
    ++_seenGeneration;
    BuildPendingTiles(_pending->tiles.size() > kMostStagedTiles);
}

void Navigation::BuildPendingTiles(bool all) {
    const auto started = std::chrono::steady_clock::now();
    Pending& pending = *_pending;
    const auto stepsLeft = [&] { return all || _tileStepsLeftThisFrame > 0; };
    bool finished = true;
    for (const auto& at : pending.tiles) {
        Pending::TileData& tile = pending.built[at];
        if (tile.done) continue;
        if (!stepsLeft()) {
            finished = false;
            break;
        }
        while (!tile.done && stepsLeft()) {
            --_tileStepsLeftThisFrame;
            if (tile.voxels == nullptr) {
                tile.voxels.reset(VoxeliseTile(pending.prepared, _settings, _mesh->originX, _mesh->originZ,
                                               at.first, at.second));
                tile.done = tile.voxels == nullptr;  // nothing walkable there
            } else if (!tile.partitioned) {
                tile.partitioned = true;
                if (!PartitionTile(*tile.voxels, _settings, _mesh->originX, _mesh->originZ)) {
                    tile.voxels.reset();
                    tile.done = true;
                }
            } else {
                tile.data.reset(OutlineTile(*tile.voxels, _settings, at.first, at.second, tile.size));
                tile.voxels.reset();
                tile.done = true;
            }
        }
        if (!tile.done) {
            finished = false;
            break;
        }
    }
    pending.milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!finished) return;

    // Every tile is there: the change goes into the mesh at once.
    const auto placing = std::chrono::steady_clock::now();
    std::unique_ptr<Pending> done = std::move(_pending);
    ++_buildCount;
    _tilesBuilt = done->tiles.size();
    _builtWhole = false;
    _rebuiltBounds.clear();
    const TileGrid grid = GridOf(_settings, _mesh->originX, _mesh->originZ);
    for (const auto& [x, z] : done->tiles) {
        const glm::vec3 low(_mesh->originX + static_cast<float>(x) * grid.TileWidth(), 0.0f,
                            _mesh->originZ + static_cast<float>(z) * grid.TileWidth());
        _rebuiltBounds.emplace_back(low, low + glm::vec3(grid.TileWidth(), 0.0f, grid.TileWidth()));
    }
    _mesh->floors.clear();
    for (const Prepared::Floor& floor : done->prepared.floors) _mesh->floors.push_back(floor.triangle);
    _mesh->floorGrid.Build(_mesh->floors);
    _mesh->boundsMin = done->prepared.floorMin;
    _mesh->boundsMax = done->prepared.floorMax;
    if (!PlaceTiles(*done)) {
        _mesh.reset();
        _builtWhole = true;
    }
    _builtFrom = std::move(done->states);
    _builtSources = std::move(done->sources);
    ++_seenGeneration;
    _buildMilliseconds =
        done->milliseconds +
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - placing).count();
}

void Navigation::Build(std::vector<SourceState> states) {
    const auto started = std::chrono::steady_clock::now();
    _pending.reset();
    _builtFrom = std::move(states);
    _builtSources.assign(_sources.begin(), _sources.end());
    ++_seenGeneration;
    _dirty = false;
    _settingsChanged = false;
    ++_buildCount;
    _tilesBuilt = 0;
    _builtWhole = true;
    _rebuiltBounds.clear();
    const Prepared prepared = Prepare(_builtFrom, _builtSources);
    const auto finish = [&] {
        _buildMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    };
    if (prepared.floors.empty()) {
        _mesh.reset();
        finish();
        return;
    }
    _mesh = std::make_unique<Mesh>();
    const float margin = _settings.agentRadius + 2.0f * _settings.cellSize;
    _mesh->originX = prepared.floorMin.x - margin;
    _mesh->originZ = prepared.floorMin.z - margin;
    const TileGrid grid = GridOf(_settings, _mesh->originX, _mesh->originZ);
    dtNavMeshParams params{};
    params.orig[0] = _mesh->originX;
    params.orig[1] = 0.0f;
    params.orig[2] = _mesh->originZ;
    params.tileWidth = grid.TileWidth();
    params.tileHeight = grid.TileWidth();
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxTilePolygons;
    _mesh->navMesh = dtAllocNavMesh();
    _mesh->query = dtAllocNavMeshQuery();
    if (_mesh->navMesh == nullptr || dtStatusFailed(_mesh->navMesh->init(&params)) ||
        _mesh->query == nullptr || dtStatusFailed(_mesh->query->init(_mesh->navMesh, kMaxQueryNodes))) {
        LogSink::Instance().Error("navigation build: the navigation mesh could not be initialised");
        _mesh.reset();
        finish();
        return;
    }
    _mesh->filter.setIncludeFlags(kWalkFlag);
    _mesh->filter.setExcludeFlags(0);
    _mesh->heightTolerance = _settings.agentClimb + 2.0f * _settings.cellHeight;
    _mesh->heightMin = prepared.heightMin;
    _mesh->heightMax = prepared.heightMax;
    _mesh->floors.clear();
    for (const Prepared::Floor& floor : prepared.floors) _mesh->floors.push_back(floor.triangle);
    _mesh->floorGrid.Build(_mesh->floors);
    _mesh->boundsMin = prepared.floorMin;
    _mesh->boundsMax = prepared.floorMax;
    const float reach = static_cast<float>(grid.border) * grid.cellSize;
    Pending whole;
    for (int z = grid.TileZ(prepared.floorMin.z - reach); z <= grid.TileZ(prepared.floorMax.z + reach); ++z) {
        for (int x = grid.TileX(prepared.floorMin.x - reach); x <= grid.TileX(prepared.floorMax.x + reach);
             ++x) {
            Pending::TileData tile;
            tile.data.reset(BuildTile(prepared, _settings, _mesh->originX, _mesh->originZ, x, z, tile.size));
            tile.done = true;
            whole.built.emplace(std::make_pair(x, z), std::move(tile));
        }
    }
    _tilesBuilt = whole.built.size();
    if (!PlaceTiles(whole)) _mesh.reset();
    finish();
}

bool Navigation::MayChangeWay(uint64_t build, const glm::vec3& from, const glm::vec3& to,
                              float length) const {
    if (build == _buildCount) return false;
    if (build + 1 != _buildCount || _builtWhole) return true;
    const auto across = [](const glm::vec3& point, const glm::vec3& low, const glm::vec3& high) {
        const float dx = std::max({low.x - point.x, 0.0f, point.x - high.x});
        const float dz = std::max({low.z - point.z, 0.0f, point.z - high.z});
        return std::sqrt(dx * dx + dz * dz);
    };
    // A way through a tile is at least as long as the distances from both ends to it; the search
    // may look somewhat beyond the shortest way, hence the slack.
    const float reach = 1.25f * length + 2.0f;
    for (const auto& [low, high] : _rebuiltBounds) {
        if (across(from, low, high) + across(to, low, high) <= reach) return true;
    }
    return false;
}

std::vector<glm::vec3> Navigation::ComputePath(const glm::vec3& from, const glm::vec3& to,
                                               bool allowPartial) const {
    if (!_mesh) return {};
    glm::vec3 start;
    glm::vec3 end;
    const dtPolyRef startRef = _mesh->Nearest(from, start);
    const dtPolyRef endRef = _mesh->Nearest(to, end);
    if (startRef == 0 || endRef == 0) return {};

    std::array<dtPolyRef, kMaxPathPolys> corridor;
    int corridorCount = 0;
    dtNavMeshQuery& query = *_mesh->query;
    if (dtStatusFailed(query.findPath(startRef, endRef, &start.x, &end.x, &_mesh->filter, corridor.data(),
                                      &corridorCount, kMaxPathPolys)) ||
        corridorCount == 0)
        return {};
    if (corridor[static_cast<size_t>(corridorCount - 1)] != endRef) {
        if (!allowPartial) return {};
        glm::vec3 closest;
        if (dtStatusFailed(query.closestPointOnPoly(corridor[static_cast<size_t>(corridorCount - 1)], &end.x,
                                                    &closest.x, nullptr)))
            return {};
        end = closest;
    }

    std::array<float, kMaxStraightPoints * 3> points;
    int pointCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start.x, &end.x, corridor.data(), corridorCount, points.data(),
                                              nullptr, nullptr, &pointCount, kMaxStraightPoints)))
        return {};
    std::vector<glm::vec3> path;
    path.reserve(static_cast<size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        const float* p = &points[static_cast<size_t>(i) * 3];
        path.push_back(_mesh->OnFloor(glm::vec3(p[0], p[1], p[2])));
    }
    return path;
}

std::vector<glm::vec3> Navigation::FindPath(const glm::vec3& from, const glm::vec3& to) const {
    return ComputePath(from, to, false);
}

std::vector<glm::vec3> Navigation::FindPathTowards(const glm::vec3& from, const glm::vec3& to) const {
    return ComputePath(from, to, true);
}

glm::vec3 Navigation::ClosestPoint(const glm::vec3& position) const {
    if (!_mesh) return position;
    glm::vec3 onMesh;
    if (_mesh->Nearest(position, onMesh) == 0) return position;
    return _mesh->OnFloor(onMesh);
}

glm::vec3 Navigation::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const {
    if (!_mesh) return to;
    if (!Finite(to)) return ClosestPoint(from);
    glm::vec3 start;
    const dtPolyRef startRef = _mesh->Nearest(from, start);
    if (startRef == 0) return to;
    constexpr int kMaxVisited = 64;
    std::array<dtPolyRef, kMaxVisited> visited;
    int visitedCount = 0;
    glm::vec3 result;
    dtNavMeshQuery& query = *_mesh->query;
    if (dtStatusFailed(query.moveAlongSurface(startRef, &start.x, &to.x, &_mesh->filter, &result.x,
                                              visited.data(), &visitedCount, kMaxVisited)) ||
        visitedCount == 0)
        return _mesh->OnFloor(start);
    float height = result.y;
    query.getPolyHeight(visited[static_cast<size_t>(visitedCount - 1)], &result.x, &height);
    return _mesh->OnFloor(glm::vec3(result.x, height, result.z));
}

int Navigation::AreaAt(const glm::vec3& position) const {
    if (!_mesh) return -1;
    const float extents[3] = {0.5f, 2.0f, 0.5f};
    dtPolyRef ref = 0;
    float point[3];
    _mesh->query->findNearestPoly(&position.x, extents, &_mesh->filter, &ref, point);
    if (ref == 0) return -1;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(_mesh->navMesh->getTileAndPolyByRef(ref, &tile, &poly))) return -1;
    return static_cast<int>(poly->getArea()) - 1;
}

}  // namespace engine
