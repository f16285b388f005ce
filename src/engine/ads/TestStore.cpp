/*
 * Runs one sandbox purchase at a time: Purchase builds the dialog and keeps the callback, and
 * either button ends in Finish, which closes the dialog and passes on the answer. The dialog
 * pointer doubles as the busy flag, so it guards both Purchase and Finish.
 */
#include "engine/ads/TestStore.h"

#include "engine/Engine.h"
#include "engine/ads/SandboxOverlay.h"

namespace engine {

TestStore::TestStore(Engine& engine) : _engine(engine) {}

TestStore::~TestStore() {
    if (_dialog) _dialog->Abandon();
}

bool TestStore::Purchase(std::string productId, std::string title, std::string price,
                         std::function<void(bool)> onDone) {
    if (_dialog) return false;
    _productId = std::move(productId);
    _onDone = std::move(onDone);
    _dialog = std::make_unique<SandboxOverlay>(_engine, "TestPurchase");
    _dialog->AddLine("Badge", "Test purchase", 90.0f, {0.15f, 0.45f, 0.85f, 1.0f}, true);
    _dialog->AddLine("Product", std::move(title), 64.0f, {0.15f, 0.15f, 0.2f, 1.0f}, true);
    _dialog->AddLine("Price", std::move(price), 56.0f, {0.15f, 0.15f, 0.2f, 1.0f});
    _dialog->AddLine("Note", "Sandbox store: no money is charged.", 34.0f, {0.45f, 0.45f, 0.5f, 1.0f});
    _dialog->AddButton(std::string(kCancelButtonName), "Cancel", {0.55f, 0.56f, 0.62f, 1.0f},
                       [this] { Finish(false); });
    _dialog->AddButton(std::string(kBuyButtonName), "Buy", {0.25f, 0.68f, 0.35f, 1.0f},
                       [this] { Finish(true); });
    return true;
}

void TestStore::Finish(bool bought) {
    if (!_dialog) return;
    _dialog.reset();
    _productId.clear();
    // Moved out before the call, with the dialog already gone, so onDone may itself start a new
    // purchase without its callback being cleared.
    auto onDone = std::move(_onDone);
    _onDone = nullptr;
    if (onDone) onDone(bought);
}

}  // namespace engine
