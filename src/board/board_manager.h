// Owns the present stage's board and every model on it, and lists the obstacles that other pieces look up in play.
#pragma once

#include "board/stage_model.h"
#include "core/manager.h"
#include "core/stage/stage_data.h"

#include <memory>

namespace wf {

class BoardManager final : public ContentManager {
public:
    /// Null between stages, and while the board is being built.
    Board* Current() const { return _current; }
    void GenerateBoard(const StageData& data, bool createWall);
    void GenerateBoardObject();
    void Clear() override;

    /// Makes a model that lives as long as the stage: `Main::Board().Create<Box>(board, record)`.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto model = std::make_unique<T>(std::forward<Args>(args)...);
        T* created = model.get();
        _models.push_back(std::move(model));
        return created;
    }

    /// The cells and pieces as they stand now, as a record. Index, difficulty and time limit are left to the caller.
    StageData GetStageData() const;

    const std::vector<Scratcher*>& Scratchers() const { return _scratchers; }
    const std::vector<Rocat*>& Rocats() const { return _rocats; }
    const std::vector<ArrowCraft*>& ArrowCrafts() const { return _arrowCrafts; }
    const std::vector<Rope*>& Ropes() const { return _ropes; }
    const std::vector<Barricade*>& Barricades() const { return _barricades; }

    // Obstacles add themselves as they are made.
    void Add(Scratcher* scratcher) { _scratchers.push_back(scratcher); }
    void Add(Rocat* rocat) { _rocats.push_back(rocat); }
    void Add(ArrowCraft* craft) { _arrowCrafts.push_back(craft); }
    void Add(Rope* rope) { _ropes.push_back(rope); }
    void Add(Barricade* barricade) { _barricades.push_back(barricade); }

    // The obstacle leaves its cells and its list; with `removeObject` its view goes back to the pool.
    void Remove(Scratcher* scratcher, bool removeObject);
    void Remove(Rocat* rocat, bool removeObject);
    void Remove(ArrowCraft* craft, bool removeObject);
    void Remove(Rope* rope, bool removeObject);
    void Remove(Barricade* barricade, bool removeObject);

    Scratcher* GetRandomScratcher() const;
    /// The first rope of the colour that still has a strand to cut.
    Rope* GetRope(ColorType color) const;
    std::vector<Rocat*> GetRocats(ColorType color) const;

    /// With `active` false, the piece passes over the colour paths of that colour.
    void SetActiveCollision(const IBoxHandler& handler, ColorType color, bool active) const;
    /// No cell names the box any longer.
    void OnRemovedBox(const Box* box) const;

private:
    Board* _current = nullptr;
    std::vector<Scratcher*> _scratchers;
    std::vector<Rocat*> _rocats;
    std::vector<ArrowCraft*> _arrowCrafts;
    std::vector<Rope*> _ropes;
    std::vector<Barricade*> _barricades;
    std::vector<std::unique_ptr<StageModel>> _models;
};

} // namespace wf
