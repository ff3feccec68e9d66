// File dialogs: headless ones take queued answers and are recorded, with the hooks around each;
// on screen the request reaches a Qt file dialog; VCL filters match any case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ScopedEnv.hpp"
#include "platform/core/Fs.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/FileDialogColumns.hpp"
#include "platform/forms/FileDialogs.hpp"

namespace {

using namespace platform::forms;
namespace fs = std::filesystem;

// The file dialog open on screen; any other modal window is closed so the test cannot hang on it.
QFileDialog* OpenFileDialog() {
    // Null comes back both when no modal window is open and when another kind was open and has
    // just been closed, so callers assert on the result before using it.
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr && modal != nullptr) modal->close();
    return dialog;
}

// Records and hooks belong to the process, not to the fixture, so they are cleared around each
// case.
class FileDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearRecordedFileDialogsForTest(); }
    void TearDown() override {
        ClearRecordedFileDialogsForTest();
        // Hooks may capture a test body's locals by reference, and those are gone by now; a hook
        // left installed would write to a dead string.
        SetFileDialogHooks({});
    }
};

TEST_F(FileDialogsTest, HeadlessDialogsTakeQueuedAnswersInTurnAndAreRecorded) {
    std::string hooks;
    SetFileDialogHooks({[&] { hooks += "before;"; }, [&] { hooks += "after;"; }});
    // The second call adds to the queue instead of replacing it. Each dialog takes the front
    // answer whatever its kind: Save gets a.srb, Open the nullopt that means Cancel, Folder the
    // third.
    QueueFileDialogAnswersForTest({fs::path("/w/a.srb"), std::nullopt});
    QueueFileDialogAnswersForTest({fs::path("/w/folder")});

    const FileDialogRequest save{"花火玉の保存", "/w", "花火玉 ファイル|*.SRB", "玉1"};
    EXPECT_EQ(GetSaveFileName(nullptr, save), fs::path("/w/a.srb"));
    EXPECT_EQ(GetOpenFileName(nullptr, {"開く", "/w", "プログラム ファイル|*.PRG", ""}),
              std::nullopt);
    EXPECT_EQ(GetFolder(nullptr, {"フォルダ", "/w", "", ""}), fs::path("/w/folder"));
    EXPECT_EQ(GetOpenFileName(nullptr, {}), std::nullopt);  // nothing queued: Cancel
    // Four dialogs give four pairs: the hooks also run around cancelled dialogs and the one with
    // no answer queued.
    EXPECT_EQ(hooks, "before;after;before;after;before;after;before;after;");

    // The last, empty request is recorded too, and filters are kept in their VCL form.
    const std::vector<RecordedFileDialog> recorded = RecordedFileDialogsForTest();
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].kind, FileDialogKind::Save);
    EXPECT_EQ(recorded[0].title, "花火玉の保存");
    EXPECT_EQ(recorded[0].initialFolder, fs::path("/w"));
    EXPECT_EQ(recorded[0].filter, "花火玉 ファイル|*.SRB");
    EXPECT_EQ(recorded[0].fileName, "玉1");
    EXPECT_EQ(recorded[1].kind, FileDialogKind::Open);
    EXPECT_EQ(recorded[2].kind, FileDialogKind::Folder);
}

