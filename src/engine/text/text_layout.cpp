#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"

namespace wf {
namespace {

constexpr Color kRed = Color::Hex(0xF04E4E);
constexpr char32_t kPicture = 0xFFFC;
constexpr float kPictureAdvance = 1.25f;
constexpr float kShrinkStep = 0.96f;
constexpr float kTolerance = 0.5f; // a box made to the text's own measure must hold it, whatever the rounding
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// What a line that ends in the middle of a phrase costs, against the square of the share of a line left empty.
constexpr float kBreakWeight = 0.08f;

using Characters = std::vector<PlacedCharacter>;

// Reads marked-up text into characters whose advances are still in ems.
class MarkupReader {
public:
    MarkupReader(std::string_view text, const TextFormat& format) : _text(text), _format(format) {}

    Characters Read() && {
        while (_offset < _text.size()) {
            if (!_format.tags || !ReadTag())
                AddGlyph(ReadUtf8(_text, _offset));
        }
        return std::move(_characters);
    }

private:
    bool ReadTag() {
        const char bracket = _text[_offset];
        if (bracket != '<' && bracket != '[')
            return false;
        const size_t end = _text.find(bracket == '<' ? '>' : ']', _offset);
        if (end == _text.npos || !ApplyTag(_text.substr(_offset + 1, end - _offset - 1)))
            return false;
        _offset = end + 1;
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            const std::optional<Color> color = value == "red" ? kRed : Color::Parse(value);
            if (color)
                _tints.push_back(*color);
            return color.has_value();
        }
        if (tag == "/color") {
            if (!_tints.empty())
                _tints.pop_back();
            return true;
        }
        if (tag.starts_with("sprite=")) {
            Add(kPicture, kPictureAdvance).sprite = value;
            return true;
        }
        return false;
    }

    void AddGlyph(char32_t code) {
        if (code == U'\r')
            return;
        if (code == U'\n') {
            Add(code, 0);
            return;
        }
        const Glyph glyph = FindGlyph(code == U'\t' ? U' ' : code, _format.weight);
        Add(code, glyph.advance + _format.letterSpacing).shape = glyph;
    }

    PlacedCharacter& Add(char32_t code, float advance) {
        PlacedCharacter& character = _characters.emplace_back();
        character.code = code;
        character.advance = advance;
        if (!_tints.empty())
            character.tint = _tints.back();
        return character;
    }

