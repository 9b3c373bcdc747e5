// A picture in memory that SVG documents are drawn into, by librsvg and cairo.
#pragma once

#include "bake/art/markup.h"

#include <cstdint>
#include <filesystem>

namespace wf::bake {

struct Area {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

class Bitmap {
public:
    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Draws the whole document stretched over `area`. `place` is blamed if the document is at fault.
    void Draw(const std::string& svg, const Area& area, const Place& place);

    // The smallest area that holds everything drawn; empty if nothing is.
    Area InkedArea() const;
    // Premultiplied R, G, B, A bytes, top row first.
    std::vector<uint8_t> Rgba() const;
    void SavePng(const std::filesystem::path& path);

private:
    int _width;
    int _height;
    std::vector<uint32_t> _pixels; // cairo's premultiplied ARGB
};

} // namespace wf::bake
