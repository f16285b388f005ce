#pragma once

#include <vector>

#include "core/BehaviourComponent.h"

namespace ui {
class ComponentPoolFactory;
}

namespace level {

class ReceptionView;

// The reception side of a hotel scene: the reception, one pool per guest look and the pool of
// receptionists.
class ReceptionModuleView : public core::BehaviourComponent {
public:
    level::ReceptionView* ReceptionView = nullptr;
    std::vector<ui::ComponentPoolFactory*> Customers;
    ui::ComponentPoolFactory* Receptionist = nullptr;
};

}  // namespace level
