#pragma once

#include <memory>
#include <vector>

#include "config/ToiletConfig.h"
#include "level/entity/EntityView.h"
#include "level/item/ItemToiletCabineView.h"

namespace level {

class RouteView;

// A block of toilet cabins in the scene: the cabins (its items), in order, its walls and cash
// pile, and the line guests wait in when every cabin is taken.
class ToiletView : public PlaceWithItemsView<ItemToiletCabineView> {
public:
    RouteView* Line() const { return _line; }
    const config::ToiletConfig& Config() const;
    const std::shared_ptr<config::ToiletConfig>& ConfigAsset() const { return _config; }

    RouteView* _line = nullptr;
    std::shared_ptr<config::ToiletConfig> _config;
};

}  // namespace level
