/*
 * Reads every stage file among the assets, counts the pieces on each board and keeps the index and
 * count of the highest.
 */
#include "bench/fullest_stage.h"

#include "core/stage/stage_json.h"
#include "engine/base/asset_files.h"

namespace wf::bench {
namespace {

int CountPieces(const StageData& stage) {
    int pieces = 0;
    for (const CellData& cell : stage.Cells) {
        pieces += cell.Cat.has_value();
        // A block counts itself and the cats it holds: with three cats, 4.
        if (cell.Block)
            pieces += 1 + static_cast<int>(cell.Block->Cats.size());
    }
    const auto count = [](const auto& pieces) { return static_cast<int>(pieces.size()); };
    return pieces + count(stage.Boxes) + count(stage.Scratchers) + count(stage.Ropes) + count(stage.Barricades) +
           count(stage.ArrowCrafts) + count(stage.Rocats);
}

} // namespace

FullestStage FindFullestStage() {
    FullestStage fullest;
    for (const std::string& file : ListAssetFiles("stages", ".json")) {
        const std::optional<std::string> text = ReadAssetFile(file);
        // A file that cannot be read is passed over. If none can, the result stays at zeros.
        if (!text)
            continue;
        const StageData stage = ParseStage(*text);
        const int pieces = CountPieces(stage);
        // Equals go to the lower index, so the order in which files are listed does not matter.
        if (pieces > fullest.pieces || (pieces == fullest.pieces && stage.Index < fullest.index))
            fullest = {stage.Index, pieces};
    }
    return fullest;
}

} // namespace wf::bench
