/*
 * Builds the race track and plays what happened since the player last saw it. Set lays out step
 * effects, scatters the opponents' slots and puts the tokens on the step where a pending animation
 * begins. PlayPendingAnimation then runs PlayTrack, which moves the tokens on, drops the platforms
 * left behind and clears the pending record. Set must come first, because it supplies the panel
 * and the tokens. The step anchors, step points and step effects are parallel lists with one index
 * per step.
 */
#include "events/competitive/competition/ui_competition_roster.h"

#include "core/main.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "events/competitive/competition/competition_manager.h"
#include "events/competitive/competition/ui_competition_profile_view.h"
#include "events/competitive/competition/ui_competition_screens.h"
#include "save/prefs.h"
#include "ui/screens/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace wf {
namespace {

/// The platform effect of each theme that has one.
const std::map<std::string, std::string, std::less<>> ConceptPrefabPaths{
    {"LavaChase", "ConceptSprites/LavaChase/New/Lava_Bridge"},
    {"HeavenChase", "ConceptSprites/HeavenChase/New/Cushion"},
};

using Sampler = UI_CompetitionRoster::PointSampler;

// The scatter area is the full width but only the upper half of the height, with y running from 0
// to Height / 2.
bool InHalfRect(Vec2 p) {
    return p.x >= -Sampler::Width / 2 && p.x <= Sampler::Width / 2 && p.y >= 0 && p.y <= Sampler::Height / 2;
}

Vec2 AnywhereInHalfRect(Random& random) {
    return {random.Range(-Sampler::Width / 2, Sampler::Width / 2), random.Range(0.0f, Sampler::Height / 2)};
}

/// One throw of darts: new points round the living ones, each at least `distance` from every other, until `count`
/// are there or no point has room left round it. A grid of cells smaller than the distance finds neighbours.
std::vector<Vec2> SamplePass(int count, float distance, Random& random) {
    // A cell's diagonal equals the distance, so a cell holds at most one point and a single number
    // per cell is enough. For a distance of 10 the side is about 7.07.
    const float cell = distance / std::sqrt(2.0f);
    const int columns = static_cast<int>(std::ceil(Sampler::Width / cell));
    const int rows = static_cast<int>(std::ceil(Sampler::Height / 2 / cell));
    std::vector<int> grid(static_cast<size_t>(columns * rows), 0); // 1 + the point's index, or 0
    const auto cellOf = [&](Vec2 p) {
        // A point exactly on the right or top edge would fall one cell outside the grid, so it is
        // clamped into the last one.
        return Vec2i(std::clamp(static_cast<int>((p.x + Sampler::Width / 2) / cell), 0, columns - 1),
                     std::clamp(static_cast<int>(p.y / cell), 0, rows - 1));
    };

    std::vector<Vec2> points;
    std::vector<int> active;
    const auto add = [&](Vec2 p) {
        points.push_back(p);
        active.push_back(static_cast<int>(points.size()) - 1);
        const Vec2i at = cellOf(p);
        // The size after the push is the point's index plus one, which keeps 0 free to mean an
        // empty cell.
        grid[at.y * columns + at.x] = static_cast<int>(points.size());
    };
    const auto isFree = [&](Vec2 p) {
        const Vec2i at = cellOf(p);
        // Two cells each way are enough: anything further off is at least two cell sides away,
        // about 1.41 times the distance.
        for (int y = std::max(0, at.y - 2); y <= std::min(rows - 1, at.y + 2); ++y) {
            for (int x = std::max(0, at.x - 2); x <= std::min(columns - 1, at.x + 2); ++x) {
                if (const int n = grid[y * columns + x]; n > 0 && glm::distance(points[n - 1], p) < distance)
                    return false;
            }
        }
        return true;
    };

    add(AnywhereInHalfRect(random));
    while (!active.empty() && static_cast<int>(points.size()) < count) {
        const int slot = random.Range(0, static_cast<int>(active.size()));
        const Vec2 around = points[active[slot]];
        bool placed = false;
        for (int i = 0; i < Sampler::CandidatePerPoint && static_cast<int>(points.size()) < count; ++i) {
            const float angle = random.Range(0.0f, 2 * kPi);
            // The root of an evenly drawn square spreads candidates evenly over the area of the
            // ring from one to two distances; drawing the radius directly would crowd the inner
            // edge.
            const float radius = std::sqrt(random.Range(distance * distance, 4 * distance * distance));
            const Vec2 candidate = around + radius * Vec2(std::cos(angle), std::sin(angle));
            if (InHalfRect(candidate) && isFree(candidate)) {
                add(candidate);
                placed = true;
            }
        }
        // A point retires when all its candidates failed. The last active entry takes its slot,
        // which is cheap, and the order does not matter since slots are drawn at random.
        if (!placed) {
            active[slot] = active.back();
            active.pop_back();
        }
    }
    return points;
}

} // namespace

