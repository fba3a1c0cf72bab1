#pragma once
// The hint of the selected stage, asked for (QUERY_HINT) each time the screen opens.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/View.h"

class ViewHint final : public Daruvex::UI::View {
 public:
  explicit ViewHint(int uiID);

  void Init() override;
  void Open(bool asLastSibling) override;
  void Close() override;

  void AddHint(const std::string& hint);

 private:
  engine::Ref<engine::ui::Text> _hint;
};
