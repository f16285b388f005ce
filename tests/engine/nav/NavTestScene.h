#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace navtest {

// A scene of boxes for the navigation tests, on the virtual clock.
struct NavScene {
    engine::Engine engine;
    engine::Scene& scene = engine.CreateScene("Nav");

    // A floor whose top face lies at height `top`, centred on (x, z).
    engine::GameObject& Floor(const std::string& name, float x, float z, float width, float depth,
                              int area = 0, float top = 0.0f) {
        return Box(name, engine::NavMeshSourceKind::Walkable, area, {x, top - 0.05f, z},
                   {width, 0.1f, depth});
    }
    // A 2.5 m tall block standing on the floor, centred on (x, z).
    engine::GameObject& Block(const std::string& name, float x, float z, float width, float depth) {
        return Box(name, engine::NavMeshSourceKind::Obstacle, 0, {x, 1.25f, z}, {width, 2.5f, depth});
    }
    engine::GameObject& Box(const std::string& name, engine::NavMeshSourceKind kind, int area,
                            const glm::vec3& position, const glm::vec3& size) {
        engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& source = object.AddComponent<engine::NavMeshSource>();
        source.Kind = kind;
        source.Area = area;
        source.Size = size;
        return object;
    }

    // Runs frames until the mesh holds every change of its sources (a change builds a tile a frame);
    // returns the frames run.
    int Settle(int most = 200) {
        int frames = 0;
        do {
            engine.Frame();
            ++frames;
        } while (engine.GetNavigation().Building() && frames < most);
        return frames;
    }

    // A 20 x 20 m floor with a wall along z = 0 that leaves a gap from x = 6 to x = 8.
    void FloorWithWallAndGap() {
        Floor("Floor", 0, 0, 20, 20, 1);
        Block("WallLeft", -2, 0, 16, 0.2f);
        Block("WallRight", 9, 0, 2, 0.2f);
    }
};

}  // namespace navtest
