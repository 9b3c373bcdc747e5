/*
 * Draws the barricade and animates the bar's withdrawal. Set builds one element for each cell of
 * the bar, and a change in the model's count starts a task that slides the elements towards the
 * post and removes them from the front of the deque. The task compares the deque with the model
 * before each slide, so the view catches up by itself when the count falls several times in a row.
 */
#include "board/obstacles/barricade_object.h"

#include "board/board_art.h"
#include "board/cell/cell.h"
#include "board/obstacles/barricade.h"
#include "core/audio/audio_manager.h"
#include "core/utilities.h"
#include "engine/render/sprite_renderer.h"

namespace wf {
namespace {

constexpr float kStepSeconds = 0.2f;

} // namespace

void BarricadeElementObject::Set(Vec2i step, int cellIndex, bool isEnd) {
    Node& node = GetNode();
    node.SetPosition(step * cellIndex);
    node.Need("View").SetRotation(AngleOf(step));
    node.Need<SpriteRenderer>("BarricadeElement").SetSprite(SpriteNamed(BoardArt::BarricadeBar(isEnd)));
    node.Need<SpriteRenderer>("BarricadeTile").SetSprite(SpriteNamed(BoardArt::RopeTile(cellIndex)));
}

void BarricadeObject::Set(wf::Barricade* barricade) {
    _barricade = barricade;
    PlaceOnBoard(barricade->Cell->Position);
    SetPostSprite(barricade->Count());
    barricade->OnCountChanged.Add(this, &BarricadeObject::OnCountChanged);
    for (int cellIndex = 1; cellIndex <= barricade->Count(); ++cellIndex) {
        _elements.push_back(Main::Object().Instantiate<BarricadeElementObject>());
        _elements.back()->PlaceUnder(GetNode());
        _elements.back()->Set(Utilities::GetIndex(barricade->Direction), cellIndex, cellIndex == barricade->Count());
    }
}

void BarricadeObject::SetPostSprite(int count) {
    GetNode().Need<SpriteRenderer>("Post").SetSprite(
        SpriteNamed(count > 0 ? BoardArt::kBarricadePost : BoardArt::kBarricadeOpen));
}

void BarricadeObject::OnCountChanged(int count) {
    SetPostSprite(count);
    // A running task reads the new count on its next round; a second one would move the same
    // elements at the same time.
    if (!_reducing.IsRunning())
        _reducing = RunReduceQueue();
}

Task<> BarricadeObject::RunReduceQueue() {
    const Vec2 step = Utilities::GetIndex(_barricade->Direction);
    // With three elements and a count of 1 this makes two rounds. The floor of 0 matters at a
    // count of -1, where an empty deque would still pass the test and front() would have no
    // element to give.
    while (std::ssize(_elements) > std::max(_barricade->Count(), 0)) {
        Main::Audio().PlaySFX(SFX::Barricade);
        const Tween slide = Tween::Sequence(this);
        for (const BarricadeElementObject* element : _elements) {
            Node& node = element->GetNode();
            slide.Insert(0, node.TweenMove(node.Position() - step, kStepSeconds).SetEase(Ease::InOutSine));
        }
        co_await slide;
        Main::Object().Destroy(_elements.front());
        _elements.pop_front();
    }
}

void BarricadeObject::OnRelease() {
    _barricade->OnCountChanged.Remove(this);
    // Stopped first, since the task would otherwise go on using elements that are handed back
    // below.
    _reducing.Stop();
    _elements.clear();
    ReleaseAll<BarricadeElementObject>();
}

} // namespace wf