TEST_F(FileDialogsTest, VclFiltersBecomeQtFiltersThatMatchAnyCase) {
    struct Case {
        const char* vcl;
        QStringList qt;
    };
    // A VCL filter alternates descriptions and patterns between bars, with semicolons between
    // patterns. Each letter becomes a class of both cases, so *.Dib turns into *.[dD][iI][bB],
    // while *.* has no letters and stays. A description with no pattern after it gives no filter.
    const Case cases[] = {
        {"花火玉 ファイル|*.SRB", {QString::fromUtf8("花火玉 ファイル (*.[sS][rR][bB])")}},
        {"絵|*.bmp;*.Dib|全部|*.*",
         {QString::fromUtf8("絵 (*.[bB][mM][pP] *.[dD][iI][bB])"),
          QString::fromUtf8("全部 (*.*)")}},
        {"", {}},
        {"説明だけ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(NameFiltersOf(c.vcl), c.qt) << c.vcl;

    const QString pattern = QString::fromUtf8("*.[sS][rR][bB]");
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
    for (const char* name : {"玉.srb", "玉.SRB", "a.Srb"}) {
        EXPECT_TRUE(re.match(QString::fromUtf8(name)).hasMatch()) << name;
    }
    // The generated expression is anchored at both ends, so the extra x is enough to fail.
    EXPECT_FALSE(re.match(QStringLiteral("a.srbx")).hasMatch());
}

TEST_F(FileDialogsTest, OnScreenTheRequestReachesAQtFileDialog) {
    const formstest::ScopedEnv onScreen("LUMIVAR_HEADLESS", "0");
    const fs::path folder = platform::fs::TempFolder() / "forms_dialog";
    fs::create_directories(folder);
    std::ofstream(folder / "old.srb") << "x";

    QString title, directory;
    QStringList filters;
    const QObject scope;  // cancels the step if no dialog ever runs it
    // GetSaveFileName blocks in the dialog's own event loop, so this step must be queued before
    // the call; the zero timer fires once that loop runs.
    QTimer::singleShot(0, &scope, [&] {
        QFileDialog* dialog = OpenFileDialog();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        directory = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // accept is protected in QFileDialog, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");  // with the file name offered
    });
    const auto chosen =
        GetSaveFileName(nullptr, {"花火玉の保存", folder, "花火玉 ファイル|*.SRB", "新しい玉"});

    // No extension is added to the offered name, although the filter is *.SRB.
    EXPECT_EQ(chosen, folder / "新しい玉");
    EXPECT_EQ(title, QString::fromUtf8("花火玉の保存"));
    EXPECT_EQ(directory, QString::fromStdString(fs::canonical(folder).string()));
    EXPECT_EQ(filters, NameFiltersOf("花火玉 ファイル|*.SRB"));
    EXPECT_TRUE(RecordedFileDialogsForTest().empty());
    fs::remove_all(folder);
}

// The dialogs' own labels and buttons speak Japanese like the rest of the game.
TEST_F(FileDialogsTest, QtsOwnTextsAreJapanese) {
    ASSERT_TRUE(InstallJapaneseTranslations());
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"),
              QString::fromUtf8("ファイル名(&N):"));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    // The default locale is process-wide, so it has to go back before other cases run.
    QLocale::setDefault(QLocale::system());
    // The other tests of this program expect Qt's English texts.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        // findChildren returned a list of its own, so deleting translators does not disturb the
        // loop.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The file list's sizes, kinds and dates are Japanese whatever the system's locale says.
TEST_F(FileDialogsTest, OnScreenTheListShowsSizesKindsAndDatesInJapanese) {
    const formstest::ScopedEnv onScreen("LUMIVAR_HEADLESS", "0");
    const fs::path folder = platform::fs::TempFolder() / "forms_columns";
    // Leftovers from an interrupted run would break the wait for exactly three rows.
    fs::remove_all(folder);
    fs::create_directories(folder / "倉庫");
    std::ofstream(folder / "玉.srb") << "abc";
    std::ofstream(folder / "memo") << "x";

    std::map<QString, QStringList> rows;  // name: size, kind, date
    const QObject scope;                  // cancels the step if no dialog ever runs it
    QTimer::singleShot(0, &scope, [&] {
        QFileDialog* dialog = OpenFileDialog();
        ASSERT_NE(dialog, nullptr);
        auto* columns = qobject_cast<FileDialogColumns*>(dialog->proxyModel());
        ASSERT_NE(columns, nullptr);
        auto* files = qobject_cast<QFileSystemModel*>(columns->sourceModel());
        ASSERT_NE(files, nullptr);
        // The proxy has its own indexes, so the folder's index in the file model must be mapped
        // before rows are read through it.
        const QModelIndex here =
            columns->mapFromSource(files->index(QString::fromStdString(folder.string())));
        // QFileSystemModel reads folders in a background thread, so rows arrive late; the wait
        // keeps events running until 倉庫, 玉.srb and memo are listed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return columns->rowCount(here) == 3; }));
        for (int row = 0; row < columns->rowCount(here); ++row) {
            QStringList shown;
            for (int column = 1; column <= 3; ++column)
                shown << columns->index(row, column, here).data().toString();
            rows[columns->index(row, 0, here).data().toString()] = shown;
        }
        dialog->reject();
    });
    (void)GetOpenFileName(nullptr, {"星倉庫読込", folder, "", ""});

    // The expected times are read from the disk, since the files were only just written. H has no
    // leading zero: nine o'clock reads 9:00.
    const auto date = [&](const char* name) {
        return QDateTime(QFileInfo(QString::fromStdString((folder / name).string())).lastModified())
            .toString(QStringLiteral("yyyy/MM/dd H:mm"));
    };
    // A folder shows no size. A file's kind is its extension in capitals, so 玉.srb gives SRB ファイル,
    // and memo, having none, is plain ファイル.
    EXPECT_EQ(rows[QStringLiteral("倉庫")],
              (QStringList{QString(), QStringLiteral("フォルダ"), date("倉庫")}));
    EXPECT_EQ(
        rows[QStringLiteral("玉.srb")],
        (QStringList{QStringLiteral("3 バイト"), QStringLiteral("SRB ファイル"), date("玉.srb")}));
    EXPECT_EQ(rows[QStringLiteral("memo")],
              (QStringList{QStringLiteral("1 バイト"), QStringLiteral("ファイル"), date("memo")}));
    fs::remove_all(folder);
}

}  // namespace
