#pragma once

#include <type_traits>
#include <vector>

#include "config/EntityType.h"
#include "core/BehaviourComponent.h"

namespace engine {
class GameObject;
}

namespace level {

class CashPileView;
class ConstructionItemView;
class EntityHudView;
class ItemAimView;
class ItemFillBarView;
class ItemReusableView;
class ItemView;

// The scene side of a place or a staff member.
class EntityView : public core::BehaviourComponent {
public:
    config::EntityType Type() const { return _type; }

    config::EntityType _type = config::EntityType::None;
};

// A place with a floating label and the zone where the player buys or upgrades it.
class EntityWithHudView : public EntityView {
public:
    EntityHudView& HudView() const;
    ItemView& ItemBuyUpdateView() const;

    EntityHudView* _hudView = nullptr;
    ItemView* _itemBuyUpdateView = nullptr;
};

// A place with its furniture under one holder.
class PlaceView : public EntityWithHudView {
public:
    engine::GameObject* MeshesHolder() const { return _meshesHolder; }
    // Shows or hides the furniture holder, if there is one.
    void SetMeshesVisible(bool visible);

    engine::GameObject* _meshesHolder = nullptr;
};

// A place whose income waits on a pile of notes beside it.
class PlaceWithCashPileView : public PlaceView {
public:
    CashPileView* CashPile() const { return _cashPileView; }
    ItemView& ItemCashPileView() const;

    CashPileView* _cashPileView = nullptr;
    ItemView* _itemCashPileView = nullptr;
};

// A place with walls (and a cash pile): its outside walls, and one set of walls shown while it is
// closed and one once it is bought, each piece showing the mesh of the hotel level.
class PlaceWithWallsView : public PlaceWithCashPileView {
public:
    int CameraAngleSign() const { return _cameraAngleSign; }
    ConstructionItemView* OutsideWalls() const { return _outsideWalls; }
    const std::vector<ConstructionItemView*>& WallsHiddenState() const { return _wallsHiddenState; }
    const std::vector<ConstructionItemView*>& WallsPurchasedState() const { return _wallsPurchasedState; }

    void HideWallsHiddenState();
    void HideWallsPurchasedState();
    void UpdateWallsHiddenState(int lvl);
    void UpdateWallsPurchasedState(int lvl);

    int _cameraAngleSign = 0;
    ConstructionItemView* _outsideWalls = nullptr;
    engine::GameObject* _wallsHiddenStateHolder = nullptr;
    engine::GameObject* _wallsPurchasedStateHolder = nullptr;

protected:
    // Collects the two wall sets from the active descendants of their holders.
    void Awake() override;

private:
    std::vector<ConstructionItemView*> _wallsHiddenState;
    std::vector<ConstructionItemView*> _wallsPurchasedState;
};

// A place with its own kind of items (desks, chairs, beds, cabins), listed in scene order: the
// reception (no walls) and the places with walls.
template <class TItem, class TBase = PlaceWithWallsView>
class PlaceWithItemsView : public TBase {
    static_assert(std::is_base_of_v<PlaceWithCashPileView, TBase>, "a place with items has a cash pile");

public:
    const std::vector<TItem*>& Items() const { return _items; }

    std::vector<TItem*> _items;
};

using PlaceWithItemsReusableView = PlaceWithItemsView<ItemReusableView>;
using PlaceWithItemsAimView = PlaceWithItemsView<ItemAimView>;
using PlaceWithItemsFillBarView = PlaceWithItemsView<ItemFillBarView>;

}  // namespace level
