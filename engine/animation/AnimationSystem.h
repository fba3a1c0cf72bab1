#pragma once
// Steps the animators and clip players of the world in the frame's animation stage, in the order
// they were enabled. Animators and players join it themselves when enabled. Also reads and keeps
// the controller, clip and bone clip documents of the world's content library.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Animator;
class BoneClip;
class ClipPlayer;
struct AnimatorController;
struct MotionClip;

class AnimationSystem final : public WorldSystem {
 public:
  explicit AnimationSystem(World& world) : world_(world) {}
  // The world's animation system, added on first use.
  static AnimationSystem& Of(World& world);

  uint32_t Stages() const override { return StageBit(FrameStage::ANIMATION); }
  void RunStage(FrameStage stage, World& world) override;

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(ClipPlayer& player);
  void Remove(ClipPlayer& player);

  // The controller document (see AnimatorControllerReader.h), clip document (see MotionClip.h) or
  // bone clip document (see BoneClip.h) at a resource path of the world's content library, read
  // once and shared. Null, reported once, when there is no library, no such resource, or the
  // document is broken beyond use. A controller's states get their bone clips from its clip
  // folder, and the clip's length where the document gives the state none.
  std::shared_ptr<const AnimatorController> LoadController(std::string_view resourcePath);
  std::shared_ptr<const MotionClip> LoadClip(std::string_view resourcePath);
  std::shared_ptr<const BoneClip> LoadBoneClip(std::string_view resourcePath);

 private:
  template <class T>
  static void AddTo(std::vector<Ref<T>>& list, T& item);
  template <class T>
  static void RemoveFrom(std::vector<Ref<T>>& list, T& item);

  World& world_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const MotionClip>, std::less<>> clips_;
  std::map<std::string, std::shared_ptr<const BoneClip>, std::less<>> boneClips_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<ClipPlayer>> players_;
};

}  // namespace engine
