/*
 * Settles what a save will be called and what it may destroy before anything is written.
 * AskSaveName loops through the dialog, the name cut and the player's consent, while
 * AgreeToReplace asks separately about files to be overwritten or removed. The dialog itself is
 * passed in as a function, and HubSaveDialog builds the one shown over the hub.
 */
#include "screens/shared/SaveName.hpp"

#include "platform/core/Dialog.hpp"
#include "platform/core/Text.hpp"
#include "screens/shared/HubLink.hpp"

namespace screens {

// "a.b.STR" gives "a", ".STR" gives an empty view, and a name without a dot comes back whole,
// since substr accepts npos as a length. The view points into the caller's text.
std::string_view SaveStemOf(std::string_view fileName) {
    return fileName.substr(0, fileName.find('.'));
}

std::string SaveNameOf(std::string_view fileName, size_t maxBytes) {
    return platform::text::ToUtf8(
        platform::text::TruncateCp932(platform::text::ToCp932(SaveStemOf(fileName)), maxBytes));
}

bool AcceptKeptName(std::string_view typed, const std::string& kept, size_t maxBytes) {
    if (typed == kept) return true;
    const std::string text = "「" + std::string(typed) + "」は長すぎます。\n名前は" +
                             std::to_string(maxBytes) + "バイト（全角" +
                             std::to_string(maxBytes / 2) + "文字）までです。\n「" + kept +
                             "」として保存しますか？\n「いいえ」で保存の画面に戻ります。";
    return platform::dialog::MessageBox(text, "名前の長さ", platform::dialog::Buttons::YesNo,
                                        platform::dialog::Icon::Warning) ==
           platform::dialog::Result::Yes;
}

// The returned function holds the hub by reference, so the hub must outlive it.
AskSavePathFn HubSaveDialog(THubLink& hub) {
    return [&hub](const platform::forms::FileDialogRequest& request) {
        hub.SetToolWindowsZOrder(false);
        auto chosen = platform::forms::GetSaveFileName(hub.HubWindow(), request);
        hub.SetToolWindowsZOrder(true);
        return chosen;
    };
}

std::string TypedStemOf(const std::filesystem::path& file) {
    // The copy is needed because the view points into a temporary string that dies with this
    // statement.
    return std::string(SaveStemOf(file.filename().string()));
}

std::optional<std::filesystem::path> AskSaveName(
    platform::forms::FileDialogRequest request, const AskSavePathFn& ask,
    const std::function<std::string(const std::filesystem::path&)>& typedName, size_t maxBytes,
    std::string& name) {
    for (;;) {
        std::optional<std::filesystem::path> chosen = ask(request);
        if (!chosen) return std::nullopt;
        const std::string typed = typedName(*chosen);
        // Set before the player agrees, so after a cancel `name` can still hold a refused one.
        name = platform::text::ToUtf8(
            platform::text::TruncateCp932(platform::text::ToCp932(typed), maxBytes));
        if (AcceptKeptName(typed, name, maxBytes)) return chosen;
        // `request` is a by-value copy, so the caller's request keeps its own folder and file
        // name.
        request.initialFolder = chosen->parent_path();
        request.fileName = chosen->filename().string();
    }
}

bool AgreeToReplace(const std::string& name, const std::filesystem::path& target, bool overwrite,
                    const std::vector<std::filesystem::path>& removed) {
    if (!overwrite && removed.empty()) return true;
    std::string text;
    if (overwrite) text = name + "を上書きしますか？\n" + target.string();
    if (!removed.empty()) {
        if (!text.empty()) text += "\n\n";
        text += overwrite ? "次のファイルも削除します。"
                          : name + "を保存すると、次のファイルを削除します。";
        for (const std::filesystem::path& file : removed) text += "\n" + file.string();
        text += "\nよろしいですか？";
    }
    return platform::dialog::MessageBox(text, "上書きの確認", platform::dialog::Buttons::YesNo,
                                        platform::dialog::Icon::Warning) ==
           platform::dialog::Result::Yes;
}

}  // namespace screens
