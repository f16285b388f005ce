#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

struct rcCompactHeightfield;

namespace engine {

class Engine;
class NavMeshSource;
class Transform;

// How the walkable surface is voxelised, in metres and degrees.
struct NavMeshSettings {
    float cellSize = 0.2f;     // across; smaller is finer and slower to build (a 40 m hotel: ~10 ms)
    float cellHeight = 0.05f;  // up
    float agentRadius = 0.3f;  // walls keep figures about this far away (within a cell)
    float agentHeight = 1.8f;  // less head room than this is not walkable
    float agentClimb = 0.3f;   // steps up to this height are walked over
    float maxSlope = 45.0f;    // degrees; steeper floor faces are not walkable
};

// The walkable surface of every loaded scene and the path queries on it.
//
// Built from the registered NavMeshSource boxes in square tiles on a fixed grid. From the start of
// the next frame after a source was added, removed, moved or changed, only the tiles it touched
// (where it was and where it is) are built again, a step of a tile a frame (kTileStepsPerFrame),
// and they go into the mesh together once all are built; until then the mesh stays as it was.
// Opening an area so costs a third of a tile a frame for a few frames, not its tiles in one. A
// change of more tiles than a hotel's part (a scene arriving) is built at once; Rebuild() builds
// every tile at once.
// Every query answers in world space; heights of returned points are those of the floor faces
// themselves, not of the voxelised approximation, so a point set on a floor comes back unchanged.
class Navigation {
public:
    explicit Navigation(Engine& engine);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    const NavMeshSettings& Settings() const { return _settings; }
    // Takes effect at the next build, which is due at the next frame.
    void SetSettings(const NavMeshSettings& settings);

    // Sources call these from OnEnable / OnDisable.
    void Register(NavMeshSource& source);
    void Unregister(NavMeshSource& source);
    const std::vector<NavMeshSource*>& Sources() const { return _sources; }

    // A tile is built in three steps (voxels, regions, polygons), this many steps a frame.
    static constexpr int kTileStepsPerFrame = 1;
    // Paths re-planned a frame because the mesh changed under them; see TakeReplan.
    static constexpr int kReplansPerFrame = 2;

    // Builds the whole mesh from the current sources now.
    void Rebuild();
    // Whether tiles of a change are still being built, the mesh showing the sources from before it.
    bool Building() const { return _pending != nullptr; }
    // Builds the rest of a pending change now and puts it into the mesh.
    void FinishBuilding();
    bool HasMesh() const;
    // Builds so far, including builds that found nothing walkable; agents re-path when it changes.
    uint64_t BuildCount() const { return _buildCount; }
    double BuildMilliseconds() const { return _buildMilliseconds; }  // of the last build
    size_t TilesBuilt() const { return _tilesBuilt; }                // by the last build
    // Whether a build after `build` may have changed the way from `from` to `to` of a path
    // `length` metres long: only a rebuilt tile that path crosses, or one a way no longer than it
    // could cross, can change it. True when more than one build came since, or the last one built
    // everything.
    bool MayChangeWay(uint64_t build, const glm::vec3& from, const glm::vec3& to, float length) const;
    // Asked by an agent whose path a build may have changed before it plans again: true for the
    // first kReplansPerFrame askers of a frame. The others keep their path and ask again the next
    // frame, so a change that touches many long paths spreads their planning over a few frames.
    bool TakeReplan();

