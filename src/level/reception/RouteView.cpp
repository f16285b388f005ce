/*
 * Collects the transforms of the route's children once and then serves the stored list.
 */
#include "level/reception/RouteView.h"

#include "engine/scene/GameObject.h"

namespace level {

// Also works before Awake, because the first call collects the points itself.
const std::vector<engine::Transform*>& RouteView::Points() {
    if (!_collected) CollectPoints();
    return _points;
}

void RouteView::CollectPoints() {
    _points.clear();
    engine::GameObject& route = GetGameObject();
    for (size_t i = 0; i < route.ChildCount(); ++i) _points.push_back(&route.Child(i).GetTransform());
    _collected = true;
}

}  // namespace level
