/*
 * Declares a probe that reads the character models when a report is wanted and keeps no copy of
 * them. The student stats and the facilities config serve only to tell the kinds of character
 * apart.
 */
#pragma once

#include "platform/base/guid.h"
#include "platform/host/probe.h"

namespace homeroom {

class ICharacterModelRepository;
class IStudentStatModelRepository;
struct FacilitiesConfig;

struct CharacterProbeDeps {
    ICharacterModelRepository& _characterModels;
    IStudentStatModelRepository& _studentStatModels;
    const FacilitiesConfig& _facilitiesConfig;
};

/// Reports everybody who is in the world.
class CharacterProbe final : public host::IProbe, private CharacterProbeDeps {
public:
    using Deps = CharacterProbeDeps;
    explicit CharacterProbe(Deps deps) : Deps(deps) {}

    void Report(host::GameReport& report) const override;

private:
    std::string KindOf(Guid id) const;
};

}  // namespace homeroom
