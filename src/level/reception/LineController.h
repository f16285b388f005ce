#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace level {

class RouteView;
class UnitController;

// A queue of guests over the points of a route; the first point is the head of the queue.
class LineController {
public:
    using PlaceUnit = std::pair<engine::Transform*, std::shared_ptr<UnitController>>;

    explicit LineController(RouteView& line);

    // One entry per route point, in route order, with the guest standing there or none.
    const std::vector<PlaceUnit>& PlaceUnitMap() const { return _placeUnitMap; }

    // The first place, in route order, that holds no guest; nullptr when the queue is full.
    engine::Transform* GetAvailablePlace() const;
    // The guest at the head place; none when that place is empty or the route has no points.
    std::shared_ptr<UnitController> GetFirstCustomer() const;
    // Puts the guest on one of the line's places (none empties it); a place of another route is
    // a programming error (std::invalid_argument).
    void SetCustomer(engine::Transform& place, std::shared_ptr<UnitController> unit);
    // Moves everybody up one place; each guest walks to its new place, also one still walking to
    // its old one. The last place is left empty.
    void RearrangeCustomersLine();
    // Keeps the guests walking up to their places `spacing` metres apart: one that has come that
    // near to the guest ahead of it in the line (nearer its place than it is) waits until that one
    // has moved on. Nobody waits for a guest behind, so the line cannot lock.
    void KeepDistance(float spacing);

private:
    std::vector<PlaceUnit> _placeUnitMap;
};

}  // namespace level
