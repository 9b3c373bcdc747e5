/*
 * Lays sprites out in rows, scaled and labelled, and saves them as one PNG, or saves a single
 * sprite at its own size. Both paths first climb from the sheet to its art folder and then have
 * the whole sheet read. The layout comes before any drawing, since the picture's height is known
 * only once the last sprite is placed.
 */
#include "bake/art/contact_sheet.h"

#include "bake/art/bitmap.h"
#include "bake/art/expander.h"
#include "bake/art/sheet.h"

#include <fmt/core.h>

#include <cmath>
#include <regex>

namespace wf::bake {
namespace {

namespace fs = std::filesystem;

constexpr double kGap = 8;
constexpr double kLabelHeight = 14;
constexpr double kLetterWidth = 6;

fs::path ArtFolderOf(const fs::path& sheet) {
    // The file system's root itself is not looked in, as it has no relative path.
    for (fs::path folder = fs::absolute(sheet); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::exists(folder / kPaletteFile))
            return folder;
    throw std::runtime_error(fmt::format("{}: no folder above it holds {}", sheet.string(), kPaletteFile));
}

std::vector<SpriteSource> ChosenSprites(const ContactSheetDef& def) {
    const std::regex pattern(def.Match);
    std::vector<SpriteSource> chosen;
    // The search finds the pattern anywhere in a name, so "cat" picks "black_cat" too.
    for (const fs::path& sheet : def.Sheets)
        for (SpriteSource& sprite : ReadSheet(sheet, ArtFolderOf(sheet)))
            if (std::regex_search(sprite.Name, pattern))
                chosen.push_back(std::move(sprite));
    if (chosen.empty())
        throw std::runtime_error("there are no such sprites");
    return chosen;
}

} // namespace

void DrawContactSheet(const ContactSheetDef& def) {
    const std::vector<SpriteSource> sprites = ChosenSprites(def);
    std::vector<Area> areas;
    std::string labels;
    double x = kGap, y = kGap, height = 0;
    for (const SpriteSource& sprite : sprites) {
        Area area = {x, y, std::ceil(sprite.Width * def.Zoom), std::ceil(sprite.Height * def.Zoom)};
        const double room = std::max(area.Width, static_cast<double>(sprite.Name.size()) * kLetterWidth);
        // A sprite at the start of a row stays there even if it is too wide, so a row is never
        // left empty.
        if (x > kGap && x + room > def.Width) {
            area.X = kGap;
            area.Y = y = height;
        }
        // Room covers the label as well: a sprite 100 wide with a name of 20 letters takes
        // max(100, 120), so the next one starts at 8 + 120 + 8 = 136.
        x = area.X + room + kGap;
        // The lowest bottom so far, gap included; the next row starts here.
        height = std::max(height, y + area.Height + kLabelHeight + kGap);
        labels += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" opacity=".06"/>)"
                              R"(<text x="{0}" y="{4}">{5}</text>)",
                              area.X, y, area.Width, area.Height, y + area.Height + kLabelHeight - 2,
                              EscapeMarkup(sprite.Name));
        areas.push_back(area);
    }

    Bitmap picture(def.Width, static_cast<int>(height));
    // The ground, outlines and labels go first, so that the sprites lie on top.
    picture.Draw(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="'M PLUS 2'" font-size="11">)"
                             R"(<rect width="100%" height="100%" fill="{}"/>{}</svg>)",
                             EscapeMarkup(def.Background), labels),
                 {0, 0, static_cast<double>(def.Width), height}, sprites[0].Where);
    for (size_t i = 0; i < sprites.size(); ++i)
        picture.Draw(sprites[i].Svg, areas[i], sprites[i].Where);
    picture.SavePng(def.Output);
}

void ExportSprite(const SpriteExportDef& def) {
    for (const SpriteSource& sprite : ReadSheet(def.Sheet, ArtFolderOf(def.Sheet))) {
        if (sprite.Name != def.Name)
            continue;
        Bitmap picture(sprite.Width, sprite.Height);
        picture.Draw(sprite.Svg, {0, 0, double(sprite.Width), double(sprite.Height)}, sprite.Where);
        picture.SavePng(def.Output);
        return;
    }
    throw std::runtime_error(fmt::format("{}: there is no sprite {}", def.Sheet.string(), def.Name));
}

} // namespace wf::bake
