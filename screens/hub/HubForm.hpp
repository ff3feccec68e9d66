// The free-mode hub "Lumivar": a picture of the workshop yard whose ten hotspots open the shell,
// star and programme workshops, the warehouses and the set-piece workshop. While a workshop is
// open the hub shrinks to its menu bar and serves as that workshop's menu. Closing it ends the
// program.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "model/user/UserRecord.hpp"
#include "platform/forms/MenuBarHost.hpp"
#include "screens/hub/Hotspots.hpp"
#include "screens/shared/HubLink.hpp"

namespace model {
class TAsset;
enum class TTamaType : uint8_t;
}  // namespace model

namespace screens {

class TShellWorkshop;

class TFormFree : public QMainWindow, public THubLink {
  public:
    // Takes the asset object; the hub frees it with the warehouses when it is destroyed.
    explicit TFormFree(std::unique_ptr<model::TAsset> asset);
    ~TFormFree() override;

    static constexpr int kClientWidth = 632;
    static constexpr int kClientHeight = 413;
    static constexpr int kFullHeight = 450;

    QMainWindow* HubWindow() override { return this; }
    QWidget* ClientArea() const override { return client_; }
    QMenuBar* WorkshopMenuBar() const override { return MainMenuWariMono; }
    QLabel* imgBase;
    // The highlight shown over a hotspot; null for `HotspotCode::None`.
    [[nodiscard]] QLabel* HotspotImage(HotspotCode code) const;

    QMenuBar* MainMenu1;
    QMenuBar* MainMenuWariMono;
    QMenuBar* MainMenuHoshiKobo;
    QMenuBar* ProgKoboMenu;

    void FormMouseMove(QPoint client);
    void FormClick(QPoint client);
    void ShowOnlyHotspot(HotspotCode code);
    // The size question for a new shell: 1 OK (NewTamaSize holds the size), 2 Cancel.
    int AskShellSize();
    void CollapseToMenu();
    void RestoreHub() override;
    void ShowHubMenu() override;

    // The workshops the hotspots open.
    void OpenWarimono();
    void OpenPokamono();
    void OpenKatamono();
    void OpenUtidashi();
    void OpenStarWorkshop();
    // The programme workshop on CurrentProgram (ScreenState 4, its menu, the hub collapsed).
    void OpenProgramWorkshop();
    void OpenShikake();
    bool CloseShikake() override;
    void HideForShikakeTest() override;
    void ShowAfterShikakeTest() override;
    bool SaveWork() override;
    void itemSaveAsClick() override;
    void EnableWorkshopMenu(bool on) override;
    void SetToolWindowsZOrder(bool top) override;

    void SetSoundFlag(uint8_t value);
    void SetStarInfoFlag(uint8_t value) override;
    void SetShellInfoFlag(uint8_t value) override;
    void SetProInfoFlag(uint8_t value) override;
    void SetImageFlag(uint8_t value);

    void itemQuitClick();
    void itemVersionClick();
    void itemOptionClick();
    void itemSoundOnOffClick();
    void itemStarInfoClick();
    void itemSorbelInfoClick();
    void itemProInfoOnOffClick();
    void itemsorbimegeClick();
    void itemExitClick();
    void itemClearClick();
    void itemClearSheafClick();
    void itemClearSlotClick();
    void itemUndoClick();
    void itemReadHoshiSokoClick();
    void itemReadSorbelSokoClick();

    // Opens the workshop of a shell kind (a model::TTamaType: a shell workshop or the set piece).
    void OpenShellWorkshopOfKind(int kind);

    // The close query of the whole program; true when the hub may close.
    bool FormCloseQuery();
    // A press on the hub's caption, border or menu bar: the open shell workshops come to the top
    // and the star-info palette above them. `moveStarted`: the window system already moves the
    // hub, which cannot be refused, so what is carried goes back where it came from.
    void WMNCLButtonDown(bool moveStarted);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void FormCreate();
    void BuildMenus();
    void OpenShellWorkshop(TShellWorkshop* workshop, bool round);
    // A shell workshop's hotspot: the size question, then the workshop of `kind` on a new shell.
    void OpenNewShell(model::TTamaType kind);
    void ChooseStarKind();
    // The three modal warehouses their hotspots open.
    void ShowShellWarehouse();
    void ShowStarWarehouse();
    void ShowProgramWarehouse();
    void PlacePaletteBeside(QWidget* palette, const QWidget* window);
    bool SaveShellWork();
    // Closes the open workshop for the end of the program; false when the player keeps it.
    bool CloseWorkshopsForQuit();
    void ToggleFlag(uint8_t model::UserRecord::*flag, void (TFormFree::*set)(uint8_t));
    QAction* AddItem(QMenu* menu, const char* caption, void (TFormFree::*handler)());

    std::unique_ptr<model::TAsset> asset_;
    QWidget* client_ = nullptr;
    std::array<QLabel*, kHotspots.size()> hotspotImages_{};  // in the order of kHotspots
    platform::forms::MenuBarHost menus_;
    std::vector<QMenu*> workshopMenus_;  // the five top menus of MainMenuWariMono
    QAction* itemClearSheaf_ = nullptr;
    QAction* itemClearSlot_ = nullptr;
    QAction* itemUndo_ = nullptr;
    std::vector<QAction*> soundItems_, starInfoItems_, shellInfoItems_, proInfoItems_, imageItems_;
};

// The hub while it exists.
extern QPointer<TFormFree> FormFree;

}  // namespace screens
