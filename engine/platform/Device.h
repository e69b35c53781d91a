#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

enum class SystemLanguage { Spanish, English, Other };

// What the program asks of the device it runs on: the system language, the platform, and
// opening an address outside the program.
class Device final : public WorldService {
public:
    explicit Device(World& world);

    // The language named by a locale ("es_ES.UTF-8", "en_US", "es") or a --lang code ("es",
    // "en"); Other for anything else ("C", "POSIX", "fr_FR", "").
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    // The override when set (the application's --lang), else the first non-empty of LC_ALL,
    // LC_MESSAGES and LANG, read now.
    SystemLanguage Language() const;
    void SetLanguageOverride(std::optional<SystemLanguage> language) {
        languageOverride = language;
    }

    static constexpr bool IsAndroid() {
#ifdef __ANDROID__
        return true;
#else
        return false;
#endif
    }

    // Only well-formed https addresses with a host leave the program; anything else is refused
    // with a log line. Returns whether the address was handed on.
    static bool IsOpenableAddress(std::string_view address);
    bool OpenUrl(std::string_view address);
    // The platform's way of opening an address (a browser, the store app). Without one, the
    // request is only logged.
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener = std::move(opener);
    }
    // Every address handed on, oldest first (tests and the trace read it).
    const std::vector<std::string>& OpenedUrls() const {
        return opened;
    }

private:
    std::optional<SystemLanguage> languageOverride;
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> opened;
};

}  // namespace engine
