#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/pipeline/batch_painter.h"

namespace wf {

struct Renderer::Pipeline {
    GlDevice device;
    Atlas atlas{device};
    DrawOrder& order = DrawOrder::OfScene();
    DrawList list;
};

Renderer::Renderer() : _pipeline(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

FrameStats Renderer::Prepare() {
    auto& [device, atlas, order, list] = *_pipeline;
    atlas.BeginFrame();
    order.Gather();
    // The pictures that the frame is the first to show are unpacked together, and then it is batched again with them.
    atlas.BeginNoting();
    list.Clear();
    BatchPainter(atlas, list).Paint(order);
    if (atlas.LoadNoted()) {
        list.Clear();
        BatchPainter(atlas, list).Paint(order);
    }
    return {list.Batches().size(), list.Vertices().size(), atlas.Loaded().pictures, atlas.Loaded().seconds};
}

void Renderer::Submit() {
    const Camera* camera = Camera::Main();
    _pipeline->device.Draw(_pipeline->list, camera ? camera->Background() : Color::Black());
}

void Renderer::Draw() {
    Prepare();
    Submit();
}

void Renderer::Finish() {
    _pipeline->device.Finish();
}

Bitmap Renderer::Capture() {
    Draw();
    return _pipeline->device.ReadPixels();
}

} // namespace wf
