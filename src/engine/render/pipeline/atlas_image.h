// Where a picture lies on the graphics card, as the atlas hands it out.
#pragma once

#include "engine/render/pipeline/draw_list.h"

#include <cstdint>

namespace wf {

struct AtlasImage {
    TextureId texture = 0;
    /// From the picture's lower left to its upper right.
    Rect uv;
    /// Known only of large pictures: for a small one, a batch of its own would cost more than blending does.
    bool isOpaque = false;
};

/// The atlas's note on a sprite of where it last found it on a page, which spares it a search for nearly every quad.
/// It holds while the atlas that wrote it has taken nothing off its pages since.
struct AtlasNote {
    uint64_t generation = 0;
    int level = 0;
    size_t page = 0;
    AtlasImage image;
};

} // namespace wf
