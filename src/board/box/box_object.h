// A box on the board: its picture, its badges, its outline while in hand, and the views of its parts and gimmicks.
// It decides nothing; the rules are the Box's.
#pragma once

#include "board/input/draggable_object.h"
#include "engine/render/sorting.h"

namespace wf {

class BoxObject final : public DraggableObject {
public:
    /// On the layer "Box", this order and those below it lie under the dim of a booster.
    static constexpr int UNDER_DIM = -6262;

    void Set(wf::Box* box);
    wf::Box* Box() const { return _box; }
    /// The name of its shape, which names its sprites and those of its gimmicks.
    const std::string& KatachiKey() const { return _katachiKey; }
    Node& BoxPartParent() const { return *_boxPartParent; }

    /// Sand has no count badge, and ice, a hiding cover and a cheese cover keep it off whatever is asked here.
    void SetCountText(bool show);
    void ShowView(bool show);
    void ShowGimmicks(bool show) const;
    void ShowStroke(bool show);
    void SetCollider(bool active) const;
    /// Lets it cross the colour paths of the colour that it has now. None is ever closed again: it may be standing on
    /// it.
    void OpenColorPaths() const;
    /// A gimmick has gone. The badge, the floor's glow, the colour paths and the cats that it passes over follow.
    void OnGimmicksChanged();
    /// Leaves its group's view, staying where it is.
    void ReturnToBoard();
    /// Waits for the cats that are jumping in; then shrinks away, or vanishes at once after a booster.
    void Destroy(bool isItem);

    // A booster's focus: boxes that are no target go under the dim, and the rocket's targets show aim marks.
    void UnderDimView(bool underDim);
    void SetCountCanvasUnderDim(bool underDim);
    void ShowAimedViews(bool active) const;

    // A sand-locked box shivers when it is touched.
    void SetMaterialForSandLock();
    Task<> ShakeState(float power, float duration);

    bool IsActive() const override;
    const IGimmickInfo* GimmickInfo() const override;
    std::vector<Collider*> GetColliders() const override;
    void SnapToCells() override;
    void UpdateTargetCells() override;
    void UpdateCurrentCells() override;
    void CheckGateAdjacentEntry() override;
    void OnSelect() override;
    void OnDeselect() override;

    void OnRelease() override;

private:
    void FindChildren() override;
    void SetKatachi();
    void SetCountTextImage();
    void SetIndexText();
    void RefreshCountCanvas();
    void OnBoxCountChanged(int count);
    void PutUnderDim(Sorted& sorted, int order);
    Task<> Leave(bool isItem);

    wf::Box* _box = nullptr;
    std::string _katachiKey;
    Node* _boxPartParent = nullptr;
    SpriteRenderer* _spriter = nullptr;
    SpriteRenderer* _stroke = nullptr;
    Canvas* _countCanvas = nullptr;
    bool _wantsCountText = true;
    /// What is under the dim, and where each goes back to.
    std::vector<std::pair<Handle<Sorted>, SortKey>> _dimmed;
    Task<> _removal;
};

} // namespace wf
