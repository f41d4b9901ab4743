#include "platform/host/internal/upload_copies.h"

#include <QQuickWindow>

#include "platform/host/internal/surface.h"
#include "support/engine_test.h"
#include "support/shown_window.h"

namespace homeroom::host {
namespace {

using UploadCopiesTest = ShownWindow<EngineTest>;

TEST_F(UploadCopiesTest, TheWindowLetsGoOfItsUploadCopiesAndDrawsOn) {
    Frames(3);
    EXPECT_TRUE(DropUploadCopies(Engine().Surface().Window()))
        << "Without Qt's rendering interface, the window keeps a copy of every buffer it uploaded.";
    Frames(3);
}

}  // namespace
}  // namespace homeroom::host
