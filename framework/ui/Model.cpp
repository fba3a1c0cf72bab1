#include "framework/ui/Model.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/View.h"

namespace Daruvex::UI {

namespace {

std::vector<std::pair<int, Model*>>& Models() {
  static std::vector<std::pair<int, Model*>> models;
  return models;
}

}  // namespace

Model::Model(int uiID) : uiID_(uiID) { Add(uiID, this); }

Model::~Model() {
  if (Get(uiID_) == this) Remove(uiID_);
}

void Model::Add(int uiID, Model* model) {
  for (const auto& e : Models()) {
    if (e.first == uiID) throw std::logic_error("Model: a model is already registered under id " + std::to_string(uiID));
  }
  Models().emplace_back(uiID, model);
}

void Model::Remove(int uiID) {
  std::erase_if(Models(), [uiID](const auto& e) { return e.first == uiID; });
}

Model* Model::Get(int uiID) {
  for (const auto& e : Models()) {
    if (e.first == uiID) return e.second;
  }
  return nullptr;
}

void Model::UpdateAll() {
  auto& models = Models();
  for (std::size_t i = 0; i < models.size(); ++i) {
    Model* model = models[i].second;
    if (model != nullptr && model->IsViewVisible()) model->OnUpdate();
  }
}

bool Model::IsViewVisible() const {
  const View* view = View::Get(uiID_);
  return view != nullptr && view->Active();
}

}  // namespace Daruvex::UI
