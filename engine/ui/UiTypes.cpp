/*
 * Ties the type name of each UI component to its C++ class in the registry, so that a document can
 * name the component it wants.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

// The strings are what documents refer to: a class can be renamed freely, but changing its string
// breaks the documents that use it. A new component needs its own line here.
void RegisterUiTypes(TypeRegistry& r) {
  r.Register<RectTransform>("RectTransform");
  r.Register<Canvas>("Canvas");
  r.Register<Graphic>("Graphic");
  r.Register<Image>("Image");
  r.Register<RawImage>("RawImage");
  r.Register<Mask>("Mask");
  r.Register<Text>("Text");
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  r.Register<GridLayoutGroup>("GridLayoutGroup");
  r.Register<Button>("Button");
  r.Register<Toggle>("Toggle");
  r.Register<ToggleGroup>("ToggleGroup");
  r.Register<ScrollArea>("ScrollArea");
  r.Register<EventTrigger>("EventTrigger");
}

}  // namespace engine::ui