std::vector<Vec2> UI_CompetitionRoster::PointSampler::Generate(int count) {
    if (count <= 0)
        return {};
    // Decoration only, so the game's own numbers are left alone.
    Random& random = Random::Effects();
    // Starts with wide spacing and tightens it by a tenth after each pass that falls short, down
    // to the lower bound: 40 would become 36, then 32.4. The fullest failed pass is kept as the
    // base for the fill below.
    float distance = std::max(StartMinDist, MinDistLowerBound);
    std::vector<Vec2> best;
    for (int attempt = 0; attempt < MaxRelaxAttempts; ++attempt) {
        std::vector<Vec2> points = SamplePass(count, distance, random);
        if (static_cast<int>(points.size()) >= count) {
            points.resize(count);
            return points;
        }
        if (points.size() > best.size())
            best = std::move(points);
        distance = std::max(MinDistLowerBound, 0.9f * distance);
    }
    // Fills the gaps with random points at the smallest allowed spacing. The loop runs until the
    // count is reached, so the area must have room for that many points at MinDistLowerBound.
    while (static_cast<int>(best.size()) < count) {
        const Vec2 p = AnywhereInHalfRect(random);
        if (std::ranges::all_of(best, [&](Vec2 q) { return glm::distance(p, q) >= MinDistLowerBound; }))
            best.push_back(p);
    }
    return best;
}

void UI_CompetitionRoster::Initialize() {
    _profileParent = Need("Profiles");
    _steps = Need("Steps");
    _steps->ForEach([this](Node& node) {
        if (node.IsActive() && node.Name().starts_with("Step_"))
            _stepAnchors.push_back(&node);
    });
    // The names sort as text, so "Step_10" would come before "Step_2"; numbers of different
    // lengths need leading zeros. The sort must come before the parents are collected, or the two
    // lists would not match.
    std::ranges::stable_sort(_stepAnchors, {}, &Node::Name);
    for (Node* anchor : _stepAnchors)
        _stepPoints.push_back(anchor->Parent());
}

void UI_CompetitionRoster::Set(UI_Panel_Competition& panel) {
    SpawnStepEffects();
    _panel = &panel;
    _slots = PointSampler::Generate(NisemonoSlotCount);
    CompetitionPrefs& prefs = Prefs::Get<CompetitionPrefs>();
    // The tokens of an earlier call go back to the pool before new ones are made.
    ClearView();

    _playerView = Main::UI().CreateComponent<UI_CompetitionProfileView>(_profileParent);
    _playerView->Set(1.0f);
    prefs.EnsureRosterIndexes(NisemonoSlotCount);
    const std::vector<int> roster = prefs.RosterIndexes();
    for (const int index : roster) {
        const NisenoUser user = prefs.NisenoUsers().at(index);
        auto* view = Main::UI().CreateComponent<UI_CompetitionProfileView>(_profileParent);
        view->Set(user.Avatar, user.Frame, 1.0f);
        // The index into the saved opponents stays with the view, because the record names the
        // fallen by that index and not by their slot.
        _nisemonotachi.push_back({index, view});
    }
    _playerView->GetNode().SetAsLastSibling();

    const CompetitionPendingAnimData& pending = prefs.PendingAnimData();
    // The saved step has already moved on when the track opens. After a clear from step 2 to 3 the
    // record says 3, but the tokens must stand on 2 for the hop to be seen.
    const int step = pending.IsPending() ? pending.FromStep : prefs.Step.Value();
    PlaceTokens(step);
    ShowPlatformsFrom(step);
}

