#include "screens/shellworkshops/WorkshopLinks.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "model/assets/Asset.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/palettes/StarInfoPalette.hpp"
#include "screens/shared/HubLink.hpp"
#include "screens/shared/StarImageWindow.hpp"
#include "screens/shellworkshops/PokamonoWorkshop.hpp"
#include "screens/shellworkshops/RoundShellWorkshop.hpp"
#include "screens/shellworkshops/ShapedShellWorkshop.hpp"
#include "screens/tailstars/TailStarEditor.hpp"
#include "screens/warehouses/StarWarehouseForm.hpp"

namespace screens::shellworkshop {

namespace {

const model::UserRecord* Record() { return model::Asset ? &model::Asset->userRecord : nullptr; }

QWidget* ShellInfoPalette() { return FormB3.data(); }

void ShowShellInfo() {
    if (!FormB3) FormB3 = new TFormB3(HubWindow());
    FormB3->SetInfo(model::WorkTama);
    FormB3->show();
    FormB3->raise();
}

void ToTop(QWidget* window) {
    window->show();
    window->raise();
}

}  // namespace

bool TailEditorOpen() { return !Form1K.isNull(); }

void TellWorkshopTailStarsChanged() {
    TShellWorkshop* workshop = nullptr;
    if (Form1) {
        workshop = Form1.data();
    } else if (Form2) {
        workshop = Form2.data();
    } else if (Form3) {
        workshop = Form3.data();
    }
    if (workshop != nullptr) workshop->TailStarsChanged();
}

void OpenTailEditor(QWidget* workshop, QWidget* shellPicture) {
    if (!Form1K) Form1K = new TForm1K(workshop);
    if (!Form1K) return;
    const QPoint pictureOnScreen = shellPicture->mapToGlobal(QPoint(0, 0));
    const QPoint clientOnScreen = workshop->mapToGlobal(QPoint(0, 0));
    Form1K->move(pictureOnScreen.x() + (shellPicture->width() - Form1K->width()) / 2,
                 clientOnScreen.y());
    ToTop(Form1K);
}

void RefreshInfoPalettes() {
    if (FormB3 && FormB3->isVisible()) FormB3->SetInfo(model::WorkTama);
    if (Form6 && Form6->isVisible()) Form6->UpdatePallete();
}

void RefreshPalettes() {
    RefreshInfoPalettes();
    if (Form7 && Form7->isVisible()) Form7->UpdateAnime();
}

void ShowPalettesByFlags() {
    if (StarInfoFlag()) {
        if (!Form6) Form6 = new TForm6(HubWindow());
        if (Form6) {
            Form6->UpdatePallete();
            ToTop(Form6);
        }
    }
    if (ImageFlag()) {
        if (!Form7) Form7 = new TForm7(HubWindow());
        Form7->UpdateAnime();
        ToTop(Form7);
    }
    if (ShellInfoFlag()) ShowShellInfo();
}

void EmptyAndHidePalettes() {
    if (Form6) {
        Form6->ClearPallete();
        Form6->hide();
    }
    if (Form7) {
        Form7->StopAnime();
        Form7->hide();
    }
    if (FormB3) {
        FormB3->SetInfo(nullptr);
        FormB3->hide();
    }
}

void ShowPalettesAfterLaunch() {
    if (StarInfoFlag() && Form6) {
        platform::forms::SetTopmost(Form6, true);
        Form6->show();
    }
    if (ImageFlag() && Form7) {
        platform::forms::SetTopmost(Form7, true);
        Form7->show();
    }
    if (QWidget* shellInfo = ShellInfoPalette(); ShellInfoFlag() && shellInfo != nullptr) {
        shellInfo->show();
    }
}

std::vector<QWidget*> LaunchWindows(QWidget* workshop) {
    return {FreeA5.data(), workshop, Form6.data(), Form7.data(), ShellInfoPalette(), HubWindow()};
}

void TellPaletteShellSize(int32_t size) {
    if (FreeA5) FreeA5->SetShellSize(size);
}

void ShowStarPalette() {
    if (!FreeA5) return;
    platform::forms::SetTopmost(FreeA5, true);
    FreeA5->show();
}

void EnableHubSheafItems(bool on) {
    const THubLink* hub = Hub();
    if (hub == nullptr || hub->WorkshopMenuBar() == nullptr) return;
    for (QAction* top : hub->WorkshopMenuBar()->actions()) {
        QMenu* menu = top->menu();
        if (menu == nullptr) continue;
        for (QAction* item : menu->actions()) {
            if (item->text() == QStringLiteral("層をクリア") ||
                item->text() == QStringLiteral("段をクリア")) {
                item->setEnabled(on);
            }
        }
    }
}

void SetHubEnabled(bool on) {
    THubLink* hub = Hub();
    if (hub == nullptr) return;
    if (QMenuBar* bar = hub->HubWindow()->menuBar()) bar->setEnabled(on);
    if (QWidget* client = hub->ClientArea()) client->setEnabled(on);
}

void EnableHubWorkshopMenu(bool on) {
    if (THubLink* hub = Hub()) hub->EnableWorkshopMenu(on);
}

void SetToolWindowsTopmost(bool top) {
    if (THubLink* hub = Hub()) hub->SetToolWindowsZOrder(top);
}

void RestoreHubAfterWorkshop() {
    THubLink* hub = Hub();
    if (hub == nullptr) return;
    hub->ShowHubMenu();
    hub->RestoreHub();
}

bool StarInfoFlag() { return Record() != nullptr && Record()->starInfoPaletteShown != 0; }
bool ShellInfoFlag() { return Record() != nullptr && Record()->shellInfoPaletteShown != 0; }
bool ImageFlag() { return Record() != nullptr && Record()->pictureWindowShown != 0; }
bool MentorFlag() { return Record() != nullptr && Record()->mentorAnimation != 0; }

}  // namespace screens::shellworkshop
