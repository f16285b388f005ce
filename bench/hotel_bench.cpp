// Simulation cost of the first hotel, headless, as it is and scaled 4 and 16 times (ScaledHotel.h):
// every room and area bought, the receptionists checking guests in, guests cycling through the
// rooms. Between measured frames the benchmark cleans the used rooms (no cleaner exists yet), so
// guests keep coming. Also the navmesh build of the hotel, and the frame on which an area or a room
// is bought.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScaledHotel.h"
#include "app/GameRuntime.h"
#include "config/GameModel.h"
#include "core/Context.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/nav/Navigation.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/scene/Transform.h"
#include "flow/GameStartBehaviour.h"
#include "level/item/ItemController.h"
#include "level/item/ItemModel.h"
#include "level/item/ItemToiletController.h"
#include "level/item/ItemType.h"
#include "level/player/PlayerController.h"
#include "level/reception/ReceptionController.h"
#include "level/reception/ReceptionModel.h"
#include "level/toilet/ToiletController.h"
#include "level/toilet/ToiletModel.h"
#include "level/world/GameManager.h"

namespace {

namespace fs = std::filesystem;

// In memory where the machine has it: a purchase saves at every payment step, and a busy disk's
// commits would be measured as the simulation's.
fs::path MakeDataDirectory() {
    char shared[] = "/dev/shm/hotel-bench-XXXXXX";
    char temporary[] = "/tmp/hotel-bench-XXXXXX";
    const bool inMemory = fs::is_directory("/dev/shm");
    if (char* made = mkdtemp(inMemory ? shared : temporary)) return made;
    throw std::runtime_error("no temporary folder for the benchmark's save");
}

// The scaled content folders of this run, removed when the run ends (they are several megabytes
// each, in memory where /dev/shm is).
struct ScaledContentFolders {
    std::map<int, fs::path> written;  // factor → its content folder, inside a folder of its own
    ~ScaledContentFolders() {
        for (const auto& [factor, content] : written) {
            std::error_code ignored;
            fs::remove_all(content.parent_path(), ignored);
        }
    }
};

// The content folder with the first hotel `factor` times its size, written once per run.
fs::path ContentDirectory(int factor) {
    if (factor == 1) return HOTEL_CONTENT_DIR;
    static ScaledContentFolders folders;
    auto& directory = folders.written[factor];
    if (directory.empty()) {
        directory = MakeDataDirectory() / "content";
        bench::WriteScaledContent(HOTEL_CONTENT_DIR, directory, factor);
    }
    return directory;
}

app::RuntimeOptions Options(const fs::path& data, int factor = 1) {
    app::RuntimeOptions options;
    options.contentDirectory = ContentDirectory(factor);
    options.dataDirectory = data;
    options.seed = 1;
    return options;
}

// Hotel 1 at its top level with every place bought but `unbought` and the reception at its last
// level; with `staff`, every cleaner and loader is bought too.
void WriteSave(const fs::path& data, int factor = 1, const std::vector<std::string>& unbought = {},
               bool staff = false) {
    std::vector<std::string> ids;
    {
        app::GameRuntime runtime(Options(data, factor));
        // The staff are listed once the play state has built its modules.
        const auto ready = [&runtime] {
            const engine::Json state = runtime.State();
            return state.contains("staff") && !state.at("staff").empty();
        };
        for (int frame = 0; frame < 120 && !ready(); ++frame) runtime.Frame();
        const engine::Json state = runtime.State();
        for (const engine::Json& place : state.at("places")) ids.push_back(place.at("id"));
        if (staff) {
            for (const engine::Json& member : state.at("staff")) ids.push_back(member.at("id"));
        }
    }
    auto store = engine::OpenPrefsStore(data);
    for (const std::string& id : ids)
        if (std::find(unbought.begin(), unbought.end(), id) == unbought.end())
            store->SetInt("IsPurchased" + id, 1);
    for (const std::string& id : unbought) store->SetInt("PricePurchase" + id, 1);
    store->SetInt("LvlHotel1Reception0", 2);
    store->SetInt("HotelLvl1", 3 * factor + 1);
    if (ids.empty() || !store->Save()) throw std::runtime_error("the benchmark's save could not be written");
}

void WriteFullyBoughtSave(const fs::path& data, int factor = 1) {
    WriteSave(data, factor);
}

std::shared_ptr<level::GameManager> Manager(app::GameRuntime& runtime) {
    return runtime.Boot().Context()->Get<level::GameManager>();
}

// What cleaners and loaders would do: finish every piece of furniture that waits to be cleaned,
// and bring paper to every toilet cabin that has run out, so guests keep using the toilets.
void CleanUsedRooms(level::GameManager& manager) {
    const std::vector<std::shared_ptr<level::ItemController>> zones = manager.Items();
    for (const auto& zone : zones) {
        if (zone->Type() == level::ItemType::DropInventory) {
            if (auto* cabin = dynamic_cast<level::ItemToiletController*>(zone.get())) cabin->Refill();
            continue;
        }
        if (zone->Type() != level::ItemType::Clean) continue;
        manager.RemoveItem(zone);
        zone->Model()->Duration = 0.0f;
        zone->FireItemFinished();
    }
}

void MeasureFrames(benchmark::State& state, app::GameRuntime& runtime, bool standIn = true) {
    std::vector<double> microseconds;
    int frame = 0;
    for (auto _ : state) {
        if (standIn && ++frame % 30 == 0) {
            state.PauseTiming();
            CleanUsedRooms(*Manager(runtime));
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        runtime.Frame();
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    if (!microseconds.empty()) {
        state.counters["median_us"] = microseconds[microseconds.size() / 2];
        state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    }
    const engine::Json snapshot = runtime.State();
    state.counters["guests"] = static_cast<double>(snapshot.at("guestCount").get<int>());
    int bought = 0;
    for (const engine::Json& place : snapshot.at("places")) bought += place.at("bought").get<bool>() ? 1 : 0;
    state.counters["bought"] = bought;
    int toiletVisits = 0;  // paid visits waiting on the toilets' piles
    for (const auto& toilet : Manager(runtime)->Toilets)
        toiletVisits += static_cast<int>(toilet->Model()->Cash / toilet->Model()->StayFee);
    state.counters["toilet_visits"] = toiletVisits;
}

void WarmUp(app::GameRuntime& runtime, bool standIn = true) {
    for (int frame = 0; frame < 1800; ++frame) {  // 30 s: the queue is full, rooms are in use
        if (standIn && frame % 30 == 0 && frame > 0) CleanUsedRooms(*Manager(runtime));
        runtime.Frame();
    }
}

void BM_HotelGuestsCycling(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    const fs::path data = MakeDataDirectory();
    WriteFullyBoughtSave(data, factor);
    {
        app::GameRuntime runtime(Options(data, factor));
        WarmUp(runtime);
        MeasureFrames(state, runtime);
    }
    fs::remove_all(data);
    engine::LogSink::Instance().TakeLines();
}
BENCHMARK(BM_HotelGuestsCycling)
    ->ArgName("size")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

// Every cleaner and loader bought: they clean the rooms and refill the cabins themselves.
void BM_HotelOneStaffAtWork(benchmark::State& state) {
    const fs::path data = MakeDataDirectory();
    WriteSave(data, 1, {}, /*staff=*/true);
    {
        app::GameRuntime runtime(Options(data));
        WarmUp(runtime, /*standIn=*/false);
        MeasureFrames(state, runtime, /*standIn=*/false);
        const engine::Json staff = runtime.State().at("staff");
        state.counters["staff_bought"] = static_cast<double>(std::count_if(
            staff.begin(), staff.end(), [](const engine::Json& m) { return m.at("bought") == true; }));
    }
    fs::remove_all(data);
    engine::LogSink::Instance().TakeLines();
}
BENCHMARK(BM_HotelOneStaffAtWork)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_HotelOnePlayerOnThePile(benchmark::State& state) {
    const fs::path data = MakeDataDirectory();
    WriteFullyBoughtSave(data);
    {
        app::GameRuntime runtime(Options(data));
        WarmUp(runtime);
        const auto manager = Manager(runtime);
        // The player stands on the reception's pile, collecting what every check-in adds.
        manager->Player->ViewTransform().SetPosition(
            manager->Reception->ItemCashPile()->Transform().Position());
        MeasureFrames(state, runtime);
        state.counters["wallet"] = static_cast<double>(runtime.State().at("cash").get<int64_t>());
    }
    fs::remove_all(data);
    engine::LogSink::Instance().TakeLines();
}
BENCHMARK(BM_HotelOnePlayerOnThePile)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_HotelNavMeshBuild(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    const fs::path data = MakeDataDirectory();
    WriteFullyBoughtSave(data, factor);
    {
        app::GameRuntime runtime(Options(data, factor));
        for (int frame = 0; frame < 5; ++frame) runtime.Frame();
        engine::Navigation& navigation = runtime.Engine().GetNavigation();
        for (auto _ : state) navigation.Rebuild();
        state.counters["sources"] = static_cast<double>(navigation.Sources().size());
        state.counters["last_build_ms"] = navigation.BuildMilliseconds();
    }
    fs::remove_all(data);
    engine::LogSink::Instance().TakeLines();
}
BENCHMARK(BM_HotelNavMeshBuild)
    ->ArgName("size")
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The frames around the purchase of one place (its price is down to 1, the wallet full): the player
// steps onto its buy zone and stays until it is bought, the mesh has followed (its tiles are built
// over a few frames) and five more frames ran. Reports the slowest of those frames.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void MeasurePurchase(benchmark::State& state, const std::string& id) {
    const int factor = static_cast<int>(state.range(0));
    const fs::path data = MakeDataDirectory();
    WriteSave(data, factor, {id});
    double slowest = 0.0;
    double slowestCpu = 0.0;  // of this thread: what a busy machine's other work does not inflate
    double navigation = 0.0;
    {
        app::GameRuntime runtime(Options(data, factor));
        WarmUp(runtime);
        const auto manager = Manager(runtime);
        glm::vec3 zone(0.0f);
        bool found = false;
        const engine::Json before = runtime.State();
        for (const engine::Json& item : before.at("zones")) {
            if (item.at("type") == "BuyUpdate" && item.at("owner") == id) {
                const auto& p = item.at("position");
                zone = glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
                found = true;
            }
        }
        if (!found) throw std::runtime_error("no buy zone of " + id);
        const auto bought = [&] {
            const engine::Json now = runtime.State();
            for (const engine::Json& place : now.at("places"))
                if (place.at("id") == id) return place.at("bought").get<bool>();
            return false;
        };
        engine::Navigation& mesh = runtime.Engine().GetNavigation();
        for (auto _ : state) {
            manager->Model->Cash = 1'000'000;
            manager->Player->ViewTransform().SetPosition(zone);
            const uint64_t builds = mesh.BuildCount();
            int after = -1;  // frames since it was bought and the mesh has followed
            for (int frame = 0; frame < 1200 && after < 5; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                const double cpuStart = ThreadMilliseconds();
                runtime.Frame();
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count();
                slowest = std::max(slowest, ms);
                slowestCpu = std::max(slowestCpu, ThreadMilliseconds() - cpuStart);
                if (after >= 0) ++after;
                if (after < 0 && bought() && mesh.BuildCount() != builds && !mesh.Building()) after = 0;
            }
            if (after < 0) throw std::runtime_error(id + " was not bought");
            if (mesh.BuildCount() != builds) navigation = mesh.BuildMilliseconds();
        }
    }
    state.counters["purchase_frame_ms"] = slowest;
    state.counters["purchase_frame_cpu_ms"] = slowestCpu;
    state.counters["last_nav_build_ms"] = navigation;
    fs::remove_all(data);
    engine::LogSink::Instance().TakeLines();
}

void BM_HotelAreaPurchaseFrame(benchmark::State& state) {
    MeasurePurchase(state, "Hotel1Area" + std::to_string(3 * state.range(0)));
}
BENCHMARK(BM_HotelAreaPurchaseFrame)
    ->ArgName("size")
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_HotelRoomPurchaseFrame(benchmark::State& state) {
    MeasurePurchase(state, "Hotel1Room" + std::to_string(6 * state.range(0) - 5));  // no progress needed
}
BENCHMARK(BM_HotelRoomPurchaseFrame)
    ->ArgName("size")
    ->Arg(1)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
