#pragma once

#include "core/BehaviourComponent.h"

namespace ui {

class ComponentPoolFactory;

// The pool of floating notices, on the game view.
class UINotificationModuleView : public core::BehaviourComponent {
public:
    ComponentPoolFactory* UINotification = nullptr;  // of UINotificationView; set from content
};

}  // namespace ui
