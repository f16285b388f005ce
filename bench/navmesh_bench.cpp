#include <benchmark/benchmark.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/NavigationAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::NavMeshSourceKind;

void AddBox(engine::Scene& scene, NavMeshSourceKind kind, int area, const glm::vec3& centre,
            const glm::vec3& size) {
    auto& object = scene.CreateObject("Box");
    object.GetTransform().SetPosition(centre);
    auto& source = object.AddComponent<engine::NavMeshSource>();
    source.Kind = kind;
    source.Area = area;
    source.Size = size;
}

void AddWall(engine::Scene& scene, float x0, float z0, float x1, float z1) {
    const glm::vec3 size(x1 - x0 > 0.2f ? x1 - x0 : 0.2f, 2.5f, z1 - z0 > 0.2f ? z1 - z0 : 0.2f);
    AddBox(scene, NavMeshSourceKind::Obstacle, 0, {(x0 + x1) / 2, 1.25f, (z0 + z1) / 2}, size);
}

// About the first hotel: a 40 x 40 m floor in three areas, a west wing of rooms either side of a
// corridor, two eastern halls of rooms along the outer walls, 40 walls with doorways and 32 beds.
void BuildHotel(engine::Scene& scene) {
    AddBox(scene, NavMeshSourceKind::Walkable, 1, {-10, -0.05f, 0}, {20, 0.1f, 40});
    AddBox(scene, NavMeshSourceKind::Walkable, 2, {10, -0.05f, -10}, {20, 0.1f, 20});
    AddBox(scene, NavMeshSourceKind::Walkable, 3, {10, -0.05f, 10}, {20, 0.1f, 20});
    // Outer walls.
    AddWall(scene, -20, -20, 20, -20);
    AddWall(scene, -20, 20, 20, 20);
    AddWall(scene, -20, -20, -20, 20);
    AddWall(scene, 20, -20, 20, 20);
    // West wing: rooms 5 m deep between z = -20 and 20 on both sides of a corridor from x = -12 to -8;
    // each room's corridor wall has a 1.2 m door.
    for (int row = 0; row < 8; ++row) {
        const float z0 = -20.0f + 5.0f * static_cast<float>(row);
        if (row > 0) {
            AddWall(scene, -20, z0, -12, z0);
            AddWall(scene, -8, z0, 0, z0);
        }
        AddWall(scene, -12, z0, -12, z0 + 1.9f);
        AddWall(scene, -12, z0 + 3.1f, -12, z0 + 5);
        AddWall(scene, -8, z0, -8, z0 + 1.9f);
        AddWall(scene, -8, z0 + 3.1f, -8, z0 + 5);
    }
    // East halls: rooms 6 m wide along the north and south walls, open to the middle.
    for (int column = 0; column < 3; ++column) {
        const float x = 2.0f + 6.0f * static_cast<float>(column);
        AddWall(scene, x, -20, x, -14);
        AddWall(scene, x, 14, x, 20);
    }
    // A bed in every room.
    for (int row = 0; row < 8; ++row) {
        const float z = -17.5f + 5.0f * static_cast<float>(row);
        AddBox(scene, NavMeshSourceKind::Obstacle, 0, {-18, 0.3f, z}, {2.0f, 0.6f, 1.6f});
        AddBox(scene, NavMeshSourceKind::Obstacle, 0, {-2, 0.3f, z}, {2.0f, 0.6f, 1.6f});
    }
    for (int column = 0; column < 8; ++column) {
        const float x = 3.0f + 2.0f * static_cast<float>(column);
        AddBox(scene, NavMeshSourceKind::Obstacle, 0, {x, 0.3f, -18}, {1.0f, 0.6f, 2.0f});
        AddBox(scene, NavMeshSourceKind::Obstacle, 0, {x, 0.3f, 18}, {1.0f, 0.6f, 2.0f});
    }
}

struct Hotel {
    Hotel() {
        engine::LogSink::Instance().SetEchoToStderr(false);
        BuildHotel(scene);
        engine.Frame();
    }
    engine::Engine engine;
    engine::Scene& scene = engine.CreateScene("Hotel");
};

// Build time of the whole hotel; the target is under 20 ms.
void BM_NavMeshBuildHotel(benchmark::State& state) {
    Hotel hotel;
    auto& navigation = hotel.engine.GetNavigation();
    double total = 0;
    for (auto _ : state) {
        navigation.Rebuild();
        total += navigation.BuildMilliseconds();
    }
    if (!navigation.HasMesh()) state.SkipWithError("the hotel has no navigation mesh");
    state.counters["build_ms"] = total / static_cast<double>(state.iterations());
    state.counters["sources"] = static_cast<double>(navigation.Sources().size());
}
BENCHMARK(BM_NavMeshBuildHotel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One path from a far room of the west wing to a far corner of the east halls.
void BM_FindPathAcrossHotel(benchmark::State& state) {
    Hotel hotel;
    auto& navigation = hotel.engine.GetNavigation();
    size_t corners = 0;
    for (auto _ : state) {
        auto path = navigation.FindPath({-16, 0, -17.5f}, {17, 0, 16});
        corners = path.size();
        benchmark::DoNotOptimize(path);
    }
    if (corners == 0) state.SkipWithError("no path across the hotel");
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_FindPathAcrossHotel)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the hotel with no agent: what the two agent benchmarks below include besides the agent.
void BM_HotelFrameWithoutAgents(benchmark::State& state) {
    Hotel hotel;
    for (auto _ : state) hotel.engine.Frame();
}
BENCHMARK(BM_HotelFrameWithoutAgents)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of one guest walking between two rooms.
void BM_AgentFollowingPath(benchmark::State& state) {
    Hotel hotel;
    auto& object = hotel.scene.CreateObject("Guest");
    object.GetTransform().SetPosition({-16, 0, -17.5f});
    auto& agent = object.AddComponent<engine::NavigationAgent>();
    agent.SetSpeed(3.0f);
    const glm::vec3 ends[2] = {{17, 0, 16}, {-16, 0, -17.5f}};
    int leg = 0;
    agent.SetDestination(ends[0]);
    for (auto _ : state) {
        hotel.engine.Frame();
        if (!agent.HasPath()) {
            leg = 1 - leg;
            agent.SetDestination(ends[leg]);
        }
    }
}
BENCHMARK(BM_AgentFollowingPath)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the player steered directly into a wall and back, kept on the surface by its agent.
void BM_AgentKeepingPlayerOnSurface(benchmark::State& state) {
    Hotel hotel;
    auto& object = hotel.scene.CreateObject("Player");
    object.GetTransform().SetPosition({-10, 0, 0});
    object.AddComponent<engine::NavigationAgent>();
    auto& transform = object.GetTransform();
    float direction = 1.0f;
    for (auto _ : state) {
        transform.SetPosition(transform.Position() + glm::vec3(0.08f * direction, 0, 0.03f * direction));
        hotel.engine.Frame();
        if (transform.Position().x > -8.5f || transform.Position().x < -11.5f) direction = -direction;
    }
}
BENCHMARK(BM_AgentKeepingPlayerOnSurface)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
