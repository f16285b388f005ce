/*
 * Plays the part of an advert network on the device itself: loads, failures and full-screen
 * adverts are simulated according to the configured mode. Requests do not answer at once; they
 * queue a callback with a due time, and the handler run after each engine update advances the
 * clock, runs what is due and then moves the advert on screen forward. At most one full-screen
 * advert shows at a time, and its overlay, timers and reward handler are set up in Show and
 * dropped together in HideOverlay.
 */
#include "engine/ads/TestAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ads/SandboxOverlay.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr glm::vec4 kBadgeColour{0.93f, 0.45f, 0.10f, 1.0f};
constexpr glm::vec4 kInkColour{0.15f, 0.15f, 0.20f, 1.0f};
constexpr glm::vec4 kFaintColour{0.45f, 0.45f, 0.50f, 1.0f};
constexpr glm::vec4 kCloseColour{0.30f, 0.32f, 0.40f, 1.0f};

std::string Seconds(double seconds) {
    // Rounds up, so 4.2 reads "5 s" and zero appears only when no time is left; negative values
    // also read "0 s".
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds)))) + " s";
}

}  // namespace

std::string_view TestAdModeName(TestAdMode mode) {
    switch (mode) {
        case TestAdMode::Ok:
            return "ok";
        case TestAdMode::NoFill:
            return "no-fill";
        case TestAdMode::FailShow:
            return "fail-show";
        case TestAdMode::Slow:
            return "slow";
        case TestAdMode::Off:
            return "off";
    }
    return "?";
}

std::optional<TestAdMode> ParseTestAdMode(std::string_view text) {
    // Compares with the names TestAdModeName gives, so the two cannot disagree. The match is
    // exact, and a new mode must be added to this list to be accepted.
    for (TestAdMode mode :
         {TestAdMode::Ok, TestAdMode::NoFill, TestAdMode::FailShow, TestAdMode::Slow, TestAdMode::Off}) {
        if (TestAdModeName(mode) == text) return mode;
    }
    return std::nullopt;
}

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

FullScreenAd::FullScreenAd(TestAdNetwork& network, AdFormat format, std::string unitId)
    : _network(&network), _format(format), _unitId(std::move(unitId)) {}

void FullScreenAd::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    // Handlers are cleared before the overlay goes, so destroying an advert on screen raises no
    // CLOSED.
    OPENED.Clear();
    CLOSED.Clear();
    SHOW_FAILED.Clear();
    if (_network->_showing == this) _network->HideOverlay();
}

FullScreenAd::~FullScreenAd() {
    // The network holds the showing advert by plain pointer, so an advert that dies on screen must
    // take itself off. This reads the network, which therefore has to outlive its adverts.
    if (_network->_showing == this) _network->HideOverlay();
}

void FullScreenAd::ShowWith(std::function<void(const AdReward&)> onEarned) {
    _network->Show(*this, std::move(onEarned));
}

void BannerView::LoadAd() {
    if (_destroyed) return;
    // The error and the delay are both settled now: changing the mode while the load waits does
    // not alter its outcome.
    _network->Post(
        [this, error = _network->LoadError()] {
            if (_destroyed) return;
            _loaded = !error;
            if (error) {
                LOAD_FAILED.Raise(*error);
            } else {
                LOADED.Raise();
            }
        },
        _network->LoadDelay());
}

void BannerView::Show() {
    // A call before the load has finished is not remembered; Show has to be called again once
    // LOADED is raised.
    if (!_destroyed && _loaded) _visible = true;
}

void BannerView::Hide() {
    _visible = false;
}

void BannerView::Destroy() {
    _destroyed = true;
    _visible = false;
    LOADED.Clear();
    LOAD_FAILED.Clear();
}

TestAdNetwork::TestAdNetwork(Engine& engine) : _engine(engine) {
    _afterUpdate = _engine.AFTER_UPDATE.Add([this] { OnAfterUpdate(); });
}

TestAdNetwork::~TestAdNetwork() {
    // The engine goes down with its scenes: the overlay's objects are already gone or going.
    if (_overlay) _overlay->Abandon();
    // The handler captures this network, so it must not stay registered after it.
    _engine.AFTER_UPDATE.Remove(_afterUpdate);
}

