#include "framework/ui/UIFacade.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/Model.h"
#include "framework/ui/View.h"

namespace Daruvex::UI {

UIFacade::UIFacade(engine::ui::Canvas& canvas) : _canvas(&canvas) {}

engine::ui::Canvas* UIFacade::Canvas() const { return _canvas.Get(); }

void UIFacade::RegisterViewUI(const engine::SceneObject* templateObject, Model* model, View& view) {
  if (templateObject == nullptr || templateObject->IsDestroyed()) return;
  engine::ui::Canvas* canvas = _canvas.Get();
  if (canvas == nullptr) {
    engine::Log::Error("UIFacade: the canvas is gone; screen " + std::to_string(view.UIID()) + " not built");
    return;
  }
  engine::World& world = canvas->GetWorld();
  // The template's local placement becomes its placement under the canvas. Keeping its world
  // placement instead would put a template stored at the origin half a canvas off (its
  // anchored position minus the canvas's position), so a stretched screen would not fill it.
  BuildView(world.Instantiate(*templateObject, &canvas->GetTransform(), false), model, view);
}

void UIFacade::RegisterViewUI(const std::string& templateName, Model* model, View& view) {
  if (templateName.empty()) return;
  engine::ui::Canvas* canvas = _canvas.Get();
  if (canvas == nullptr) {
    engine::Log::Error("UIFacade: the canvas is gone; screen " + std::to_string(view.UIID()) + " not built");
    return;
  }
  engine::ContentLibrary* content = canvas->GetWorld().GetSystem<engine::ContentLibrary>();
  if (content == nullptr) {
    engine::Log::Error("UIFacade: no content library to build template '" + templateName + "' from");
    return;
  }
  // The library reports a missing or broken template itself.
  engine::SceneObject* copy = content->InstantiateTemplate(templateName, &canvas->GetTransform());
  if (copy == nullptr) return;
  BuildView(*copy, model, view);
}

void UIFacade::BuildView(engine::SceneObject& copy, Model* model, View& view) {
  engine::Transform& t = copy.GetTransform();
  const engine::Vector3 p = t.LocalPosition();
  t.SetLocalPosition(engine::Vector3(p.x, p.y, 0.0f));
  t.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  if (auto* rect = copy.GetComponent<engine::ui::RectTransform>()) {
    // A template stretched over its parent fills the canvas exactly.
    if (rect->AnchorMin() == engine::Vector2(0.0f, 0.0f) && rect->AnchorMax() == engine::Vector2(1.0f, 1.0f)) {
      rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    }
  } else {
    engine::Log::Warning("UIFacade: the root of screen " + std::to_string(view.UIID()) + " is not a UI rectangle; its size is left alone", &copy);
  }
  view.SetUIRoot(&copy);
  view.Init();
  if (model != nullptr) model->Init();
  copy.SetActive(false);
}

void UIFacade::RegisterMessage(int msgID, std::unique_ptr<Message::MessageHandler> handler) {
  _msgMgr.RegisterHandler(msgID, std::move(handler));
}

void UIFacade::SendMsg(Message::Message* msg) { _msgMgr.SendMsg(msg, false); }

void UIFacade::OnUpdate() {
  _msgMgr.HandleMessages();
  Model::UpdateAll();
  View::UpdateAll();
}

void UIFacade::StartUp(int uiID) {
  if (View* view = View::Get(uiID)) view->Open(false);
}

}  // namespace Daruvex::UI
