/*
 * Builds the animation scripts of the workshop character as text and holds his lines of dialogue.
 * Two script sets come from the same recipe with different picture prefixes, each made on first
 * use and then shared, and the shell size picks between them. The text follows the "/"-separated
 * form that TCharaAnime parses. Scripts and lines are found by position, so their order has to
 * match the enums and the users of the tables. Some dialogue tables are private here and are
 * reached through SerifuTables.
 */
#include "screens/shared/CharacterData.hpp"

#include <initializer_list>
#include <utility>

namespace screens {
namespace {

// A script over pictures named prefix + name + ".bmp" in "data\bmp\anime\"; steps are
// (frame, ticks of 1/60 s).
std::string Script(const std::string& prefix, std::initializer_list<std::string> pictures,
                   std::initializer_list<std::pair<int, int>> steps) {
    // Both counts are taken from the lists, so they cannot disagree with the fields that follow.
    // Prefix "w_", picture "sit_0" and step {0, 60} give "1/data\bmp\anime\w_sit_0.bmp/1/0,60/".
    std::string script = std::to_string(pictures.size()) + "/";
    for (const std::string& picture : pictures) {
        script += "data\\bmp\\anime\\" + prefix + picture + ".bmp/";
    }
    script += std::to_string(steps.size()) + "/";
    // `frame` is the position in `pictures`, counted from 0, not the number in the picture's name.
    for (const auto& [frame, ticks] : steps) {
        script += std::to_string(frame) + "," + std::to_string(ticks) + "/";
    }
    return script;
}

// An opening of 15 pictures "<name>_00" to "<name>_14", each shown for 6 ticks; the last one
// stays a little longer.
std::string Opening(const std::string& prefix, const std::string& name) {
    // The 15 here, the second count and both loop limits have to change together. At 6 ticks = 100
    // ms for fourteen pictures and 40 ticks = 666 ms for the last, an opening takes about 2
    // seconds.
    std::string script = "15/";
    for (int i = 0; i < 15; ++i) {
        script += "data\\bmp\\anime\\" + prefix + name + "_" + (i < 10 ? "0" : "") +
                  std::to_string(i) + ".bmp/";
    }
    script += "15/";
    for (int i = 0; i < 15; ++i) script += std::to_string(i) + (i < 14 ? ",6/" : ",40/");
    return script;
}

// Builds the lists in the order of TOpeningScript, TIdleScript and TGestureScript, whose values
// serve as indexes. A script inserted in the middle shifts the later ones unless the enum changes
// with it.
TCharacterScripts MakeScripts(const std::string& p, bool withBow) {
    TCharacterScripts s;
    s.opening = {
        Opening(p, "opa"),
        Opening(p, "opb"),
        Script(p, {"wlkl_0", "wlkl_1", "wlkl_2", "wlkl_3"}, {{0, 8}, {1, 8}, {2, 8}, {3, 8}}),
        Script(p, {"wlkr_0", "wlkr_1", "wlkr_2", "wlkr_3"}, {{0, 8}, {1, 8}, {2, 8}, {3, 8}}),
    };
    // These land at 4 to 9, so Look0 + look finds the picture. Their single step of 1 tick lasts
    // 16 ms: without Loop such a script ends at its first tick.
    for (int look = 0; look < 6; ++look) {
        s.opening.push_back(Script(p, {"look_" + std::to_string(look)}, {{0, 1}}));
    }
    // A picture can return without being listed twice: the blink shows look_0 for 120 and 60 ticks
    // with look_1 for 6 ticks after each, 3.2 seconds in all.
    s.idle = {
        Script(p, {"stnd_1"}, {{0, 1}}),
        Script(p, {"look_0", "look_1"}, {{0, 120}, {1, 6}, {0, 60}, {1, 6}}),
        Script(p, {"look_3", "look_0", "look_2"}, {{0, 60}, {1, 30}, {2, 60}, {1, 30}}),
        Script(p, {"lie_0", "lie_1"}, {{0, 40}, {1, 40}}),
        Script(p, {"slp_0", "slp_1"}, {{0, 50}, {1, 50}}),
    };
    // Talking runs 0, 1, 2, 1, so a loop comes back to picture 0 by way of the middle one without
    // a jump.
    s.gesture = {
        Script(p, {"tlk_0", "tlk_1", "tlk_2"}, {{0, 8}, {1, 8}, {2, 8}, {1, 8}}),
        Script(p, {"ang_0", "ang_1"}, {{0, 10}, {1, 10}}),
        Script(p, {"no_0", "no_1"}, {{0, 8}, {1, 8}, {0, 8}, {1, 8}}),
        Script(p, {"yes_0", "yes_1"}, {{0, 10}, {1, 10}, {0, 10}, {1, 10}}),
        Script(p, {"smil_0"}, {{0, 60}}),
        Script(p, {"fall_0", "fall_1", "fall_2"}, {{0, 10}, {1, 10}, {2, 60}}),
        Script(p, {"look_3", "look_0", "look_5"}, {{0, 30}, {1, 20}, {2, 30}, {1, 20}}),
        Script(p, {"make_0", "make_1"}, {{0, 12}, {1, 12}}),
        Script(p, {"eat_0", "eat_1"}, {{0, 15}, {1, 15}}),
        Script(p, {"sit_0"}, {{0, 60}}),
        Script(p, {"sit_0", "sit_1"}, {{0, 60}, {1, 60}}),
    };
    // Added last, the bow gets index 11 = GestureBow and the other gestures keep their numbers in
    // both sets. In the set without it, that index lies past the end.
    if (withBow) s.gesture.push_back(Script(p, {"bow_0", "bow_1"}, {{0, 20}, {1, 40}, {0, 20}}));
    return s;
}

// The size at which the mentor stands small beside the shell.
constexpr int32_t kSmallMentorSize = 30;

}  // namespace

// The static local is built by the first call and lives until the program ends, so callers may
// keep the reference.
const TCharacterScripts& WorkshopScriptsW() {
    static const TCharacterScripts scripts = MakeScripts("w_", false);
    return scripts;
}

const TCharacterScripts& WorkshopScriptsZ() {
    static const TCharacterScripts scripts = MakeScripts("z_", true);
    return scripts;
}

// Every size but 30 falls to the "w_" set, 0 and negative values included.
const TCharacterScripts& CharacterScripts(int32_t size) {
    return size == kSmallMentorSize ? WorkshopScriptsZ() : WorkshopScriptsW();
}

// The header's extern declaration gives this const array external linkage. The size is fixed there
// too: a line too many does not compile, but one too few would leave an empty line at the end.
const std::array<std::string_view, 11> SerifuTutorial = {
    "よう、よく来たな！/わしがこの工房の親方じゃ。/今日は丸玉をひとつ/こしらえてみるぞ。",
    "どうした、手が止まっとるぞ。/星倉庫から星をつまんで/玉の中に置いてみな。",
    "置いた星はダブルクリックで/取り外せるからな。/気楽にやってみるといい。",
    "おっ、いい置き方だ！/その調子で輪にそって/ぐるっと並べていくんじゃ。",
    "一周そろったな。/輪がきれいにそろうと/開いた花もまん丸になるぞ。",
    "そいつは割薬（わりやく）だ。/玉を割って星を飛ばす薬じゃ。/多すぎても少なすぎてもいかん。",
    "玉皮（たまかわ）は玉の器だ。/しっかり貼るほど/空で大きく開くぞ。",
    "導火線は玉に火を運ぶ道だ。/長さで開く高さが決まる。/職人の勘どころよ。",
    "打上薬（うちあげやく）は/玉を空へ押し上げる薬だ。/量を守るのが一番大事じゃ。",
    "星が詰まったら/「打ち上げ」を押してみな。/わしが出来を見てやろう。",
    "だいぶ形になってきたな。/そろそろ打ち上げて/腕前を見せてもらおうか。",
};

// "#" stands in entries 2, 3 and 11 for the star count, the size and a name. Entry 11 lies in the
// range picked at random, so the name has to be filled in there as well.
const std::array<std::string_view, 14> SerifuRemark = {
    "まだ星がひとつもないぞ。/まずは星をひとつ/置いてみることじゃ。",
    "星がひとつ入ったな。/ひとつでも立派な花の種だ。/どんどん増やしていこう。",
    "ほう、星が#個か。/にぎやかな玉になりそうだな。",
    "この玉は#号だな。/大きい玉ほど/星もたくさんいるぞ。",
    "こらこら、わしの顔を/つついても星は増えんぞ。",
    "花火は一瞬、仕込みは一生。/わしの師匠の口ぐせじゃ。",
    "星の色は薬の調合で決まる。/赤も青も、職人の/さじ加減ひとつよ。",
    "夏の夜空に大輪一発。/それを思えば/仕込みも楽しいわい。",
    "焦りは禁物だぞ。/星はていねいに/並べるもんじゃ。",
    "若いころは失敗ばかりでな。/それが今の腕に/なっとるんじゃ。",
    "いい玉は、開いたときに/星がぴたりとそろうんじゃ。",
    "#さんもだいぶ/職人らしい手つきに/なってきたな。",
    "腹がへったら握り飯だ。/職人は体が資本/じゃからな。",
    "今夜の空は澄んでおる。/花火日和に/なりそうじゃ。",
};

// The first line greets by name through "#"; the second speaks of an earlier shell and so suits a
// return.
const std::array<std::string_view, 2> SerifuDemoScene1 = {
    "よう来たな、#さん。/ここはわしの部屋じゃ。/さっそく腕試しといこうか。",
    "さっきの玉はどうだった？/次はおまえさんの玉を/じっくり見せてもらうぞ。",
};

// Entries 0-1 praise, 2-8 each name one defect, 9-10 are lukewarm, 11-13 advise, 14-16 go from
// anger to tears and 17 sends the player back. "#" is the score in 1 and 10.
const std::array<std::string_view, 18> SerifuDemoScene2 = {
    "おおっ、見事じゃ！/文句なしの大輪だ！",
    "点数は#点！/わしも鼻が高いぞ。",
    "こりゃいかん！/星がほとんど/入っとらんぞ。",
    "玉の片側に星が/かたよっとる！/これでは花がゆがむ。",
    "割薬が足りん！/これでは玉が/割れきらんぞ。",
    "割薬が多すぎる！/星が散り散りに/なってしまう。",
    "星の色がばらばらじゃ。/もう少し考えて/並べんか。",
    "導火線が短すぎる！/低いところで/開いてしまうぞ。",
    "打上薬が多すぎる！/危ないところ/だったぞ。",
    "まあ、初めてにしては/悪くない出来じゃ。",
    "点数は#点。/まだまだ修行が/足りんな！",
    "輪をそろえて並べると/花がまん丸に/開くんじゃ。",
    "色は外から内へ/順に変わるようにすると/きれいに見えるぞ。",
    "次はもう少し星を/詰めてみるといい。",
    "なんじゃこの玉は！/わしの目は/節穴ではないぞ！",
    "ふう…少し言いすぎたかの。/おまえさんには/見込みがある。",
    "うう…わしは/うれしいんじゃ…/弟子が育つのはな…",
    "さあ、工房に戻って/もう一度やってみな。/わしは待っとるぞ。",
};

const std::array<std::string_view, 3> SerifuDemoScene3 = {
    "おめでとう！/これで一人前の/花火師じゃ。",
    "これからは自分の工房で/好きな玉を/作るがいい。",
    "いつか夜空いっぱいに/おまえさんの花を/咲かせてくれよ。",
};

namespace {

// From here to SerifuContest the tables have internal linkage, so other sources get them by their
// position in SerifuTables.
const std::array<std::string_view, 4> SerifuPokamono = {
    "ぽか物は空でぱかっと/二つに割れて/中身を落とす玉じゃ。",
    "中には旗や吊り物を/仕込めるぞ。/何を入れるか考えな。",
    "割れ口がそろうように/しっかり合わせるんだ。",
    "ゆっくり開くのが/ぽか物の味わいじゃ。",
};

const std::array<std::string_view, 4> SerifuKatamono = {
    "型物は星の並べ方で/空に形を描く玉だ。",
    "ハートでも笑い顔でも/並べたとおりに開くぞ。",
    "形は横から見ると/くずれて見えることもある。/それも花火の妙味よ。",
    "線がとぎれんように/星を詰めるのがコツじゃ。",
};

const std::array<std::string_view, 4> SerifuNagemono = {
    "投げ物は筒から/ぽんと放り出す玉じゃ。",
    "小さな玉をたくさん/いっぺんに上げると/にぎやかになるぞ。",
    "大きさは３種類だ。/組み合わせを楽しみな。",
    "数が多いほど/打上薬も考えんとな。",
};

const std::array<std::string_view, 4> SerifuStarWorkshop = {
    "ここは星を作る場所じゃ。/薬を重ねて/ひと粒の星にする。",
    "外側から順に燃えるから/色の変わり方を/よく考えるんじゃ。",
    "明るさを上げると/派手になるが/燃えるのも早いぞ。",
    "いい星ができたら/名前をつけて/倉庫にしまっておけ。",
};

const std::array<std::string_view, 4> SerifuProgramme = {
    "ここでは打ち上げの/順番を組むんじゃ。",
    "間を空けすぎると/見物客が退屈するぞ。",
    "最後は大玉で/どーんと締めるのが/粋ってもんだ。",
    "音楽に合わせて/上げるのも楽しいぞ。",
};

const std::array<std::string_view, 3> SerifuShikake = {
    "仕掛花火は地上の絵だ。/導火線で火を/つないでいくんじゃ。",
    "着火点から火が走る。/速さは導火線/しだいじゃぞ。",
    "滝ランスを並べると/光の滝ができるぞ。",
};

// The "#" of the last line takes the number of shells in store.
const std::array<std::string_view, 3> SerifuShellWarehouse = {
    "できた玉はここに/しまっておくんじゃ。",
    "同じ玉を増やすのも/ここでできるぞ。",
    "倉庫の玉は全部で#個だ。",
};

// Here "#" in the middle line is an amount in 両, not a count.
const std::array<std::string_view, 3> SerifuStarWarehouse = {
    "星はここから/持っていくんじゃ。",
    "この星は#両だ。/大事に使えよ。",
    "足りなくなったら/星工房で作るといい。",
};

const std::array<std::string_view, 4> SerifuLaunch = {
    "よし、打ち上げるぞ！/よく見ておれ。",
    "た～まや～！",
    "今の開き、/なかなかだったぞ。",
    "煙が晴れるまで/次は待つんじゃ。",
};

// In this table and the next, the opening line carries the score in "#" and the other two stand
// without a number.
const std::array<std::string_view, 3> SerifuVerdictGood = {
    "うむ、いい玉だ！/#点やろう。",
    "星の並びが見事じゃ。/よく勉強しとるな。",
    "これなら祭りにも/出せるぞ。",
};

const std::array<std::string_view, 3> SerifuVerdictPoor = {
    "うーむ、#点じゃな。/もうひと工夫だ。",
    "星がまばらすぎる。/もっと詰めてみな。",
    "くじけるな。/わしも最初は/そんなもんじゃった。",
};

// The first line suits the morning and also needs a name, the last suits the evening, and the
// middle one fits at any hour.
const std::array<std::string_view, 3> SerifuGreeting = {
    "おはよう、#さん。/今日もやるか！",
    "おう、来たか。/茶でも飲んでいけ。",
    "こんばんは。/夜は花火職人の/出番じゃな。",
};

const std::array<std::string_view, 3> SerifuCheer = {
    "その意気じゃ！",
    "失敗は花火の/肥やしじゃぞ。",
    "おまえさんの玉、/楽しみにしとるぞ。",
};

const std::array<std::string_view, 3> SerifuFarewell = {
    "今日はここまでじゃな。/ゆっくり休め。",
    "また来いよ、#さん。",
    "火の始末だけは/忘れるなよ。",
};

// The lines are for spring, summer and winter, in that order.
const std::array<std::string_view, 3> SerifuSeason = {
    "春の花火は/しっとり色が合う。",
    "夏はやっぱり/大玉の季節じゃ！",
    "冬の空は澄んどるから/星がよく映えるんじゃ。",
};

const std::array<std::string_view, 4> SerifuSafety = {
    "火薬のそばで/火は厳禁じゃぞ。",
    "薬は少しずつ/ていねいに扱うんじゃ。",
    "打ち上げの時は/筒から離れておれ。",
    "不発の玉には/すぐ近づくでないぞ。",
};

// "#" in the last line is a placing, so that line fits after the result, the first two before it.
const std::array<std::string_view, 3> SerifuContest = {
    "いよいよ競技会じゃ。/腕の見せどころだぞ。",
    "審査員は開きの/そろい具合を見る。/気を抜くなよ。",
    "#位とはやったな！/わしも鼻が高い。",
};

}  // namespace

// The spans refer to the arrays above without copying them. Places 0-4 are the tables the header
// declares and 5-21 the private ones, SerifuLaunch for example at 13. Tables hold from 2 to 18
// lines, so a caller takes the length from the span.
const std::array<TSerifuTable, 22>& SerifuTables() {
    static const std::array<TSerifuTable, 22> tables = {
        SerifuTutorial,      SerifuRemark,    SerifuDemoScene1,  SerifuDemoScene2,
        SerifuDemoScene3,    SerifuPokamono,  SerifuKatamono,    SerifuNagemono,
        SerifuStarWorkshop,  SerifuProgramme, SerifuShikake,     SerifuShellWarehouse,
        SerifuStarWarehouse, SerifuLaunch,    SerifuVerdictGood, SerifuVerdictPoor,
        SerifuGreeting,      SerifuCheer,     SerifuFarewell,    SerifuSeason,
        SerifuSafety,        SerifuContest,
    };
    return tables;
}

}  // namespace screens
