#pragma once
// The shared vocabulary of actors and combat. The values are stored in scenes, data assets and
// animator parameters, so they never change.
#include <string_view>

enum class AgentState : int {
  DUTY = 0,
  COMBAT = 1,
  HIT = 2,
  DODGE = 3,
  CRASH = 4,
  ESCAPED = 5,
  CHECK = 6,
  DEAF = 7,
  DODGING = 8,
};

enum class AgentPose : int { STAND = 0, CROUCH = 1, PRONE = 2 };

enum class CoverStatus : int {
  NONE = 0,
  LEFT_CORNER = 1,
  RIGHT_CORNER = 2,
  UP_DOWN = 3,
  CROUCH = 4,
  PRONE = 5,
};

enum class WeaponType : int { NONE = 0, SNIPER = 1, AUTO_RIFLE = 2, PISTOL = 3, RPG = 4 };

enum class AgentType : int { NONE = 0, PLAYER = 1, NPC = 2 };

enum class AttackStatus : int { NONE = 0, AIM = 1, SHOOT = 2, RELOAD = 3 };

enum class MakeSoundType : int { NONE = 0, BARK = 1, HIT = 2, UNKNOWN = 3 };

enum class ArrowType : int { NONE = 0, ENEMY = 1, TIMER = 2, ALERT = 3, CONFUSE = 4 };

// Declared for completeness of the data; nothing reads it.
enum class HitStatus : int { NONE = 0, INJURY = 1, DEAD = 2 };

enum class CivilianDuty : int { IDLE = 0, TALK = 1, LISTEN = 2, PRAY = 3, CALL_PHONE = 4 };

enum class CivilianCombat : int { FROZEN = 0, COWER = 1, TERRIFIED = 2, LAY_DOWN = 3 };

// Enumerator names for log lines; "?" for a value outside the enumeration.
std::string_view ToString(AgentState value);
std::string_view ToString(AgentPose value);
std::string_view ToString(CoverStatus value);
std::string_view ToString(WeaponType value);
std::string_view ToString(AgentType value);
std::string_view ToString(ArrowType value);
