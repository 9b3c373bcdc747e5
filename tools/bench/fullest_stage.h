// Which shipped stage has the most pieces on its board.
#pragma once

namespace wf::bench {

struct FullestStage {
    int index = 0;
    int pieces = 0;
};

/// Cats (queued ones too), blocks, boxes and every obstacle each count as a piece; of equals, the first.
FullestStage FindFullestStage();

} // namespace wf::bench
