/*
 * Ends an engine test and reaches past the game to the files in its data folder.
 */
#include "support/engine_test.h"

#include "platform/files/file_store.h"

namespace homeroom {

void EngineTest::TearDown() {
    _subscriptions.Dispose();
    if (IsRunning()) Quit();
    // Checked after the quit, so that error lines written during shutdown count too.
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty()) << "Unexpected error lines";
}

void EngineTest::WriteFile(const std::string& name, std::string_view bytes) {
    files::DiskFileSystem(DataFolder()).Write(name, bytes);
}

std::string EngineTest::ReadFile(const std::string& name) {
    if (IsRunning()) Engine().FlushFiles();
    return files::DiskFileSystem(DataFolder()).Read(name).value_or("");
}

}  // namespace homeroom
