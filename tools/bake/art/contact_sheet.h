// Draws the sprites of some sheets side by side, each with its outline and name, for an artist to look over.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wf::bake {

struct ContactSheetDef {
    std::vector<std::filesystem::path> Sheets;
    std::filesystem::path Output;
    std::string Match;
    std::string Background = "#8E8399";
    double Zoom = 1;
    int Width = 1600;
};

void DrawContactSheet(const ContactSheetDef& def);

} // namespace wf::bake
