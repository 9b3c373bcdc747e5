#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/pipeline/batch_painter.h"
#include "engine/render/pipeline/look_ahead.h"

namespace wf {
namespace {

bool isLookingAhead = false;
std::vector<std::string> effectsAhead;

} // namespace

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
    // After painting, so that what this frame shows is not unpacked twice.
    if (std::exchange(isLookingAhead, false))
        LoadAhead(order, std::exchange(effectsAhead, {}), atlas);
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

void Renderer::UseIdleTime(std::chrono::steady_clock::time_point until) {
    _pipeline->atlas.Stream(until);
}

bool Renderer::Settle() {
    return _pipeline->atlas.Settle();
}

void Renderer::LookAhead(std::vector<std::string> effects) {
    isLookingAhead = true;
    effectsAhead = std::move(effects);
}

Bitmap Renderer::Capture() {
    Prepare();
    if (Settle())
        Prepare();
    Submit();
    return _pipeline->device.ReadPixels();
}

} // namespace wf
