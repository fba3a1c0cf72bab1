#pragma once
// Optional per-screen logic, keyed by its screen's id; it runs only while that screen is open.
namespace Daruvex::UI {

class Model {
 public:
  virtual ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  int UIID() const { return uiID_; }

  // As the screen registry: a present id raises (std::logic_error), unknown ids give null.
  static void Add(int uiID, Model* model);
  static void Remove(int uiID);
  static Model* Get(int uiID);
  // OnUpdate() of every model whose screen is open, in registration order.
  static void UpdateAll();

  // Whether the screen of this model's id is open; false when no screen has the id.
  bool IsViewVisible() const;

  virtual void Init() {}
  virtual void OnUpdate() {}

 protected:
  explicit Model(int uiID);

 private:
  int uiID_;
};

}  // namespace Daruvex::UI
