/*
 * Parses JSON in up to three passes. Text that a cheap bracket count shows to be far from the
 * depth bound is parsed directly. If that parse fails, or the count gives no verdict, the text is
 * parsed again with a callback that watches the depth. When that result is rejected too, a third
 * pass with a ProblemFinder works out where and why.
 */
#include "engine/base/JsonText.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::pair<std::size_t, std::size_t> LineColumn(std::string_view text, std::size_t end) {
    std::size_t line = 1, column = 1;
    // An offset beyond the text is taken as its end, so the scan stays inside the view.
    end = std::min(end, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// A second pass over text that did not parse, for where and why: the parser's own exception
// types never leave it.
class ProblemFinder final : public nlohmann::json_sax<Json> {
public:
    // Keeps only a view, so the text must outlive the finder.
    explicit ProblemFinder(std::string_view text) : text(text) {}

    // The value handlers drop what they are given; returning true tells the parser to go on.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Deeper(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Shallower(); }
    bool start_array(std::size_t) override { return Deeper(); }
    bool end_array() override { return Shallower(); }

    // Called by the parser at its first error. Either branch leaves its sentence in `problem` and
    // returns false to stop the pass.
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        if (error.id == 406) {  // a number the parser cannot hold
            // The position is just past the token, so its length is taken off to point at its
            // start. In "[1e999]" the position is 6 and the token has 5 characters, giving offset
            // 1, shown as column 2.
            const std::size_t start = position >= token.size() ? position - token.size() : 0;
            const auto [line, column] = LineColumn(text, start);
            const std::string shown =
                token.size() > 40 ? Str(token.substr(0, 24), "... (", token.size(), " characters)")
                                  : token;
            problem = Str("a number out of range at line ", line, ", column ", column, ": ", shown,
                          " does not fit in a double");
            return false;
        }
        // The parser's own words after its "line L, column C: ".
        std::string reason = error.what();
        // Without "column" in the message the inner find gives npos, the outer one then finds
        // nothing, and the whole message is kept.
        if (const auto at = reason.find(": ", reason.find("column")); at != std::string::npos)
            reason = reason.substr(at + 2);
        // The position counts the bytes read, including the last one, so that byte's offset is one
        // less. Zero is kept apart because the subtraction would wrap.
        const auto [line, column] = LineColumn(text, position > 0 ? position - 1 : 0);
        problem = Str("malformed JSON at line ", line, ", column ", column, ": ", reason);
        return false;
    }

    std::string problem;

private:
    // Accepts 512 open containers and stops at the 513th. The parser sees no error of its own
    // there, so parse_error is not called and the sentence must be set here.
    bool Deeper() {
        if (++depth <= kMaxJsonDepth) return true;
        problem = Str("malformed JSON: nested more than ", kMaxJsonDepth, " levels deep");
        return false;
    }
    bool Shallower() {
        --depth;
        return true;
    }

    std::string_view text;
    int depth = 0;
};

// Whether the text surely nests no deeper than `limit`: its brackets are counted outside its
// strings and comments. Text with a '/' that starts no comment is not judged.
bool ShallowerThan(std::string_view text, int limit) {
    int depth = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        switch (text[i]) {
            case '"':
                // A backslash also skips the byte after it, so an escaped quote does not end the
                // string and brackets behind it stay uncounted.
                for (++i; i < size && text[i] != '"'; ++i)
                    if (text[i] == '\\') ++i;
                break;
            case '[':
            case '{':
                if (++depth >= limit) return false;
                break;
            case ']':
            case '}':
                // An unmatched closer can take the count below zero; the parse that follows
                // rejects such text at that closer.
                --depth;
                break;
            case '/':
                if (i + 1 < size && text[i + 1] == '/') {
                    // A comment on the last line has no newline. Without the min, `i` would be
                    // npos, and the loop's increment would wrap it to 0 and start the scan over.
                    i = std::min(text.find('\n', i), size);
                } else if (i + 1 < size && text[i + 1] == '*') {
                    const std::size_t end = text.find("*/", i + 2);
                    if (end == std::string_view::npos) return false;
                    // Lands on the closing '/', which the loop's increment then steps over.
                    i = end + 1;
                } else {
                    return false;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

}  // namespace

// `out` is assigned only on success and `problem` only on failure, so a caller's earlier value
// survives a failed parse.
bool ParseJsonText(std::string_view text, Json& out, std::string& problem) {
    // Most texts are far from the depth bound: read without watching every value, which made
    // parsing about half again as slow.
    if (ShallowerThan(text, kMaxJsonDepth / 2)) {
        // The last arguments turn exceptions off and allow comments; a failure then shows as a
        // discarded value.
        Json parsed = Json::parse(text.begin(), text.end(), nullptr, false, true);
        if (!parsed.is_discarded()) {
            out = std::move(parsed);
            return true;
        }
    }
    bool tooDeep = false;
    const Json::parser_callback_t watchDepth = [&tooDeep](int depth,
                                                          nlohmann::detail::parse_event_t, Json&) {
        if (depth >= kMaxJsonDepth) tooDeep = true;
        // Returning false would only drop the value at hand and let the parse run on, so the
        // excess depth is kept in a flag instead.
        return true;
    };
    Json parsed = Json::parse(text.begin(), text.end(), watchDepth, false, true);
    if (!parsed.is_discarded() && !tooDeep) {
        out = std::move(parsed);
        return true;
    }
    ProblemFinder finder(text);
    // Strict and with comments allowed, like the parses above, so that it does not stop at
    // something they accepted.
    Json::sax_parse(text.begin(), text.end(), &finder, nlohmann::detail::input_format_t::json, true,
                    true);
    // A failure always carries some text, even when the finder recorded none.
    problem = finder.problem.empty() ? "malformed JSON" : finder.problem;
    return false;
}

}  // namespace engine
