/*
 * Turns text with inline tags into runs of one colour and size, or strips the tags. Scan is the
 * shared walk: it offers each bracketed piece to ParseTag and passes on what is not recognised as
 * literal text, so unknown tags stay visible. ParseRichText keeps a stack of colours and one of
 * sizes, which tags push and pop, and gives each literal the top of both. StripRichText keeps just
 * the literals, and the common scanner makes both agree on what a tag is.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

// The colour matters only for PushColor, and size with unit only for PushSize. Ignored marks a tag
// that is recognised, and so removed from the text, but changes nothing.
struct Tag {
    enum class Kind { PushColor, PopColor, PushSize, PopSize, Ignored };
    enum class Unit { Absolute, Relative, Percent, Em };

    Tag() = default;
    explicit Tag(Kind k, Color c = {}) : kind(k), color(c) {}

    Kind kind = Kind::Ignored;
    Color color;
    float size = 0;
    Unit unit = Unit::Absolute;
};

// The result points into the caller's text. The casts matter because isspace is undefined for
// negative char values, which bytes outside ASCII can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without '#': one digit per channel for lengths 3 and 4, two for 6 and 8.
// Without alpha digits the alpha stays 255.
std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::array<int, 4> channel{255, 255, 255, 255};
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < channels; ++c) {
        if (shortForm) {
            const int d = HexDigit(digits[c]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 doubles the digit: 'a' is 10 and becomes 170, the same as "aa".
            channel[c] = d * 17;
        } else {
            const int hi = HexDigit(digits[2 * c]), lo = HexDigit(digits[2 * c + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channel[c] = hi * 16 + lo;
        }
    }
    return Color::FromBytes(
        static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
        static_cast<std::uint8_t>(channel[2]), static_cast<std::uint8_t>(channel[3]));
}

struct NamedColor {
    std::string_view name;
    std::uint8_t r, g, b;
};
// Names must be in lower case here, because ParseTagColor lowers its input before comparing.
constexpr NamedColor kNamedColors[] = {
    {"black", 0, 0, 0},      {"blue", 0, 0, 255},      {"brown", 165, 42, 42},
    {"cyan", 0, 255, 255},   {"darkblue", 0, 0, 160},  {"gray", 128, 128, 128},
    {"green", 0, 128, 0},    {"grey", 128, 128, 128},  {"lightblue", 173, 216, 230},
    {"lime", 0, 255, 0},     {"magenta", 255, 0, 255}, {"maroon", 128, 0, 0},
    {"navy", 0, 0, 128},     {"olive", 128, 128, 0},   {"orange", 255, 165, 0},
    {"purple", 128, 0, 128}, {"red", 255, 0, 0},       {"silver", 192, 192, 192},
    {"teal", 0, 128, 128},   {"white", 255, 255, 255}, {"yellow", 255, 255, 0},
};

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // The whole text has to be a number, so "12x" is rejected instead of being read as 12.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Only splits the value into number and unit; ParseRichText works out the final size, since that
// depends on the sizes in force.
std::optional<Tag> ParseSize(std::string_view value) {
    Tag tag(Tag::Kind::PushSize);
    value = Trim(value);
    if (value.empty()) return std::nullopt;
    // A leading sign makes the size relative, and only a bare number may follow: "+4" is accepted,
    // "+4px" is not.
    if (value.front() == '+' || value.front() == '-') {
        tag.unit = Tag::Unit::Relative;
        const bool negative = value.front() == '-';
        value.remove_prefix(1);
        const auto n = ParseNumber(Trim(value));
        if (!n) return std::nullopt;
        tag.size = negative ? -*n : *n;
        return tag;
    }
    const std::string lower = Lower(value);
    // This view points into lower, which therefore has to outlive it.
    std::string_view number = lower;
    if (number.ends_with("px")) {
        number.remove_suffix(2);
    } else if (number.ends_with("%")) {
        number.remove_suffix(1);
        tag.unit = Tag::Unit::Percent;
    } else if (number.ends_with("em")) {
        number.remove_suffix(2);
        tag.unit = Tag::Unit::Em;
    }
    const auto n = ParseNumber(Trim(number));
    if (!n || *n < 0) return std::nullopt;
    tag.size = *n;
    return tag;
}

// The tag written between '<' and '>', or nothing when the text is not a tag this parser knows.
std::optional<Tag> ParseTag(std::string_view body) {
    // An inner '<' means the first one was plain text. In "a < b <i>" the first bracket is refused
    // here, and Scan later finds the real tag at the second.
    if (body.empty() || body.find('<') != std::string_view::npos) return std::nullopt;
    if (body.front() == '#') {
        const auto color = ParseHex(body.substr(1));
        if (!color) return std::nullopt;
        return Tag{Tag::Kind::PushColor, *color};
    }
    const std::string lower = Lower(Trim(body));
    if (lower == "/color") return Tag{Tag::Kind::PopColor};
    if (lower == "/size") return Tag{Tag::Kind::PopSize};
    for (std::string_view style : {"b", "i", "u", "s", "/b", "/i", "/u", "/s"})
        if (lower == style) return Tag{Tag::Kind::Ignored};
    // Lowering works byte by byte, so this position is equally valid in the trimmed body, from
    // which the value is taken.
    const std::size_t equals = lower.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string_view name = Trim(std::string_view(lower).substr(0, equals));
    // The value keeps its case: colour names are compared in lower case, digits do not care.
    std::string_view value = Trim(Trim(body).substr(equals + 1));
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = Trim(value.substr(1, value.size() - 2));
    if (name == "color") {
        const auto color = ParseTagColor(value);
        if (!color) return std::nullopt;
        return Tag{Tag::Kind::PushColor, *color};
    }
    if (name == "size") return ParseSize(value);
    return std::nullopt;
}

// Walks the text, calling `literal` for shown text and `tag` for each recognised tag.
template <class Literal, class OnTag>
void Scan(std::string_view text, Literal literal, OnTag tag) {
    // Text from start up to i has been passed over but not yet reported.
    std::size_t start = 0, i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                if (auto parsed = ParseTag(text.substr(i + 1, close - i - 1))) {
                    // Text before the tag goes out first, so that it gets the style in force until
                    // then.
                    if (i > start) literal(text.substr(start, i - start));
                    tag(*parsed);
                    i = start = close + 1;
                    continue;
                }
            }
        }
        // Advances by one character only, so a later '<' before the same '>' still gets its turn.
        ++i;
    }
    if (start < text.size()) literal(text.substr(start));
}

}  // namespace

// Accepts '#' with hex digits or a known name in any case; anything else gives nothing, which
// makes ParseTag refuse the tag.
std::optional<Color> ParseTagColor(std::string_view value) {
    value = Trim(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') return ParseHex(value.substr(1));
    const std::string lower = Lower(value);
    for (const NamedColor& c : kNamedColors)
        if (c.name == lower) return Color::FromBytes(c.r, c.g, c.b);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color color, float size) {
    // The caller's colour and size form the bottom of the stacks and are never popped, so back()
    // is valid even after surplus closing tags.
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    std::vector<TextRun> runs;
    Scan(
        text,
        [&](std::string_view piece) {
            // Pieces in the same style are joined, so "a<b>b</b>c" gives the single run "abc".
            if (!runs.empty() && runs.back().color == colors.back() &&
                runs.back().size == sizes.back())
                runs.back().text += piece;
            else
                runs.push_back({std::string(piece), colors.back(), sizes.back()});
        },
        [&](const Tag& tag) {
            switch (tag.kind) {
                case Tag::Kind::PushColor: {
                    Color c = tag.color;
                    // The base alpha carries over, so text faded to 0.5 also fades its opaque
                    // coloured parts to 0.5.
                    c.a *= color.a;
                    colors.push_back(c);
                    break;
                }
                case Tag::Kind::PopColor:
                    if (colors.size() > 1) colors.pop_back();
                    break;
                case Tag::Kind::PushSize: {
                    float s = tag.size;
                    // Relative sizes build on the current size, percent and em on the base size.
                    // With base 20 and current 30, "+4" gives 34, while "150%" and "1.5em" both
                    // give 30.
                    if (tag.unit == Tag::Unit::Relative) s = sizes.back() + tag.size;
                    if (tag.unit == Tag::Unit::Percent) s = size * tag.size / 100.0f;
                    if (tag.unit == Tag::Unit::Em) s = size * tag.size;
                    // A large negative step stops at 0, and is still pushed so that its closing
                    // tag has an entry to pop.
                    sizes.push_back(s < 0 ? 0 : s);
                    break;
                }
                case Tag::Kind::PopSize:
                    if (sizes.size() > 1) sizes.pop_back();
                    break;
                case Tag::Kind::Ignored:
                    break;
            }
        });
    return runs;
}

// Only recognised tags vanish: "<b>Hi</b> <x>" becomes "Hi <x>".
std::string StripRichText(std::string_view text) {
    std::string out;
    Scan(
        text, [&](std::string_view piece) { out += piece; }, [](const Tag&) {});
    return out;
}

}  // namespace engine
