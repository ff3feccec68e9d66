// Finishing a star: the name dialog, the star file written byte for byte, the star in the star
// warehouse beside the shell workshops, and the close query that offers a modified star.
#include <gtest/gtest.h>

#include "model/assets/Asset.hpp"
#include "model/common/OwnerHeader.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/FsTestHooks.hpp"
#include "platform/core/Text.hpp"
#include "screens/shared/NameDialog.hpp"
#include "screens/shared/SizeDialog.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"
#include "tests/screens_starworkshop/StarWorkshopFixture.hpp"
#include "tests/support/SaveErrorBox.hpp"

namespace {

constexpr int kRed = 1, kSilver = 6;

void Flush() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PutI32(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// The star file of one stored 掛星: owner header, count, the star record, its five gunpowder
// records (colour, kind, brightness, blink, burn) and the stock count.
std::vector<uint8_t> ExpectedStarFile(int32_t id, const std::string& name,
                                      const std::vector<std::array<uint8_t, 5>>& layers) {
    std::vector<uint8_t> out(16, 0);
    out[0] = 1;
    out[2] = model::OwnerCheckByte(model::UserName, model::FreeStarPath.filename().string());
    PutI32(out, 1);
    PutI32(out, id);
    out.insert(out.end(), {1, 0, 0, 0});  // kind 掛星 and three bytes of padding
    PutI32(out, 8);                       // size
    const std::string cp932 = platform::text::ToCp932(name);
    out.push_back(static_cast<uint8_t>(cp932.size()));
    out.insert(out.end(), cp932.begin(), cp932.end());
    out.insert(out.end(), 104 - cp932.size() + 3, 0);
    PutI32(out, 2);  // fuse
    for (const auto& layer : layers) out.insert(out.end(), layer.begin(), layer.end());
    PutI32(out, 1);  // count
    return out;
}

class StarStoreTest : public StarWorkshopTest {
  protected:
    // A 掛星 with red (brightness 9) in layer 1 and silver in layer 3, an empty stock, and the
    // star id counter at 5.
    void MakeRedSilverStar() {
        model::Asset->ClearStars();
        screens::NextStarId = 5;
        Open(1);
        screens::FormC4->sb[kRed][0]->setValue(9);
        Put(kRed, 1);
        Put(kSilver, 3);
        ASSERT_EQ(Workshop().btnKansei->text(), screens::TFormC11::CaptionFinish());
    }
    // The name dialog's answer, once it opens: its button and the count of dialogs shown.
    void AnswerName(QPushButton* screens::TForm11::*button, const QString& name = {}) {
        WhenModal([this, button, name](QWidget* modal) {
            auto* dialog = dynamic_cast<screens::TForm11*>(modal);
            ASSERT_NE(dialog, nullptr);
            ++namesAsked_;
            offered_ = dialog->edtName->text().toStdString();
            if (!name.isEmpty()) dialog->edtName->setText(name);
            (dialog->*button)->click();
        });
    }
    int StockedStars() const { return static_cast<int>(model::Asset->Entries().size()); }

    int namesAsked_ = 0;
    std::string offered_;
};

TEST_F(StarStoreTest, AStoredStarIsWrittenToTheStarFileByteForByte) {
    MakeRedSilverStar();
    AnswerName(&screens::TForm11::btnOK);
    Workshop().btnKanseiClick();
    Flush();
    EXPECT_EQ(offered_, "赤掛星1");
    EXPECT_EQ(screens::FormC11, nullptr);
    EXPECT_EQ(screens::FormC4, nullptr);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    EXPECT_EQ(screens::NextStarId, 6);

    const auto bytes = platform::fs::ReadFile(model::FreeStarPath);
    ASSERT_TRUE(bytes.has_value());
    // Empty layers are stored as the blank spark: kind 1, colour 10.
    const std::vector<std::array<uint8_t, 5>> layers = {
        {1, 0, 9, 0, 5}, {10, 1, 5, 0, 5}, {6, 1, 5, 0, 5}, {10, 1, 5, 0, 5}, {10, 1, 5, 0, 5}};
    EXPECT_EQ(*bytes, ExpectedStarFile(5, "赤掛星1", layers));

    // The stock holds it, and the star warehouse beside a shell workshop shows it.
    WhenModal([](QWidget* modal) { dynamic_cast<screens::TForm9*>(modal)->btnOK->click(); });
    ClickHub({80, 90});
    ASSERT_NE(screens::FreeA5, nullptr);
    const auto& kake = screens::TStarWarehouseLists::List(screens::kTabKake);
    ASSERT_EQ(kake.size(), 1u);
    EXPECT_EQ(kake[0]->star->name, "赤掛星1");
    EXPECT_EQ(kake[0]->star->layers.size(), 5u);
    EXPECT_EQ(screens::FreeA5->lblName[0][0]->text(), QStringLiteral("赤掛星1"));
}

TEST_F(StarStoreTest, AStarWhoseFileCannotBeWrittenStaysInTheWorkshopAndOutOfTheStock) {
    MakeRedSilverStar();
    platform::dialog::ClearRecordedForTest();
    platform::fs::SetFailBeforeRenameForTest(true);
    AnswerName(&screens::TForm11::btnOK);
    QTest::mouseClick(Workshop().btnKansei, Qt::LeftButton);
    Flush();
    platform::fs::SetFailBeforeRenameForTest(false);
    ASSERT_NE(screens::FormC11, nullptr);
    EXPECT_EQ(Workshop().btnKansei->text(), screens::TFormC11::CaptionFinish());
    EXPECT_EQ(StockedStars(), 0);
    EXPECT_FALSE(std::filesystem::exists(model::FreeStarPath));
    const auto boxes = platform::dialog::RecordedForTest();
    ASSERT_EQ(boxes.size(), 1u);
    ExpectSaveErrorBox(boxes[0], model::FreeStarPath.string() + "は開けません。");

    // The same star is stored by the next 完成.
    AnswerName(&screens::TForm11::btnOK);
    QTest::mouseClick(Workshop().btnKansei, Qt::LeftButton);
    Flush();
    EXPECT_EQ(screens::FormC11, nullptr);
    ASSERT_EQ(StockedStars(), 1);
    EXPECT_EQ(model::Asset->Entries()[0]->count, 1);
}

TEST_F(StarStoreTest, TheDefaultNameSkipsNamesInUse) {
    MakeRedSilverStar();
    AnswerName(&screens::TForm11::btnOK);
    Workshop().btnKanseiClick();
    Flush();
    Open(1);
    Put(kRed, 2);
    AnswerName(&screens::TForm11::btnOK);
    Workshop().btnKanseiClick();
    Flush();
    EXPECT_EQ(offered_, "赤掛星2");
    EXPECT_EQ(StockedStars(), 2);
}

TEST_F(StarStoreTest, TheCloseQueryStoresAModifiedStarAndClosesOnce) {
    MakeRedSilverStar();
    AnswerName(&screens::TForm11::btnOK, QStringLiteral("Hoshi"));
    EXPECT_TRUE(Workshop().close());
    Flush();
    EXPECT_EQ(namesAsked_, 1);
    EXPECT_EQ(screens::FormC11, nullptr);
    EXPECT_EQ(screens::FormC4, nullptr);
    ASSERT_EQ(StockedStars(), 1);
    EXPECT_EQ(model::Asset->Entries()[0]->star->name, "Hoshi");
    EXPECT_EQ(model::Asset->Entries()[0]->count, 1);
    EXPECT_EQ(model::ScreenState, model::kScreenHub);
    EXPECT_TRUE(hub_->ClientArea()->isVisible());
}

TEST_F(StarStoreTest, CancelKeepsTheWorkshopAndDiscardingStoresNothing) {
    MakeRedSilverStar();
    AnswerName(&screens::TForm11::btnCancel);
    EXPECT_FALSE(Workshop().close());
    Flush();
    ASSERT_NE(screens::FormC11, nullptr);
    EXPECT_EQ(Layer(1).colour, kRed);
    EXPECT_TRUE(Workshop().IsModified());
    EXPECT_EQ(StockedStars(), 0);
    // Through the hub's save step: Cancel is a failure, "保存しない" closes without a star.
    AnswerName(&screens::TForm11::btnCancel);
    EXPECT_FALSE(hub_->SaveWork());
    AnswerName(&screens::TForm11::btnNo);
    EXPECT_TRUE(hub_->SaveWork());
    Flush();
    EXPECT_EQ(screens::FormC11, nullptr);
    EXPECT_EQ(StockedStars(), 0);
    EXPECT_EQ(namesAsked_, 3);
}

}  // namespace
