// The geometry of pieces made of square cells: their outlines, moved in or out and rounded, as SVG path data.
// Y points down, as in SVG.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wf::bake {

struct Point {
    double X = 0;
    double Y = 0;

    Point operator+(Point o) const { return {X + o.X, Y + o.Y}; }
    Point operator-(Point o) const { return {X - o.X, Y - o.Y}; }
    Point operator*(double k) const { return {X * k, Y * k}; }
    bool operator==(const Point&) const = default;
};

// One straight stretch of an outline that runs clockwise.
struct Edge {
    Point From;
    Point To;
    Point Along;             // unit step
    bool StartsOuter = true; // whether the corner at that end points out of the piece
    bool EndsOuter = true;

    Point Outward() const { return {Along.Y, -Along.X}; }
};

// How far each kind of edge moves into the piece; negative is outwards.
struct Inset {
    double Sides = 0;
    double Top = 0;
    double Bottom = 0;
};

class Polyomino {
public:
    // Rows from the top, such as "#./##". The cells must hang together and enclose no hole.
    explicit Polyomino(std::string_view picture);

    bool Has(int x, int y) const;
    const std::vector<Point>& Cells() const { return _cells; }
    std::vector<Edge> Outline(double cellSize, Inset inset) const;

private:
    std::vector<Point> _cells;
};

std::string RoundedPath(const std::vector<Edge>& outline, double radius);
// A cardboard flap folded out from an edge: flared at outer corners, mitred at inner ones.
std::string FlapPath(const Edge& edge, double depth, double flare);

} // namespace wf::bake
