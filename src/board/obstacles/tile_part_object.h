// One cell of an obstacle that is drawn from square tiles, as scratchers and arrow crafts are, with its collider.
#pragma once

#include "board/nanno_katachi.h"
#include "board/piece_view.h"

namespace wf {

class TilePartObject final : public PieceView {
public:
    /// One for each cell, from the template "{kind}PartObject" and with the sprites "{kind}_00" to "{kind}_14".
    static void Tile(std::string_view kind, const std::vector<Vec2i>& cells, Node& parent);

    wf::Collider& Collider() const;
    void Show(bool show);

private:
    void Set(std::string_view kind, BoxViewData tile);
};

} // namespace wf
