#pragma once
// The stable string hash by which animator parameters, states and tags are addressed. Game code
// computes it once from a name and passes the number to every animator call.
#include <string_view>

namespace engine {

// FNV-1a over the UTF-8 bytes, 32 bits, read as a signed int. The same name gives the same value
// in every run and on every platform; "" hashes to the FNV offset basis.
int AnimatorHash(std::string_view name);

}  // namespace engine