void TestAdNetwork::Initialize(std::function<void()> onComplete) {
    // A network that is off never starts.
    if (_settings.Mode == TestAdMode::Off) return;
    Post(
        [this, onComplete = std::move(onComplete)] {
            // Set first, so onComplete already finds the network initialized.
            _initialized = true;
            if (onComplete) onComplete();
        },
        _settings.InitializeDelay);
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBanner(std::string unitId) {
    return std::make_shared<BannerView>(*this, std::move(unitId));
}

void TestAdNetwork::LoadInterstitial(std::string unitId, InterstitialLoaded onLoaded) {
    Post(
        [this, unitId = std::move(unitId), onLoaded = std::move(onLoaded), error = LoadError()] {
            if (error) {
                // Exactly one of the two arguments is set. The error lives inside the queued
                // callback, so the pointer is good only during this call; a receiver that needs it
                // later must copy it.
                onLoaded(nullptr, &*error);
            } else {
                // Shared ownership is required: showing, closing and reporting a failure take weak
                // or shared pointers from the advert itself.
                onLoaded(std::make_shared<InterstitialAd>(*this, unitId), nullptr);
            }
        },
        LoadDelay());
}

void TestAdNetwork::LoadRewarded(std::string unitId, RewardedLoaded onLoaded) {
    Post(
        [this, unitId = std::move(unitId), onLoaded = std::move(onLoaded), error = LoadError()] {
            if (error) {
                onLoaded(nullptr, &*error);
            } else {
                onLoaded(std::make_shared<RewardedAd>(*this, unitId), nullptr);
            }
        },
        LoadDelay());
}

double TestAdNetwork::LoadDelay() const {
    return _settings.Mode == TestAdMode::Slow ? _settings.SlowLoadDelay : _settings.LoadDelay;
}

std::optional<AdError> TestAdNetwork::LoadError() const {
    switch (_settings.Mode) {
        case TestAdMode::Ok:
        case TestAdMode::FailShow:
        case TestAdMode::Slow:
            // These three modes load normally. FailShow fails later, in Show, and Slow only
            // lengthens the delay.
            return std::nullopt;
        case TestAdMode::NoFill:
            return AdError{"No fill: the test network has no advert to offer"};
        case TestAdMode::Off:
            return AdError{"The test network is switched off"};
    }
    return std::nullopt;
}

void TestAdNetwork::Post(std::function<void()> callback, double seconds) {
    std::lock_guard lock(_mutex);
    // The order number separates callbacks with the same due time. A negative delay counts as
    // zero.
    _pending.push_back(Pending{_now + std::max(0.0, seconds), _nextOrder++, std::move(callback)});
}

void TestAdNetwork::OnAfterUpdate() {
    // Unscaled time, so loads and countdowns go on while the game's time scale is 0.
    const double delta = _engine.GetTime().UnscaledDeltaTime();
    {
        std::lock_guard lock(_mutex);
        // Locked because Post reads the clock under the same mutex.
        _now += delta;
    }
    RunDue();
    // Checked after RunDue, whose callbacks may open or destroy an advert. One opened there
    // already counts this frame's time.
    if (_showing) UpdateShowing(delta);
}

void TestAdNetwork::RunDue() {
    // Due callbacks are moved out under the lock and run after it is released, so they can call
    // Post themselves. What they post waits for the next update, even with no delay.
    std::vector<Pending> due;
    {
        std::lock_guard lock(_mutex);
        auto firstLater = std::stable_partition(
            _pending.begin(), _pending.end(), [this](const Pending& pending) { return pending.due <= _now; });
        due.assign(std::make_move_iterator(_pending.begin()), std::make_move_iterator(firstLater));
        _pending.erase(_pending.begin(), firstLater);
    }
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // By due time, then by order of posting. At 2.1 seconds, A due at 2.0, B at 1.5 and C at
        // 2.0 run as B, A, C.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& pending : due) _engine.Guarded("test advert network", pending.callback);
}

void TestAdNetwork::PostShowFailed(FullScreenAd& ad, std::string message) {
    // Queued rather than raised inside Show, so the caller gets control back first. The weak
    // pointer does not keep the advert alive, and one gone or destroyed by then hears nothing.
    Post([weak = ad.weak_from_this(), message = std::move(message)] {
        if (auto held = weak.lock(); held && !held->IsDestroyed()) held->SHOW_FAILED.Raise(AdError{message});
    });
}

void TestAdNetwork::Show(FullScreenAd& ad, std::function<void(const AdReward&)> onEarned) {
    if (!ad.CanShowAd()) {
        // A destroyed advert fails silently, as its handlers were cleared.
        if (!ad.IsDestroyed()) PostShowFailed(ad, "The advert was shown already; load a new one");
        return;
    }
    // Marked before the two refusals below, so an advert turned away there is marked as shown too.
    ad._shown = true;
    if (_showing != nullptr) {
        PostShowFailed(ad, "Another advert is on screen");
        return;
    }
    if (_settings.Mode == TestAdMode::FailShow) {
        PostShowFailed(ad, "The test network could not show the advert");
        return;
    }
    _showing = &ad;
    _onEarned = std::move(onEarned);
    _elapsed = 0.0;
    _earned = false;

    const bool rewarded = ad.Format() == AdFormat::Rewarded;
    _overlay = std::make_unique<SandboxOverlay>(_engine, "TestAdvert");
    _overlay->AddLine("Badge", "Test advert", 96.0f, kBadgeColour, true);
    _overlay->AddLine("Format", rewarded ? "Rewarded advert" : "Interstitial advert", 56.0f, kInkColour,
                      true);
    _overlay->AddLine("Note", "Shown by the local test network: nothing leaves this device.", 34.0f,
                      kFaintColour);
    _overlay->AddLine("Hint",
                      rewarded ? "Watch to the end for the reward; closing early grants nothing." : "", 34.0f,
                      kFaintColour);
    _countdown = &_overlay->AddLine("Countdown", "", 64.0f, kInkColour, true);
    Button& close =
        _overlay->AddButton(std::string(kCloseButtonName), "Close", kCloseColour, [this] { CloseShowing(); });
    _closeButton = &close.GetGameObject();
    // Stays hidden until ClosableAfter has passed; UpdateShowing then turns it on.
    _closeButton->SetActive(ShowingClosable());
    // A step of zero fills in the countdown text without waiting for the next update.
    UpdateShowing(0.0);

    Post([weak = ad.weak_from_this()] {
        if (auto held = weak.lock(); held && !held->IsDestroyed()) held->OPENED.Raise();
    });
}

bool TestAdNetwork::ShowingClosable() const {
    return _showing != nullptr && _elapsed >= _settings.ClosableAfter;
}

void TestAdNetwork::CloseShowing() {
    // Also covers a call with no advert on screen.
    if (!ShowingClosable()) return;
    // Holds the advert through HideOverlay and the handlers, which may drop the last other
    // reference to it.
    std::shared_ptr<FullScreenAd> ad = _showing->shared_from_this();
    // Done before CLOSED is raised, so a handler can show the next advert; Show refuses one while
    // another is still showing.
    HideOverlay();
    if (!ad->IsDestroyed()) _engine.Guarded("test advert closed", [&ad] { ad->CLOSED.Raise(); });
}

void TestAdNetwork::HideOverlay() {
    // The countdown and the close button belong to the overlay, so their pointers are cleared
    // along with it.
    _overlay.reset();
    _countdown = nullptr;
    _closeButton = nullptr;
    _showing = nullptr;
    _onEarned = nullptr;
    _elapsed = 0.0;
    _earned = false;
}

void TestAdNetwork::UpdateShowing(double deltaSeconds) {
    _elapsed += deltaSeconds;
    const bool rewarded = _showing->Format() == AdFormat::Rewarded;
    if (rewarded && !_earned && _elapsed >= _settings.AdvertLength) {
        // Set before the handler runs, so the reward is granted once. It is due when AdvertLength
        // is reached, not on closing; an advert closed earlier loses its handler in HideOverlay
        // and grants nothing.
        _earned = true;
        if (_onEarned) {
            // Runs a copy, because a handler that destroys the advert reaches HideOverlay, which
            // clears _onEarned in the middle of the call.
            auto onEarned = _onEarned;
            _engine.Guarded("test advert reward", [&] { onEarned(AdReward{"TestReward", 1}); });
        }
    }
    if (!_showing) return;  // the reward's handler may have destroyed it
    // With an AdvertLength of 5 and 3.2 elapsed, 1.8 is left and the text says "2 s".
    const double left = _settings.AdvertLength - _elapsed;
    std::string countdown;
    if (rewarded) {
        countdown = _earned ? "Reward earned: close to collect" : "Reward in " + Seconds(left);
    } else {
        countdown = left > 0 ? "Ends in " + Seconds(left) : "Advert over";
    }
    if (_countdown != nullptr) _countdown->SetText(std::move(countdown));
    if (_closeButton != nullptr && !_closeButton->ActiveSelf() && ShowingClosable())
        _closeButton->SetActive(true);
}

}  // namespace engine
