#pragma once
// What bullet time asks of the player beyond the Agent's own fields (its silencer choice, pose
// and weapon asset): to put out its first-person cameras while the bullet-time camera shows the
// shot, and to bring them back afterwards. The player component implements it; bullet time
// finds it on the Agent of the object tagged "Player".
class BulletTimePlayer {
 public:
  // The scope camera off, the gun camera's object inactive.
  virtual void OnBeginBulletTime() = 0;
  // Both back as they were.
  virtual void OnEndBulletTime() = 0;

 protected:
  BulletTimePlayer() = default;
  BulletTimePlayer(const BulletTimePlayer&) = default;
  BulletTimePlayer& operator=(const BulletTimePlayer&) = default;
  ~BulletTimePlayer() = default;
};
