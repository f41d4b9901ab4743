/*
 * Follows a savegame on its way to the cloud: a HEAD request checks the remote version and
 * metadata, and an upload follows only if they fit the local ones. Each answer carries its version
 * in a header, which the saver stores as the version expected next. The last test checks the
 * conflict rule by itself, without a project.
 */
#include "backend/cloud_save/cloud_save_saver.h"

#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_loader_service.h"
#include "backend/backend_test.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/savegame_meta_data.h"
#include "platform/files/preferences.h"

namespace homeroom {
namespace {

using enum CloudSaveConflictState;

class CloudSaver : public BackendTest {
protected:
    void SetUp() override {
        StartProject(IdentityAndCloudSave);
        // Both identity requests must be answered first. The id given here becomes part of the
        // savegame's address, which Answer below relies on.
        _web.Answer("/players", 200, R"({"brenloxId": "p"})");
        _web.Answer("/accounts", 200);
        _savegame = Resolve<ISavegameLoaderService>().CreateNew();
    }

    CloudSaveSaver& Saver() { return Resolve<CloudSaveSaver>(); }
    ICloudSaveVersionStorage& Version() { return Resolve<ICloudSaveVersionStorage>(); }
    std::string Metadata() { return SavegameMetaDataDto::Of(*_savegame).ToJsonText(); }

    // The fragment fits checks and uploads alike, so the order of the calls in a test decides
    // which of them is answered.
    http::Request Answer(int status, int version, const std::string& metadata = {}) {
        return _web.Answer("https://cloud/v1/games/g/players/p/savegame", status, "",
                           {{"x-savegame-version", std::to_string(version)}, {"X-Savegame-Metadata", metadata}});
    }

    std::shared_ptr<ISavegame> _savegame;
};

TEST_F(CloudSaver, ChecksOnceThenUploadsOneAtATimeWithTheExpectedVersion) {
    Saver().Save(*_savegame);
    EXPECT_EQ(Answer(204, 0).Method, http::Method::Head);
    // This save comes while the first upload is open, and opens no second request.
    Saver().Save(*_savegame);
    EXPECT_EQ(_web.OpenCount(), 1);
    const http::Request first = Answer(200, 1);
    // The last part of the address is the version the upload expects to replace: 0 here, and 1
    // after this answer has said 1.
    EXPECT_THAT(first.Url, testing::EndsWith("/savegame/0"));
    EXPECT_EQ(first.Body, SavegameFormat::ToStorable(*_savegame));
    EXPECT_EQ(first.Headers, (http::Headers{{"Authorization", "cloud-secret"}, {"X-Savegame-Metadata", Metadata()}}));

    ExpectError("Code: 409");
    ExpectError("CloudSave Version conflict! Local: [1] | Remote: [5]");
    Saver().Save(*_savegame);
    // The server claims version 5 where 1 was expected. The upload is tried once more after a
    // second, and the local version stays 1 when that fails too.
    EXPECT_THAT(Answer(409, 5).Url, testing::EndsWith("/savegame/1"));
    Wait(1.1);
    Answer(409, 5);
    EXPECT_EQ(Version().Get(), 1);
    // Two attempts went to version 1, and the START counter holds both, while END stands at 1.
    EXPECT_THAT(Get<files::Preferences>().GetString("BrenloxGames.Tessaro.VersionModifyingCallCounters"),
                testing::EndsWith(R"("START_/players/p/savegame/1":2,"END_/players/p/savegame/1":1})"));

    Engine().Loop().Pause();
    Saver().Save(*_savegame);
    EXPECT_EQ(_web.OpenCount(), 0);
    Engine().Loop().Resume();

    // A new savegame begins a new history, so the stored version falls back to 0.
    Resolve<ISavegameLoaderService>().CreateNew();
    EXPECT_EQ(Version().Get(), 0);
}

TEST_F(CloudSaver, LeavesAnotherHistoryAloneUntilForced) {
    ExpectError("metadata cannot be read");
    // Against the adopted version 3, the cases are a newer version of the same savegame, the same
    // version of another savegame, and metadata that is not JSON.
    for (const auto& [version, metadata] : {std::pair{4, Metadata()}, {3, R"({"Id": "other"})"}, {3, "<html>"}}) {
        // Adopting a version also ends the conflict of the round before; otherwise the save below
        // would send no check to answer.
        Saver().AdoptCloudSaveVersion(3);
        Saver().Save(*_savegame);
        Answer(200, version, metadata);
        EXPECT_EQ(Saver().ConflictState().Value(), Conflict) << metadata;
        Saver().Save(*_savegame);
        EXPECT_EQ(_web.OpenCount(), 0);
    }
    Saver().ForceUpload(*_savegame);
    // A forced upload names no expected version in its address. The version in its answer, 9, is
    // taken over and the conflict is gone.
    EXPECT_THAT(Answer(201, 9).Url, testing::EndsWith("/savegame"));
    EXPECT_EQ(Version().Get(), 9);
    EXPECT_EQ(Saver().ConflictState().Value(), Unverified);
}

TEST_F(CloudSaver, ASavegameThatWasReplacedDuringItsCheckIsNotUploaded) {
    Saver().Save(*_savegame);
    // The answer below fits version 3 and the metadata, yet nothing is uploaded, because the
    // version was adopted while the check was still open.
    Saver().AdoptCloudSaveVersion(3);
    Answer(200, 3, Metadata());
    EXPECT_EQ(_web.OpenCount(), 0);
    EXPECT_EQ(Saver().ConflictState().Value(), Unverified);
}

TEST(SavegameConflict, IsAnyDifferenceButBeingAhead) {
    const auto side = [](const char* id, int version, int cloudVersion, int seconds) {
        return SavegameMetaDataModel{
            {id, version, {}, {}, TimeSpan::FromSeconds(seconds).Ticks()}, true, true, cloudVersion};
    };
    const auto local = side("a", 17, 5, 40'000);
    // The remote side may be up to 600 seconds ahead (40,600 against 40,000) or any time behind.
    // An empty model is no conflict either.
    for (const auto& remote : {side("a", 17, 5, 40'600), side("a", 17, 5, 0), SavegameMetaDataModel()}) {
        EXPECT_FALSE(HasSavegameConflict(local, remote)) << remote.ToJsonText();
    }
    // One second more is a conflict. So is an id that differs only in case, another version or
    // another cloud version, even with the remote side at 0 seconds.
    for (const auto& remote :
         {side("a", 17, 5, 40'601), side("A", 17, 5, 0), side("a", 16, 5, 0), side("a", 17, 6, 0)}) {
        EXPECT_TRUE(HasSavegameConflict(local, remote)) << remote.ToJsonText();
    }
}

}  // namespace
}  // namespace homeroom
