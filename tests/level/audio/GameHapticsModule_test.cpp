/*
 * Exercises the haptics module against a motor that records pulse lengths instead of vibrating. A
 * test starts the module through Begin, fires manager events or changes the model's cash, and then
 * compares the recorded list. The saved vibration switch has to be set before Begin, because the
 * module is initialized there.
 */
#include "level/audio/GameHapticsModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/GameModel.h"
#include "core/Context.h"
#include "engine/Haptics.h"
#include "support/GameTestBed.h"

namespace {

class RecordingMotor final : public engine::Haptics {
public:
    explicit RecordingMotor(bool available) : _available(available) {}
    bool Available() const override { return _available; }
    std::vector<int> vibrations;

protected:
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

private:
    bool _available;
};

class GameHaptics : public ::testing::Test, protected testsupport::GameTestBed {
protected:
    explicit GameHaptics(bool available = true) {
        _context->Install(core::Unowned(&UseContent("hotel-haptics-test").Platform()));
        auto motor = std::make_unique<RecordingMotor>(available);
        // The raw pointer is taken before the move, since the engine owns the motor afterwards and
        // the tests only read from it.
        _motor = motor.get();
        _engine.SetHaptics(std::move(motor));
    }
    ~GameHaptics() override {
        // The pointer is null if Begin was not called or the test has already reset it, so a
        // finished module is not disposed twice.
        if (_module) _module->Dispose();
    }

    void Begin() {
        _module = std::make_shared<level::GameHapticsModule>();
        Inject(*_module);
        _module->Initialize();
    }
    void Gain(int64_t cash) {
        config::GameModel& model = *_manager->Model;
        model.Cash += cash;
        // Writing Cash alone tells nobody; SetChanged is what lets observers see the new amount.
        model.SetChanged();
    }

    RecordingMotor* _motor = nullptr;
    std::shared_ptr<level::GameHapticsModule> _module;
};

TEST_F(GameHaptics, VibratesOnPurchasesLevelUpsAndBigGainsOnly) {
    Begin();
    _manager->FirePurchaseCompleted();
    _manager->FireLevelChanged(2);
    // Five events follow one another but only three pulses are expected: one unit below the
    // threshold and a plain cash collection must both stay silent.
    Gain(level::GameHapticsModule::kBigGain - 1);  // a pile's worth: no
    Gain(1000);                                    // an advert's bonus: yes
    _manager->FireCashCollected(12);
    EXPECT_EQ(_motor->vibrations, (std::vector<int>{level::GameHapticsModule::kPurchaseMilliseconds,
                                                    level::GameHapticsModule::kLevelUpMilliseconds,
                                                    level::GameHapticsModule::kBigGainMilliseconds}));

    // Once the visit is over nothing is listened to any more.
    _module->Dispose();
    _module.reset();
    _manager->FirePurchaseCompleted();
    Gain(1000);
    EXPECT_EQ(_motor->vibrations.size(), 3u);
}

TEST_F(GameHaptics, TheSavedSwitchOffKeepsTheDeviceStill) {
    _manager->Model->SaveVibration(false);
    Begin();
    _manager->FirePurchaseCompleted();
    Gain(1000);
    EXPECT_TRUE(_motor->vibrations.empty());
    EXPECT_FALSE(_engine.GetHaptics().On());
}

class GameHapticsWithoutAMotor : public GameHaptics {
protected:
    // Availability is the only difference from the base fixture, and the saved switch is left as
    // it was, so reading off here comes from the motor.
    GameHapticsWithoutAMotor() : GameHaptics(false) {}
};

TEST_F(GameHapticsWithoutAMotor, CountsNothingAndReadsOff) {
    Begin();
    _manager->FirePurchaseCompleted();
    EXPECT_EQ(_engine.GetHaptics().Pulses(), 0);
    EXPECT_FALSE(_engine.GetHaptics().On());
}

}  // namespace
