#pragma once

#include <memory>
#include <vector>

#include "config/ToiletConfig.h"
#include "level/entity/EntityView.h"

namespace level {

class ItemToiletCabineView;
class RouteView;

// A block of toilet cabins in the scene: the cabins, in order, and the line guests wait in when
// every cabin is taken.
class ToiletView : public PlaceWithCashPileView {
public:
    RouteView* Line() const { return _line; }
    const config::ToiletConfig& Config() const;
    const std::shared_ptr<config::ToiletConfig>& ConfigAsset() const { return _config; }
    const std::vector<ItemToiletCabineView*>& Items() const { return _items; }

    RouteView* _line = nullptr;
    std::shared_ptr<config::ToiletConfig> _config;
    std::vector<ItemToiletCabineView*> _items;
};

}  // namespace level
