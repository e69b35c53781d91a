#include "tests/fuzz/JsonMutator.h"

#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace test::fuzz {
namespace {

using nlohmann::json;

// Stands for the replacement in the dumped text, which may hold what no JSON value can (1e400).
constexpr std::string_view kMarkValue = "@@tumbalo-fuzz-mark@@";
constexpr std::string_view kMark = "\"@@tumbalo-fuzz-mark@@\"";

// Values the readers find hard: numbers beyond each range a field may have, and values of the
// other kinds.
constexpr const char* kHardValues[] = {
    "1e400",
    "-1e309",
    "1e-400",
    "0",
    "-1",
    "-0",
    "0.5",
    "2147483647",
    "2147483648",
    "-2147483649",
    "4294967296",
    "9007199254740993",
    "18446744073709551616",
    "1e10",
    "3.4e38",
    "3.5e38",
    "1e39",
    "-3.5e38",
    "65536",
    "1e23",
    "null",
    "true",
    "false",
    "\"\"",
    "\"#\"",
    "\"../..\"",
    "\"#FFFFFF\"",
    "\"$0\"",
    "\"$99\"",
    "[]",
    "{}",
    "[[]]",
    "[0, 0]",
    "[0, 0, 0]",
    "[1e400, 0]",
    "[0, 0, 0, 0, 0]",
    "{\"type\": \"\"}",
    "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"};

struct Node {
    json* value;
    json* parent;  // nothing for the root
};

void Collect(json& value, json* parent, std::vector<Node>& nodes) {
    nodes.push_back({&value, parent});
    if (value.is_structured())
        for (auto& child : value)
            Collect(child, &value, nodes);
}

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A first line that is not JSON (the catalog target's file name) is kept as it is.
    std::string_view prefix;
    std::string_view text = input;
    json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded()) {
        const std::size_t newline = input.find('\n');
        if (newline == std::string_view::npos) return 0;
        prefix = input.substr(0, newline + 1);
        text = input.substr(newline + 1);
        root = json::parse(text, nullptr, false, true);
        if (root.is_discarded()) return 0;
    }
    std::vector<Node> nodes;
    Collect(root, nullptr, nodes);
    std::minstd_rand random(seed);
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const Node node = nodes[pick(nodes.size())];

    std::string replacement;
    switch (pick(6)) {
        case 0:  // a copy of another value of the file, in the wrong place
            replacement = nodes[pick(nodes.size())].value->dump();
            break;
        case 1:  // a value repeated: lists grow past what their readers expect
            if (node.parent && node.parent->is_array()) {
                const json copy = *node.value;  // the list's own storage moves as it grows
                for (std::size_t i = 1 + pick(40); i > 0; --i)
                    node.parent->push_back(copy);
                break;
            }
            [[fallthrough]];
        case 2:  // a value taken away
            if (node.parent && node.parent->is_array() && !node.parent->empty()) {
                node.parent->erase(node.parent->begin() +
                                   static_cast<std::ptrdiff_t>(pick(node.parent->size())));
                break;
            }
            if (node.parent && node.parent->is_object() && !node.parent->empty()) {
                auto member = node.parent->begin();
                std::advance(member, static_cast<std::ptrdiff_t>(pick(node.parent->size())));
                node.parent->erase(member);
                break;
            }
            [[fallthrough]];
        case 3:
            replacement = Nested(1 + pick(2000));
            break;
        default:
            replacement = kHardValues[pick(std::size(kHardValues))];
            break;
    }
    if (!replacement.empty()) *node.value = std::string(kMarkValue);

    std::string out(prefix);
    out += root.dump(-1, ' ', false, json::error_handler_t::replace);
    if (!replacement.empty())
        if (const std::size_t at = out.find(kMark, prefix.size()); at != std::string::npos)
            out.replace(at, kMark.size(), replacement);
    if (out.size() > maxSize) return 0;
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

}  // namespace test::fuzz
