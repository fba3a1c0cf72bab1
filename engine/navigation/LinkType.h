#pragma once
// The kinds of off-mesh link an agent can stand on.

namespace engine {

enum class LinkType : int {
  MANUAL = 0,       // authored by a link component (ladders, big jumps)
  DROP_DOWN = 1,    // a drop from a ledge
  JUMP_ACROSS = 2,  // a jump over a gap
};

const char* ToString(LinkType type);

}  // namespace engine
