#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class SandboxOverlay;

// A store of our own for real-money products that charges nothing: a purchase opens a sandbox
// dialog ("Test purchase") where the player buys or cancels. The outcome reaches the caller on the
// main loop, from the dialog's button.
class TestStore {
public:
    explicit TestStore(Engine& engine);
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // Opens the dialog for the product; false (and nothing opens) while another one is open.
    bool Purchase(std::string productId, std::string title, std::string price,
                  std::function<void(bool bought)> onDone);
    bool IsOpen() const { return _dialog != nullptr; }
    const std::string& OpenProduct() const { return _productId; }

    static constexpr std::string_view kBuyButtonName = "TestPurchaseBuy";
    static constexpr std::string_view kCancelButtonName = "TestPurchaseCancel";

private:
    void Finish(bool bought);

    Engine& _engine;
    std::unique_ptr<SandboxOverlay> _dialog;
    std::string _productId;
    std::function<void(bool)> _onDone;
};

}  // namespace engine
