// The lucky pass's theme changes every month, and the screens of the pass and of some packs dress up to match: maple
// leaves fall, snow drifts or stars twinkle, hearts rise, clovers shake, blossoms fly. A LuckyPassMainEffect in a
// screen's template holds the effect of this month's pass; the screen only says which of the two looks it wants.
//
//     <LuckyPassMainEffect name="Effect" anchor="fill"/>        ...        Find<LuckyPassMainEffect>()->Set(1);
//
// Each effect is a template named after its class. The blossoms, snow and hearts are particles that their templates
// play; the stars, clovers and leaves are the images under their template's "Images", which the code moves.
#pragma once

#include "core/enums/content_enums.h"
#include "engine/routine/task.h"
#include "ui/base/ui.h"

#include <vector>

namespace wf {

class ILuckyPassEffect {
public:
    virtual ~ILuckyPassEffect() = default;

    /// What carries it.
    virtual UI& Root() = 0;
    virtual void Set() = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// Holds at most one effect, which plays while the holder is shown.
class LuckyPassMainEffect final : public UI {
public:
    /// The look for this month's pass: 1 on the pass's own panel and the valentine pack, 0 elsewhere.
    void Set(int typeNum);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ILuckyPassEffect* Effect() const;
    void Clear();

    Handle<UI> _effect;
};

namespace LuckyPassEffectFactory {

/// Made under `parent` and stretched over it, or null where the month has no effect of that look.
ILuckyPassEffect* Create(LuckyPassType type, Node& parent, int typeNum);

} // namespace LuckyPassEffectFactory

/// An effect that its template plays by itself.
class TemplateLuckyPassEffect : public UI, public ILuckyPassEffect {
public:
    UI& Root() override { return *this; }
    void Set() override {}
    void Play() override { _isPlaying = true; }
    void Stop() override { _isPlaying = false; }

private:
    bool _isPlaying = false;
};

class CherryBlossomEffect final : public TemplateLuckyPassEffect {};
class HeartEmptyEffect final : public TemplateLuckyPassEffect {};
class HeartFillEffect final : public TemplateLuckyPassEffect {};
class SnowEffect final : public TemplateLuckyPassEffect {};

/// Its images rock one by one, each after a pause of its own: a turn one way, the other way, and back.
class ShakeLuckyPassEffect : public UI, public ILuckyPassEffect {
public:
    /// Degrees, drawn anew for each rock.
    Vec2 starShakeAngle{5, 15};
    /// Seconds before each rock.
    Vec2 starDelayRange{0, 1};
    /// Seconds of each of its three turns.
    float starShakeDuration = 0.3f;

    UI& Root() override { return *this; }
    void Set() override {}
    void Play() override;
    void Stop() override;

protected:
    void Initialize() override;
    void Configure(const Attributes& attributes) override;
    void OnDestroy() override { Stop(); }

private:
    Task<> Shake(Handle<Node> image);

    std::vector<Node*> _images;
    std::vector<Task<>> _routines;
    bool _isPlaying = false;
};

class ShakeStarEffect final : public ShakeLuckyPassEffect {};
class ShakeCloverEffect final : public ShakeLuckyPassEffect {};

/// Its leaves fall together, each from its own place, swaying and turning as they go, and fall again.
class MaplePassEffect final : public UI, public ILuckyPassEffect {
public:
    float fallDuration = 2;
    float restartDelay = 0.5f;
    float fallDistance = 400;
    /// Seconds before each leaf sets off.
    Vec2 delayRange{0, 0.8f};
    float fadeDuration = 0.5f;
    /// How far a leaf strays sideways, either way.
    float shakeX = 200;
    float shakeDuration = 1;

    UI& Root() override { return *this; }
    void Set() override;
    void Play() override;
    void Stop() override;

protected:
    void Initialize() override;
    void Configure(const Attributes& attributes) override;
    void OnDestroy() override;

private:
    Task<> Fall();
    void Drop(size_t leaf);
    void Rest();

    std::vector<Node*> _leaves;
    std::vector<Vec2> _startPositions;
    Task<> _routine;
    bool _isPlaying = false;
};

} // namespace wf
