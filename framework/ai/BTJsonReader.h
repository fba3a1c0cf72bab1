#pragma once
// Reads the small JSON records of tree documents (NodeData, TaskParams, BTParams) straight onto
// a record's fields. It follows the content reader's rules (present keys overlay the defaults,
// unknown keys are ignored, lists are replaced, values must fit their fields), stops at the first
// problem, and reuses its buffers between records, which makes reading a document several times
// faster. Kinds it has no rules of its own for (colours, curves) go through the content reader.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace Daruvex::AI::BT {

class BTJsonReader {
 public:
  // Overlays the JSON object in `text` on `target`; the problem when it does not parse or fit.
  // Scene-object references are ignored whatever the text holds for them.
  std::optional<std::string> Read(std::string_view text, engine::Reflected& target);

  enum class Kind : uint8_t { NUL, BOOLEAN, NUMBER, STRING, ARRAY, OBJECT };
  struct Node {
    Kind kind = Kind::NUL;
    bool boolean = false;
    bool integral = false;     // written without fraction or exponent, and fits int64
    int64_t integer = 0;
    double number = 0.0;
    std::string_view key;      // for members of an object
    std::string_view text;     // for strings
    uint32_t first = 0;        // first child (arrays, objects); 0 = none
    uint32_t next = 0;         // next sibling; 0 = none
    uint32_t size = 0;         // number of children
  };

 private:
  class Parser;
  class Visitor;

  std::vector<Node> nodes_;
  std::deque<std::string> unescaped_;  // strings that held escapes
};

}  // namespace Daruvex::AI::BT
