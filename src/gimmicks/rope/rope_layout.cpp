#include "gimmicks/rope/rope_layout.h"

#include "gimmicks/rope/rope_path.h"

#include <array>

namespace wf {
namespace {

using namespace RopePath;
using enum RopeElement::ElementType;

/// The point of a cell that each of the three strands takes:   6 7 8
///                                                             3 4 5
///                                                             0 1 2
using Lanes = std::array<int, 3>;
constexpr int kMiddleStrand = 1;

struct EndLanes {
    Lanes horizontal;
    Lanes vertical;
};
/// By PathShape: chosen so that a strand keeps to its side through a turn.
constexpr EndLanes kEndLanes[] = {{{1, 4, 7}, {5, 4, 3}}, {{7, 4, 1}, {5, 4, 3}}, {{7, 4, 1}, {3, 4, 5}},
                                  {{1, 4, 7}, {3, 4, 5}}, {{1, 4, 7}, {5, 4, 3}}, {{1, 4, 7}, {5, 4, 3}}};

struct Turn {
    Lanes lanes;
    float angle;
    /// The peg stands inside the bend.
    Vec2 towardsPeg;
};
constexpr float kPegDistance = 0.11f;
/// By CornerType.
constexpr Turn kTurns[] = {{{8, 4, 0}, 0, {-1, -1}}, {{2, 4, 6}, -90, {-1, 1}}, {{0, 4, 8}, 180, {1, 1}},
                           {{6, 4, 2}, 90, {1, -1}}, {{2, 4, 6}, -90, {-1, 1}}, {{8, 4, 0}, 0, {-1, -1}},
                           {{6, 4, 2}, 90, {1, -1}}, {{0, 4, 8}, 180, {1, 1}}};

/// Strands beyond the third lie on the middle one.
Vec2 PointOf(Vec2i cell, const Lanes& lanes, int strand) {
    const int point = lanes[strand < std::ssize(lanes) ? strand : kMiddleStrand];
    return Vec2(cell) + Vec2(point % 3 - 1, point / 3 - 1) / 3.0f;
}

RopeStrand LayOutStrand(const Path& points, PathShape shape, int strand) {
    const auto heading = [&](size_t from) { return NormalizeDirection(points[from + 1] - points[from]); };
    const auto endPoint = [&](Vec2i cell, Vec2i direction) {
        const EndLanes& lanes = kEndLanes[static_cast<int>(shape)];
        return PointOf(cell, direction.x != 0 ? lanes.horizontal : lanes.vertical, strand);
    };

    Vec2 reached = endPoint(points.front(), heading(0));
    RopeStrand pieces{{StartAnchor, reached}};
    const auto lineTo = [&](Vec2 point) {
        pieces.push_back({.Type = RopeLine, .Position = reached, .Span = point - reached});
        reached = point;
    };
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const Turn& turn = kTurns[static_cast<int>(GetCornerType(heading(i - 1), heading(i)))];
        lineTo(PointOf(points[i], turn.lanes, strand));
        // A rope with a gap in it has "turns" at which it goes straight on.
        const bool bends = heading(i - 1) * heading(i) == Vec2i(0);
        const Vec2 peg = reached + turn.towardsPeg * (bends ? kPegDistance : 0);
        pieces.push_back({CornerRotate, peg, turn.angle});
        pieces.push_back({CornerRotateCurver, peg, turn.angle});
    }
    lineTo(endPoint(points.back(), heading(points.size() - 2)));
    pieces.push_back({EndAnchor, reached});
    return pieces;
}

} // namespace

std::vector<RopeStrand> LayOutRope(const std::vector<Vec2i>& cells, int strandCount) {
    const Path points = AnalyzeRopePattern(GetOptimalPath(cells));
    const PathShape shape = AnalyzePathShape(cells);
    std::vector<RopeStrand> strands;
    for (int strand = 0; strand < strandCount && points.size() >= 2; ++strand)
        strands.push_back(LayOutStrand(points, shape, strandCount == 1 ? kMiddleStrand : strand));
    return strands;
}

} // namespace wf
