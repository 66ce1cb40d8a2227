#include "perception/stress.h"

#include <gtest/gtest.h>

#include "text.h"

namespace onomel {
namespace {

OnomelState WithWord(const char* utf8_word) {
  OnomelState state;
  state.PerceptionWord = Cp(utf8_word);
  return state;
}

TEST(StressDialogTest, AVowelIsProposedAsACapitalInsideTheWord) {
  const struct {
    const char* word;
    std::uint8_t position;
    const char* question;
  } cases[] = {
      {"мария", 4, "марИя - ударение на И.\r\nПравильно?"},
      {"анна", 1, "Анна - ударение на А.\r\nПравильно?"},
      {"май", 3, "маЙ - ударение на Й.\r\nПравильно?"},
      {"алёна", 3, "алЁна - ударение на Ё.\r\nПравильно?"},
      {"мария", 2, "мАрия - ударение на А.\r\nПравильно?"},
      {"вильгельмомария", 15, "вильгельмомариЯ - ударение на Я.\r\nПравильно?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    OnomelState state = WithWord(c.word);
    const StressClick click = ClickStressLetter(c.position, state);
    EXPECT_FALSE(click.error);
    EXPECT_EQ(Utf8(click.question), c.question);
    EXPECT_EQ(state.StressPosition, c.position);
    const std::string marked = Utf8(click.question.substr(0, state.PerceptionWord.size()));
    EXPECT_EQ(Utf8(state.PerceptionWord.view()), marked) << "the word keeps the capital";
  }
}

TEST(StressDialogTest, OnlyAVowelCanCarryTheStress) {
  const struct {
    const char* word;
    std::uint8_t position;
  } cases[] = {
      {"мария", 3},   // р, a consonant
      {"мария", 1},   // м
      {"дарья", 4},   // ь
      {"подъём", 4},  // ъ
      {"мария", 6},   // past the end of the word
      {"мария", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << " " << int{c.position});
    OnomelState state = WithWord(c.word);
    const StressClick click = ClickStressLetter(c.position, state);
    ASSERT_TRUE(click.error);
    EXPECT_EQ(Utf8(*click.error), "Ударение может падать\r\nтолько на гласный звук !");
    EXPECT_TRUE(click.question.empty());
    EXPECT_EQ(state.StressPosition, c.position) << "the click is recorded all the same";
    EXPECT_EQ(Utf8(state.PerceptionWord.view()), c.word);
  }
}

TEST(StressDialogTest, ARefusalRestoresTheWordForTheNextChoice) {
  OnomelState state = WithWord("мария");
  ClickStressLetter(4, state);
  RefuseStress(state);
  EXPECT_EQ(Utf8(state.PerceptionWord.view()), "мария");
  EXPECT_EQ(state.StressPosition, 4) << "kept until the next click";

  const StressClick next = ClickStressLetter(2, state);
  EXPECT_EQ(Utf8(next.question), "мАрия - ударение на А.\r\nПравильно?");
  EXPECT_EQ(state.StressPosition, 2);
}

TEST(StressDialogTest, ALetterButtonSaysWhichLetterOfTheWordItIsWhenTheLetterRepeats) {
  const struct {
    const char* word;
    std::size_t position;
    const char* name;
  } cases[] = {
      {"анна", 1, "Буква а, 1-я"},
      {"анна", 2, "Буква н, 2-я"},
      {"анна", 3, "Буква н, 3-я"},
      {"анна", 4, "Буква а, 4-я"},
      {"мария", 1, "Буква м"},
      {"мария", 5, "Буква я"},
      {"вильгельмомария", 14, "Буква и, 14-я"},
      {"вильгельмомария", 12, "Буква а"},
      {"семён", 2, "Буква е"},  // ё is a letter of its own
      {"анна", 0, ""},
      {"анна", 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << " " << c.position);
    EXPECT_EQ(Utf8(LetterButtonName(Cp(c.word), c.position)), c.name);
  }
}

}  // namespace
}  // namespace onomel
