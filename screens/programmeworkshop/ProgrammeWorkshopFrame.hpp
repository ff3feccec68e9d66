// The programme workshop's frame "プログラム工房": a form that is never shown itself. It makes the
// timeline editor (TFormB1) and the shell-warehouse palette beside it, holds the workshop menu of
// the game mode (the free-mode hub shows its own copy), and when it goes it removes the working
// files the workshop's shows and set pieces leave behind.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace screens {

class TFormB0 : public QWidget {
  public:
    // `mainWindow`: the window the editor is placed on (free mode: the hub), also its owner.
    explicit TFormB0(QWidget* mainWindow);
    ~TFormB0() override;

    QMenuBar* ProgKoboMenu;
    QAction* itemInfoOnOff;
    QAction* itemProInfoOnOff;

    void FormCreate();
    // Game-mode menu handlers.
    void itemProgQuitClick();
    void itemInfoOnOffClick();
    void itemProInfoOnOffClick();

  private:
    void BuildMenu();

    QPointer<QWidget> mainWindow_;
};

extern QPointer<TFormB0> FormB0;

// The working files the programme workshop leaves: every ".sk~" file in the temporary folder
// and in the programme-warehouse folder, every ".tmp" file in the program's "data" folder.
// Extensions match exactly; nothing else is touched.
void DeleteProgrammeWorkFiles();

}  // namespace screens
