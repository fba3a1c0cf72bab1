#pragma once
// What the game's behaviour-tree tasks find in the world of the tree that runs them: the player
// and the world's clock. (The own character: OwnNpc.h.)
namespace Daruvex::AI::BT {
class TaskImplBase;
}
namespace engine {
class World;
}
class Player;

// The world of the tree's object; null before the tree has an owner.
engine::World* TaskWorld(const Daruvex::AI::BT::TaskImplBase& task);
// The Player of the object tagged "Player"; null without one.
Player* FindStagePlayer(engine::World& world);
// Time since the scene was loaded, and the scaled frame delta, of the task's world (0 without one).
float LevelTime(const Daruvex::AI::BT::TaskImplBase& task);
float FrameTime(const Daruvex::AI::BT::TaskImplBase& task);
