/*
 * Turns JSON values into plain C++ values for the baker, and keeps going when a value is wrong.
 * Load parses the text; the other methods then pick values out of the parsed tree, which the
 * caller holds and passes back in. A bad value adds a line to the shared Diagnostics and yields a
 * fallback or an empty result, so one run can report many problems. Callers must therefore look at
 * the Diagnostics, since a returned value alone does not show whether the input was good.
 */
#pragma once

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Catalog.h"
#include "Diagnostics.h"
#include "engine/base/JsonText.h"

namespace tumbalo::baker {

// One JSON file being read: reports wrong or missing fields with the file name and field path.
class Reader {
    using json = nlohmann::json;

public:
    // Keeps a reference to `diag`, so the Diagnostics must outlive the Reader.
    Reader(std::string file, Diagnostics& diag) : file(std::move(file)), diag(diag) {}

    // An empty result has two meanings: an optional file that cannot be opened is passed over
    // silently, while one that opens but does not parse is reported even when `required` is false.
    std::optional<json> Load(const std::filesystem::path& path, bool required) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            if (required) diag.Error(file + ": cannot be read (" + path.string() + ")");
            return std::nullopt;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        json parsed;
        std::string problem;
        if (!engine::ParseJsonText(ss.str(), parsed, problem)) {
            diag.Error(file + ": " + problem);
            return std::nullopt;
        }
        return parsed;
    }

    void Error(const std::string& field, const std::string& message) {
        diag.Error(file, field, message);
    }

    // A null counts as missing here, whereas Number, Whole and Bool report it as the wrong type.
    // The find call also gives end() when `j` is not an object, so a required key is then reported
    // as missing.
    std::string String(const json& j, const char* key, const std::string& field, bool required,
                       const std::string& fallback = {}) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) {
            if (required) Error(field + "." + key, "missing");
            return fallback;
        }
        if (!it->is_string()) {
            Error(field + "." + key, "must be a string");
            return fallback;
        }
        return it->get<std::string>();
    }

    double Number(const json& j, const char* key, const std::string& field, double fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number()) {
            Error(field + "." + key, "must be a number");
            return fallback;
        }
        return it->get<double>();
    }

    // A whole number from `min` to `max`; anything else is reported and gives the fallback.
    int Whole(const json& j, const char* key, const std::string& field, int fallback, int min = 0,
              int max = std::numeric_limits<int>::max()) {
        // The fallback for an absent key is not checked against the range, so it may lie outside
        // `min` to `max`.
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        // An empty `field` means the top level: key "cols" is reported as "cols", and under field
        // "grid" as "grid.cols".
        return WholeIn(*it, field.empty() ? key : field + "." + key, fallback, min, max);
    }

    std::vector<int> Wholes(const json& j, const std::string& field, int min, int max) {
        std::vector<int> out;
        if (!j.is_array()) {
            Error(field, "must be a list of whole numbers");
            return out;
        }
        // A bad entry is reported and replaced by `min`, so the result keeps the list's length and
        // positions. Numbers and Strings instead stop at the first bad entry and return an empty
        // list.
        for (const json& v : j)
            out.push_back(WholeIn(v, field, min, min, max));
        return out;
    }

    bool Bool(const json& j, const char* key, const std::string& field, bool fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_boolean()) {
            Error(field + "." + key, "must be true or false");
            return fallback;
        }
        return it->get<bool>();
    }

    std::vector<double> Numbers(const json& j, const std::string& field) {
        std::vector<double> out;
        if (!j.is_array()) {
            Error(field, "must be a list of numbers");
            return out;
        }
        for (const json& v : j) {
            if (!v.is_number()) {
                Error(field, "must be a list of numbers");
                return {};
            }
            out.push_back(v.get<double>());
        }
        return out;
    }

    std::vector<std::string> Strings(const json& j, const std::string& field) {
        std::vector<std::string> out;
        if (!j.is_array()) {
            Error(field, "must be a list of strings");
            return out;
        }
        for (const json& v : j) {
            if (!v.is_string()) {
                Error(field, "must be a list of strings");
                return {};
            }
            out.push_back(v.get<std::string>());
        }
        return out;
    }

    // A text with an optional "say": either "text" or { "text": ..., "say": ... }.
    Spoken SpokenText(const json& j, const std::string& field) {
        Spoken s;
        if (j.is_string()) {
            s.text = j.get<std::string>();
        } else if (j.is_object()) {
            s.text = String(j, "text", field, true);
            s.say = String(j, "say", field, false);
            s.voice = String(j, "voice", field, false);
            // Voice may be left out, but a wrong one is only reported and still stays in the
            // result.
            if (!s.voice.empty() && s.voice != "male") Error(field + ".voice", "must be \"male\"");
        } else {
            Error(field, "must be a text or { \"text\": ..., \"say\": ... }");
        }
        return s;
    }

    Title TitleOf(const json& j, const std::string& field) {
        Title t;
        if (!j.is_object()) {
            Error(field, "must be an object with \"es\" and/or \"en\"");
            return t;
        }
        for (Lang l : kLangs) {
            auto it = j.find(LangCode(l));
            // A language that is absent keeps its default Spoken and is not reported, even if both
            // are absent. The enum value is the index into `text`.
            if (it != j.end()) t.text[int(l)] = SpokenText(*it, field + "." + LangCode(l));
        }
        return t;
    }

    std::string file;
    Diagnostics& diag;

private:
    int WholeIn(const json& v, const std::string& field, int fallback, int min, int max) {
        // A non-number becomes 0.5, which is never whole, so the test below rejects it with the
        // same message as 2.5. A value written 3.0 passes and gives 3.
        const double d = v.is_number() ? v.get<double>() : 0.5;
        if (std::floor(d) != d || d < min || d > max) {
            Error(field, "must be a whole number from " + std::to_string(min) + " to " +
                             std::to_string(max));
            return fallback;
        }
        // The range test has to come first: converting a double that does not fit an int is
        // undefined behaviour.
        return static_cast<int>(d);
    }
};

}  // namespace tumbalo::baker
