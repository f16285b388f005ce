#pragma once

#include <vector>

namespace ui {

class BaseHud;

// Where the panel views live, in the order a mediator's view is searched for. The game's view on
// the boot object offers them; the panel framework knows them only through this.
class IHudViews {
public:
    virtual ~IHudViews() = default;
    virtual const std::vector<BaseHud*>& Huds() const = 0;
};

}  // namespace ui
