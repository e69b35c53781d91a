#pragma once

#include <string>
#include <vector>

namespace tumbalo::baker {

// Problems found in the catalog or during a bake, each naming the file and field it is about.
class Diagnostics {
public:
    void Error(std::string message) { errors.push_back(std::move(message)); }
    void Error(const std::string& file, const std::string& field, const std::string& message) {
        errors.push_back(file + ": " + field + ": " + message);
    }

    bool Empty() const { return errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }
    bool Contains(const std::string& text) const;

private:
    std::vector<std::string> errors;
};

}  // namespace tumbalo::baker
