/*
 * Reads JSON text straight into a record's fields. Parser turns the text into a flat vector of
 * nodes linked by index, and Visitor then walks the target's fields and looks each one up in those
 * nodes, leaving absent fields as they are. Names and strings are views into the text or into
 * `unescaped_`, so the nodes are good only while both last. When Visitor meets a field kind it has
 * no rules for, Read drops its result and runs the general content reader over the same text.
 */
#include "framework/ai/BTJsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/content/JsonFields.h"
#include "framework/ai/BTJsonRefs.h"

namespace Daruvex::AI::BT {

namespace {
// Bounds the recursion of Value, and with it the stack. The root is depth 0, so a value at depth
// 64 is still read and one at 65 fails the parse.
constexpr int kMaxDepth = 64;
}

// ---- Parsing into a flat node list (node 0 is the root) --------------------------------------

class BTJsonReader::Parser {
 public:
  // The nodes and unescaped strings belong to the caller, because they must outlive the parser.
  // `unescaped` is a deque since adding at its end leaves the earlier strings in place, and nodes
  // hold views of them.
  Parser(std::string_view text, std::vector<Node>& nodes, std::deque<std::string>& unescaped)
      : s_(text), nodes_(nodes), unescaped_(unescaped) {}

  bool Parse() {
    nodes_.clear();
    unescaped_.clear();
    SkipSpace();
    if (!Value(0)) return false;
    SkipSpace();
    // Anything but white space after the root value is an error.
    return pos_ == s_.size();
  }

