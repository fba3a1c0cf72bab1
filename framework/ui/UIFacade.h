#pragma once
// The screens over one root canvas: builds each screen from its template, owns the UI's
// message bus, and runs the per-frame step (queued messages, then models, then open screens).
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/foundation/message/MessageMgr.h"

namespace engine::ui {
class Canvas;
}

namespace Daruvex::UI {

class Model;
class View;

class UIFacade {
 public:
  explicit UIFacade(engine::ui::Canvas& canvas);
  UIFacade(const UIFacade&) = delete;
  UIFacade& operator=(const UIFacade&) = delete;

  // Builds the screen's root from a template object (a content library's held template, say):
  // a copy under the canvas at the template's own local placement, local z 0, scale 1, and a
  // template stretched over its parent sized to fill the canvas; then the view's Init, the
  // model's Init (model may be null), and the root is hidden. A null template builds nothing
  // and reports nothing.
  void RegisterViewUI(const engine::SceneObject* templateObject, Model* model, View& view);
  // The same from the content template of that name (content/templates/NAME.json), built
  // straight under the canvas: a document's placement is its placement under the canvas. An
  // empty name builds nothing; a missing or broken template is reported by the content library.
  void RegisterViewUI(const std::string& templateName, Model* model, View& view);

  // The handler becomes the only one for the id; a second one raises (std::logic_error).
  void RegisterMessage(int msgID, std::unique_ptr<Message::MessageHandler> handler);
  // Immediate dispatch: the handler runs inside this call, then the message is released.
  void SendMsg(Message::Message* msg);
  // Once per frame: queued messages, Model::UpdateAll, View::UpdateAll.
  void OnUpdate();
  // Opens the screen of that id with Open(false); nothing for an unknown id.
  void StartUp(int uiID);

  // The UI's bus, for whoever queues on it directly.
  Message::MessageMgr& MsgMgr() { return _msgMgr; }
  engine::ui::Canvas* Canvas() const;

 private:
  void BuildView(engine::SceneObject& copy, Model* model, View& view);

  engine::Ref<engine::ui::Canvas> _canvas;
  Message::MessageMgr _msgMgr;
};

}  // namespace Daruvex::UI
