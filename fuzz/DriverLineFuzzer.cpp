// Driver lines, one per line of the input, answered by the driver's own parser and built-in
// commands in front of a small fake game. Every line must get one line of JSON back.
#include <sstream>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "app/driver/DriverHost.h"
#include "app/driver/DriverLoop.h"
#include "app/driver/DriverSession.h"
#include "engine/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

namespace {

class FakeGame final : public app::DriverHost {
public:
    // A game that breaks after a while: runs stay short however many frames a line asks for, and
    // the driver's answer to a failing frame is exercised too.
    void StepFrame() override {
        if (_frame == kMostFrames) throw std::runtime_error("the fake game ends here");
        ++_frame;
    }
    double FrameStep() const override { return 1.0 / 60.0; }
    engine::Json State() override {
        return {
            {"frame", _frame}, {"cash", 25},
            {"level", 1},      {"playing", true},
            {"mode", "a b"},   {"places", engine::Json::array({{{"id", "Hotel1Room0"}, {"state", "free"}}})}};
    }
    engine::PrefsStore& Prefs() override { return _prefs; }
    void Reload() override { _frame = 0; }
    void SetCalendarNow(const std::string& localIso) override {
        if (localIso.size() < 19) throw std::logic_error("the driver let through '" + localIso + "'");
    }

private:
    static constexpr std::int64_t kMostFrames = 20'000;
    std::int64_t _frame = 0;
    engine::MemoryPrefsStore _prefs;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    FakeGame game;
    app::DriverSession session(game);
    std::istringstream in{std::string(fuzz::AsText(data, size))};
    std::ostringstream out;
    app::RunDriverLoop(session, in, out);
    engine::LogSink::Instance().Clear();
    return 0;
}
