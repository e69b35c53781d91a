/*
 * Adds the SystemLanguage enum to the type registry, tying the names Spanish, English and Other to
 * their enumerators for lookup.
 */
#include "engine/platform/PlatformTypes.h"

#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterPlatformTypes() {
    TypeRegistry::Enum<SystemLanguage>("engine::SystemLanguage")
        .Value("Spanish", SystemLanguage::Spanish)
        .Value("English", SystemLanguage::English)
        .Value("Other", SystemLanguage::Other);
}

}  // namespace engine
