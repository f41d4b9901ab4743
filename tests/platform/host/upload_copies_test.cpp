#include "platform/host/internal/upload_copies.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include "platform/host/internal/surface.h"
#include "support/engine_test.h"

namespace homeroom::host {
namespace {

/// In a window that is shown, which draws its frames as the player's does.
class UploadCopiesTest : public EngineTest {
protected:
    void SetUp() override {
        Options().Windowed = true;
        Start();
        for (int wait = 0; wait < 500 && !Engine().Surface().Window().isExposed(); ++wait)
            Frames(1);
        ASSERT_TRUE(Engine().Surface().Window().isExposed());
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            QCoreApplication::processEvents();
            RunFrames();
        }
    }
};

TEST_F(UploadCopiesTest, TheWindowLetsGoOfItsUploadCopiesAndDrawsOn) {
    Frames(3);
    EXPECT_TRUE(DropUploadCopies(Engine().Surface().Window()))
        << "Without Qt's rendering interface, the window keeps a copy of every buffer it uploaded.";
    Frames(3);
}

}  // namespace
}  // namespace homeroom::host
