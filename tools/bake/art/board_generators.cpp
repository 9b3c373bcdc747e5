/*
 * Turns the calls found in a sheet into markup: tables of shapes, edges and cells, or the path of
 * an outline. Pieces are described by a picture of their cells, which Polyomino reads and
 * OutlineOf turns into edges. The tables come back as XML text with one row for each shape, edge
 * or cell.
 */
#include "bake/art/board_generators.h"

#include "bake/art/polyomino.h"
#include "bake/art/scope.h"
#include "bake/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace wf::bake {
namespace {

constexpr int kCell = 120;
constexpr double kFlapDepth = 16;
constexpr double kFlapFlare = 10;

double Number(const Element& call, std::string_view attribute) {
    return ParseNumber(call.Require(attribute), call.Where);
}

std::vector<Edge> OutlineOf(const Element& call) {
    const std::vector<std::string> words = SplitWords(call.Require("inset"));
    if (words.size() != 1 && words.size() != 3)
        throw ArtError(call.Where, "an inset is one number, or three: sides, top and bottom");
    // The remainder lets a single number stand for all three insets, since every index modulo 1 is
    // 0.
    const auto word = [&](size_t i) { return ParseNumber(words[i % words.size()], call.Where); };
    const double cell = call.Find("cell") ? Number(call, "cell") : kCell;
    return Polyomino(call.Require("cells")).Outline(cell, {word(0), word(1), word(2)});
}

// The game counts rows upwards, a picture downwards.
std::string PictureOf(const nlohmann::json& shape) {
    const int width = shape.at("Width"), height = shape.at("Height");
    std::string picture;
    for (int row = 0; row < height; ++row)
        picture += std::string(width, '.') + '/';
    for (const nlohmann::json& part : shape.at("Parts"))
        picture.at((height - 1 - part.at("Y").get<int>()) * (width + 1) + part.at("X").get<int>()) = '#';
    return picture;
}

std::string Table(std::string_view name, const std::string& rows) {
    return fmt::format(R"(<table name="{}">{}</table>)", name, rows);
}

} // namespace

std::string GenerateShapeTable(const Element& call) {
    // The path in the call is relative to the folder of the file that contains the call, not to
    // the working directory.
    const std::filesystem::path file = std::filesystem::path(*call.Where.File).parent_path() / call.Require("from");
    std::string rows;
    for (const nlohmann::json& shape : nlohmann::json::parse(ReadFile(file)))
        rows +=
            fmt::format(R"(<row Key="{}" cells="{}" w="{}" h="{}"/>)", shape.at("Key").get<std::string>(),
                        PictureOf(shape), shape.at("Width").get<int>() * kCell, shape.at("Height").get<int>() * kCell);
    return Table("shapes", rows);
}

std::string GenerateOutline(const Element& call) {
    return fmt::format(R"(<path d="{}"/>)", RoundedPath(OutlineOf(call), Number(call, "radius")));
}

std::string GenerateEdgeTable(const Element& call) {
    std::string rows;
    for (const Edge& edge : OutlineOf(call)) {
        // The direction of travel tells the side, as the outline runs clockwise in the picture:
        // rightwards along the top, down the right side, leftwards along the bottom.
        const char side = edge.Along.X > 0 ? 'N' : edge.Along.X < 0 ? 'S' : edge.Along.Y > 0 ? 'E' : 'W';
        // Edges run either way, so the ends are sorted to give the table x1 <= x2 and y1 <= y2.
        const auto [x1, x2] = std::minmax(edge.From.X, edge.To.X);
        const auto [y1, y2] = std::minmax(edge.From.Y, edge.To.Y);
        rows += fmt::format(R"(<row side="{}" x1="{}" y1="{}" x2="{}" y2="{}" fold="{}"/>)", side, x1, y1, x2, y2,
                            FlapPath(edge, kFlapDepth, kFlapFlare));
    }
    return Table("edges", rows);
}

std::string GenerateCellTable(const Element& call) {
    const Polyomino piece(call.Require("cells"));
    std::string rows;
    for (const Point cell : piece.Cells())
        rows += fmt::format(R"(<row x="{}" y="{}" low="{:d}"/>)", cell.X * kCell, cell.Y * kCell,
                            !piece.Has(int(cell.X), int(cell.Y) + 1));
    return Table("cells", rows);
}

} // namespace wf::bake
