// The hub of a fresh user "taro" in free mode, with modal dialogs answered from a queue.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

#include "model/assets/Asset.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "screens/hub/HubForm.hpp"
#include "screens/shared/WorkshopState.hpp"
#include "tests/screens_start/StartFixture.hpp"

class HubTest : public StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        MakeUser("taro");
        model::SetGameMode(model::TGameMode::Free);
        auto asset = std::make_unique<model::TAsset>();
        asset->LoadForMode();
        hub_ = std::make_unique<screens::TFormFree>(std::move(asset));
        hub_->show();
    }
    void TearDown() override {
        model::HeldStar.reset();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != hub_.get() && w->isVisible()) w->close();
        }
        hub_.reset();
        model::SetWorkTama(nullptr);
        screens::ResetWorkshopState();
        model::SetGameMode(model::TGameMode::Unloaded);
        StartTest::TearDown();
    }

    // Runs `answer` on the next modal dialog that opens (once it is shown).
    static void WhenModal(std::function<void(QWidget*)> answer) {
        QTimer::singleShot(0, [answer] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                answer(modal);
            } else {
                WhenModal(answer);
            }
        });
    }

    // A click on the hub's client area at hub client coordinates.
    void ClickHub(QPoint at) {
        hub_->FormMouseMove(at);
        hub_->FormClick(at);
    }

    std::unique_ptr<screens::TFormFree> hub_;
};
