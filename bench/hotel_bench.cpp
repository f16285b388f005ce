// Simulation cost of the first hotel, headless: every room and area bought, two receptionists
// checking guests in, guests cycling through the rooms. Between measured frames the benchmark
// cleans the used rooms (no cleaner exists yet), so guests keep coming. Also the navmesh build of
// the real hotel scene.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "core/Context.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/nav/Navigation.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/scene/Transform.h"
#include "game/flow/GameStartBehaviour.h"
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

fs::path MakeDataDirectory() {
    char pattern[] = "/tmp/hotel-bench-XXXXXX";
    return mkdtemp(pattern);
}

app::RuntimeOptions Options(const fs::path& data) {
    app::RuntimeOptions options;
    options.contentDirectory = HOTEL_CONTENT_DIR;
    options.dataDirectory = data;
    options.seed = 1;
    return options;
}

// Hotel 1 at its top level with every place bought and the reception at its last level; with
// `staff`, every cleaner and loader is bought too.
void WriteFullyBoughtSave(const fs::path& data, bool staff = false) {
    std::vector<std::string> ids;
    {
        app::GameRuntime runtime(Options(data));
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
    for (const std::string& id : ids) store->SetInt("IsPurchased" + id, 1);
    store->SetInt("LvlHotel1Reception0", 2);
    store->SetInt("HotelLvl1", 4);
    if (ids.empty() || !store->Save()) throw std::runtime_error("the benchmark's save could not be written");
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

void BM_HotelOneGuestsCycling(benchmark::State& state) {
    const fs::path data = MakeDataDirectory();
    WriteFullyBoughtSave(data);
    {
        app::GameRuntime runtime(Options(data));
        WarmUp(runtime);
        MeasureFrames(state, runtime);
    }
    fs::remove_all(data);
    engine::LogSink::Instance().TakeLines();
}
BENCHMARK(BM_HotelOneGuestsCycling)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Every cleaner and loader bought: they clean the rooms and refill the cabins themselves.
void BM_HotelOneStaffAtWork(benchmark::State& state) {
    const fs::path data = MakeDataDirectory();
    WriteFullyBoughtSave(data, /*staff=*/true);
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

void BM_HotelOneNavMeshBuild(benchmark::State& state) {
    const fs::path data = MakeDataDirectory();
    WriteFullyBoughtSave(data);
    {
        app::GameRuntime runtime(Options(data));
        for (int frame = 0; frame < 5; ++frame) runtime.Frame();
        engine::Navigation& navigation = runtime.Engine().GetNavigation();
        for (auto _ : state) navigation.Rebuild();
        state.counters["sources"] = static_cast<double>(navigation.Sources().size());
        state.counters["last_build_ms"] = navigation.BuildMilliseconds();
    }
    fs::remove_all(data);
    engine::LogSink::Instance().TakeLines();
}
BENCHMARK(BM_HotelOneNavMeshBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
