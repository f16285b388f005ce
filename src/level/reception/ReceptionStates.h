#pragma once

#include <memory>

#include "core/State.h"

namespace core {
class Context;
}

namespace level {
class GameManager;

class ItemController;
class ReceptionController;

// Base of the reception's states: each receives its reception.
class ReceptionState : public core::State {
public:
    void DeclareInjectedFields(core::InjectedFields& fields) override;

protected:
    std::shared_ptr<ReceptionController> _reception;
};

// The reception is always bought; this state offers its next upgrade while the hotel's progress
// allows it.
class ReceptionIdleState : public ReceptionState {
public:
    void Initialize() override;
    void Dispose() override;
    void DeclareInjectedFields(core::InjectedFields& fields) override;

private:
    // The label and the buy zone are shown exactly while the next level can be paid.
    void CheckIsUpdatable(int progress);
    void PlayerOnItem(ItemController* item);

    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<core::Context> _context;  // the reception's, for the game view's camera rig
};

}  // namespace level
