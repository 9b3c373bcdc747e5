/*
 * Works out which features a puzzle shows the player and on which stage each of them debuts.
 * Gimmicks are translated through one table for boxes and one for cats, which share entries such
 * as Lock, so a locked box and its key count once in the set. Clasps, crafts, spawners, paths and
 * barricades are read from the puzzle's own fields.
 */
#include "stagegen/model/feature.h"

#include <map>

#include "core/def.h"

namespace wf::stagegen {
namespace {

using enum Feature;

constexpr int kCraftDebut = 650; // the only one that the game does not introduce

const std::map<BoxGimmickType, Feature> kOfBoxes = {
    {BoxGimmickType::AxisLock, AxisLock},
    {BoxGimmickType::Layer, Layer},
    {BoxGimmickType::Lock, Lock},
    {BoxGimmickType::Butterfly, Butterfly},
    {BoxGimmickType::Ice, Ice},
    {BoxGimmickType::Sand, Sand},
    {BoxGimmickType::CatGate, Gate},
    {BoxGimmickType::Hidden, HiddenBox},
    {BoxGimmickType::Dynamite, Dynamite},
    {BoxGimmickType::SandLock, SandLock},
    {BoxGimmickType::PermanentHole, PermanentHole},
    {BoxGimmickType::Carrier, Carrier},
    {BoxGimmickType::Mice, Mice},
    {BoxGimmickType::CountAxisLock, CountAxisLock},
};

const std::map<CatGimmickType, Feature> kOfCats = {
    {CatGimmickType::Key, Lock},
    {CatGimmickType::Butterfly, Butterfly},
    {CatGimmickType::Angry, Angry},
    {CatGimmickType::ScratcherHand, Scratcher},
    {CatGimmickType::Scissors, Rope},
    {CatGimmickType::Frozen, Frozen},
    {CatGimmickType::ExtraTime, ExtraTime},
    {CatGimmickType::Hidden, HiddenCat},
    {CatGimmickType::Rocat, Rocat},
    {CatGimmickType::Mice, Mice},
};

} // namespace

int DebutOf(Feature feature) {
    // The features are listed in the order of their introductions.
    if (feature == Craft)
        return kCraftDebut;
    // The stage table has no entry for Craft, so whatever is listed after it sits one place lower:
    // Dynamite is 18 and reads entry 18, while SandLock is 20 and reads entry 19.
    return Def::GimmickTutorialStages[static_cast<size_t>(feature) - (feature > Craft)];
}

Features FeaturesOf(const Puzzle& puzzle) {
    Features features;
    for (const Piece& piece : puzzle.Pieces) {
        // The lookup throws std::out_of_range for a gimmick that the table lacks, so a new one
        // needs an entry there first.
        if (piece.Gimmick != BoxGimmickType::None)
            features.insert(kOfBoxes.at(piece.Gimmick));
        if (piece.Mate != kNone)
            features.insert(Group);
        if (piece.IsCraft)
            features.insert(Craft);
    }
    for (const Cat& cat : puzzle.Cats) {
        if (cat.Gimmick != CatGimmickType::None)
            features.insert(kOfCats.at(cat.Gimmick));
    }
    for (const Spawner& spawner : puzzle.Spawners)
        features.insert(spawner.IsTower() ? Tower : Lift);
    if (puzzle.PathCells())
        features.insert(ColorPath);
    if (!puzzle.Barricades.empty())
        features.insert(Feature::Barricade);
    return features;
}

} // namespace wf::stagegen
