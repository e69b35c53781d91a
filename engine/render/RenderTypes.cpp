#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterRenderTypes() { TypeRegistry::Component<Camera>("engine::Camera"); }

}  // namespace engine
