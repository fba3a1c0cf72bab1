/*
 * Records the callbacks of views and models as tagged lines such as "view:150" in a journal that
 * the test owns. Screens and models of one test share that journal, so the order of its lines is
 * the order in which they were run. Both keep it by reference, so it must outlive them. A screen
 * lets its base class act first and then switches its root object on or off.
 */
#pragma once
// Screens and models that write what happens to them into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/Model.h"
#include "framework/ui/View.h"

namespace uitest {

struct Journal {
  std::vector<std::string> lines;
  void Note(std::string line) { lines.push_back(std::move(line)); }
  // Whole lines are compared, so counting "view:1" does not pick up "view:150".
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line ? 1 : 0;
    return n;
  }
};

// Shows and hides its root as the game's screens do.
class Screen : public Daruvex::UI::View {
 public:
  Screen(int id, Journal& journal) : View(id), journal_(journal) {}

  std::function<void()> onUpdate;
  int inits = 0;
  bool rootActiveAtInit = false;
  engine::ui::Canvas* canvasAtInit = nullptr;

  void Init() override {
    View::Init();
    ++inits;
    // The root's state is kept from inside Init because the facade hides the root afterwards, when
    // a test could no longer see it.
    rootActiveAtInit = UIRoot() != nullptr && UIRoot()->ActiveInHierarchy();
    canvasAtInit = Canvas();
    journal_.Note("init:" + std::to_string(UIID()));
  }
  void Open(bool asLastSibling) override {
    View::Open(asLastSibling);
    // A screen can be opened without having been given a root, so the root is checked first.
    if (UIRoot() != nullptr) UIRoot()->SetActive(true);
  }
  void Close() override {
    View::Close();
    if (UIRoot() != nullptr) UIRoot()->SetActive(false);
  }
  void OnUpdate() override {
    // The line is written before the hook runs, so anything the hook notes comes after it.
    journal_.Note("view:" + std::to_string(UIID()));
    if (onUpdate) onUpdate();
  }
  float Elapsed() const { return GetEllapseTimeSinceClose(); }

 private:
  Journal& journal_;
};

class ScreenModel : public Daruvex::UI::Model {
 public:
  ScreenModel(int id, Journal& journal) : Model(id), journal_(journal) {}
  void Init() override { journal_.Note("model-init:" + std::to_string(UIID())); }
  void OnUpdate() override { journal_.Note("model:" + std::to_string(UIID())); }

 private:
  Journal& journal_;
};

}  // namespace uitest
