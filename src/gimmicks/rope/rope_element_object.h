// One piece of a rope's strand on screen: a post, a length of rope, a bend or a peg.
#pragma once

#include "board/piece_view.h"
#include "core/stage/stage_enums.h"
#include "gimmicks/rope/rope_layout.h"

namespace wf {

class RopeElementObject final : public PieceView {
public:
    static constexpr float kCutSeconds = 0.6f;

    void Set(Node& parent, const RopeElement& element, ColorType color);
    /// The strand is cut: a line whips back to its start, in kCutSeconds. Other pieces stay as they are.
    void LineDestroy();

private:
    void FindChildren() override;
    void SetLine(ColorType color);
    void SetPeg();
    void SetLook(std::string_view sprite, int order) const;
    bool IsHorizontal() const { return std::abs(_element.Span.x) > std::abs(_element.Span.y); }
    /// Draws that much of the line; a negative share, the other way from its start.
    void Stretch(float share) const;

    RopeElement _element{};
    SpriteRenderer* _spriteRenderer = nullptr;
};

} // namespace wf
