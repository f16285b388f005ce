/*
 * Gives controllers checked access to a place's parts and switches its furniture and wall sets.
 * References a place cannot do without go through Required, which throws with the object's path
 * and the field name, while optional holders may be null. The wall methods work on lists filled in
 * Awake, so they have no effect before it has run.
 */
#include "level/entity/EntityView.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "level/entity/ConstructionItemView.h"
#include "level/entity/EntityHudView.h"
#include "level/item/ItemView.h"

namespace level {
namespace {

// A place cannot work without these; say which object lacks which field.
template <class T>
T& Required(T* field, const engine::Component& owner, const char* name) {
    if (field == nullptr) {
        throw std::logic_error("place \"" + owner.GetGameObject().Path() + "\" has no " + name);
    }
    return *field;
}

std::vector<ConstructionItemView*> Collect(engine::GameObject* holder) {
    // A place without a holder gets an empty set, so hiding or showing its walls simply does
    // nothing.
    if (holder == nullptr) return {};
    return holder->GetComponentsInChildren<ConstructionItemView>();
}

void HideAll(const std::vector<ConstructionItemView*>& views) {
    for (ConstructionItemView* view : views) view->HideAllMeshes();
}

void ShowLvl(const std::vector<ConstructionItemView*>& views, int lvl) {
    // Each piece limits the level to its own mesh count: at lvl 4 a piece with 2 meshes shows its
    // second, one with 5 its fourth.
    for (ConstructionItemView* view : views) view->MeshesVisibilityLvl(lvl);
}

}  // namespace

EntityHudView& EntityWithHudView::HudView() const {
    return Required(_hudView, *this, "_hudView");
}

ItemView& EntityWithHudView::ItemBuyUpdateView() const {
    return Required(_itemBuyUpdateView, *this, "_itemBuyUpdateView");
}

void PlaceView::SetMeshesVisible(bool visible) {
    if (_meshesHolder != nullptr) _meshesHolder->SetActive(visible);
}

// A derived view that overrides Awake must call this one, as ElevatorView does.
void PlaceWithWallsView::Awake() {
    _wallsHiddenState = Collect(_wallsHiddenStateHolder);
    _wallsPurchasedState = Collect(_wallsPurchasedStateHolder);
}

void PlaceWithWallsView::HideWallsHiddenState() {
    HideAll(_wallsHiddenState);
}

void PlaceWithWallsView::HideWallsPurchasedState() {
    HideAll(_wallsPurchasedState);
}

void PlaceWithWallsView::UpdateWallsHiddenState(int lvl) {
    ShowLvl(_wallsHiddenState, lvl);
}

void PlaceWithWallsView::UpdateWallsPurchasedState(int lvl) {
    ShowLvl(_wallsPurchasedState, lvl);
}

ItemView& PlaceWithCashPileView::ItemCashPileView() const {
    return Required(_itemCashPileView, *this, "_itemCashPileView");
}

}  // namespace level
