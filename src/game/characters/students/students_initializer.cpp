/*
 * Runs the students' school day. At the start of a day the students are shared out among the
 * bought buses, the rest walk, and each group is created one by one in StudentsRepository. Place
 * then reacts to each addition a frame later and puts the student at a bus door or on the street.
 * _spawnedOnBus links the two halves: it is filled before anyone is created and read again when a
 * student is placed. _day holds the subscriptions that must not outlast the day.
 */
#include "game/characters/students/students_initializer.h"

#include "game/areas/buses/bus_model.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/characters/students/students_repository.h"
#include "game/characters/students/students_spawner.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {
namespace {

/// Between two students of a batch, in real time.
constexpr TimeSpan SpawnInterval = TimeSpan::FromSeconds(0.1);

}  // namespace

void StudentsInitializer::Initialize() {
    _dailyCycleModel.StartDay().Subscribe([this] { SpawnCharacters(); }).AddTo(_disposer);
    _dailyCycleModel.EndDay()
        .Subscribe([this] {
            // Running batches stop first, so that none of them creates another student after the
            // views have been cleared.
            _day.Reset();
            _students.RemoveAllStudentViews();
        })
        .AddTo(_disposer);
    _students.VisibleStudents()
        .ObserveAdd()
        .DelayFrame(1)
        .Subscribe([this](const auto& added) {
            // The student may have been removed during the frame of delay, and placing needs a
            // student who is still in the repository.
            if (_students.VisibleStudents().Contains(added.Value)) Place(added.Value->EntityId);
        })
        .AddTo(_disposer);
}

std::vector<Guid> StudentsInitializer::Passengers() const {
    std::vector<Guid> passengers;
    for (const auto& [busId, riders] : _spawnedOnBus) {
        passengers.insert(passengers.end(), riders.begin(), riders.end());
    }
    return passengers;
}

void StudentsInitializer::SpawnCharacters() {
    // Drops whatever is left of the previous day, so no old bus or batch can add students to the
    // new one.
    _day.Reset();
    // This has to come before the subscriptions below, which look up the riders of their bus with
    // at().
    std::vector<Guid> walkers = FillBuses();
    for (const IBusModel* bus : _buses.Buses()) {
        if (!bus->Bought()) continue;
        bus->BusArrivedTrigger()
            .Take(1)
            .Subscribe([this, id = bus->Id()] { SpawnBatch(_spawnedOnBus.at(id)); })
            .AddTo(_day);
    }
    SpawnBatch(std::move(walkers));
}

// Fills the buses in their order with the students in the order of their stores. With 20 students
// and two bought buses of 8 seats, the first 8 ride the first bus, the next 8 the second, and 4
// are returned.
std::vector<Guid> StudentsInitializer::FillBuses() {
    std::vector<Guid> remaining;
    for (const auto& store : _statStores.Elements()) {
        remaining.push_back(store->Id());
    }
    _spawnedOnBus.clear();
    for (const IBusModel* bus : _buses.Buses()) {
        if (!bus->Bought()) continue;
        // next stops at the end if the bus has more seats than there are students left, so later
        // buses may get an empty list.
        const auto end = std::ranges::next(remaining.begin(), bus->Capacity(), remaining.end());
        _spawnedOnBus[bus->Id()].assign(remaining.begin(), end);
        remaining.erase(remaining.begin(), end);
    }
    return remaining;
}

void StudentsInitializer::SpawnBatch(std::vector<Guid> ids) {
    // Taken before the lambda below moves the ids away. It also limits the ticks, so `next` never
    // runs past the last id.
    const int count = static_cast<int>(ids.size());
    // The interval is counted on the game clock, so the real time is converted first, once for the
    // whole batch.
    _gameTimeProvider.Interval(_gameTimeProvider.RealTimeToGameTime(SpawnInterval), _day)
        .Take(count)
        .Subscribe([this, ids = std::move(ids), next = size_t{0}]() mutable { _students.Create(ids[next++]); })
        .AddTo(_day);
}

void StudentsInitializer::Place(Guid id) {
    for (const auto& [busId, riders] : _spawnedOnBus) {
        // A student is on at most one bus, because FillBuses removes the riders it has seated.
        if (std::ranges::count(riders, id) > 0) return _spawner.SpawnOnBus(id, busId);
    }
    _spawner.SpawnWalking(id);
}

}  // namespace homeroom
