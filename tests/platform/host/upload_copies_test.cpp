#include "platform/host/internal/upload_copies.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGRendererInterface>

#ifdef HOMEROOM_RHI_HEADER
#include HOMEROOM_RHI_HEADER
#endif

#include "platform/device/heap.h"
#include "platform/host/internal/surface.h"
#include "platform/widgets/stage.h"
#include "support/engine_test.h"
#include "support/shown_window.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator serves every allocation. GCC ships no header that declares its count.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace homeroom::host {
namespace {

class UploadCopiesTest : public ShownWindow<EngineTest> {
protected:
    QQuickWindow& Window() { return Engine().Surface().Window(); }

#ifdef HOMEROOM_RHI_HEADER
    /// What the program has allocated, in megabytes, as its allocator counts it.
    static double HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
        const size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
        const size_t bytes = device::HeapBytesInUse();
#endif
        return static_cast<double>(bytes) / (1 << 20);
    }

    /// Uploads a buffer of that many megabytes through one of the window's pooled batches, as the scene graph does
    /// between its frames, and hands the batch back.
    void Upload(int megabytes) {
        auto& rhi = *static_cast<QRhi*>(
            Window().rendererInterface()->getResource(&Window(), QSGRendererInterface::RhiResource));
        const int size = megabytes << 20;
        const std::vector<char> bytes(static_cast<size_t>(size), 'x');
        const std::unique_ptr<QRhiBuffer> buffer(rhi.newBuffer(QRhiBuffer::Immutable, QRhiBuffer::VertexBuffer, size));
        QRhiResourceUpdateBatch* batch = rhi.nextResourceUpdateBatch();
        batch->uploadStaticBuffer(buffer.get(), 0, size, bytes.data());
        batch->release();
    }
#endif
};

// A build without Qt's rendering interface keeps the copies; the next test shows that it still draws as before.
#ifdef HOMEROOM_RHI_HEADER
TEST_F(UploadCopiesTest, AnUploadLeavesNoCopyBehindOnceTheNextFrameIsDrawn) {
    constexpr int Megabytes = 32;
    Frames(3);
    const double before = HeapInUse();
    Upload(Megabytes);
    const double held = HeapInUse() - before;

    Frames(1);
    EXPECT_LT(HeapInUse() - before, Megabytes / 4) << fmt::format(
        "The window still keeps a copy of what it uploaded; before its frame it held {:.1f} MB more.", held);

    // Trimming itself, between frames.
    Upload(Megabytes);
    EXPECT_TRUE(DropUploadCopies(Window()));
    EXPECT_LT(HeapInUse() - before, Megabytes / 4);
}
#endif

TEST_F(UploadCopiesTest, TheWindowDrawsThePictureItDrewBeforeTheTrim) {
    const QImage empty = Window().grabWindow();
    widgets::Stage::Current().Load("gallery/ShapesGallery.qml");
    Frames(3);
    const QImage before = Window().grabWindow();
    ASSERT_TRUE(!before.isNull() && before != empty);

    EXPECT_EQ(DropUploadCopies(Window()), HasRenderingInterface);
    const QImage after = Window().grabWindow();
    EXPECT_TRUE(after == before) << "The window draws otherwise once its batches have been trimmed.";
    // And it goes on drawing frames of its own.
    Frames(3);
    EXPECT_TRUE(Window().grabWindow() == before);
}

}  // namespace
}  // namespace homeroom::host
