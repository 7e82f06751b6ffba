/*
 * Holds the fixed word lists from which Monster builds its type labels and names.
 */
#pragma once
#include <array>
#include <string_view>

namespace krugl {

// The monsters' type labels and the two halves of their generated names.
struct MobType {
    static constexpr int kQuick = 0, kStrong = 1, kFat = 2, kInvulnerable = 3, kExperienced = 4, kTerrible = 5;
    // Indexed by the keys above, so the order must match them. Monster::SetType also takes the
    // list's size as the bound from which a monster is basic.
    static constexpr std::array<std::string_view, 6> typeName = {
        "Быстрый", "Сильный", "Толстый", "Неуязвимый", "Опытный", "Ужасный"};
    static constexpr std::string_view basicName = "Обычный";
};

// A name joins one entry of each list: keys 1 and 2 give "Хитрохват". MobNameCreation draws with
// the fixed bounds 48 and 30, which must change along with the array sizes.
struct MobName {
    // Keys count from 1: key k is entry k - 1.
    static constexpr std::array<std::string_view, 47> secondNameFirstHalf = {
        "Хитро", "Крабо", "Много", "Грибо", "Прямо", "Шляпо", "Криво", "Пёстро", "Слабо", "Плохо",
        "Жалко", "Слево", "Черно", "Мощно", "Красно", "Грязно", "Бело", "Сладко", "Ржаво", "Твёрдо",
        "Шустро", "Горько", "Тепло", "Бодро", "Чисто", "Жарко", "Славно", "Подло", "Лысо", "Ясно",
        "Мокро", "Жёстко", "Мягко", "Плавно", "Шило", "Крысо", "Зябко", "Хладно", "Пушисто", "Эльфо",
        "Орко", "Скользко", "Больно", "Звонко", "Храбро", "Злобно", "Медно"};
    static constexpr std::array<std::string_view, 29> secondNameSecondHalf = {
        "зад", "хват", "рук", "ват", "крюк", "жук", "крут", "мал", "вал", "хвост",
        "лап", "грив", "клюв", "рож", "рот", "морд", "баг", "пуд", "жаб", "нос",
        "зуб", "плюй", "губ", "лоб", "ух", "ног", "жор", "бров", "шлёп"};
};

}  // namespace krugl
