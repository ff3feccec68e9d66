/*
 * Turns failed reads into warning boxes along two paths. For one damaged file, ReportDamagedFile
 * takes a name from AsideName, moves or copies the file there, and words the box by whether that
 * worked. For a folder, ReadFailure sorts a reader's error text into a reason, and UnreadFilesText
 * turns a list of such failures into the single message that ReportUnreadFiles shows. No state is
 * kept between calls.
 */
#include "model/common/DamagedFile.hpp"

#include <system_error>

#include "platform/core/Dialog.hpp"

namespace model {

namespace stdfs = std::filesystem;

namespace {

constexpr const char* kReadErrorCaption = "ファイル読込みエラー";
// Far more copies than any player keeps; past them no further copy is kept.
constexpr int kMostAsideCopies = 999;

// A file that ends before what it announces; one too short for its very first field is no file
// of the game at all.
bool SaysCutShort(std::string_view error) {
    // The comma or colon closes the number, so an offset that merely begins with 0, such as
    // "0x1F", does not count as the start of the file.
    const bool atStart = error.find(" at offset 0,") != std::string_view::npos ||
                         error.find(" at offset 0:") != std::string_view::npos;
    // Two phrases may stand anywhere in the error, but "corrupt size" counts only as its very
    // first words. The match depends on the readers' exact wording, so changing a reader's text
    // can change the reason shown.
    return !atStart && (error.find("short read") != std::string_view::npos ||
                        error.find("cut short") != std::string_view::npos ||
                        error.rfind("corrupt size", 0) == 0);
}

std::string ReasonText(const WarehouseLoadFailure& failure) {
    switch (failure.kind) {
        case UnreadReason::Unreadable:
            return "読み込めません。";
        case UnreadReason::CutShort:
            return "途中で切れています。";
        case UnreadReason::BrokenLink:
            return "行き先のないリンクです。";
        case UnreadReason::WrongKind:
            return "この一覧には入らない種類の花火玉です。";
        case UnreadReason::SameName:
            return "一覧にある" + failure.sameAs.filename().string() + "と同じプログラム名です。";
    }
    // Reached only for a value outside the enum.
    return "読み込めません。";
}

}  // namespace

stdfs::path AsideName(const stdfs::path& path) {
    stdfs::path aside;
    // With ".bak" and ".bak2" already regular files, n = 3 gives ".bak3". A link is judged as
    // itself, not by its target, so it ends the search. When all 999 names are regular files the
    // last one comes back although it is taken, and ReportDamagedFile then refuses it.
    for (int n = 1; n <= kMostAsideCopies; ++n) {
        aside = path;
        aside += n == 1 ? std::string(".bak") : ".bak" + std::to_string(n);
        std::error_code ec;
        if (!stdfs::is_regular_file(stdfs::symlink_status(aside, ec))) break;
    }
    return aside;
}

bool ReportDamagedFile(const stdfs::path& path, std::string_view instead, KeepDamaged keep,
                       std::string_view ifNotKept) {
    const stdfs::path aside = AsideName(path);
    std::error_code ec;
    // The name is tested first because rename would replace an existing file. Whatever this query
    // leaves in ec is overwritten by rename or copy_file, so after the three branches ec tells
    // only whether the copy was kept.
    if (stdfs::exists(stdfs::symlink_status(aside, ec))) {
        // Something that is no earlier copy stands in the way: it stays.
        ec = std::make_error_code(std::errc::file_exists);
    } else if (keep == KeepDamaged::Move) {
        stdfs::rename(path, aside, ec);
    } else {
        stdfs::copy_file(path, aside, ec);
    }
    const std::string_view then = ec && !ifNotKept.empty() ? ifNotKept : instead;
    std::string text = path.string() + "を読み込めませんでした。" + std::string(then);
    if (!ec) text += "\n元のファイルは" + aside.filename().string() + "として残しました。";
    platform::dialog::MessageBox(text, kReadErrorCaption, platform::dialog::Buttons::Ok,
                                 platform::dialog::Icon::Warning);
    return !ec;
}

WarehouseLoadFailure ReadFailure(const stdfs::path& path, std::string error) {
    // The kind is worked out before the error text is moved into the result, as the move may leave
    // it empty.
    const UnreadReason kind =
        SaysCutShort(error) ? UnreadReason::CutShort : UnreadReason::Unreadable;
    return {path, std::move(error), kind, {}};
}

std::string UnreadFilesText(const std::vector<WarehouseLoadFailure>& failures) {
    if (failures.empty()) return {};
    std::string text = "次のファイルは一覧に入れませんでした。";
    bool sameName = false;
    for (const WarehouseLoadFailure& failure : failures) {
        text += '\n' + failure.path.filename().string() + "：" + ReasonText(failure);
        sameName = sameName || failure.kind == UnreadReason::SameName;
    }
    if (sameName) {
        text +=
            "\n同じプログラム名のファイルが二つ以上あるときは、保存日時の新しいものを一覧に"
            "入れます（同じ日時なら、プログラム名と同じ名前のファイルを）。";
    }
    return text;
}

void ReportUnreadFiles(const std::vector<WarehouseLoadFailure>& failures) {
    if (failures.empty()) return;
    platform::dialog::MessageBox(UnreadFilesText(failures), kReadErrorCaption,
                                 platform::dialog::Buttons::Ok, platform::dialog::Icon::Warning);
}

}  // namespace model
