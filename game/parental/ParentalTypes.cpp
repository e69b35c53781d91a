/*
 * Registers the parental gate's two enums and three components with the engine's type registry
 * under fixed string names.
 */
#include "game/parental/ParentalTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/parental/ParentalCollissionObject.h"
#include "game/parental/SetupParental.h"
#include "game/parental/SetupParentalListener.h"

namespace game {

void RegisterParentalTypes() {
    using engine::TypeRegistry;
    // Each registered string is written out separately from the C++ identifier, so renaming an
    // enumerator or class in code leaves its registered name as it was until the string changes
    // too.
    TypeRegistry::Enum<SetupParental::Options>("SetupParental.Options")
        .Value("circleSquare", SetupParental::Options::circleSquare)
        .Value("circleTriangle", SetupParental::Options::circleTriangle)
        .Value("squareTriangle", SetupParental::Options::squareTriangle);
    TypeRegistry::Enum<ObjectType>("ObjectType")
        .Value("Circle", ObjectType::Circle)
        .Value("Triangle", ObjectType::Triangle)
        .Value("Square", ObjectType::Square);
    TypeRegistry::Component<SetupParental>("SetupParental");
    TypeRegistry::Component<SetupParentalListener>("SetupParentalListener");
    TypeRegistry::Component<ParentalCollissionObject>("ParentalCollissionObject");
}

}  // namespace game
