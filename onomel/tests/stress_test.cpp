#include "core/perception/stress.h"

#include <gtest/gtest.h>

#include "text.h"

namespace onomel {
namespace {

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
      // A surname of a whole name, longer than a name: asked whole, up to its 30th letter.
      {"римская-корсакова", 15, "римская-корсакОва - ударение на О.\r\nПравильно?"},
      {"ааааааааааббббббббббвввввввввя", 30,
       "ааааааааааббббббббббвввввввввЯ - ударение на Я.\r\nПравильно?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const StressClick click = ClickStressLetter(Cp(c.word), c.position);
    EXPECT_FALSE(click.error);
    EXPECT_EQ(Utf8(click.question), c.question);
  }
}

TEST(StressDialogTest, OnlyAVowelCanCarryTheStress) {
  const struct {
    const char* word;
    std::uint8_t position;
  } cases[] = {
      {"мария", 3},                                            // р, a consonant
      {"мария", 1},                                            // м
      {"дарья", 4},                                            // ь
      {"подъём", 4},                                           // ъ
      {"мария", 6},                                            // past the end of the word
      {"мария", 0},  {"ааааааааааббббббббббвввввввввая", 31},  // past the longest word asked
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.word << " " << int{c.position});
    const StressClick click = ClickStressLetter(Cp(c.word), c.position);
    ASSERT_TRUE(click.error);
    EXPECT_EQ(Utf8(*click.error), "Ударение может падать\r\nтолько на гласный звук !");
    EXPECT_TRUE(click.question.empty());
  }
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
