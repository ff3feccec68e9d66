#include "screens/shared/ProgramReload.hpp"

#include "platform/core/Dialog.hpp"

namespace screens {

bool ReloadProgram(model::TProgram& program) {
    if (program.Reload()) return true;
    platform::dialog::MessageBox("プログラム「" + program.name + "」を読み込めませんでした。",
                                 "ファイル読込みエラー", platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Warning);
    return false;
}

}  // namespace screens
