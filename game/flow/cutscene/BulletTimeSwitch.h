#pragma once
// What a cutscene asks of bullet time: whether it runs, and to end it at once. The bullet-time
// component implements it; clips find it among the scene's active components.
class BulletTimeSwitch {
 public:
  virtual ~BulletTimeSwitch() = default;

  virtual bool InBulletTime() const = 0;
  // Cameras, time scale and the followed bullet back as they were.
  virtual void StopBulletTime() = 0;

 protected:
  BulletTimeSwitch() = default;
  BulletTimeSwitch(const BulletTimeSwitch&) = default;
  BulletTimeSwitch& operator=(const BulletTimeSwitch&) = default;
};
