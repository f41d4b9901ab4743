#pragma once

namespace homeroom {

class IProgressModel;
class ISchoolPersistenceRepository;
class IStaffPersistenceRepository;
struct StaffConfig;

class ITeachersGameItemProcessor {
public:
    virtual ~ITeachersGameItemProcessor() = default;

    /// Hires that custom teacher for their own school, without a classroom. A second time does nothing.
    virtual void Process(int subtypeId) = 0;
};

struct TeachersGameItemProcessorDeps {
    const StaffConfig& _staffConfig;
    IStaffPersistenceRepository& _staffPersistenceRepository;
    ISchoolPersistenceRepository& _schoolPersistenceRepository;
    IProgressModel& _progressModel;
};

class TeachersGameItemProcessor final : public ITeachersGameItemProcessor, private TeachersGameItemProcessorDeps {
public:
    using Deps = TeachersGameItemProcessorDeps;
    explicit TeachersGameItemProcessor(Deps deps) : Deps(deps) {}

    void Process(int subtypeId) override;
};

}  // namespace homeroom
