#pragma once
// A text cut into what a typing effect reveals: characters (code points) one by one, rich-text
// tags whole. A cut shorter than the text closes the tags that are open at the cut, so every
// prefix is well-formed rich text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypingText {
 public:
  TypingText() = default;
  // With `richText` false, angle brackets are plain characters.
  TypingText(std::string text, bool richText);

  const std::string& Text() const { return text_; }
  // Characters that are shown, in code points (tags not counted).
  int VisibleLength() const { return visible_; }
  // The first `count` characters with the tags before and among them; `out` is reused, so a
  // caller that keeps one buffer allocates only while it grows.
  void Prefix(int count, std::string& out) const;
  std::string Prefix(int count) const;

  // Length in UTF-16 code units, as some timings are measured.
  static int Utf16Length(std::string_view text);
  // Byte length of the UTF-8 sequence that starts at `text[i]` (1 for a stray byte).
  static std::size_t CodePointBytes(std::string_view text, std::size_t i);

 private:
  struct Unit {
    std::size_t begin = 0;
    std::size_t length = 0;
    bool tag = false;
    bool opens = false;      // an opening tag that a later tag closes
    std::size_t nameBegin = 0;
    std::size_t nameLength = 0;
  };
  // Length of a tag starting at `i`, or 0 when the '<' there starts no tag.
  std::size_t TagLength(std::size_t i) const;
  void Parse();

  std::string text_;
  bool richText_ = false;
  std::vector<Unit> units_;
  std::vector<int> unitOfChar_;  // index into units_ of each visible character
  int visible_ = 0;
};

}  // namespace engine
