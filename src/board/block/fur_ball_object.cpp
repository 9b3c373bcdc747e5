/*
 * Fills the badge from a cat and a count. Set writes through the pointers that FindChildren
 * stores, so FindChildren must have run first.
 */
#include "board/block/fur_ball_object.h"

#include "board/board_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/label.h"
#include "gimmicks/cat/cat.h"

namespace wf {
namespace {

// The first match wins, as the badge has one place for a hint: a cat with both a key and scissors
// shows the key. Null means that none of these gimmicks is carried.
const Sprite* GimmickSpriteOf(const Cat& cat) {
    if (const ICatGimmick* key = cat.TryGet(CatGimmickType::Key))
        return SpriteNamed(BoardArt::Key(key->Color()));
    if (cat.Has(CatGimmickType::Butterfly))
        return SpriteNamed(BoardArt::kFurBallStar);
    if (cat.Has(CatGimmickType::Angry))
        return SpriteNamed(BoardArt::kFurBallAngry);
    if (cat.Has(CatGimmickType::ScratcherHand))
        return SpriteNamed(BoardArt::kScratcherHand);
    if (const ICatGimmick* scissors = cat.TryGet(CatGimmickType::Scissors))
        return SpriteNamed(BoardArt::Scissors(scissors->Color()));
    return nullptr;
}

} // namespace

void FurBallObject::FindChildren() {
    _ballSpriter = &GetNode().Need<SpriteRenderer>("Ball");
    _gimmickSpriter = &GetNode().Need<SpriteRenderer>("GimmickInfo");
    _txtCount = &GetNode().Need<Label>();
}

void FurBallObject::Set(const Cat* cat, int count) {
    GetNode().SetActive(cat != nullptr);
    if (!cat)
        return;
    _ballSpriter->SetSprite(SpriteNamed(BoardArt::FurBall(cat->Color)));
    // Set even when null, so that the hint of the cat shown before does not stay.
    _gimmickSpriter->SetSprite(GimmickSpriteOf(*cat));
    _txtCount->SetText(std::to_string(count));
}

} // namespace wf
