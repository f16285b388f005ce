#pragma once

#include <memory>

#include "core/Context.h"
#include "core/Injector.h"
#include "core/StateManager.h"

namespace level {

// The states of a place or a member of staff live in a child context of the hotel's that holds the
// owner (unowned: the owner keeps the context, not the other way round) and an injector, so every
// state gets the owner injected. Sets `context` and returns the state manager, injected from it.
template <class TState, class TOwner>
std::shared_ptr<core::StateManager<TState>> MakeOwnStates(TOwner* owner,
                                                          std::shared_ptr<core::Context>& context,
                                                          const std::shared_ptr<core::Context>& parent) {
    context = std::make_shared<core::Context>(parent);
    // Keyed by the owner's own class, not its runtime class: a member of staff builds its states
    // from a base class's constructor, while its runtime class is still that base.
    context->InstallByType<TOwner>(core::Unowned(owner));
    auto injector = std::make_shared<core::Injector>(context);
    context->Install(injector);
    auto stateManager = std::make_shared<core::StateManager<TState>>();
    stateManager->SetIsSendLogs(false);
    injector->Inject(stateManager);
    return stateManager;
}

}  // namespace level
