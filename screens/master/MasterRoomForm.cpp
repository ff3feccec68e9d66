/*
 * Runs the master's room as a modal dialog, in which scene_ and step_ decide his line, his
 * animation and what closing does. ShowScene sets up a whole scene, while NextStep moves on within
 * the room already drawn. Pictures build up in order: room_ holds the room with lantern light,
 * composed_ adds the balloon, and the labels and the master take their backgrounds from that.
 * Closing at scene 1, step 1 runs a test launch and continues with step 2 instead of closing.
 * ShowModal repeats the modal run when that launch had to hide the form.
 */
#include "screens/master/MasterRoomForm.hpp"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "model/bridge/EngineBridge.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/master/MasterAnime.hpp"
#include "screens/shared/SpeechBalloon.hpp"
#include "screens/shared/TestLaunch.hpp"

namespace screens {

QPointer<TFormDemo> FormDemo;

// These hooks may stay empty, so each is tested before its call. Without MainWindowPlace the form
// centres itself on the primary screen.
std::function<bool()> TFormDemo::MainMusicPlaying;
std::function<void()> TFormDemo::StopMainMusic;
std::function<void()> TFormDemo::StartMainMusic;
std::function<std::optional<QPoint>()> TFormDemo::MainWindowPlace;

namespace {

constexpr char kPictures[] = "data\\Bmp\\Demo\\";
constexpr char kDemoShell[] = "Default\\t0.srb";

// Where things stand in the room, pixels.
constexpr QRect kRoomRect(0, 0, 640, 423);
constexpr QPoint kBalloonAt(394, 42);
constexpr QRect kBalloonRect(394, 42, 236, 156);  // the balloon picture's size
constexpr QRect kTextRect(394 + 24, 42 + 14, 198, 92);
constexpr QRect kMasterRect(220, 146, 144, 240);
constexpr std::array<QRect, demo::kLanterns> kLanternRects = {
    QRect(40, 6, 56, 88), QRect(112, 6, 56, 88), QRect(184, 6, 56, 88)};
constexpr QRect kQuitRect(505, 356, 120, 40);
constexpr QRect kOutRect(8, 392, 150, 24);
constexpr int kTextPixels = 15;  // the balloon's lettering

QImage DemoPicture(const std::string& name) {
    return model::LoadBmp(model::ProgramFilePath(std::string(kPictures) + name));
}

QImage Rgb32(const QImage& picture) {
    return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

// A component name as the form finds it: the same letters in any case.
QLabel* FindLabel(QWidget* form, const QString& name) {
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->objectName().compare(name, Qt::CaseInsensitive) == 0) return label;
    }
    return nullptr;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    // Without tracking, Qt reports moves only while a button is held, and hovering could not light
    // the quit picture.
    label->setMouseTracking(true);
    return label;
}

}  // namespace