 private:
  void SkipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
  }
  bool Literal(std::string_view word) {
    if (s_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // Parses one value into a new node; its index is nodes_.size() - 1 before children are added.
  bool Value(int depth) {
    if (depth > kMaxDepth || pos_ >= s_.size()) return false;
    const uint32_t index = static_cast<uint32_t>(nodes_.size());
    // Adding a node may move the whole vector, so nodes are passed around by index and looked up
    // again after each nested value.
    nodes_.emplace_back();
    switch (s_[pos_]) {
      case '{': return Object(index, depth);
      case '[': return Array(index, depth);
      case '"': {
        nodes_[index].kind = Kind::STRING;
        std::string_view text;
        if (!String(text)) return false;
        nodes_[index].text = text;
        return true;
      }
      case 't':
        nodes_[index].kind = Kind::BOOLEAN;
        nodes_[index].boolean = true;
        return Literal("true");
      case 'f':
        nodes_[index].kind = Kind::BOOLEAN;
        return Literal("false");
      // Sets no kind, so the node keeps its default one.
      case 'n': return Literal("null");
      default: return Number(index);
    }
  }

  bool Object(uint32_t index, int depth) {
    nodes_[index].kind = Kind::OBJECT;
    return Members(index, '}', [&] {
      std::string_view key;
      if (pos_ >= s_.size() || s_[pos_] != '"' || !String(key)) return false;
      SkipSpace();
      if (pos_ >= s_.size() || s_[pos_] != ':') return false;
      ++pos_;
      SkipSpace();
      // The value's node doesn't exist until Value adds it, so the index is noted first and the
      // key filled in afterwards.
      const uint32_t child = static_cast<uint32_t>(nodes_.size());
      if (!Value(depth + 1)) return false;
      nodes_[child].key = key;
      return true;
    });
  }

  bool Array(uint32_t index, int depth) {
    nodes_[index].kind = Kind::ARRAY;
    return Members(index, ']', [&] { return Value(depth + 1); });
  }

  // Reads the comma-separated members of an object or array after its opening bracket up to `close`;
  // `member` reads one member, whose value becomes the next child of `index`.
  template <class ReadMember>
  bool Members(uint32_t index, char close, ReadMember member) {
    ++pos_;
    SkipSpace();
    // Only here may the closing bracket come without a member before it. After a comma the loop
    // demands another member, so `[1,]` fails.
    if (pos_ < s_.size() && s_[pos_] == close) {
      ++pos_;
      return true;
    }
    // 0 stands for "no child yet" and ends a child list; it can't be confused with a real child
    // because node 0 is the root. In `[1,[2],3]` the children of node 0 are 1, 2 and 4, since node
    // 3 is the inner 2.
    uint32_t last = 0;
    while (true) {
      SkipSpace();
      // Reading a key adds no node, so the member's value lands here.
      const uint32_t child = static_cast<uint32_t>(nodes_.size());
      if (!member()) return false;
      Link(index, last, child);
      last = child;
      SkipSpace();
      if (pos_ >= s_.size()) return false;
      if (s_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (s_[pos_] != close) return false;
      ++pos_;
      return true;
    }
  }

  void Link(uint32_t parent, uint32_t last, uint32_t child) {
    if (last == 0) {
      nodes_[parent].first = child;
    } else {
      nodes_[last].next = child;
    }
    ++nodes_[parent].size;
  }

  bool Number(uint32_t index) {
    // The JSON grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    const std::size_t start = pos_;
    auto digits = [&] {
      const std::size_t from = pos_;
      while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') ++pos_;
      return pos_ > from;
    };
    if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
    // A leading zero stands alone: for `01` only the 0 is taken, and the caller then fails on the
    // 1.
    if (pos_ < s_.size() && s_[pos_] == '0') {
      ++pos_;
    } else if (!digits()) {
      return false;
    }
    bool integral = true;
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      integral = false;
      if (!digits()) return false;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      ++pos_;
      integral = false;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      if (!digits()) return false;
    }
    Node& n = nodes_[index];
    n.kind = Kind::NUMBER;
    const char* first = s_.data() + start;
    const char* last = s_.data() + pos_;
    // An integer too big for `n.integer` isn't an error here: `integral` stays false and the value
    // is kept as a floating-point number below.
    if (integral) {
      auto [p, ec] = std::from_chars(first, last, n.integer);
      n.integral = ec == std::errc() && p == last;
    }
    auto [p, ec] = std::from_chars(first, last, n.number);
    if (ec == std::errc::result_out_of_range) return false;  // the content reader refuses these too
    return ec == std::errc() && p == last;
  }

  // Writes one code point as one to four bytes: U+20AC takes three, E2 82 AC.
  static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Reads exactly four hex digits, in either case, and moves past them.
  bool Hex4(uint32_t& out) {
    if (pos_ + 4 > s_.size()) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = s_[pos_++];
      out <<= 4;
      if (c >= '0' && c <= '9') {
        out |= static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        out |= static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        out |= static_cast<uint32_t>(c - 'A' + 10);
      } else {
        return false;
      }
    }
    return true;
  }

  // At an opening quote: the string's text, a view of the document when it has no escapes.
  bool String(std::string_view& out) {
    ++pos_;
    const std::size_t start = pos_;
    // Fast path: scans to the closing quote without copying. A raw control character is refused,
    // as JSON wants it escaped.
    while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\\') {
      if (static_cast<unsigned char>(s_[pos_]) < 0x20) return false;
      ++pos_;
    }
    if (pos_ >= s_.size()) return false;
    if (s_[pos_] == '"') {
      out = s_.substr(start, pos_ - start);
      ++pos_;
      return true;
    }
    // Reached at the first backslash: what came before it is copied, and the rest is decoded onto
    // the copy.
    std::string& text = unescaped_.emplace_back(s_.substr(start, pos_ - start));
    while (pos_ < s_.size() && s_[pos_] != '"') {
      const char c = s_[pos_++];
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        text += c;
        continue;
      }
      if (pos_ >= s_.size()) return false;
      switch (s_[pos_++]) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case '/': text += '/'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': {
          uint32_t cp = 0;
          if (!Hex4(cp)) return false;
          // Characters above U+FFFF come as two escapes, a high half and then a low one. D83D DE00
          // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Either half alone is an error.
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return false;
          }
          AppendUtf8(text, cp);
          break;
        }
        default: return false;
      }
    }
    if (pos_ >= s_.size()) return false;
    ++pos_;
    // Taken only once the text is complete, since appending may move its characters.
    out = text;
    return true;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::vector<Node>& nodes_;
  std::deque<std::string>& unescaped_;
};

// ---- Overlaying the nodes on a record's fields ---------------------------------------------

class BTJsonReader::Visitor final : public engine::FieldVisitor {
 public:
  explicit Visitor(const std::vector<Node>& nodes) : nodes_(nodes) {}

  std::optional<std::string> error;
  bool unsupported = false;  // a kind the content reader must read

  void Run(engine::Reflected& target) {
    if (nodes_[0].kind != Kind::OBJECT) return Fail("", "expected an object");
    // The top of `objects_` is the node whose members Find searches; each nested record pushes its
    // own and pops it when done.
    objects_.push_back(0);
    target.VisitFields(*this);
    objects_.pop_back();
  }

