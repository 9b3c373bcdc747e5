// A scratcher's mat, and the number of scratches that it has left in it.
#pragma once

#include "board/piece_view.h"

namespace wf {

class ScratcherObject final : public PieceView {
public:
    void Set(wf::Scratcher* scratcher);
    wf::Scratcher* Scratcher() const { return _scratcher; }
    void Show(bool show);
    /// Falls to shreds.
    void Destroy();

    void OnRelease() override;

private:
    void FindChildren() override;
    void OnCountChanged(int count);

    wf::Scratcher* _scratcher = nullptr;
    Node* _countCanvas = nullptr;
    Label* _txtCount = nullptr;
};

} // namespace wf
