#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/AreaConfig.h"
#include "config/GameConfig.h"
#include "config/GameModel.h"
#include "config/RoomConfig.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/FillBarView.h"
#include "hud/HudManager.h"
#include "level/area/AreaController.h"
#include "level/area/AreaView.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/entity/EntityModule.h"
#include "level/item/ItemView.h"
#include "level/room/RoomController.h"
#include "level/room/RoomView.h"
#include "level/world/GameManager.h"
#include "panels/RoomUpgradeHudOpener.h"
#include "panels/RoomUpgradeHudView.h"
#include "support/GameTestBed.h"
#include "world/GameView.h"
#include "world/LevelView.h"

namespace level::testing {

// The scenery pieces of a test place have this many meshes each.
inline constexpr int kMeshes = 3;

// Index of the one active mesh of a piece, -1 when none is shown, -2 when several are.
inline int ShownMesh(const ConstructionItemView& piece) {
    int shown = -1;
    for (size_t i = 0; i < piece.Meshes().size(); ++i) {
        if (!piece.Meshes()[i]->ActiveSelf()) continue;
        if (shown != -1) return -2;
        shown = static_cast<int>(i);
    }
    return shown;
}

// A headless hotel visit on the game's test bed (engine, store, configuration, clock, registry and
// root context), with the level view, the game view and the panel manager in the context. Places
// are made in code the way content makes them: every field is set before Wake.
class LevelFixture : public ::testing::Test, protected testsupport::GameTestBed {
protected:
    LevelFixture()
        : GameTestBed([](config::GameConfig& config) {
              config.DefaultHotel = 1;
              config.DefaultCash = 1000;
          }),
          _hold(std::in_place, _engine),
          _scene(_engine.CreateScene("Hotel1", 1)),
          _root(_scene.CreateObject("Level")) {
        _root.AddComponent<game::LevelView>();
        _levelView = _root.GetSharedComponent<game::LevelView>();
        _moduleView = &_root.AddComponent<EntityModuleView>();
        // The boot side a finished room upgrade opens its panel on.
        engine::GameObject& game = _scene.CreateObject("Game");
        engine::GameObject& panel = game.CreateChild("RoomUpgradeHud");
        panel.SetActive(false);
        _roomUpgradeView = &panel.AddComponent<ui::RoomUpgradeHudView>();
        auto& gameView = game.AddComponent<game::GameView>();
        gameView._huds.push_back(_roomUpgradeView);
        _hudManager = std::make_shared<ui::HudManager>();
        _context->Install(_levelView, game.GetSharedComponent<game::GameView>(), _hudManager);
        _context->InstallByType<ui::IHudViews>(game.GetSharedComponent<game::GameView>());
        Inject(*_hudManager);
        Inject(*_roomUpgradeOpener);
        _roomUpgradeOpener->Initialize();
    }

    ~LevelFixture() override {
        if (_module) _module->Dispose();
        _roomUpgradeOpener->Dispose();
        for (const auto& [lvl, area] : _manager->AreasMap) area->Dispose();
        for (const auto& room : _manager->Rooms) room->Dispose();
        for (const auto& room : _rooms) room->Dispose();
        _context->Dispose();
    }

    config::GameModel& Saved() { return *_manager->Model; }

    // Runs frames of the engine and of the game clock.
    void Step(int frames = 1) { Frames(frames); }

    // Wakes every object made so far, as the end of a scene load does: fields are set by then.
    void Wake() {
        if (!_hold) return;
        _hold.reset();
        _engine.ResumeLifecycle(_root);
    }

    // A room controller of its own, outside the module (rebuilding a place, as a new visit does).
    std::shared_ptr<RoomController> BuildRoom(RoomView& view) {
        Wake();
        auto room = std::make_shared<RoomController>(view, _context);
        _rooms.push_back(room);
        return room;
    }

    // Builds the entity module from every place made so far (as the play state does).
    EntityModule& StartModule() {
        Wake();
        _module = Module<EntityModule>(*_moduleView);
        return *_module;
    }

    std::shared_ptr<config::RoomConfig> RoomConfig(int number, int area, int price = 25,
                                                   int targetProgress = 0) {
        auto config = std::make_shared<config::RoomConfig>();
        config->Number = number;
        config->Area = area;
        config->PricePurchase = price;
        config->TargetPurchaseProgress = targetProgress;
        config->PurchaseProgressReward = 10;
        config->UpdateProgressReward = 5;
        config->StayDuration = 1.0f;
        // Level i: upgrade price 30 + i, progress target 2 i, cleaning 2 + i s, fees 4 + i and 6 + i.
        for (int i = 0; i < 4; ++i) {
            config->Lvls.push_back({30 + i, 2 * i, 2.0f + static_cast<float>(i), 4 + i, 6 + i});
        }
        return config;
    }

    std::shared_ptr<config::AreaConfig> AreaConfig(int number, int targetLvl, int price = 25) {
        auto config = std::make_shared<config::AreaConfig>();
        config->Number = number;
        config->TargetLvl = targetLvl;
        config->PricePurchase = price;
        return config;
    }

    // A piece of scenery with kMeshes meshes, under parent.
    ConstructionItemView& Piece(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& piece = object.AddComponent<ConstructionItemView>();
        for (int i = 0; i < kMeshes; ++i)
            piece._meshes.push_back(&object.CreateChild("Mesh" + std::to_string(i)));
        return piece;
    }