  void Visit(const char* name, bool& value) override {
    const Node* n = FindOfKind(name, Kind::BOOLEAN, "expected a boolean");
    if (n == nullptr) return;
    value = n->boolean;
  }
  void Visit(const char* name, int& value) override {
    std::optional<int64_t> i;
    // Two ways out: the field is absent, or it is no integer and Integer has already recorded the
    // error.
    if (!Integer(name, i) || !i) return;
    if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
      return Fail(name, "integer out of range");
    }
    value = static_cast<int>(*i);
  }
  void Visit(const char* name, float& value) override {
    const Node* n = FindOfKind(name, Kind::NUMBER, "expected a number");
    if (n == nullptr) return;
    value = static_cast<float>(n->number);
  }
  void Visit(const char* name, double& value) override {
    const Node* n = FindOfKind(name, Kind::NUMBER, "expected a number");
    if (n == nullptr) return;
    value = n->number;
  }
  void Visit(const char* name, std::string& value) override {
    const Node* n = FindOfKind(name, Kind::STRING, "expected a string");
    if (n == nullptr) return;
    value.assign(n->text);
  }
  void Visit(const char* name, engine::Vector2& v) override { ReadVector(name, v, 2); }
  void Visit(const char* name, engine::Vector3& v) override { ReadVector(name, v, 3); }
  void Visit(const char* name, engine::Vector4& v) override { ReadVector(name, v, 4); }
  void Visit(const char* name, engine::Quaternion& q) override {
    // Starts from the current parts, so those the text leaves out survive. The text orders them x,
    // y, z, w, while the constructor takes w first.
    engine::Vector4 parts(q.x, q.y, q.z, q.w);
    ReadVector(name, parts, 4);
    q = engine::Quaternion(parts.w, parts.x, parts.y, parts.z);
  }
  // Gives up the fast read as soon as the record has such a field, even when the text doesn't
  // mention it.
  void Visit(const char* name, engine::Color&) override { Unsupported(name); }
  void Visit(const char* name, engine::AnimationCurve&) override { Unsupported(name); }
  void VisitEnum(const char* name, int& value) override { Visit(name, value); }
  void VisitLayerMask(const char* name, uint32_t& mask) override {
    std::optional<int64_t> i;
    if (!Integer(name, i) || !i) return;
    // Takes both the signed and the unsigned spelling of a mask: -1 and 4294967295 both set all 32
    // bits.
    if (*i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<uint32_t>::max()) {
      return Fail(name, "layer mask out of range");
    }
    mask = static_cast<uint32_t>(*i);
  }
  // The reference itself is left alone; the lookup only takes up a pending list element.
  void VisitRef(const char* name, engine::RefBase&, const engine::RefTarget&) override { Find(name); }
  void VisitRecord(const char* name, engine::Reflected& record) override {
    const Node* n = FindOfKind(name, Kind::OBJECT, "expected an object");
    if (n == nullptr) return;
    // Find returns a pointer into `nodes_`, so the subtraction gives back the node's index.
    objects_.push_back(static_cast<uint32_t>(n - nodes_.data()));
    record.VisitFields(*this);
    objects_.pop_back();
  }
  void VisitList(const char* name, engine::ListAccess& list) override {
    const Node* n = FindOfKind(name, Kind::ARRAY, "expected an array");
    if (n == nullptr) return;
    list.Resize(n->size);
    // A list may not take the size asked for, and walking on would then pair elements with the
    // wrong nodes.
    if (list.Size() != n->size) return Fail(name, "wrong number of elements");
    uint32_t child = n->first;
    for (std::size_t i = 0; i < n->size && !Stopped(); ++i, child = nodes_[child].next) {
      // Hands the element's node to the next Find, which returns it whatever the name and clears
      // it. A record in a list thus gets its own node first, and its fields are then found by
      // name. The reset below covers elements that never asked.
      element_ = &nodes_[child];
      list.VisitElement(*this, i);
      element_ = nullptr;
    }
  }

 private:
  bool Stopped() const { return error.has_value() || unsupported; }

  // The node for field `name` (the pending list element first); null when absent or stopped.
  const Node* Find(const char* name) {
    // After the first error or unsupported kind each lookup comes back empty, so the remaining
    // fields stay untouched.
    if (Stopped()) return nullptr;
    if (element_ != nullptr) {
      const Node* e = element_;
      element_ = nullptr;
      return e;
    }
    const Node& object = nodes_[objects_.back()];
    const Node* found = nullptr;
    const std::string_view key(name);
    for (uint32_t c = object.first; c != 0; c = nodes_[c].next) {
      if (nodes_[c].key == key) found = &nodes_[c];  // the last of repeated keys wins
    }
    return found;
  }

  // The node for field `name` when present and of `kind`; null (and the read failed with
  // `expected`) when of another kind.
  const Node* FindOfKind(const char* name, Kind kind, const char* expected) {
    const Node* n = Find(name);
    if (n == nullptr || n->kind == kind) return n;
    Fail(name, expected);
    return nullptr;
  }

  // False when absent; `out` empty (and the read failed) when the value is not an integer.
  bool Integer(const char* name, std::optional<int64_t>& out) {
    const Node* n = Find(name);
    if (n == nullptr) return false;
    if (n->kind == Kind::NUMBER) {
      // Whole numbers written otherwise pass too: 1e3 and 1000.0 give 1000, while 2.5 fails. The
      // limit lies below 2^53, up to which a double holds each integer exactly.
      if (n->integral) {
        out = n->integer;
      } else if (std::isfinite(n->number) && n->number == std::floor(n->number) && std::fabs(n->number) < 9.0e15) {
        out = static_cast<int64_t>(n->number);
      }
    }
    if (!out) Fail(name, "expected an integer");
    return true;
  }

  template <class V>
  void ReadVector(const char* name, V& value, int count) {
    static const char* const kKeys[] = {"x", "y", "z", "w"};
    const Node* n = Find(name);
    if (n == nullptr) return;
    float parts[4];
    // Works on a copy that is written back only at the end, so a failure leaves the vector
    // unchanged. As an object, `{"y": 2}` over (1, 5, 3) gives (1, 2, 3); an array must have every
    // part.
    for (int i = 0; i < count; ++i) parts[i] = value[i];
    if (n->kind == Kind::ARRAY) {
      if (static_cast<int>(n->size) != count) return Fail(name, "wrong number of parts");
      int i = 0;
      for (uint32_t c = n->first; c != 0; c = nodes_[c].next, ++i) {
        if (nodes_[c].kind != Kind::NUMBER) return Fail(name, "expected numbers in the array");
        parts[i] = static_cast<float>(nodes_[c].number);
      }
    } else if (n->kind == Kind::OBJECT) {
      for (uint32_t c = n->first; c != 0; c = nodes_[c].next) {
        int k = 0;
        while (k < count && nodes_[c].key != kKeys[k]) ++k;
        // Only the first `count` names are allowed, so "z" is refused for a Vector2.
        if (k == count) return Fail(name, "unexpected key");
        if (nodes_[c].kind != Kind::NUMBER) return Fail(name, "parts must be numbers");
        parts[k] = static_cast<float>(nodes_[c].number);
      }
    } else {
      return Fail(name, "expected an object");
    }
    for (int i = 0; i < count; ++i) value[i] = parts[i];
  }

  void Unsupported(const char* name) {
    if (!Stopped()) unsupported = true;
    (void)name;
  }
  void Fail(const char* name, const char* message) {
    // The first error is the one reported, and none is recorded once an unsupported kind was met.
    if (Stopped()) return;
    error = std::string("field '") + name + "': " + message;
  }

  const std::vector<Node>& nodes_;
  std::vector<uint32_t> objects_;
  const Node* element_ = nullptr;
};

std::optional<std::string> BTJsonReader::Read(std::string_view text, engine::Reflected& target) {
  Parser parser(text, nodes_, unescaped_);
  // Bad syntax is found before any field is visited, so the target is unchanged in that case.
  if (!parser.Parse()) return std::string("syntax error");
  Visitor visitor(nodes_);
  visitor.Run(target);
  // An error and `unsupported` are never both set, because each stops the visit; an error met
  // first is returned without the second read.
  if (!visitor.unsupported) return visitor.error;
  // The content reader has the rules for the remaining kinds. The record may already hold some
  // values from the first pass; they are the same values the second pass writes.
  BTJsonRefs refs;
  // Starts over from the text with the same target, this time with `refs` to handle references.
  engine::JsonReadResult result = engine::ReadJsonText(std::string(text), target, &refs);
  if (result.Ok()) return std::nullopt;
  return result.Message();
}

}  // namespace Daruvex::AI::BT
