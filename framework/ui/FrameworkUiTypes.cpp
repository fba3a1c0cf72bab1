#include "framework/ui/FrameworkUiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "framework/ui/ArcView.h"
#include "framework/ui/Billboard.h"
#include "framework/ui/Clickable.h"
#include "framework/ui/ColorGradient.h"
#include "framework/ui/DoubleClickable.h"
#include "framework/ui/Dragable.h"
#include "framework/ui/FlipPage.h"
#include "framework/ui/GridView.h"
#include "framework/ui/JoyStick.h"
#include "framework/ui/LongPressable.h"
#include "framework/ui/MapIndicator.h"
#include "framework/ui/NumFont.h"
#include "framework/ui/NumFontAsset.h"
#include "framework/ui/PassPointerEvent.h"
#include "framework/ui/RadarChart.h"
#include "framework/ui/SimpleScrollView.h"
#include "framework/ui/TVShow.h"
#include "framework/ui/TabView.h"
#include "framework/ui/UIDragable.h"
#include "framework/ui/VerticalText.h"

namespace Daruvex::UI {

void RegisterFrameworkUiTypes(engine::TypeRegistry& registry) {
  registry.Register<Clickable>("Daruvex.UI.Clickable");
  registry.Register<DoubleClickable>("Daruvex.UI.DoubleClickable");
  registry.Register<LongPressable>("Daruvex.UI.LongPressable");
  registry.Register<Dragable>("Daruvex.UI.Dragable");
  registry.Register<UIDragable>("Daruvex.UI.UIDragable");
  registry.Register<PassPointerEvent>("Daruvex.UI.PassPointerEvent");
  registry.Register<JoyStick>("Daruvex.UI.JoyStick");
  registry.Register<RadarChart>("Daruvex.UI.RadarChart");
  registry.Register<ColorGradient>("Daruvex.UI.ColorGradient");
  registry.Register<VerticalText>("Daruvex.UI.VerticalText");
  registry.Register<NumFont>("Daruvex.UI.NumFont");
  registry.Register<Billboard>("Daruvex.UI.Billboard");
  registry.Register<TVShow>("Daruvex.UI.TVShow");
  registry.Register<MapIndicator>("Daruvex.UI.MapIndicator");
  registry.Register<FlipPage>("Daruvex.UI.FlipPage");
  registry.Register<ArcView>("Daruvex.UI.ArcView");
  registry.Register<GridView>("Daruvex.UI.GridView");
  registry.Register<SimpleScrollView>("Daruvex.UI.SimpleScrollView");
  registry.Register<TabView>("Daruvex.UI.TabView");
}

void RegisterFrameworkUiAssetLoaders(engine::AssetCache& cache) { RegisterNumFontAssetLoader(cache); }

}  // namespace Daruvex::UI
