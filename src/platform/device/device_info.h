#pragma once

#include <filesystem>
#include <string>

#include "platform/base/enum_names.h"

namespace homeroom::device {

/// What the game believes it runs on. A run-time value, so that the phones' paths can be tried on a desktop.
enum class RuntimePlatform { Linux, Android, IPhonePlayer };
ENUM_NAMES(RuntimePlatform, Linux, Android, IPhonePlayer);

struct ApplicationInfo {
    std::string Name = "Homeroom";
    std::string Identifier = "org.example.homeroom";
    std::string Version;
    bool IsDebugBuild = false;
    /// Where savegames, preferences and the log are kept.
    std::filesystem::path DataFolder;
};

struct DeviceInfo {
    RuntimePlatform Platform = RuntimePlatform::Linux;
    /// Drawn at random on the first start and kept in the data folder; it says nothing about the machine.
    std::string UniqueIdentifier;
    std::string Model;
    std::string OperatingSystem;
    int SystemMemoryMb = 0;
    /// The standard name of the time zone.
    std::string TimeZoneName;
    /// The desktop's language as a two-letter code.
    std::string LanguageCode = "en";
};

ApplicationInfo DescribeApplication(std::filesystem::path dataFolder);

/// Everything but the platform and the identifier, as the operating system reports it.
DeviceInfo DescribeMachine();

}  // namespace homeroom::device
