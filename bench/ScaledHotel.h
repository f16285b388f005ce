// A copy of the content folder whose first hotel is `factor` times as big, for the benchmarks.
//
// The hotel's three areas and their six rooms repeat northwards, one block of 30 m per copy: a
// wall closing a block's last area is taken off the mesh (its object stays, so every reference
// still holds), the second toilet and the elevator move to the north end of the last block, and
// the next block's first area opens on the one before through the doorway its south walls leave. Every copy
// gets its own records (room and area numbers and the levels that open the areas follow on, so the hotel has
// 3 × factor + 1 levels), its floors their own area numbers, and the reception grows with it: desks and
// receptionists (up to 16), the queue and the guest pools all `factor` times as many.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Json.h"

namespace bench {

namespace scaled_hotel_detail {

namespace fs = std::filesystem;
using engine::Json;

constexpr float kBlockDepth = 30.0f;  // metres from a block's first area to the next block's
constexpr int kAreasPerBlock = 3;
constexpr int kRoomsPerBlock = 6;
constexpr int kMaxDesks = 16;

inline Json Read(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return engine::ParseJson(text.str());
}

inline void Write(const fs::path& file, const Json& value) {
    std::ofstream out(file);
    out << value.dump();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Points every "@Level/<from>…" reference of the tree at "@Level/<to>…" instead.
inline void Rename(Json& node, const std::string& from, const std::string& to) {
    if (node.is_string()) {
        const std::string text = node.get<std::string>();
        const std::string prefix = "@Level/" + from;
        if (text.rfind(prefix, 0) == 0 && (text.size() == prefix.size() || text[prefix.size()] == '/'))
            node = "@Level/" + to + text.substr(prefix.size());
        return;
    }
    if (node.is_array() || node.is_object()) {
        for (auto& child : node) Rename(child, from, to);
    }
}

inline Json* Child(Json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (Json& child : node["children"])
        if (child.at("name") == name) return &child;
    return nullptr;
}

inline Json* FindAt(Json& node, const std::string& path) {
    Json* here = &node;
    size_t start = 0;
    while (here != nullptr && start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        here = Child(*here, path.substr(start, slash - start));
        start = slash + 1;
    }
    return here;
}

inline Json& ChildAt(Json& node, const std::string& path) {
    Json* found = FindAt(node, path);
    if (found == nullptr) throw std::runtime_error("the hotel scene has no " + path);
    return *found;
}

inline void MoveNorth(Json& node, float metres) {
    Json& position = node["transform"]["position"];
    if (position.is_null()) position = Json::array({0.0, 0.0, 0.0});
    position[2] = position[2].get<double>() + metres;
}

// Drops the navigation sources of a subtree, keeping its objects and meshes.
inline void TakeOffTheMesh(Json& node) {
    if (node.contains("components")) {
        auto& components = node["components"];
        for (auto it = components.begin(); it != components.end();) {
            it = it->at("type") == "NavMeshSource" ? components.erase(it) : it + 1;
        }
    }
    if (node.contains("children"))
        for (Json& child : node["children"]) TakeOffTheMesh(child);
}

inline void RenumberFloors(Json& node, int offset) {
    if (node.contains("components"))
        for (Json& component : node["components"])
            if (component.at("type") == "NavMeshSource" && component.contains("area"))
                component["area"] = component["area"].get<int>() + offset;
    if (node.contains("children"))
        for (Json& child : node["children"]) RenumberFloors(child, offset);
}

}  // namespace scaled_hotel_detail

// Copies `source` (a content folder) to `target` with the first hotel scaled by `factor` (>= 1).
inline void WriteScaledContent(const std::filesystem::path& source, const std::filesystem::path& target,
                               int factor) {
    using namespace scaled_hotel_detail;
    if (factor < 1) throw std::invalid_argument("a hotel is scaled by 1 or more");
    fs::create_directories(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path scenePath = target / "scenes/Hotel1.json";
    const fs::path configs = target / "resources/configs/hotel1";
    Json scene = Read(scenePath);
    Json& level = scene.at("objects").at(0);
    Json& children = level.at("children");

    Json blockParts = Json::array();
    for (const Json& child : children) {
        const std::string name = child.at("name");
        if (name.rfind("Area", 0) == 0 || name.rfind("Room", 0) == 0) blockParts.push_back(child);
    }
    Json copies = Json::array();
    for (int block = 1; block < factor; ++block) {
        const float north = kBlockDepth * static_cast<float>(block);
        for (const Json& original : blockParts) {
            Json copy = original;
            const std::string name = original.at("name");
            const bool isArea = name.rfind("Area", 0) == 0;
            const int number = std::stoi(name.substr(4));
            const int newNumber = number + block * (isArea ? kAreasPerBlock : kRoomsPerBlock);
            const std::string kind = isArea ? "Area" : "Room";
            const std::string newName = kind + std::to_string(newNumber);
            Rename(copy, name, newName);
            copy["name"] = newName;
            const std::string record = isArea ? "area" : "room";
            copy["components"][0]["_config"] = "$configs/hotel1/" + record + std::to_string(newNumber);
            Json config = Read(configs / (record + std::to_string(number) + ".json"));
            config["Number"] = newNumber;
            if (isArea) config["TargetLvl"] = config["TargetLvl"].get<int>() + block * kAreasPerBlock;
            if (!isArea) config["Area"] = config["Area"].get<int>() + block * kAreasPerBlock;
            Write(configs / (record + std::to_string(newNumber) + ".json"), config);
            if (isArea) {
                RenumberFloors(copy, block * kAreasPerBlock);
                // For every area's parts with their own position.
                for (const char* holder : {"Floors", "HidingWalls", "PermanentWalls"}) {
                    Json& parts = ChildAt(copy, holder);
                    if (!parts.contains("children")) continue;
                    for (Json& part : parts["children"])
                        if (part.contains("children"))
                            for (Json& piece : part["children"]) MoveNorth(piece, north);
                }
                for (const char* part : {"Label", "Buy"}) MoveNorth(ChildAt(copy, part), north);
                if (number == 1) {
                    // The next block opens on the one before through its south doorway.
                    TakeOffTheMesh(ChildAt(copy, "Floors/Entrance"));
                    TakeOffTheMesh(ChildAt(copy, "PermanentWalls/EntranceW"));
                    TakeOffTheMesh(ChildAt(copy, "PermanentWalls/EntranceE"));
                }
                // A wall closing the block's north end (where the layout has one) opens on the next.
                if (Json* north = FindAt(copy, "PermanentWalls/North");
                    north != nullptr && number == kAreasPerBlock && block < factor - 1)
                    TakeOffTheMesh(*north);
            } else {
                MoveNorth(copy, north);
            }
            copies.push_back(std::move(copy));
        }
    }
    if (factor > 1) {
        for (Json& child : children) {
            if (child.at("name") == "Area3")
                if (Json* north = FindAt(child, "PermanentWalls/North")) TakeOffTheMesh(*north);
        }
        // What stands at the north end of the last area (the second toilet, the elevator in its
        // alcove) moves to the north end of the last block and belongs to its last area, so the
        // doorway between the blocks stays open.
        const float north = kBlockDepth * static_cast<float>(factor - 1);
        const int lastArea = kAreasPerBlock * factor;
        for (const auto& [name, record] : {std::pair<std::string, std::string>{"Toilet1", "toilet1"},
                                           std::pair<std::string, std::string>{"Elevator", "elevator"}}) {
            Json* part = Child(level, name);
            if (part == nullptr) continue;
            MoveNorth(*part, north);
            RenumberFloors(*part, lastArea - kAreasPerBlock);
            Json config = Read(configs / (record + ".json"));
            config["Area"] = lastArea;
            Write(configs / (record + ".json"), config);
        }
    }
    // After the last room, so the level's own objects (pools, units) keep their places after them.
    auto lastPart = std::find_if(children.rbegin(), children.rend(), [](const Json& child) {
        return child.at("name").get<std::string>().rfind("Room", 0) == 0;
    });
    children.insert(lastPart.base(), copies.begin(), copies.end());

    // The reception: desks in rows of four behind the counter, a longer queue, more staff and guests.
    Json& reception = *Child(level, "Reception");
    const int desks = std::min(2 * factor, kMaxDesks);
    Json deskTemplate = ChildAt(reception, "Desk0");
    Json& items = reception["components"][0]["_items"];
    for (int desk = 2; desk < desks; ++desk) {
        Json copy = deskTemplate;
        const std::string name = "Desk" + std::to_string(desk);
        Rename(copy, "Reception/Desk0", "Reception/" + name);
        copy["name"] = name;
        const float columns[] = {-2.7f, -0.9f, 0.9f, 2.7f};
        const int row = desk / 4;
        copy["transform"]["position"] = Json::array({columns[desk % 4], 0.0, -0.2 + 1.6 * row});
        reception["children"].push_back(copy);
        items.push_back("@Level/Reception/" + name);
    }
    Json& line = ChildAt(reception, "Line")["children"];
    const int points = 5 * factor;
    for (int point = static_cast<int>(line.size()); point < points; ++point) {
        // Back and forth across the entrance hall, rows half a metre apart.
        const int perRow = 7;
        const int row = (point - 5) / perRow;
        const int across = (point - 5) % perRow;
        const double x = -1.5 + 0.5 * (row % 2 == 0 ? across : perRow - 1 - across);
        line.push_back({{"name", "P" + std::to_string(point)},
                        {"transform", {{"position", Json::array({x, 0.0, -7.5 - 0.5 * row})}}}});
    }
    for (Json& pool : ChildAt(level, "Pools")["children"]) {
        Json& count = pool["components"][0]["_count"];
        count = pool.at("name") == "Receptionist" ? desks : count.get<int>() * factor;
    }
    Json receptionConfig = Read(configs / "reception.json");
    receptionConfig["Lvls"].back()["ReceptionistCount"] = desks;
    Write(configs / "reception.json", receptionConfig);
    Write(scenePath, scene);
}

}  // namespace bench
