/*
 * Registers the UI's enums, records and components with the type registry under the names scene
 * data uses. It is a single pass with no state of its own: enums first, then the records, then the
 * components. What a component contains is not listed here; a class such as VerticalLayoutGroup
 * gives that in its own Describe.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes() {
    // The strings are separate from the C++ names: renaming an enumerator leaves existing data
    // readable as long as its string stays, while changing a string breaks the data that uses it.
    // A new enumerator needs a line of its own here to have a name.
    TypeRegistry::Enum<TextAlignment>("engine::TextAlignment")
        .Value("UpperLeft", TextAlignment::UpperLeft)
        .Value("UpperCenter", TextAlignment::UpperCenter)
        .Value("UpperRight", TextAlignment::UpperRight)
        .Value("MiddleLeft", TextAlignment::MiddleLeft)
        .Value("MiddleCenter", TextAlignment::MiddleCenter)
        .Value("MiddleRight", TextAlignment::MiddleRight)
        .Value("LowerLeft", TextAlignment::LowerLeft)
        .Value("LowerCenter", TextAlignment::LowerCenter)
        .Value("LowerRight", TextAlignment::LowerRight);
    TypeRegistry::Enum<CanvasScaleMode>("engine::CanvasScaleMode")
        .Value("ConstantPixelSize", CanvasScaleMode::ConstantPixelSize)
        .Value("MatchWidthOrHeight", CanvasScaleMode::MatchWidthOrHeight)
        .Value("Expand", CanvasScaleMode::Expand)
        .Value("Shrink", CanvasScaleMode::Shrink);
    TypeRegistry::Enum<ButtonTransition>("engine::ButtonTransition")
        .Value("None", ButtonTransition::None)
        .Value("ColorTint", ButtonTransition::ColorTint);
    TypeRegistry::Enum<GridCorner>("engine::GridCorner")
        .Value("UpperLeft", GridCorner::UpperLeft)
        .Value("UpperRight", GridCorner::UpperRight)
        .Value("LowerLeft", GridCorner::LowerLeft)
        .Value("LowerRight", GridCorner::LowerRight);
    TypeRegistry::Enum<GridAxis>("engine::GridAxis")
        .Value("Horizontal", GridAxis::Horizontal)
        .Value("Vertical", GridAxis::Vertical);
    TypeRegistry::Enum<GridConstraint>("engine::GridConstraint")
        .Value("Flexible", GridConstraint::Flexible)
        .Value("FixedColumnCount", GridConstraint::FixedColumnCount)
        .Value("FixedRowCount", GridConstraint::FixedRowCount);
    TypeRegistry::Enum<FitMode>("engine::FitMode")
        .Value("Unconstrained", FitMode::Unconstrained)
        .Value("PreferredSize", FitMode::PreferredSize);
    TypeRegistry::Enum<ScrollMovement>("engine::ScrollMovement")
        .Value("Unrestricted", ScrollMovement::Unrestricted)
        .Value("Clamped", ScrollMovement::Clamped);

    // Records are plain values held inside components, not components that can be put on an
    // object.
    TypeRegistry::Record<ColorBlock>("engine::ColorBlock");
    TypeRegistry::Record<RectOffset>("engine::RectOffset");

    // A new UI component has to be added to this list, with its namespace in the name, before
    // scene data can name it.
    TypeRegistry::Component<Canvas>("engine::Canvas");
    TypeRegistry::Component<CanvasGroup>("engine::CanvasGroup");
    // Registered ahead of the graphics that follow, such as Image and Text.
    TypeRegistry::Component<Graphic>("engine::Graphic");
    TypeRegistry::Component<Image>("engine::Image");
    TypeRegistry::Component<RawImage>("engine::RawImage");
    TypeRegistry::Component<Text>("engine::Text");
    TypeRegistry::Component<Button>("engine::Button");
    // The shared layout bases come before the concrete groups. VerticalLayoutGroup, for one, names
    // HorizontalOrVerticalLayoutGroup as its base in Describe, so a base should keep its place
    // ahead of the types built on it.
    TypeRegistry::Component<LayoutGroup>("engine::LayoutGroup");
    TypeRegistry::Component<HorizontalOrVerticalLayoutGroup>(
        "engine::HorizontalOrVerticalLayoutGroup");
    TypeRegistry::Component<HorizontalLayoutGroup>("engine::HorizontalLayoutGroup");
    TypeRegistry::Component<VerticalLayoutGroup>("engine::VerticalLayoutGroup");
    TypeRegistry::Component<GridLayoutGroup>("engine::GridLayoutGroup");
    TypeRegistry::Component<ContentSizeFitter>("engine::ContentSizeFitter");
    TypeRegistry::Component<ScrollRect>("engine::ScrollRect");
    TypeRegistry::Component<Draggable>("engine::Draggable");
    TypeRegistry::Component<EventSystem>("engine::EventSystem");
}

}  // namespace engine
