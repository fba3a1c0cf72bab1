/*
 * Tests how a text is cut to a number of visible characters without breaking its markup, and how a
 * typing tween hands out such cuts over time. The prefix tests need no world; the tween tests step
 * one and look at the strings the setter receives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TypingText.h"

namespace {

using engine::TypingText;

// Every '<' opens a whole tag of the kinds the text uses, and the tags pair up.
void ExpectWholeBalancedTags(const std::string& shown) {
  // Used as a stack: an opening tag is pushed, a closing one pops, and whatever is left was never
  // closed. A failed ASSERT leaves this helper only, so the caller's loop goes on to the next
  // string.
  std::vector<std::string> open;
  for (std::size_t i = shown.find('<'); i != std::string::npos; i = shown.find('<', i + 1)) {
    const std::size_t end = shown.find('>', i);
    ASSERT_NE(end, std::string::npos) << "half a tag in: " << shown;
    const std::string tag = shown.substr(i, end + 1 - i);
    if (tag == "</color>") {
      ASSERT_FALSE(open.empty()) << shown;
      open.pop_back();
      continue;
    }
    // "<color=#RRGGBB>" exactly
    ASSERT_EQ(tag.size(), 15u) << "half a tag in: " << shown;
    ASSERT_EQ(tag.substr(0, 8), "<color=#") << shown;
    open.push_back(tag);
  }
  EXPECT_TRUE(open.empty()) << "unclosed tag in: " << shown;
}

TEST(TypingText, CountsCodePointsAndLeavesTagsOut) {
  const TypingText t("a<color=#FF0000>é中</color>😀", true);
  EXPECT_EQ(t.VisibleLength(), 4);
  EXPECT_EQ(t.Prefix(1), "a");
  // The cut falls inside the coloured part, so the closing tag is added although the source has it
  // further on.
  EXPECT_EQ(t.Prefix(2), "a<color=#FF0000>é</color>");
  EXPECT_EQ(t.Prefix(3), "a<color=#FF0000>é中</color>");
  EXPECT_EQ(t.Prefix(4), t.Text());
  EXPECT_EQ(t.Prefix(0), "");
  EXPECT_EQ(TypingText::Utf16Length("a\xE3\x80\x80\xF0\x9F\x98\x80"), 4);  // the emoji takes two units
}

TEST(TypingText, NestedTagsCloseInnermostFirst) {
  const TypingText t("<b>x<color=#00FF00>yz</color></b>!", true);
  EXPECT_EQ(t.Prefix(2), "<b>x<color=#00FF00>y</color></b>");
  EXPECT_EQ(t.Prefix(3), "<b>x<color=#00FF00>yz</color></b>");
}

TEST(TypingText, WithoutRichTextOrWithoutATagShapeBracketsArePlainCharacters) {
  EXPECT_EQ(TypingText("<b>", false).VisibleLength(), 3);
  const TypingText t("a < b <c", true);
  EXPECT_EQ(t.VisibleLength(), 8);
  EXPECT_EQ(t.Prefix(3), "a <");
  // An opening tag that is never closed is shown as it stands.
  EXPECT_EQ(TypingText("<b>ab", true).Prefix(1), "<b>a");
}

TEST(TypingText, ABrokenUtf8ByteCountsAsOneCharacter) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape before it. Each of the two bytes of the unfinished sequence counts by itself: 1 + 2 + 1
  // = 4.
  const TypingText t(std::string("a\xE3\x80") + "b", true);
  EXPECT_EQ(t.VisibleLength(), 4);
}

TEST(TypingTween, NeverShowsHalfAColourTagWhileTyping) {
  engine::World world;
  // The text has 25 visible characters for 60 frames, so no frame has to reveal two at once. The
  // check for last + 1 below also needs the setter to be called only when the count changes, as a
  // repeated string would fail it.
  world.SetFrameDelta(1.0f / 60.0f);
  const std::string text = "Go <color=#FFCC00>north</color> to the <color=#FF0000>red\xE3\x80\x80gate</color>.";
  std::vector<std::string> shown;
  engine::Tweens::Type([&](const std::string& s) { shown.push_back(s); }, text, 1.0f);
  world.StepFrames(70);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "");
  EXPECT_EQ(shown.back(), text);
  int last = -1;
  for (const auto& s : shown) {
    ExpectWholeBalancedTags(s);
    const int visible = TypingText(s, true).VisibleLength();
    EXPECT_EQ(visible, last + 1) << "one character at a time: " << s;
    last = visible;
  }
}

TEST(TypingTween, ThirtyCharactersAtATenthOfASecondEachTypeInThreeSecondsAfterThePause) {
  engine::World world;
  world.SetFrameDelta(0.05f);
  std::string desc;
  const std::string words(30, 'x');
  auto seq = engine::Tweens::Sequence();
  // The pause and the typing take 0.2 + 3 = 3.2 s, which is 64 frames of 0.05 s.
  seq.AppendInterval(0.2f).Append(
      engine::Tweens::Type([&](const std::string& s) { desc = s; }, words, 30 * 0.1f));
  world.StepFrames(4);  // the pause
  EXPECT_EQ(desc, "");
  world.StepFrames(30);  // 1.5 s of typing
  EXPECT_EQ(desc.size(), 15u);
  world.StepFrames(30);
  EXPECT_EQ(desc, words);
  world.Step();  // sums of 0.05 fall a hair short of 3.2
  EXPECT_FALSE(seq.IsActive());
}

}  // namespace
