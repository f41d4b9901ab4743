/*
 * Names the outcomes of a cloud-save check and the numbered reasons why a sync fails, which reach
 * subscribers inside a `CloudSaveSyncException`.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

enum class CloudSaveStatus { Synced = 0, Syncing = 1, Conflict = 2, Error = 3 };

/// The numbers are shown to the player.
enum class CloudSaveError {
    // Give a new reason a number of its own: changing an existing one changes what players see for
    // it.
    Unknown = 0,
    NoInternet = 1000,
    NoBrenloxId = 1001,
    NoDevicePlatformAuth = 1002,
    NoAccountLinked = 1003,
    DownloadFailed = 1004,
    UploadFailed = 1005,
    LocalSavegameInvalid = 2000,
    LocalSavegameMetaDataInvalid = 2001,
    RemoteSavegameInvalid = 2002,
    RemoteSavegameMetaDataInvalid = 2003,
    ClientIncompatible = 3000,
};
ENUM_NAMES(CloudSaveError, Unknown, NoInternet, NoBrenloxId, NoDevicePlatformAuth, NoAccountLinked, DownloadFailed,
           UploadFailed, LocalSavegameInvalid, LocalSavegameMetaDataInvalid, RemoteSavegameInvalid,
           RemoteSavegameMetaDataInvalid, ClientIncompatible);

// Holds the code beside the text, so that a handler can tell the reasons apart without parsing the
// message.
struct CloudSaveSyncException : Exception {
    explicit CloudSaveSyncException(CloudSaveError error)
        : Exception("CloudSave Sync Error: " + ToString(error)), Error(error) {}

    CloudSaveError Error;
};

}  // namespace homeroom
