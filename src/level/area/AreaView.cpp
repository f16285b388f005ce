/*
 * Shows and hides the area's floors and walls by hotel level. Awake gathers the pieces under the
 * three holders once, and the Hide and Update methods walk those lists, so they do nothing before
 * Awake has run and miss pieces added later.
 */
#include "level/area/AreaView.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "level/entity/ConstructionItemView.h"
#include "level/item/ItemView.h"

namespace level {
namespace {

template <class T>
std::vector<T*> Collect(engine::GameObject* holder) {
    // A holder left unset gives an empty list, which the loops below pass over without effect.
    if (holder == nullptr) return {};
    return holder->GetComponentsInChildren<T>();
}

}  // namespace

const config::AreaConfig& AreaView::Config() const {
    if (_config == nullptr) throw std::logic_error("area \"" + GetGameObject().Path() + "\" has no _config");
    return *_config;
}

void AreaView::Awake() {
    _floorViews = Collect<ConstructionItemView>(_floorsHolder);
    _hidingWallsViews = Collect<HotelWallView>(_hidingWallsHolder);
    _permanentWallsViews = Collect<ConstructionItemView>(_permanentWallsHolder);
}

void AreaView::HideFloors() {
    for (ConstructionItemView* floor : _floorViews) floor->HideAllMeshes();
}

void AreaView::UpdateFloors(int lvl) {
    for (ConstructionItemView* floor : _floorViews) floor->MeshesVisibilityLvl(lvl);
}

void AreaView::HideHidingWalls() {
    for (HotelWallView* wall : _hidingWallsViews) {
        // A wall view without Walls is skipped here but stays in the list, since
        // AreaPurchasedState still switches its object off.
        if (wall->Walls() != nullptr) wall->Walls()->HideAllMeshes();
    }
}

void AreaView::UpdateHidingWalls(int lvl) {
    for (HotelWallView* wall : _hidingWallsViews) {
        if (wall->Walls() != nullptr) wall->Walls()->MeshesVisibilityLvl(lvl);
    }
}

void AreaView::HidePermanentWalls() {
    for (ConstructionItemView* wall : _permanentWallsViews) wall->HideAllMeshes();
}

void AreaView::UpdatePermanentWalls(int lvl) {
    for (ConstructionItemView* wall : _permanentWallsViews) wall->MeshesVisibilityLvl(lvl);
}

}  // namespace level
