#pragma once

#include "engine/Haptics.h"

namespace engine {

// The page's vibration (navigator.vibrate), where the browser has one.
class WebHaptics : public Haptics {
public:
    WebHaptics();
    bool Available() const override { return _available; }

protected:
    void Vibrate(int milliseconds) override;

private:
    bool _available = false;
};

}  // namespace engine
