#pragma once

#include <string>
#include <vector>

#include "platform/json/fields.h"

namespace homeroom {

struct WhatsNewSavegame;

/// Its texts are the terms "WhatsNewHeader" and "WhatsNewLines", each followed by the id.
struct WhatsNewUpdateEntity {
    std::string Id;
    std::string Version;
    JSON_FIELDS(Id, Version);

    void Validate() const { json::Require(!Id.empty() && !Version.empty(), "an update needs an Id and a Version"); }
};

struct WhatsNewConfig {
    /// Oldest first.
    std::vector<WhatsNewUpdateEntity> WhatsNewUpdates;
    JSON_FIELDS(WhatsNewUpdates);
};

struct WhatsNewRepositoryDeps {
    const WhatsNewConfig& _config;
    WhatsNewSavegame& _savegame;
};

/// Remembers which updates the player has been told of. To a new player none of them is news.
class WhatsNewRepository final : private WhatsNewRepositoryDeps {
public:
    using Deps = WhatsNewRepositoryDeps;
    explicit WhatsNewRepository(Deps deps);

    /// Those that were unseen when the savegame was loaded, newest first.
    const std::vector<WhatsNewUpdateEntity>& NewUpdates() const { return _newUpdates; }
    void MarkAllUpdatesAsSeen();

private:
    std::vector<WhatsNewUpdateEntity> _newUpdates;
};

}  // namespace homeroom