    // The corners of the shortest path, from the point on the mesh closest to `from` to the point on
    // the mesh closest to `to`; empty when there is no mesh or that point cannot be reached.
    std::vector<glm::vec3> FindPath(const glm::vec3& from, const glm::vec3& to) const;
    // Like FindPath, but when `to` cannot be reached the path ends at the reachable point closest
    // to it; empty only without a mesh.
    std::vector<glm::vec3> FindPathTowards(const glm::vec3& from, const glm::vec3& to) const;
    // The point of the mesh closest to `position`; `position` itself without a mesh.
    glm::vec3 ClosestPoint(const glm::vec3& position) const;
    // Slides from `from` towards `to` along the surface and returns where the move ends: short of
    // a wall, or at `to` when nothing is in the way. `to` itself without a mesh.
    glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;
    // The area number of the polygon under `position` (within half a metre across and two up or
    // down), or -1 where nothing is walkable.
    int AreaAt(const glm::vec3& position) const;

private:
    struct Mesh;
    struct Prepared;
    struct Pending;
    struct SourceState {
        glm::mat4 world;
        glm::vec3 size;
        glm::vec3 offset;
        int kind;
        int area;
        bool operator==(const SourceState&) const = default;
    };

    void OnFrameStarted();
    void OnBeforeUpdate();
    bool SourcesChanged() const;
    // Per seen source, the transform and the version of its world matrix last found equal to the
    // seen one; good while _seenGeneration (counting changes of what was seen) stays.
    struct MatchedWorld {
        const Transform* transform = nullptr;
        uint64_t version = 0;
    };
    mutable std::vector<MatchedWorld> _matched;
    mutable uint64_t _matchedGeneration = 0;
    uint64_t _seenGeneration = 1;
    std::vector<SourceState> CaptureSources() const;
    // Starts building again the tiles the changes since they were seen last touched.
    void Update();
    // Builds the pending change's next tiles (`all`: every one left) and, once all are built, puts
    // them into the mesh.
    void BuildPendingTiles(bool all);
    // Builds every tile from `states` now.
    void Build(std::vector<SourceState> states);
    struct PreparedSource;
    static PreparedSource PrepareSource(const NavMeshSource* owner, const SourceState& state,
                                        const NavMeshSettings& settings);
    // The sources in world space, reusing what the last preparation made of sources that stayed.
    Prepared Prepare(const std::vector<SourceState>& states,
                     const std::vector<const NavMeshSource*>& sources);
    static rcCompactHeightfield* VoxeliseTile(const Prepared& prepared, const NavMeshSettings& settings,
                                              float originX, float originZ, int tileX, int tileZ);
    static bool PartitionTile(rcCompactHeightfield& voxels, const NavMeshSettings& settings, float originX,
                              float originZ);
    static unsigned char* OutlineTile(rcCompactHeightfield& voxels, const NavMeshSettings& settings,
                                      int tileX, int tileZ, int& dataSize);
    // The three steps at once.
    static unsigned char* BuildTile(const Prepared& prepared, const NavMeshSettings& settings, float originX,
                                    float originZ, int tileX, int tileZ, int& dataSize);
    // Puts the change's built tiles in place of the ones there; false when no tile has a polygon left.
    bool PlaceTiles(Pending& change);
    std::vector<glm::vec3> ComputePath(const glm::vec3& from, const glm::vec3& to, bool allowPartial) const;

    Engine& _engine;
    NavMeshSettings _settings;
    std::vector<NavMeshSource*> _sources;             // registration order
    std::vector<SourceState> _builtFrom;              // what the current mesh was built from
    std::vector<const NavMeshSource*> _builtSources;  // whose states those are
    bool _dirty = false;
    bool _settingsChanged = false;  // every tile has to be built again
    size_t _tilesBuilt = 0;
    bool _builtWhole = true;  // the last build built every tile (or removed the mesh)
    std::vector<std::pair<glm::vec3, glm::vec3>> _rebuiltBounds;  // of the tiles the last build built
    uint64_t _buildCount = 0;
    double _buildMilliseconds = 0.0;
    std::unique_ptr<Mesh> _mesh;
    std::unique_ptr<Pending> _pending;      // a change whose tiles are being built
    std::vector<PreparedSource> _prepared;  // by the last Prepare, in its sources' order
    int _tileStepsLeftThisFrame = kTileStepsPerFrame;
    int _replansLeftThisFrame = kReplansPerFrame;
};

}  // namespace engine