void UI_CompetitionRoster::SpawnStepEffects() {
    for (Node* node : _effectNodes)
        node->Destroy();
    _effectNodes.clear();
    // One entry per step, null where there is no effect; DropPlatform relies on that.
    _stepEffects.assign(_stepPoints.size(), nullptr);

    const auto path = ConceptPrefabPaths.find(Main::Competition().CurrentConcept());
    const bool hasEffect = path != ConceptPrefabPaths.end() && Templates::Exists(path->second);
    for (int i = 0; i < static_cast<int>(_stepPoints.size()); ++i) {
        // The start and the goal stay where they are.
        const bool isInner = i > 0 && i + 1 < static_cast<int>(_stepPoints.size());
        // The plain platform is hidden only where an effect takes its place, and shown again when
        // the new theme has none. Of seven steps, 1 to 5 are inner.
        if (Node* platform = _stepPoints[i]->FindDirect("imgPlatform"))
            platform->SetActive(!(hasEffect && isInner));
        if (!hasEffect || !isInner)
            continue;
        Node* node = Templates::Instantiate(path->second, _stepPoints[i]);
        node->SetAsFirstSibling();
        node->SetAnchoredPosition(Vec2(0));
        node->SetScale(1);
        auto* effect = node->Get<ICompetitionStepEffect>();
        if (effect)
            effect->SetStepIndex(i);
        _stepEffects[i] = effect;
        _effectNodes.push_back(node);
    }
}

void UI_CompetitionRoster::PlaceTokens(int step) {
    _playerView->GetNode().SetWorldPosition(GetPlayerPosition(step));
    for (int slot = 0; slot < static_cast<int>(_nisemonotachi.size()); ++slot)
        _nisemonotachi[slot].view->GetNode().SetWorldPosition(GetNisemonoPosition(step, slot));

    // Lower tokens stand in front; the player always does.
    std::vector<Node*> tokens = _profileParent->Children();
    // Siblings drawn later cover earlier ones, so the tokens are ordered from the highest to the
    // lowest. The positions must be set before this sort.
    std::ranges::stable_sort(tokens, std::greater{}, [](const Node* node) { return node->WorldPosition().y; });
    for (int i = 0; i < static_cast<int>(tokens.size()); ++i)
        tokens[i]->SetSiblingIndex(i);
    _playerView->GetNode().SetAsLastSibling();
}

void UI_CompetitionRoster::ShowPlatformsFrom(int step) {
    for (int i = 0; i < static_cast<int>(_stepPoints.size()); ++i) {
        Node& platform = *_stepPoints[i];
        // A drop still under way would hide the platform again when it completes, so it is stopped
        // before the platform is put back.
        platform.KillTweens();
        // The start and everything from the current step on are visible. At step 3, platforms 1
        // and 2 are gone.
        platform.SetActive(!(i > 0 && i < step));
        platform.SetAnchoredPosition(Vec2(0));
    }
}

Vec2 UI_CompetitionRoster::GetPlayerPosition(int stepIndex) const {
    if (stepIndex < 0 || stepIndex >= StepCount())
        return Vec2(0);
    const Node& anchor = *_stepAnchors[stepIndex];
    return anchor.LocalToWorld(anchor.LocalRect().Center());
}

Vec2 UI_CompetitionRoster::GetNisemonoPosition(int stepIndex, int slotIndex) const {
    if (stepIndex < 0 || stepIndex >= StepCount() || slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size()))
        return Vec2(0);
    const Node& anchor = *_stepAnchors[stepIndex];
    // The slot offset is added in the anchor's own space and converted afterwards, so the scatter
    // scales with the track.
    return anchor.LocalToWorld(anchor.LocalRect().Center() + _slots[slotIndex] + Vec2(0, NisemonoYOffset));
}

