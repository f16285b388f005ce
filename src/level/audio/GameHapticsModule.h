#pragma once

#include <cstdint>
#include <memory>

#include "core/IObserver.h"
#include "world/Module.h"

namespace engine {
class Haptics;
struct Platform;
}  // namespace engine

namespace level {

class GameManager;

// The vibrations of one hotel visit, where the device has them: a short one when a purchase
// completes, a longer one at a level-up and at a big gain of cash (a level's reward, an advert's
// bonus, the earnings of a time away). It applies the saved switch at the start.
class GameHapticsModule : public game::Module, public core::IObserver {
public:
    static constexpr int kPurchaseMilliseconds = 35;
    static constexpr int kLevelUpMilliseconds = 90;
    static constexpr int kBigGainMilliseconds = 60;
    // Cash that arrives in the wallet at once from this much on is a big gain.
    static constexpr int64_t kBigGain = 200;

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;
    void OnObjectChanged(core::Observable& observable) override;

protected:
    void Exit() override;

private:
    engine::Haptics& Haptics() const;
    void OnPurchaseCompleted();
    void OnLevelChanged(int level);

    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<engine::Platform> _platform;
    int64_t _cash = 0;  // the wallet as last seen
};

}  // namespace level
