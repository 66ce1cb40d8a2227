#pragma once

// The sound tables of the perception score. Every small Russian letter is read as a sound of one
// of two variants: soft_or_stressed false means a consonant read hard or a vowel without the
// stress, true a consonant read soft or the stressed vowel. Each sound has a frequency in speech
// (1 to 67, larger is more common) and a rating on each of the 25 scales in tenths of a scale
// point (10 is the quality before the hyphen of the scale's item at full strength, 50 the one
// after it, 30 the neutral middle; the tables hold 12 to 48). Letters are cp1251 bytes; only the
// small letters а-я and ё have entries.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/letters/cp1251.h"

namespace onomel {

inline constexpr int kScaleCount = 25;

// The items of the scale list, in list order (the scale index is the item's index): the quality
// of the low end, a hyphen, the quality of the high end, exactly as the list shows them.
inline constexpr std::array<std::string_view, kScaleCount> kScaleItems = {
    "Хороший - Плохой"_cp1251,           // 0
    "Большой - Маленький"_cp1251,        // 1
    "Нежный - Грубый"_cp1251,            // 2
    "Женственный-Мужественный"_cp1251,   // 3
    "Светлый - Тёмный"_cp1251,           // 4
    "Активный - Пассивный"_cp1251,       // 5
    "Простой - Сложный"_cp1251,          // 6
    "Сильный - Слабый"_cp1251,           // 7
    "Горячий - Холодный "_cp1251,        // 8
    "Быстрый - Медленный"_cp1251,        // 9
    "Красивый - Отталкивающий "_cp1251,  // 10
    "Гладкий - Шероховатый"_cp1251,      // 11
    "Легкий - Тяжелый"_cp1251,           // 12
    "Веселый - Грустный"_cp1251,         // 13
    "Надежный - Опасный"_cp1251,         // 14
    "Величественный-Низменный"_cp1251,   // 15
    "Яркий - Тусклый"_cp1251,            // 16
    "Округлый - Угловатый"_cp1251,       // 17
    "Радостный - Печальный"_cp1251,      // 18
    "Громкий - Тихий"_cp1251,            // 19
    "Длинный - Короткий"_cp1251,         // 20
    "Храбрый - Трусливый"_cp1251,        // 21
    "Добрый - Злой"_cp1251,              // 22
    "Могучий - Хилый"_cp1251,            // 23
    "Подвижный-Медлительный"_cp1251,     // 24
};

// The frequency of a letter's sound in the variant given; nullopt where the tables hold none
// (ё hard, ж й ц ч ш щ soft, ъ and ь always, any other byte).
std::optional<std::uint8_t> GetFrequency(char letter, bool soft_or_stressed);

// The rating of a letter's sound on a scale (0-24), in tenths: a hard consonant reads the hard
// consonant table; a soft consonant and every vowel, stressed or not, read the soft consonant and
// vowel table. nullopt where the tables hold none (ж ц ч ш щ soft, ъ and ь, any other byte) and
// for a scale index outside 0-24.
std::optional<std::uint8_t> GetCoefficient(char letter, bool soft_or_stressed, int scale_index);

}  // namespace onomel