TFormDemo::TFormDemo(QWidget* owner) : ModalForm(owner) {
    FormDemo = this;
    setWindowTitle(QStringLiteral("ごんちゃんの部屋"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetClientSize(kClientWidth, kClientHeight);

    // Qt stacks later children above earlier ones, so the room comes first, and ImgQuit2 must
    // follow ImgQuit1 to cover it.
    ImgRoom = MakeLabel(this, "ImgRoom", kRoomRect);
    ImgHukidashi = MakeLabel(this, "ImgHukidashi", kBalloonRect);
    ImgToro1 = MakeLabel(this, "ImgToro1", kLanternRects[0]);
    ImgToro2 = MakeLabel(this, "ImgToro2", kLanternRects[1]);
    Imgtoro3 = MakeLabel(this, "Imgtoro3", kLanternRects[2]);
    ImgQuit1 = MakeLabel(this, "ImgQuit1", kQuitRect);
    ImgQuit2 = MakeLabel(this, "ImgQuit2", kQuitRect);
    ImgQuit2->hide();
    ImgQuit2->setCursor(Qt::PointingHandCursor);

    CharaAnime1 = new TMasterAnime(this);
    CharaAnime1->setObjectName(QStringLiteral("CharaAnime1"));
    CharaAnime1->setGeometry(kMasterRect);
    CharaAnime1->OnNotify = [this](QObject*) { CharaAnime1Notify(); };

    Hukidashi1 = new THukidashi(this);
    Hukidashi1->setObjectName(QStringLiteral("Hukidashi1"));
    Hukidashi1->setGeometry(kTextRect);
    QFont font = Hukidashi1->font();
    font.setPixelSize(kTextPixels);
    Hukidashi1->setFont(font);

    btnOut = new QPushButton(QStringLiteral("はよ終われ(デバグ用)"), this);
    btnOut->setObjectName(QStringLiteral("btnOut"));
    btnOut->setGeometry(kOutRect);
    btnOut->setAutoDefault(false);
    connect(btnOut, &QPushButton::clicked, this, [this] { btnOutClick(); });

    // The text's mouse events arrive at its viewport, so the filter goes there and not on
    // Hukidashi1 itself.
    for (QWidget* widget : {static_cast<QWidget*>(ImgRoom), static_cast<QWidget*>(ImgToro1),
                            static_cast<QWidget*>(ImgToro2), static_cast<QWidget*>(Imgtoro3),
                            static_cast<QWidget*>(ImgQuit1), static_cast<QWidget*>(ImgQuit2),
                            static_cast<QWidget*>(ImgHukidashi), Hukidashi1->viewport()}) {
        widget->installEventFilter(this);
    }
    // Comes last because it looks up the labels by name and shows the first scene through the
    // master and his balloon.
    FormCreate();
}

TFormDemo::~TFormDemo() {
    // FormDestroy: the master stops before his balloon goes.
    CharaAnime1->OnNotify = nullptr;
    // With OnNotify already cleared, no notice can reach the form while it is being torn down.
    CharaAnime1->SetAnimeEnabled(false);
    CharaAnime1->SetHukidashi(nullptr);
    // A form created later may have taken over the global pointer; it is cleared only if it still
    // names this one.
    if (FormDemo == this) FormDemo = nullptr;
}

void TFormDemo::FormCreate() {
    // The names are matched in any case because the labels are called ImgToro1 and ImgToro2 but
    // Imgtoro3. A name that is not found leaves a null entry, which the users of these arrays
    // check for.
    for (int n = 1; n <= demo::kLanterns; ++n) {
        lanterns_[static_cast<size_t>(n - 1)] =
            FindLabel(this, QStringLiteral("Imgtoro") + QString::number(n));
    }
    for (int n = 1; n <= 2; ++n) {
        quits_[static_cast<size_t>(n - 1)] =
            FindLabel(this, QStringLiteral("Imgquit") + QString::number(n));
    }
    const QImage quit1 = DemoPicture("quit1.bmp");
    const QImage quit2 = DemoPicture("quit2.bmp");
    if (!quit1.isNull()) ImgQuit1->setPixmap(QPixmap::fromImage(quit1));
    if (!quit2.isNull()) ImgQuit2->setPixmap(QPixmap::fromImage(quit2));

    // Needs lanterns_ filled, since ShowScene sets their visibility and draws them.
    ShowScene(1, 1);

    // At the game mode's main window, else centred on the screen.
    const std::optional<QPoint> place = MainWindowPlace ? MainWindowPlace() : std::nullopt;
    if (place) {
        move(*place);
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

std::string TFormDemo::PlaceHolder() const {
    // Reads scene_, so callers set that before asking for a line. Score goes into the text at that
    // moment; a later change shows only when a line is set again.
    return scene_ == 2 ? std::to_string(Score) : model::UserName;
}

// Loads a script without starting it: ShowScene, NextStep and CharaAnime1Notify call Start
// afterwards. script_ remembers which one plays, so that the notice can tell what has ended.
void TFormDemo::PlayScript(demo::TDemoScript script) {
    // Switching scripts is no end of the old one: no notice.
    CharaAnime1->SetAnimeEnabled(false);
    script_ = script;
    CharaAnime1->BackRedrawFlag =
        script == demo::TDemoScript::Cheer ? TRedrawFlag::RedrawNone : TRedrawFlag::RedrawAlways;
    CharaAnime1->SetScript(demo::ScriptText(script));
    CharaAnime1->Loop = demo::Loops(script);
    CharaAnime1->LoopCounter = 0;
    if (script == demo::TDemoScript::Cry) {
        // He cries first and speaks after: the balloon waits.
        crying_ = true;
        CharaAnime1->SetHukidashi(nullptr);
        Hukidashi1->hide();
        Hukidashi1->SetTimerEnabled(false);
    } else {
        CharaAnime1->SetHukidashi(Hukidashi1);
    }
}

bool TFormDemo::ShowScene(int32_t scene, int32_t step) {
    const std::optional<demo::TDemoScript> script = demo::SceneScript(scene, step);
    // An invalid step leaves the scene shown now untouched.
    if (!script) return false;
    scene_ = scene;
    step_ = step;
    Hukidashi1->SetStrSerifu(demo::Line(scene, step, PlaceHolder()));
    // Cleared before PlayScript, which sets it again for Cry. In the reverse order DrawRoom would
    // draw the balloon while he is still crying.
    crying_ = false;
    PlayScript(*script);
    const int32_t lit = demo::LitLanterns(scene, step);
    for (int32_t n = 0; n < demo::kLanterns; ++n) {
        // Visibility is settled before DrawRoom, which adds light just for lanterns that are not
        // hidden. At step 2 of scene 3, n = 0 and 1 are shown and n = 2 is hidden.
        if (QLabel* lantern = lanterns_[static_cast<size_t>(n)]) lantern->setVisible(n < lit);
    }
    DrawRoom();
    CharaAnime1->SetRoom(ImgRoom);
    CharaAnime1->Start();
    return true;
}

bool TFormDemo::NextStep(int32_t scene, int32_t step) {
    if (!demo::ValidStep(scene, step)) return false;
    scene_ = scene;
    step_ = step;
    Hukidashi1->SetStrSerifu(demo::Line(scene, step, PlaceHolder()));
    // At scene 2's step 18 no script is chosen, so the running animation and crying_ stay as they
    // are and the line alone changes.
    if (const std::optional<demo::TDemoScript> script = demo::NextStepScript(scene, step)) {
        crying_ = false;
        PlayScript(*script);
    }
    // A balloon taken away for crying is back once he speaks.
    if (!crying_ && !balloonShown_) DrawBalloonPicture(true);
    if (scene == 3 && quits_[0]) quits_[0]->show();
    CharaAnime1->Start();
    return true;
}

void TFormDemo::DrawRoom() {
    room_ = Rgb32(DemoPicture("room.bmp"));
    if (room_.isNull()) {
        // A plain room of the same size stands in, so the drawing that follows has an image to
        // work on.
        room_ = QImage(kRoomRect.size(), QImage::Format_RGB32);
        room_.fill(QColor::fromRgb(model::kButtonFace));
    }
    // A lit lantern's light falls on the wall around it: its picture is light on black, added.
    {
        QPainter painter(&room_);
        // Plus adds channel by channel and stops at 255: a wall value of 200 under light of 100
        // becomes 255, while black adds nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        for (int32_t n = 0; n < demo::kLanterns; ++n) {
            const QLabel* lantern = lanterns_[static_cast<size_t>(n)];
            // isHidden tells whether the lantern itself was hidden. isVisible would be false for
            // all of them here during construction, before the form is on screen.
            if (!lantern || lantern->isHidden()) continue;
            const QImage light = Rgb32(DemoPicture("rt" + std::to_string(n + 1) + "l.bmp"));
            if (light.isNull()) continue;
            const QPoint centre = lantern->geometry().center();
            // Centres the light on its lantern. The first lantern's centre is (67, 49), so a light
            // of 100 by 100 would start at (17, -1), and the part outside the room is clipped.
            painter.drawImage(centre - QPoint(light.width() / 2, light.height() / 2), light);
        }
    }
    DrawBalloonPicture(!crying_);
}

void TFormDemo::DrawBalloonPicture(bool shown) {
    // Starting again from room_ is what lets a balloon drawn earlier disappear.
    composed_ = room_;
    balloonShown_ = false;
    if (shown) {
        const QImage balloon = DemoPicture("bunfuki.bmp");
        if (!balloon.isNull()) {
            model::BlitTransparent(composed_, kBalloonAt, balloon);
            balloonShown_ = true;
        }
    }
    ImgRoom->setPixmap(QPixmap::fromImage(composed_));
    // This label lies over the room, so it gets the same piece of the picture and shows no seam,
    // with or without the balloon.
    ImgHukidashi->setPixmap(QPixmap::fromImage(composed_.copy(ImgHukidashi->geometry())));
    // The lanterns and the master carry copies of the background, so both are redrawn after it
    // changes.
    DrawLanterns();
    CharaAnime1->update();
}

void TFormDemo::DrawLanterns() {
    for (int32_t n = 0; n < demo::kLanterns; ++n) {
        QLabel* lantern = lanterns_[static_cast<size_t>(n)];
        if (!lantern || lantern->isHidden()) continue;
        // The lantern hangs over the room: the room shows round its picture.
        QImage picture = composed_.copy(lantern->geometry());
        // Drawn on a fresh cut of composed_, not on the label's last pixmap, so repeated calls do
        // not pile up.
        model::BlitTransparent(picture, QPoint(0, 0),
                               DemoPicture("rt" + std::to_string(n + 1) + ".bmp"));
        lantern->setPixmap(QPixmap::fromImage(picture));
    }
}

void TFormDemo::FormShow() {
    DrawLanterns();
    // Runs at each showing, including the one after the test launch.
    CharaAnime1->Start();
}

void TFormDemo::showEvent(QShowEvent* event) {
    ModalForm::showEvent(event);
    FormShow();
}

void TFormDemo::CharaAnime1Notify() {
    switch (script_) {
        case demo::TDemoScript::Cry:
            // The tears are out; now he sobs and says his line.
            PlayScript(demo::TDemoScript::Sob);
            // PlayScript gives him Hukidashi1 back but leaves crying_ set, so the balloon picture
            // is asked for directly.
            DrawBalloonPicture(true);
            CharaAnime1->Start();
            break;
        case demo::TDemoScript::Cheer:
            CharaAnime1->ShowFrame(demo::kCheerRestFrame);
            break;
        case demo::TDemoScript::Sob:
        case demo::TDemoScript::Talk:
        case demo::TDemoScript::Angry:
            break;
    }
}

void TFormDemo::ImgQuit1MouseMove(QWidget* over) {
    // Both labels count as the quit spot: once ImgQuit2 is shown it covers ImgQuit1, and without
    // it in the test the next move would hide it again and make it flicker.
    const bool onQuit = over != nullptr && (over == quits_[0] || over == quits_[1]);
    if (quits_[1]) quits_[1]->setVisible(onQuit);
}

void TFormDemo::ImgQuit2Click() { SetModalResult(platform::forms::mrOk); }

void TFormDemo::btnOutClick() { SetModalResult(platform::forms::mrCancel); }

// Moves the keyboard focus from the balloon's text to the button.
void TFormDemo::Hukidashi1MouseDown() { btnOut->setFocus(); }

// Returning false keeps the form open. The first close at step 1 leads to step 2 through NextStep,
// so the next close takes the path below and sets testStarted_.
bool TFormDemo::FormCloseQuery() {
    model::PlaySoundEffect(model::kSoundKnock);
    if (scene_ == 1 && step_ == 1) {
        RunDemonstration();
        return false;
    }
    if (scene_ == 1 && step_ == 2) testStarted_ = true;
    // FormClose: the master stops and the room goes.
    CharaAnime1->SetAnimeEnabled(false);
    return true;
}

void TFormDemo::RunDemonstration() {
    // Read before hide(), which ends the modal run and would change the answer.
    const bool modal = InShowModal();
    // Hiding ends a modal run; ShowModal runs it again afterwards.
    hide();
    // Remembered before stopping, so music that was silent beforehand is not started afterwards.
    const bool music = MainMusicPlaying && MainMusicPlaying();
    if (music && StopMainMusic) StopMainMusic();
    CharaAnime1->Stop();
    // The launch callback holds this local shell by reference, so it must not be kept beyond this
    // function.
    model::TSorbelTama shell;
    (void)shell.LoadByName(model::ProgramFilePath(kDemoShell), 0);
    (void)RunTestLaunch({},
                        [&shell] { return model::bridge::LaunchShell(&shell, ShowKind::Scored5); });
    if (music && StartMainMusic) StartMainMusic();
    // Sets the new line and animation while the form is still hidden, so it reappears already at
    // step 2.
    NextStep(1, 2);
    if (modal) {
        // A modal form is shown again by the loop in ShowModal, whose current run hide() has
        // ended; a plain one is shown here.
        showAgain_ = true;
    } else {
        show();
    }
}

int TFormDemo::ShowModal() {
    int result = platform::forms::mrNone;
    do {
        // Reset before each run, so that a normal close ends the loop. The result of a run ended
        // by hiding is dropped in favour of the next one's.
        showAgain_ = false;
        result = ModalForm::ShowModal();
    } while (showAgain_);
    return result;
}

bool TFormDemo::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            if (watched != Hukidashi1->viewport() && watched != ImgHukidashi) {
                ImgQuit1MouseMove(static_cast<QWidget*>(watched));
            }
            break;
        case QEvent::Leave:
            // The pointer can go from ImgQuit2 straight to an unwatched widget or out of the
            // window, where no move event would put the picture back.
            if (watched == ImgQuit2) ImgQuit1MouseMove(nullptr);
            break;
        case QEvent::MouseButtonPress:
            if (watched == Hukidashi1->viewport() || watched == ImgHukidashi) {
                Hukidashi1MouseDown();
            }
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt sends the release to the widget that was pressed, even when the pointer has left
            // it. Checking the position lets the player drag off the picture to cancel.
            if (watched == ImgQuit2 && mouse->button() == Qt::LeftButton &&
                ImgQuit2->rect().contains(mouse->position().toPoint())) {
                ImgQuit2Click();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return ModalForm::eventFilter(watched, event);
}

}  // namespace screens