void UI_CompetitionRoster::PlayPendingAnimation() {
    const CompetitionPendingAnimData& pending = Prefs::Get<CompetitionPrefs>().PendingAnimData();
    if (pending.IsPending()) {
        // A track still playing is stopped first, so two do not move the same tokens.
        _track.Stop();
        _track = PlayTrack(pending.Type == CompetitionPendingAnimType::Win);
    } else if (Main::Competition().CanClaimReward()) {
        _panel->OpenWinPage();
    }
}

Task<> UI_CompetitionRoster::PlayTrack(bool isWin) {
    CompetitionPrefs& prefs = Prefs::Get<CompetitionPrefs>();
    // A copy: the record may be reset while the tokens hop.
    const CompetitionPendingAnimData pending = prefs.PendingAnimData();
    // Holds only those who are shown falling; the track does not display the other losses.
    const std::set<int> killed(pending.KilledNisemonoIndexes.begin(), pending.KilledNisemonoIndexes.end());
    std::vector<UI_CompetitionProfileView*> survivors;
    std::vector<UI_CompetitionProfileView*> fallen;
    for (const Racer& racer : _nisemonotachi)
        (killed.contains(racer.index) ? fallen : survivors).push_back(racer.view);

    // The player hops first and alone. After a loss the token stays on its step and falls there
    // later.
    if (pending.Type != CompetitionPendingAnimType::Failed)
        co_await _playerView->PlayJumpToTargetAnimation(GetPlayerPosition(pending.ToStep), 0.3f, 0);

    std::vector<Tween> hops;
    for (int i = 0; i < static_cast<int>(survivors.size()); ++i) {
        // The survivors close ranks: i is their place among the survivors, not their old slot.
        // Each starts 0.01 seconds after the one before, so with 22 survivors the last leaves
        // after 0.21 seconds.
        hops.push_back(survivors[i]
                           ->PlayJumpToTargetAnimation(GetNisemonoPosition(pending.ToStep, i), 0.25f, 0.01f * i)
                           .OnComplete([this] { _panel->SetUI(); }));
    }
    // Waiting in a second loop lets the hops overlap; waiting in the first would send them one
    // after another.
    for (const Tween& hop : hops)
        co_await hop;

    // Platforms fall once the survivors have left them, and the start never does. From 2 to 3
    // drops platform 2; from 0 to 1 drops none.
    for (int i = std::max<int>(pending.FromStep, 1); i < pending.ToStep && i < StepCount(); ++i)
        DropPlatform(i);
    for (UI_CompetitionProfileView* view : fallen)
        view->PlayFailedAnimation();
    if (pending.Type == CompetitionPendingAnimType::Failed)
        _playerView->PlayFailedAnimation();

    // Cleared only after the hops, so a track stopped during them is still pending and plays again
    // when the panel next opens.
    prefs.ClearPendingAnimation();
    _panel->SetUI();
    if (isWin)
        _panel->OpenWinPage();
}

void UI_CompetitionRoster::DropPlatform(int index) {
    Node& platform = *_stepPoints[index];
    if (!platform.IsActive())
        return;
    // A step effect plays its own fall; the shake and drop below serve platforms without one.
    if (ICompetitionStepEffect* effect = _stepEffects[index])
        return effect->StartMove();
    // A platform without a height still needs a distance to fall, so 100 stands in.
    const float height = platform.Size().y > 0 ? platform.Size().y : 100;
    Tween::Sequence(&platform)
        .Append(platform.TweenShakePosition(Vec2(15, 0), 0.3f, 10, false))
        .Append(platform.TweenAnchoredY(-height, 0.4f).SetEase(Ease::InQuad))
        .OnComplete([&platform] { platform.SetActive(false); });
}

void UI_CompetitionRoster::ClearView() {
    if (_playerView)
        Main::UI().Destroy(_playerView);
    _playerView = nullptr;
    for (const Racer& racer : _nisemonotachi)
        Main::UI().Destroy(racer.view);
    _nisemonotachi.clear();
}

void UI_CompetitionRoster::OnRelease() {
    UI::OnRelease();
    // The track must stop before the tokens are given back, since it holds pointers to them and
    // would go on moving views that belong to the pool.
    _track.Stop();
    ClearView();
}

} // namespace wf
