/*
 * Answers with a fixed version and build; the complete text is the version alone, without the
 * build.
 */
#pragma once

#include "ui/client_version/client_version_service.h"

namespace homeroom {

class PendingClientVersion final : public IClientVersionService {
public:
    std::string Version() const override { return "1.0.0"; }
    std::string Build() const override { return "1"; }
    std::string CompleteInfoFormatted() const override { return Version(); }
};

}  // namespace homeroom
