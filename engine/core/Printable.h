#pragma once
// Outside text (a script token, a command-line word) echoed back in a message: bytes that a
// terminal would not show as they are become \xNN, and a long text is cut so the line stays
// readable.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` with every byte outside printable ASCII (and the backslash) escaped as \xNN; longer
// than `maxBytes`, only its first `maxBytes` bytes are shown, followed by "... (N bytes)".
std::string Printable(std::string_view text, std::size_t maxBytes = 40);

}  // namespace engine
