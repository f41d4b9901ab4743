/*
 * Offers the saved countdown and the last exam total as observable properties. Readers get
 * read-only views, and writes go through the two setters to properties that are tied to the
 * savegame's fields.
 */
#pragma once

#include "game/school_day/exams/exams_savegame.h"
#include "platform/rx/property.h"

namespace homeroom {

class IExamsPersistence {
public:
    virtual ~IExamsPersistence() = default;

    virtual rx::ReadOnlyProperty<int> RemainingDaysUntilExam() const = 0;
    /// The last exam's total, without the prestige offset.
    virtual rx::ReadOnlyProperty<double> CurrentExamResults() const = 0;
    // Stores the number as given. Both 0 and -1 occur, since a day is taken off in advance when
    // the countdown is loaded; the reader decides what they mean.
    virtual void SetRemainingDaysUntilExam(int days) = 0;
    virtual void SetExamResults(double total) = 0;
};

struct ExamsPersistenceDeps {
    IDisposer& _disposer;
    ExamsSavegame& _savegame;
};

class ExamsPersistence final : public IExamsPersistence, private ExamsPersistenceDeps {
public:
    using Deps = ExamsPersistenceDeps;
    explicit ExamsPersistence(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<int> RemainingDaysUntilExam() const override { return _remainingDaysUntilExam; }
    rx::ReadOnlyProperty<double> CurrentExamResults() const override { return _currentExamResults; }
    void SetRemainingDaysUntilExam(int days) override { _remainingDaysUntilExam.SetValue(days); }
    void SetExamResults(double total) override { _currentExamResults.SetValue(total); }

private:
    // The initialisers may use _savegame and _disposer because both come from a base class, which
    // is built before the members.
    rx::Property<int> _remainingDaysUntilExam = rx::Persisted(_savegame.RemainingDaysUntilExam, _disposer);
    rx::Property<double> _currentExamResults = rx::Persisted(_savegame.CurrentExamResults, _disposer);
};

}  // namespace homeroom
