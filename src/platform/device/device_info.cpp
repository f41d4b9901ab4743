/*
 * Gathers facts about the build and the machine from Qt and POSIX calls. Values are read afresh on
 * each call.
 */
#include "platform/device/device_info.h"

#include <QLocale>
#include <QSysInfo>
#include <ctime>

#include <unistd.h>

namespace homeroom::device {
namespace {

int SystemMemoryMb() {
    constexpr int64_t BytesPerMb = 1024 * 1024;
    // Multiplies in 64 bits, as the byte count exceeds an int: 4194304 pages of 4096 bytes give
    // 16384 MB.
    return static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / BytesPerMb);
}

std::string StandardTimeZoneName() {
    // Fills tzname from the environment. Entry 0 is the standard name, so summer time does not
    // change the result.
    tzset();
    return tzname[0];
}

}  // namespace

ApplicationInfo DescribeApplication(std::filesystem::path dataFolder) {
    ApplicationInfo info{.Version = HOMEROOM_VERSION, .DataFolder = std::move(dataFolder)};
#ifdef DEBUG
    info.IsDebugBuild = true;
#endif
    return info;
}

DeviceInfo DescribeMachine() {
    const QLocale locale = QLocale::system();
    // The C locale stands for no real language, so it is reported as English.
    const auto language = locale.language() == QLocale::C ? QLocale::English : locale.language();
    return {
        .Model = "PC (" + QSysInfo::currentCpuArchitecture().toStdString() + ")",
        .OperatingSystem = QSysInfo::prettyProductName().toStdString(),
        .SystemMemoryMb = SystemMemoryMb(),
        .TimeZoneName = StandardTimeZoneName(),
        .LanguageCode = QLocale::languageToCode(language).toStdString(),
    };
}

}  // namespace homeroom::device