    EntityHudView& Label(engine::GameObject& parent) {
        engine::GameObject& object = parent.CreateChild("Label");
        auto& label = object.AddComponent<EntityHudView>();
        label._lockedIcon = &object.CreateChild("Locked");
        label._purchaseIcon = &object.CreateChild("Purchase");
        label._updateIcon = &object.CreateChild("Update");
        label._infoText = &object.CreateChild("Info").AddComponent<engine::Text>();
        label._priceText = &object.CreateChild("Price").AddComponent<engine::Text>();
        return label;
    }

    ItemView& Zone(engine::GameObject& parent, const std::string& name, ItemType type) {
        auto& zone = parent.CreateChild(name).AddComponent<ItemView>();
        zone._type = type;
        return zone;
    }

    ui::FillBarView& FillBar(engine::GameObject& parent) {
        engine::GameObject& object = parent.CreateChild("Bar");
        auto& bar = object.AddComponent<ui::FillBarView>();
        bar.Holder = &object.CreateChild("Holder");
        bar.Marker = &object.CreateChild("Marker");
        bar.FillImage = &bar.Holder->CreateChild("Fill").AddComponent<engine::Image>();
        return bar;
    }

    // A room with `furniture` pieces to clean, every scenery piece with kMeshes looks.
    RoomView& Room(std::shared_ptr<config::RoomConfig> config, int furniture = 3) {
        engine::GameObject& object = _root.CreateChild("Room");
        auto& room = object.AddComponent<RoomView>();
        room._type = config::EntityType::Room;
        room._config = std::move(config);
        room._cameraAngleSign = -1;
        room._hudView = &Label(object);
        room._itemBuyUpdateView = &Zone(object, "Buy", ItemType::BuyUpdate);
        room._itemCashPileView = &Zone(object, "Pile", ItemType::CashPile);
        room._meshesHolder = &object.CreateChild("Meshes");
        for (int i = 0; i < furniture; ++i) {
            auto& item =
                room._meshesHolder->CreateChild("Bed" + std::to_string(i)).AddComponent<ItemReusableView>();
            item._type = ItemType::Clean;
            item._available = &Piece(item.GetGameObject(), "Available");
            item._used = &Piece(item.GetGameObject(), "Used");
            item._fillBar = &FillBar(item.GetGameObject());
            room._items.push_back(&item);
        }
        room._wallsHiddenStateHolder = &object.CreateChild("HiddenWalls");
        Piece(*room._wallsHiddenStateHolder, "Wall");
        room._wallsPurchasedStateHolder = &object.CreateChild("PurchasedWalls");
        Piece(*room._wallsPurchasedStateHolder, "Wall");
        room._outsideWalls = &Piece(object, "Outside");
        auto& inside = object.CreateChild("Inside").AddComponent<ConstructionInsideView>();
        for (int i = 0; i < kMeshes; ++i) {
            inside._meshes.push_back(&inside.GetGameObject().CreateChild("Mesh" + std::to_string(i)));
            inside._icons.push_back("Inside" + std::to_string(i));
        }
        room._insideWalls = &inside;
        room._lightDark = &object.CreateChild("Dark");
        room._customerPosition = &object.CreateChild("Pillow").GetTransform();
        return room;
    }

    // An area whose hiding walls go when the named neighbours are bought.
    AreaView& Area(std::shared_ptr<config::AreaConfig> config, const std::vector<int>& wallsTowards = {}) {
        engine::GameObject& object = _root.CreateChild("Area");
        auto& area = object.AddComponent<AreaView>();
        area._type = config::EntityType::Area;
        area._config = std::move(config);
        area._hudView = &Label(object);
        area._itemBuyUpdateView = &Zone(object, "Buy", ItemType::BuyUpdate);
        area._floorsHolder = &object.CreateChild("Floors");
        Piece(*area._floorsHolder, "Floor");
        area._hidingWallsHolder = &object.CreateChild("HidingWalls");
        for (int neighbour : wallsTowards) {
            ConstructionItemView& walls = Piece(*area._hidingWallsHolder, "To" + std::to_string(neighbour));
            auto& wall = walls.GetGameObject().AddComponent<HotelWallView>();
            wall._hideOnArea = neighbour;
            wall._walls = &walls;
        }
        area._permanentWallsHolder = &object.CreateChild("PermanentWalls");
        Piece(*area._permanentWallsHolder, "Wall");
        return area;
    }

    // Held while places are being made, so that Awake finds their fields set.
    std::optional<engine::Engine::LifecycleSuspension> _hold;
    engine::Scene& _scene;
    engine::GameObject& _root;
    std::shared_ptr<game::LevelView> _levelView;
    EntityModuleView* _moduleView = nullptr;
    std::shared_ptr<ui::HudManager> _hudManager;
    std::shared_ptr<ui::RoomUpgradeHudOpener> _roomUpgradeOpener =
        std::make_shared<ui::RoomUpgradeHudOpener>();
    ui::RoomUpgradeHudView* _roomUpgradeView = nullptr;
    std::shared_ptr<EntityModule> _module;
    std::vector<std::shared_ptr<RoomController>> _rooms;
};

}  // namespace level::testing
