/*
 * Builds a small world around the cash module: a scene with a pack template and pool, and on
 * request a player and piles. The constructor only prepares the view; Start brings the pool to
 * life and then creates the module. AddPile needs that module and so must come after Start, while
 * PlayerTransform needs an earlier AddPlayer.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/cash/CashModule.h"
#include "level/cash/CashPileView.h"
#include "level/entity/EntityModel.h"
#include "level/item/ItemController.h"
#include "level/player/PlayerController.h"
#include "level/world/GameManager.h"
#include "support/GameTestBed.h"

namespace testsupport {

// A place's model with nothing but what a pile needs.
class PileModel : public level::EntityModel {
public:
    explicit PileModel(std::string id) : EntityModel(std::move(id), 0, config::EntityType::Room) {}
    int GetLvlLength() const override { return 1; }
    void GetUpdatedValues() override {}
};

// The cash module on a pool of packs, with the root services it is injected from, a world
// registry and optionally a player; headless, virtual clock.
class CashTestBed : public GameTestBed {
public:
    struct Place {
        level::CashPileView* view;
        std::shared_ptr<level::ItemController> zone;
        std::shared_ptr<PileModel> model;
    };

    explicit CashTestBed(int poolCount = 4)
        : GameTestBed([](config::GameConfig& config) { config.CashPileRadius = 1.0f; }),
          _scene(_engine.CreateScene("Hotel")) {
        UseContent("hotel-level-test");
        WriteResource("templates/CashPack", R"({"type": "Template", "object": {"name": "CashPack",
            "components": [{"type": "CashView"}, {"type": "MeshRenderer", "size": [0.4, 0.25, 0.65]}]}})");

        engine::GameObject& game = _scene.CreateObject("Game");
        engine::GameObject& content = game.CreateChild("Cash");
        // Holds back the start of components while the view's fields are filled in. Without it the
        // pool could be set up before its template, count and storage are known.
        engine::Engine::LifecycleSuspension suspension(_engine);
        _view = &game.AddComponent<level::CashModuleView>();
        _view->_template = "templates/CashPack";
        _view->_count = poolCount;
        _view->_content = &content.GetTransform();
        _view->_poolStorage = &game.CreateChild("Storage").GetTransform();
    }

    void AddPlayer(const glm::vec3& position) {
        engine::GameObject& player = _scene.CreateObject("Player");
        player.GetTransform().SetPosition(position);
        _manager->Player = std::make_shared<level::PlayerController>(player.GetTransform());
    }
    engine::Transform& PlayerTransform() const { return _manager->Player->ViewTransform(); }

    // Creates the pool, then the module, as the play state does.
    level::CashModule& Start() {
        // Has to come before the module is built, as this is where the suspended view runs its
        // start and fills the pool.
        _engine.ResumeLifecycle(_view->GetGameObject());
        _module = Module<level::CashModule>(*_view);
        return *_module;
    }

    // A pile at position holding cash, registered with the module.
    Place AddPile(const std::string& id, const glm::vec3& position, int64_t cash) {
        // The id names the scene object and the model alike, and it is also the key under which
        // the pile's cash is saved, so each pile in a test needs its own.
        engine::GameObject& object = _scene.CreateObject(id);
        object.GetTransform().SetPosition(position);
        auto& view = object.AddComponent<level::CashPileView>();
        auto zone = std::make_shared<level::ItemController>(object.GetTransform(), _config->CashPileRadius,
                                                            level::ItemType::CashPile);
        auto model = std::make_shared<PileModel>(id);
        // Set before registration, so the pile starts with this amount as a saved one would and no
        // change has to be announced.
        model->Cash = cash;
        _module->AddCashPile(view, zone, model);
        // The scene owns the view, while zone and model are shared with the caller, who can go on
        // changing the model after the module is disposed.
        return Place{&view, zone, model};
    }

    engine::Scene& _scene;
    level::CashModuleView* _view = nullptr;
    std::shared_ptr<level::CashModule> _module;
};

}  // namespace testsupport
