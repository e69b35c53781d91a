/*
 * Enters this folder's mask enum, material asset and drawing components into the type registry,
 * each under its full "engine::" name, so that scene data can refer to them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    // The strings stand apart from the enumerators: renaming an enumerator leaves its registered
    // name as it was, and a new value needs its own line here.
    TypeRegistry::Enum<SpriteMaskInteraction>("engine::SpriteMaskInteraction")
        .Value("None", SpriteMaskInteraction::None)
        .Value("VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask)
        .Value("VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask);
    TypeRegistry::DataAsset<Material>("engine::Material");
    TypeRegistry::Component<Camera>("engine::Camera");
    TypeRegistry::Component<SpriteRenderer>("engine::SpriteRenderer");
    TypeRegistry::Component<SpriteMask>("engine::SpriteMask");
    TypeRegistry::Component<SortingGroup>("engine::SortingGroup");
    TypeRegistry::Component<ParticleSystem>("engine::ParticleSystem");
}

}  // namespace engine
