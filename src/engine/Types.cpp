/*
 * Hands the engine's component classes to ComponentTypes, grouped as rendering, animation, canvas
 * graphics, controls and layout.
 */
#include "engine/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace bellhop {

// Templates know a component only once it is registered, so this has to run before the first
// template is read. A new engine component joins one of these lists, with its header included
// above.
void RegisterEngineTypes() {
    ComponentTypes::Register<Camera, SpriteRenderer, SpriteMask, SortingGroup>();
    ComponentTypes::Register<Animator, Skeleton, BoneFollower>();
    ComponentTypes::Register<Canvas, CanvasGroup, RectMask, Image, Empty4Raycast, HoleOverlay, Text, LinkImageText>();
    ComponentTypes::Register<PlainButton, Toggle, ToggleGroup, InputField, Dropdown, ScrollView>();
    ComponentTypes::Register<ContentSizeFitter, LayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup>();
}

}  // namespace bellhop
