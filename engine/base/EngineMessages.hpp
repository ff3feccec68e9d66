// The texts of the engine's own message boxes.
#pragma once

namespace engine::messages {

inline constexpr const char* kErrorCaption = "エラー";

// First line of the box when "sys\dudidar.hsn" cannot be read; the second line names the
// current directory.
inline constexpr const char* kParameterFileFailed =
    "設定ファイル sys\\dudidar.hsn の読み込みに失敗しました。";
inline constexpr const char* kCurrentPathPrefix = "カレントパス = ";

inline constexpr const char* kNeeds256Colours =
    "ウィンドウ表示で起動するときは、画面のカラーモードを256色モードにしてください。";

// %08lx is the error code.
inline constexpr const char* kDisplayInitFailedFormat =
    "Direct Draw Init Failed (%08lx)\nDirectDrawの初期化に失敗しました。\n"
    "再起動しないと動かない可能性があります。\n";
inline constexpr const char* kDisplayInitFailedCaption = "ERROR";

// %s is the file name.
inline constexpr const char* kFileUnreadableFormat =
    "ファイル%sを読み込めませんでした。\nハードディスクの空き容量が足らない可能性があります。\n"
    "ハードディスクの空き容量を確かめてください。";
// The first %s is the song, the second the track's file, on a line of its own so that a long
// path never breaks the sentences around it.
inline constexpr const char* kMusicTrackUnplayableFormat =
    "曲「%s」を再生できません。\n次の音楽ファイルがないか、読み込めません。\n%s\n"
    "音楽なしで続けます。";
inline constexpr const char* kSetPieceVersion = "仕掛けデータのバージョンが違います。";

}  // namespace engine::messages
