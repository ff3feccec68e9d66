// The words of the key modes' two tutorial pages. A count the game keeps (the imitation test's
// questions) is written from the game's own constant, so the page cannot promise another.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "showscreens/compose/ImitationScoring.hpp"

namespace assetgen::key_tutorial {

// A count of 1 to 99 in kanji numerals, as the pages write counts: 8 八, 10 十, 12 十二, 20 二十.
[[nodiscard]] inline std::string KanjiCount(int32_t n) {
    static constexpr std::array<std::string_view, 10> kDigits{"",   "一", "二", "三", "四",
                                                              "五", "六", "七", "八", "九"};
    if (n < 1 || n > 99) return std::to_string(n);
    const int32_t tens = n / 10, ones = n % 10;
    std::string text;
    if (tens > 0) text = std::string(tens > 1 ? kDigits[static_cast<size_t>(tens)] : "") + "十";
    return text + std::string(kDigits[static_cast<size_t>(ones)]);
}

struct Page {
    std::string title;
    std::array<std::string, 6> lines;
};

// Page 0 the single-shell games, page 1 the rhythm games.
[[nodiscard]] inline std::array<Page, 2> TutorialPages() {
    return {{
        {"単発モードのあそびかた",
         {"キーを押すと、キーごとに決まった星で花火玉が組み上がります。",
          "組み上がった花火玉は、そのまま夜空に打ち上がります。",
          "ものまねテスト：お手本と同じ花火を、制限時間のうちに作ります。",
          "　" + KanjiCount(showscreens::kImitationQuestions) +
              "問の出来ばえで得点が決まり、よい得点はハイスコアに残ります。",
          "フリー作成：好きなように花火を作って打ち上げます。",
          "戻りたいときは、マウスをクリックします。"}},
        {"連発モードのあそびかた",
         {"音楽に合わせてキーを押すと、次々と花火が打ち上がります。",
          "キーごとに、打ち上がる花火の形と色が決まっています。",
          "リズムモード：決まった数の花火を、調子よく打ち上げます。",
          "　拍子に合っているほど得点が上がり、ハイスコアに残ります。",
          "フリーリズム：好きなだけ花火を打ち上げられます。",
          "戻りたいときは、マウスをクリックします。"}},
    }};
}

}  // namespace assetgen::key_tutorial
