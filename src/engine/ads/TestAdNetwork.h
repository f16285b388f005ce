#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class SandboxOverlay;
class Text;
class TestAdNetwork;

// How the local test network behaves, so that every outcome an advert can have can be played.
enum class TestAdMode {
    Ok,        // loads fill after a short delay, adverts show
    NoFill,    // every load fails with "no fill"
    FailShow,  // loads fill, but showing an advert fails
    Slow,      // loads fill, after a long delay
    Off,       // the network is switched off: every load fails
};
std::string_view TestAdModeName(TestAdMode mode);  // "ok", "no-fill", "fail-show", "slow", "off"
std::optional<TestAdMode> ParseTestAdMode(std::string_view text);

struct TestAdSettings {
    TestAdMode Mode = TestAdMode::Ok;
    double InitializeDelay = 0.2;  // seconds until the network reports it has started
    double LoadDelay = 0.5;        // seconds a load takes
    double SlowLoadDelay = 8.0;    // seconds a load takes in Slow mode
    double AdvertLength = 5.0;     // seconds an advert runs; a rewarded one pays only at the end
    double ClosableAfter = 2.0;    // seconds before the close button appears
};

// What went wrong, as the network words it.
struct AdError {
    std::string Message;
    const std::string& GetMessage() const { return Message; }
};

// What a watched rewarded advert grants, as the network reports it.
struct AdReward {
    std::string Type;
    double Amount = 0;
};

enum class AdFormat { Banner, Interstitial, Rewarded };
std::string_view AdFormatName(AdFormat format);

// A loaded full-screen advert. It can be shown once; after that (or once destroyed) CanShowAd is
// false and a new one must be loaded. Its events are raised on the main loop.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd();

    AdFormat Format() const { return _format; }
    const std::string& UnitId() const { return _unitId; }
    bool CanShowAd() const { return !_shown && !_destroyed; }
    bool IsDestroyed() const { return _destroyed; }
    // Drops the advert: no event of it is raised any more, and it leaves the screen if it is on it.
    void Destroy();

    Event<> OPENED;
    Event<> CLOSED;
    Event<const AdError&> SHOW_FAILED;

protected:
    FullScreenAd(TestAdNetwork& network, AdFormat format, std::string unitId);
    void ShowWith(std::function<void(const AdReward&)> onEarned);

private:
    friend class TestAdNetwork;
    TestAdNetwork* _network;
    AdFormat _format;
    std::string _unitId;
    bool _shown = false;
    bool _destroyed = false;
};

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(TestAdNetwork& network, std::string unitId)
        : FullScreenAd(network, AdFormat::Interstitial, std::move(unitId)) {}
    void Show() { ShowWith(nullptr); }
};

class RewardedAd final : public FullScreenAd {
public:
    RewardedAd(TestAdNetwork& network, std::string unitId)
        : FullScreenAd(network, AdFormat::Rewarded, std::move(unitId)) {}
    // onEarned runs when the advert has been watched to its end, before CLOSED; closing it early
    // grants nothing.
    void Show(std::function<void(const AdReward&)> onEarned) { ShowWith(std::move(onEarned)); }
};

// A banner strip at the bottom of the screen.
class BannerView {
public:
    explicit BannerView(TestAdNetwork& network, std::string unitId)
        : _network(&network), _unitId(std::move(unitId)) {}

    void LoadAd();
    void Show();
    void Hide();
    void Destroy();
    bool IsLoaded() const { return _loaded; }
    bool IsVisible() const { return _visible && !_destroyed; }
    const std::string& UnitId() const { return _unitId; }

    Event<> LOADED;
    Event<const AdError&> LOAD_FAILED;

private:
    TestAdNetwork* _network;
    std::string _unitId;
    bool _loaded = false;
    bool _visible = false;
    bool _destroyed = false;
};

// An advert network of our own that never leaves the machine: loads complete after a delay, a
// shown advert is a full-screen card drawn with the engine's UI (marked "Test advert", with a
// countdown and a close button once it may be closed). Every report reaches the game on the main
// loop, after the update pass of a frame, whichever thread asked for it.
class TestAdNetwork {
public:
    explicit TestAdNetwork(Engine& engine);
    ~TestAdNetwork();
    TestAdNetwork(const TestAdNetwork&) = delete;
    TestAdNetwork& operator=(const TestAdNetwork&) = delete;

    const TestAdSettings& Settings() const { return _settings; }
    void SetSettings(const TestAdSettings& settings) { _settings = settings; }
    void SetMode(TestAdMode mode) { _settings.Mode = mode; }

    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return _initialized; }

    std::shared_ptr<BannerView> CreateBanner(std::string unitId);
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, const AdError*)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, const AdError*)>;
    void LoadInterstitial(std::string unitId, InterstitialLoaded onLoaded);
    void LoadRewarded(std::string unitId, RewardedLoaded onLoaded);

    // Runs the callback on the main loop after `seconds` of frame time; safe from any thread.
    void Post(std::function<void()> callback, double seconds = 0.0);

    // The advert on screen, if any.
    const FullScreenAd* Showing() const { return _showing; }
    double ShowingElapsed() const { return _elapsed; }  // seconds since it appeared
    bool ShowingClosable() const;
    bool ShowingRewardEarned() const { return _earned; }
    // What the close button does.
    void CloseShowing();

    // Object names of the overlay's buttons, for players of the driver.
    static constexpr std::string_view kCloseButtonName = "TestAdvertClose";

private:
    friend class FullScreenAd;
    friend class BannerView;

    struct Pending {
        double due = 0.0;
        uint64_t order = 0;
        std::function<void()> callback;
    };

    double LoadDelay() const;
    // Fails the load with the mode's message, or nothing when the mode fills it.
    std::optional<AdError> LoadError() const;
    void Show(FullScreenAd& ad, std::function<void(const AdReward&)> onEarned);
    void PostShowFailed(FullScreenAd& ad, std::string message);
    void HideOverlay();
    void OnAfterUpdate();
    void RunDue();
    void UpdateShowing(double deltaSeconds);

    Engine& _engine;
    TestAdSettings _settings;
    bool _initialized = false;
    std::mutex _mutex;  // guards _pending, _nextOrder and _now: Post may come from another thread
    std::vector<Pending> _pending;
    uint64_t _nextOrder = 0;
    double _now = 0.0;  // seconds of frame time the network has seen

    FullScreenAd* _showing = nullptr;  // held by whoever loaded it; it leaves the screen when destroyed
    std::function<void(const AdReward&)> _onEarned;
    double _elapsed = 0.0;
    bool _earned = false;
    std::unique_ptr<SandboxOverlay> _overlay;
    Text* _countdown = nullptr;  // on the overlay
    GameObject* _closeButton = nullptr;
    Event<>::Token _afterUpdate = 0;
};

}  // namespace engine