    std::string_view _text;
    const TextFormat& _format;
    size_t _offset = 0;
    std::vector<Color> _tints;
    Characters _characters;
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0; // in ems, without the blanks at its end
    bool splitsWord = false;
};

// As much from `begin` on as goes into `limit` ems. A word longer than the line is split.
Line FillLine(const Characters& characters, size_t begin, float limit) {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (size_t i = begin; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (i > begin && CanBreakBetween(characters[i - 1].code, code))
            atLastBreak = line;
        pen += characters[i].advance;
        if (!IsBlank(code)) {
            if (pen > limit && i > begin)
                return atLastBreak.value_or(Line{begin, i, line.width, true});
            line.width = pen;
        }
        line.end = i + 1;
        if (code == U'\n')
            break;
    }
    return line;
}

// The characters from `begin` to `end` in `count` lines, with their ends chosen as a typesetter would: so that the
// lines come out about as long as each other and end where a sentence or a clause does. Empty when they do not fit.
std::vector<Line> SetEvenly(const Characters& characters, size_t begin, size_t end, size_t count, float limit) {
    // Where a line may start; and before each character, the pen and the last character that shows.
    std::vector<size_t> starts{begin};
    std::vector<float> pen{0}, inkPen{0};
    std::vector<size_t> lastInk{begin};
    for (size_t i = begin; i < end; ++i) {
        if (i > begin && CanBreakBetween(characters[i - 1].code, characters[i].code))
            starts.push_back(i);
        pen.push_back(pen.back() + characters[i].advance);
        const bool shows = !IsBlank(characters[i].code);
        inkPen.push_back(shows ? pen.back() : inkPen.back());
        lastInk.push_back(shows ? i : lastInk.back());
    }
    starts.push_back(end);
    const auto width = [&](size_t from, size_t to) { return std::max(inkPen[to - begin] - pen[from - begin], 0.0f); };

    // cost[k][j]: the least cost of setting all before starts[j] in k lines, and through which start.
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const size_t points = starts.size();
    std::vector cost(count + 1, std::vector<float>(points, kNever));
    std::vector via(count + 1, std::vector<size_t>(points, 0));
    cost[0][0] = 0;
    for (size_t k = 1; k <= count; ++k) {
        for (size_t j = 1; j < points; ++j) {
            const bool isLast = j + 1 == points;
            const float breakCost = isLast ? 0
                                           : kBreakWeight * BreakCost(characters[lastInk[starts[j] - begin]].code,
                                                                      characters[starts[j]].code);
            for (size_t i = j; i-- > 0 && width(starts[i], starts[j]) <= limit;) {
                const float slack = (limit - width(starts[i], starts[j])) / limit;
                if (const float total = cost[k - 1][i] + slack * slack + breakCost; total < cost[k][j]) {
                    cost[k][j] = total;
                    via[k][j] = i;
                }
            }
        }
    }
    if (cost[count][points - 1] == kNever)
        return {};
    std::vector<Line> lines(count);
    for (size_t k = count, j = points - 1; k > 0; j = via[k--][j]) {
        const size_t i = via[k][j];
        lines[k - 1] = {starts[i], starts[j], width(starts[i], starts[j])};
    }
    return lines;
}

// The lines from `begin` to the next line end. Filling each line as far as it goes tells how many it takes, but can
// leave a word or two alone on the last; they are then set evenly instead.
std::vector<Line> FillLines(const Characters& characters, size_t begin, float limit) {
    std::vector<Line> filled;
    do {
        filled.push_back(FillLine(characters, filled.empty() ? begin : filled.back().end, limit));
    } while (filled.back().end < characters.size() && characters[filled.back().end - 1].code != U'\n');
    if (filled.size() < 2 || limit == kUnlimited || std::ranges::any_of(filled, &Line::splitsWord))
        return filled;
    std::vector<Line> even = SetEvenly(characters, begin, filled.back().end, filled.size(), limit);
    return even.empty() ? filled : even;
}

// The text broken into lines at one size.
struct Paragraph {
    Paragraph(const Characters& characters, const TextFormat& format, float emSize, Vec2 room) : size(emSize) {
        const float limit = format.wrap ? room.x / size : kUnlimited;
        for (size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
            for (const Line& line : FillLines(characters, begin, limit)) {
                lines.push_back(line);
                extent.x = std::max(extent.x, line.width * size);
                splitsWord |= line.splitsWord;
            }
        }
        extent.y = static_cast<float>(lines.size()) * format.lineHeight * size;
        // The air above the first line and below the last may lie outside the box.
        const float inkHeight = extent.y - (format.lineHeight - 1) * size;
        fits = extent.x <= room.x && inkHeight <= room.y;
    }

    float size;
    std::vector<Line> lines;
    Vec2 extent{};
    bool fits = false;
    bool splitsWord = false;
};

Paragraph FitParagraph(const Characters& characters, const TextFormat& format, Vec2 box) {
    const Vec2 room{box.x > 0 ? box.x + kTolerance : kUnlimited, box.y > 0 ? box.y + kTolerance : kUnlimited};
    const float smallest = format.minSize > 0 ? format.minSize : format.size / 2;
    Paragraph paragraph(characters, format, format.size, room);
    while (format.shrinkToFit && paragraph.size > smallest && (!paragraph.fits || paragraph.splitsWord)) {
        paragraph = Paragraph(characters, format, std::max(paragraph.size * kShrinkStep, smallest), room);
    }
    return paragraph;
}

} // namespace

bool PlacedCharacter::IsVisible() const {
    return !IsBlank(code);
}

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    layout.characters = MarkupReader(text, format).Read();
    const Paragraph paragraph = FitParagraph(layout.characters, format, box);
    layout.size = paragraph.size;
    layout.extent = paragraph.extent;
    layout.overflows = !paragraph.fits;

    const float lineHeight = format.lineHeight * layout.size;
    const float top = (box.y - layout.extent.y) * format.alignment.y + layout.extent.y;
    float baseline = top - lineHeight / 2 - kLineMiddle * layout.size;
    for (const Line& line : paragraph.lines) {
        float pen = (box.x - line.width * layout.size) * format.alignment.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            PlacedCharacter& character = layout.characters[i];
            character.pen = {pen, baseline};
            character.advance *= layout.size;
            character.line = layout.lineCount;
            pen += character.advance;
        }
        baseline -= lineHeight;
        ++layout.lineCount;
    }
    return layout;
}

} // namespace wf
