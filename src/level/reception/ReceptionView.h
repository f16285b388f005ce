#pragma once

#include <memory>
#include <vector>

#include "config/ReceptionConfig.h"
#include "level/entity/EntityView.h"

namespace level {

class CashPileView;
class ItemFillBarView;
class ItemView;
class RouteView;

// The reception in the scene: its desks with their fill bars, the queue route in front of them
// and the pile where entrance fees wait.
class ReceptionView : public PlaceView {
public:
    RouteView& Line() const;
    const config::ReceptionConfig& Config() const;
    const std::vector<ItemFillBarView*>& Items() const { return _items; }
    level::CashPileView* CashPileView() const { return _cashPileView; }
    ItemView& ItemCashPileView() const;

    RouteView* _line = nullptr;
    std::shared_ptr<config::ReceptionConfig> _config;
    std::vector<ItemFillBarView*> _items;  // one per desk, desk 0 first
    level::CashPileView* _cashPileView = nullptr;
    ItemView* _itemCashPileView = nullptr;
};

}  // namespace level
