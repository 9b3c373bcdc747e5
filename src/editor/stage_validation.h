// The checks of the confirm step. They read the board being edited and advise; none of them keeps a stage from being
// saved or played. Counts by colour keep the order in which each colour was first met.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/stage/stage_enums.h"

namespace wf {

struct StageData;

namespace StageValidation {

/// Colours with their counts, in the order in which they were first met.
class CountMap {
public:
    void Add(ColorType color, int count);
    int* Find(ColorType color);
    const int* Find(ColorType color) const;
    const std::vector<std::pair<ColorType, int>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<ColorType, int>> _entries;
};

/// The cats that boxes can take, by colour; mice are left out, as their boxes are.
CountMap CatCounts();
/// What the boxes still take, by colour: hidden boxes by the colour they hide, mouse boxes off the colourless.
CountMap GetBoxCountsForValidation();
/// "(Red: 2, Blue: 1)": each entry in red unless the other side has the same count of that colour.
std::string DetailLine(const CountMap& side, const CountMap& other);
/// The warnings, in the order of the rules.
std::vector<std::string> Warnings(const StageData* stage);
/// Appends what differs between the two sides, colour by colour.
void AppendPairCountWarnings(std::vector<std::string>& list, std::string_view label, const CountMap& a,
                             const CountMap& b, std::string_view aName, std::string_view bName);

} // namespace StageValidation
} // namespace wf
