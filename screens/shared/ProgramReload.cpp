/*
 * Wraps a programme's reload with a warning for the player. After a failure, FileGone picks
 * between a message with the path and a general one, shown before false is returned.
 */
#include "screens/shared/ProgramReload.hpp"

#include "platform/core/Dialog.hpp"

namespace screens {

bool ReloadProgram(model::TProgram& program) {
    if (program.Reload()) return true;
    const std::string text =
        program.FileGone()
            ? "プログラム「" + program.name + "」のファイル\n" + program.path.string() +
                  "\nがありません。一覧を読んだ後で移されたか、削除されました。"
            : "プログラム「" + program.name + "」を読み込めませんでした。";
    platform::dialog::MessageBox(text, "ファイル読込みエラー", platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Warning);
    return false;
}

}  // namespace screens
