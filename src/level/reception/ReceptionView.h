#pragma once

#include <memory>

#include "config/ReceptionConfig.h"
#include "level/entity/EntityView.h"

namespace level {

class RouteView;

// The reception in the scene: its desks with their fill bars (its items, desk 0 first), the queue
// route in front of them and the pile where entrance fees wait.
class ReceptionView : public PlaceWithItemsView<ItemFillBarView, PlaceWithCashPileView> {
public:
    RouteView& Line() const;
    const config::ReceptionConfig& Config() const;

    RouteView* _line = nullptr;
    std::shared_ptr<config::ReceptionConfig> _config;
};

}  // namespace level
