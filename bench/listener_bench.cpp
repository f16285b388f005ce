#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/OneListener.h"
#include "engine/Event.h"

// Counts every allocation of the process, so a benchmark can show that a path allocates nothing.
// GCC sees the replaced operators inlined into each other and wrongly reports free() as not matching
// new; the pair below does match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

struct Counter {
    long calls = 0;
    void OnTick() { ++calls; }
};

// The per-frame path: TICK with many subscribers. Invoking must not allocate.
void BM_OneListenerInvoke(benchmark::State& state) {
    const int subscribers = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<size_t>(subscribers));
    core::OneListener<> tick;
    for (Counter& counter : counters) tick.Add(&counter, &Counter::OnTick);
    const long before = allocations.load();
    for (auto _ : state) tick.Invoke();
    state.counters["allocations_per_invoke"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OneListenerInvoke)->Arg(10)->Arg(200);

// Game events walk a snapshot of their handlers, so raising one allocates; shown for comparison.
void BM_EventRaise(benchmark::State& state) {
    const int subscribers = static_cast<int>(state.range(0));
    std::vector<Counter> counters(static_cast<size_t>(subscribers));
    engine::Event<> event;
    for (Counter& counter : counters) event.Add(&counter, &Counter::OnTick);
    const long before = allocations.load();
    for (auto _ : state) event.Raise();
    state.counters["allocations_per_invoke"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EventRaise)->Arg(10)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
