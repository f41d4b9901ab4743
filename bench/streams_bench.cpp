// What an event costs. The "allocations" counter is per iteration, and has to be 0.

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/loop/loop.h"
#include "platform/rx/property.h"

namespace {

// Counts for the whole program, the benchmark library included, so only the difference between two
// readings means something.
size_t allocationCount = 0;

}  // namespace

// Replaces the global operator. The default array form calls this one too, and so is counted.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Memory from the operator above comes from malloc, so it has to go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace homeroom {
namespace {

template <class F>
void Measure(benchmark::State& state, F step) {
    // One step ahead of the count keeps out whatever is allocated just the first time.
    step();
    const size_t before = allocationCount;
    for ([[maybe_unused]] auto iteration : state) {
        step();
    }
    // Read before the counter is stored, because adding an entry to the counters allocates as
    // well.
    const auto allocations = static_cast<double>(allocationCount - before);
    // Divided by the iterations: 3000 allocations in 1000 iterations show as 3.
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

void EmitToOneSubscriber(benchmark::State& state) {
    const rx::Subject<int> subject;
    subject.Subscribe([](int value) { benchmark::DoNotOptimize(value); }).Detach();
    Measure(state, [&] { subject.OnNext(1); });
}
BENCHMARK(EmitToOneSubscriber);

void ChangeADerivedProperty(benchmark::State& state) {
    rx::CompositeDisposable scope;
    const rx::Property<double> cash;
    const auto canBuy = rx::CombineLatest(cash, rx::Property<double>(100))
                            .Select([](double amount, double price) { return amount >= price; })
                            .ToReadOnlyProperty(scope);
    // Swings between 0 and 200, past the price of 100, so the derived value flips at every step.
    Measure(state, [&] { cash.SetValue(200 - cash.Value()); });
    // Ends the derived property while `cash` still exists, since `scope` is destroyed after it.
    scope.Dispose();
}
BENCHMARK(ChangeADerivedProperty);

/// A frame in which every interval ticks.
void TickIntervals(benchmark::State& state) {
    constexpr auto period = TimeSpan::FromSeconds(1.0 / 30);
    Loop loop;
    for (int i = 0; i < state.range(0); ++i) {
        rx::Interval(period).Subscribe([](int64_t tick) { benchmark::DoNotOptimize(tick); }).Detach();
    }
    // The step is exactly one period long, so each interval falls due once.
    Measure(state, [&] { loop.Step(period); });
}
BENCHMARK(TickIntervals)->Arg(1)->Arg(500);

}  // namespace
}  // namespace homeroom
