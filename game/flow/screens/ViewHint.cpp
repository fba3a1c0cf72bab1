/*
 * Asks for the hint by message on each opening and leaves it to the receiver to deliver the text
 * through AddHint.
 */
#include "game/flow/screens/ViewHint.h"

#include "game/flow/messages/UIMessages.h"
#include "game/flow/screens/ScreenElements.h"

ViewHint::ViewHint(int uiID) : View(uiID) {}

void ViewHint::Init() {
  View::Init();
  _hint = engine::Ref<engine::ui::Text>(FindElement<engine::ui::Text>(UIRoot(), "Border/Words/Text"));
}

void ViewHint::Open(bool asLastSibling) {
  View::Open(asLastSibling);
  SetShown(UIRoot(), true);
  SendUIMessage(MsgQueryHint::pool.Get());
}

void ViewHint::Close() {
  View::Close();
  SetShown(UIRoot(), false);
}

// Replaces the text rather than adding to it; until it is called, the previous hint stays.
void ViewHint::AddHint(const std::string& hint) {
  if (engine::ui::Text* text = _hint.Get()) text->SetText(hint);
}
