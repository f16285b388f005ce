/*
 * Holds a queue as pairs of place and guest in route order, built once from the route's points;
 * later calls change only the guests. A newcomer gets the first free place and is entered there
 * with SetCustomer; moving the line up then shifts the guests towards the head and sends them
 * walking. The places are borrowed pointers, so the route's points must outlive the line.
 */
#include "level/reception/LineController.h"

#include <stdexcept>
#include <typeinfo>

#include <glm/geometric.hpp>

#include "engine/scene/Transform.h"
#include "level/reception/RouteView.h"
#include "level/unit/UnitController.h"
#include "level/unit/UnitStates.h"
#include "level/unit/UnitView.h"

namespace level {

LineController::LineController(RouteView& line) {
    for (engine::Transform* point : line.Points()) _placeUnitMap.emplace_back(point, nullptr);
}

engine::Transform* LineController::GetAvailablePlace() const {
    for (const auto& [place, unit] : _placeUnitMap) {
        if (unit == nullptr) return place;
    }
    return nullptr;
}

std::shared_ptr<UnitController> LineController::GetFirstCustomer() const {
    if (_placeUnitMap.empty()) return nullptr;
    return _placeUnitMap.front().second;
}

void LineController::SetCustomer(engine::Transform& place, std::shared_ptr<UnitController> unit) {
    for (auto& entry : _placeUnitMap) {
        if (entry.first == &place) {
            entry.second = std::move(unit);
            return;
        }
    }
    throw std::invalid_argument("LineController::SetCustomer: the place is not a point of this line");
}

void LineController::RearrangeCustomersLine() {
    const size_t count = _placeUnitMap.size();
    for (size_t i = 1; i <= count; ++i) {
        auto& [place, unit] = _placeUnitMap[i - 1];
        // Going front to back, each place copies the guest behind it before that entry is
        // overwritten: A, B, C becomes B, C, none. The guest at the head is dropped from the line,
        // so a caller that still needs it must fetch it first. Gaps move up as well.
        unit = i < count ? _placeUnitMap[i].second : nullptr;
        if (unit != nullptr) unit->SwitchToState(std::make_shared<UnitWalkState>(place->Position()));
    }
}

void LineController::KeepDistance(float spacing) {
    const UnitController* ahead = nullptr;
    for (const auto& [place, unit] : _placeUnitMap) {
        if (unit == nullptr) continue;
        const std::shared_ptr<UnitState> state = unit->CurrentState();
        // Only the plain walk to a place of the line: a guest off to its room is out of the line.
        const UnitState* current = state.get();
        if (current != nullptr && typeid(*current) == typeid(UnitWalkState)) {
            auto& walk = static_cast<UnitWalkState&>(*state);
            bool wait = false;
            if (ahead != nullptr) {
                const glm::vec3 self = unit->View().Position();
                const glm::vec3 other = ahead->View().Position();
                const glm::vec3& target = walk.EndPosition();
                // With spacing 1, a guest 2.8 m from its place and 0.8 m behind one that is 2 m
                // from that place waits. On equal distances the later guest waits.
                wait = glm::distance(self, other) < spacing &&
                       glm::distance(other, target) <= glm::distance(self, target);
            }
            // Set on each pass, also to false, so that a held guest starts again once the way is
            // clear.
            walk.Hold(wait);
        }
        // Standing guests count too, while empty places are skipped: the comparison is with the
        // nearest guest ahead, however many places lie between.
        ahead = unit.get();
    }
}

}  // namespace level
