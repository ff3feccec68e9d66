#include "model/common/DamagedFile.hpp"

#include <system_error>

#include "platform/core/Dialog.hpp"

namespace model {

namespace {
constexpr const char* kReadErrorCaption = "ファイル読込みエラー";
}  // namespace

bool ReportDamagedFile(const std::filesystem::path& path, std::string_view instead,
                       KeepDamaged keep, std::string_view ifNotKept) {
    std::filesystem::path aside = path;
    aside += ".bak";
    std::error_code ec;
    if (keep == KeepDamaged::Move) {
        std::filesystem::rename(path, aside, ec);
    } else {
        std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing,
                                   ec);
    }
    const std::string_view then = ec && !ifNotKept.empty() ? ifNotKept : instead;
    std::string text = path.string() + "を読み込めませんでした。" + std::string(then);
    if (!ec) text += "\n元のファイルは" + aside.filename().string() + "として残しました。";
    platform::dialog::MessageBox(text, kReadErrorCaption, platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Warning);
    return !ec;
}

void ReportUnreadFiles(const std::vector<WarehouseLoadFailure>& failures) {
    if (failures.empty()) return;
    std::string text = "次のファイルは読み込めませんでした。";
    for (const WarehouseLoadFailure& failure : failures) {
        text += '\n';
        text += failure.path.filename().string();
    }
    platform::dialog::MessageBox(text, kReadErrorCaption, platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Warning);
}

}  // namespace model
