/*
 * Reads a picture of cells, traces its border into straight edges, and writes these as SVG path
 * data, either rounded or with a flap on one edge. An outline is a closed ring: each edge starts
 * where the one before it ends, and the last leads back to the first.
 */
#include "bake/art/polyomino.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace wf::bake {
namespace {

constexpr Point kEast{1, 0};

// With Y pointing down, east (1, 0) turns to south (0, 1).
Point TurnedRight(Point step) {
    return {-step.Y, step.X};
}

std::string Text(Point point) {
    return fmt::format("{:g} {:g}", point.X, point.Y);
}

// The move into the piece of an edge that runs along `step`.
Point Shift(Point step, Inset inset) {
    // The piece lies on the right hand, so an edge running east is a top, one running west a
    // bottom, and the others are sides.
    return TurnedRight(step) * (step.X > 0 ? inset.Top : step.X < 0 ? inset.Bottom : inset.Sides);
}

} // namespace

Polyomino::Polyomino(std::string_view picture) {
    Point at;
    for (const char mark : picture) {
        // Any mark but "#" and "/" is a gap: "#./##" gives the cells (0, 0), (0, 1) and (1, 1).
        if (mark == '#')
            _cells.push_back(at);
        at = mark == '/' ? Point{0, at.Y + 1} : at + kEast;
    }
}

bool Polyomino::Has(int x, int y) const {
    return std::ranges::count(_cells, Point{double(x), double(y)}) > 0;
}

// Walks the grid lines from the first cell's top left corner, keeping the piece on the right hand.
std::vector<Edge> Polyomino::Outline(double cellSize, Inset inset) const {
    std::vector<Edge> edges;
    if (_cells.empty())
        return edges;
    const auto filled = [&](Point inside) { return Has(int(std::floor(inside.X)), int(std::floor(inside.Y))); };
    // The first cell is the leftmost of the top filled row, so its top left corner is an outer
    // one. The walk therefore turns there and closes its last edge on its return.
    Point at = _cells.front();
    Point step = kEast;
    do {
        at = at + step;
        const Point right = TurnedRight(step);
        // Looks at the two cells ahead. If the right one is empty, the corner is outer and the
        // walk turns right; if only the left one is empty, it goes straight on; if both are
        // filled, it turns left.
        const bool outer = !filled(at + (step + right) * 0.5);
        if (!outer && !filled(at + (step - right) * 0.5))
            continue;
        const Point next = outer ? right : right * -1;
        // Both edges that meet here move the corner: with cells of 10 and insets of 1, (10, 0) of
        // a single cell becomes (9, 1).
        const Point corner = at * cellSize + Shift(step, inset) + Shift(next, inset);
        edges.push_back({.From = {}, .To = corner, .Along = step, .EndsOuter = outer});
        step = next;
    } while (at != _cells.front());

    for (const Edge* before = &edges.back(); Edge & edge : edges) {
        edge.From = before->To;
        edge.StartsOuter = before->EndsOuter;
        before = &edge;
    }
    return edges;
}

std::string RoundedPath(const std::vector<Edge>& outline, double radius) {
    std::string path;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Edge& edge = outline[i];
        const Point next = outline[(i + 1) % outline.size()].Along;
        const double reach = edge.EndsOuter ? radius : std::min(radius, 16.0); // inner corners stay snug
        // The line stops short of the corner and a curve, with the corner as its control point,
        // ends equally far along the next edge.
        path += fmt::format("{}{}Q{} {}", i == 0 ? 'M' : 'L', Text(edge.To - edge.Along * reach), Text(edge.To),
                            Text(edge.To + next * reach));
    }
    return path + 'Z';
}

std::string FlapPath(const Edge& edge, double depth, double flare) {
    constexpr double kRounding = 8;
    constexpr double kStraightShare = 0.58; // of a flared side, before it bends
    const Point out = edge.Outward() * depth;
    // For an edge from (0, 0) to (40, 0) with depth 10 and flare 3, outer ends give (-3, -10) and
    // (43, -10). An inner start gives (10, -10), a slant of 45 degrees that leaves room for the
    // flap of the neighbouring edge.
    const Point first = edge.From + out + edge.Along * (edge.StartsOuter ? -flare : depth);
    const Point last = edge.To + out + edge.Along * (edge.EndsOuter ? flare : -depth);

    std::string path = "M" + Text(edge.From);
    if (edge.StartsOuter)
        path += fmt::format("L{}Q{} {}", Text(edge.From + (first - edge.From) * kStraightShare), Text(first),
                            Text(first + edge.Along * kRounding));
    else
        path += "L" + Text(first);
    if (edge.EndsOuter)
        path += fmt::format("L{}Q{} {}", Text(last - edge.Along * kRounding), Text(last),
                            Text(edge.To + (last - edge.To) * kStraightShare));
    else
        path += "L" + Text(last);
    return path + "L" + Text(edge.To) + "Z";
}

} // namespace wf::bake
