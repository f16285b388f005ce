#pragma once

#include <cstdint>
#include <memory>

#include "core/IObserver.h"
#include "panels/effects/MoneyEffectsView.h"
#include "world/Module.h"

namespace core {
class Timer;
}
namespace game {
class GameView;
}
namespace level {
class GameManager;
class Place;
}  // namespace level

namespace ui {

// Shows the hotel's money moving, for one visit: collected cash flies as notes into the counter
// with a "+N" over the player, a completed purchase pops its place, and a gift of cash (a level's
// reward, an advert's bonus, the earnings of a time away) showers notes. It only listens.
class MoneyEffectsModule : public game::ViewModule<MoneyEffectsView>, public core::IObserver {
public:
    // Cash that arrives other than from a pile is a gift (a level's reward, an advert's bonus, the
    // earnings of a time away, a daily reward) and showers notes, more for more.
    static constexpr int kFewestShowerNotes = 8;
    static constexpr int kMostShowerNotes = 24;
    // Metres from the player within which a completed purchase's zone is the one just paid.
    static constexpr float kPurchaseReach = 3.0f;
    static constexpr float kHeadHeight = 1.9f;  // metres above the player's feet the "+N" starts

    using ViewModule::ViewModule;

    void DeclareInjectedFields(core::InjectedFields& fields) override;
    void Initialize() override;
    void OnObjectChanged(core::Observable& observable) override;

    // Notes for a collected amount: more for more, a few at least.
    static int NotesFor(int64_t amount);
    static int ShowerNotesFor(int64_t gift);

protected:
    void Exit() override;

private:
    void OnCashCollected(int64_t amount);
    void OnPurchaseCompleted();
    void OnTick();
    void PopPurchase();
    glm::vec2 PlayerOnScreen(float height) const;

    std::shared_ptr<level::GameManager> _gameManager;
    std::shared_ptr<game::GameView> _gameView;
    std::shared_ptr<core::Timer> _timer;
    int64_t _cash = 0;              // the wallet as last seen
    int64_t _uncollectedGain = 0;   // gained since the last tick, less what piles paid
    bool _purchasePending = false;  // pops at the next tick, once the place shows what it bought
    glm::vec3 _purchaseAt{0.0f};    // where the player stood when it completed
    uint64_t _purchaseFrame = 0;
};

}  // namespace ui
