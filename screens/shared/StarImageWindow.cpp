/*
 * Shows a star's animation over a background picture and names the star in the caption.
 * UpdateAnime is the entry point: it picks the star held in a workshop or, outside one, the star
 * selected in the palette, and passes its kind and layers to the animation control. Just the
 * workshop case loads a script and runs it. FormCreate and StopAnime bring the window back to the
 * bare background. The two static callbacks let other screens supply the selection and the
 * workshop state.
 */
#include "screens/shared/StarImageWindow.hpp"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <array>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"
#include "screens/shared/CharacterAnimation.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

// Becomes null by itself when the window is destroyed.
QPointer<TForm7> Form7;
std::function<const model::TStar*()> TForm7::SelectedPaletteStar;
std::function<bool()> TForm7::WorkshopOpen;

namespace {

constexpr char kPictureFolder[] = "data\\bmp\\img_sorbtama\\hoshi\\";
constexpr char kBackground[] = "data\\bmp\\img_sorbtama\\hoshi\\img_back.bmp";
// The frames of both scripts: the ten burn sheets by gunpowder colour, the background and the
// picture of a star without burn sheets.
constexpr std::array<const char*, 12> kPictures = {
    "a_SI_23.bmp", "a_AK_23.bmp", "a_ki_23.bmp", "a_mi_23.bmp", "a_ao_23.bmp",  "a_mu_23.bmp",
    "A_gi_s.bmp",  "A_ni_s.bmp",  "A_ki_s.bmp",  "A_da_s.bmp",  "img_back.bmp", "image.bmp"};
constexpr int kTicksPerStep = 5;

// Steps over pictures 0-3, `middle` times picture 4, then picture 5.
std::string MakeScript(int middle) {
    // The script is a "/"-separated list: the number of pictures, their paths, the number of
    // steps, then "frame,ticks" for each step. With middle = 18 it starts with "12/", has "23/"
    // after the paths and goes on "0,5/1,5/".
    std::string script = std::to_string(kPictures.size()) + "/";
    for (const char* picture : kPictures) script += std::string(kPictureFolder) + picture + "/";
    // Must equal the number of step() calls below: four opening steps, `middle` repeats and the
    // closing one.
    script += std::to_string(4 + middle + 1) + "/";
    auto step = [&](int frame) {
        script += std::to_string(frame) + "," + std::to_string(kTicksPerStep) + "/";
    };
    for (int frame = 0; frame < 4; ++frame) step(frame);
    for (int i = 0; i < middle; ++i) step(4);
    step(5);
    return script;
}

bool BurstsAtTheEnd(model::TStarType kind) {
    return kind == model::TStarType::STAR_SAKIWARI || kind == model::TStarType::STAR_KOWARI ||
           kind == model::TStarType::STAR_BUNPO;
}

}  // namespace

const std::string& TForm7::ScriptA() {
    // Built on first use and kept, so the returned reference stays valid. 23 steps of 5 ticks make
    // 115 ticks; script B has 18 steps and 90 ticks.
    static const std::string script = MakeScript(18);
    return script;
}

const std::string& TForm7::ScriptB() {
    static const std::string script = MakeScript(13);
    return script;
}

TForm7::TForm7(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("イメージ"));
    setFixedSize(kClientWidth, kClientHeight);
    Image1 = new QLabel(this);
    Image1->setGeometry(8, 8, TCharaAnime::kWorkWidth, TCharaAnime::kWorkHeight);
    // QLabel has no double-click signal, so the window watches the label's events.
    Image1->installEventFilter(this);
    // Created after Image1, which puts it above the picture in the stacking order.
    CharaAnime1 = new TCharaAnime(this);
    CharaAnime1->setGeometry(Image1->geometry());
    // Clicks go through to the picture below, which reloads on a double click.
    CharaAnime1->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Needs both controls, so it comes last.
    FormCreate();
}

TForm7::~TForm7() = default;

void TForm7::FormCreate() {
    const QImage background = model::To24Bit(model::LoadBmp(model::ProgramFilePath(kBackground)));
    // A background that fails to load clears the label instead of leaving an earlier picture.
    Image1->setPixmap(background.isNull() ? QPixmap() : QPixmap::fromImage(background));
    // The night sky shows while no star burns, not an empty control.
    CharaAnime1->SetBackImage(Image1);
    StopAnime();
}

bool TForm7::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) FormCreate();
    // The double click is passed on as well, not swallowed.
    return QDialog::eventFilter(watched, event);
}

void TForm7::StopAnime() {
    // No script step is shown with -1, which leaves the background; UpdateAnime starts from 0.
    CharaAnime1->ShowFrame(-1);
    CharaAnime1->Stop();
    setWindowTitle(QStringLiteral("イメージ"));
}

void TForm7::UpdateAnime() {
    // The tail-star editor opens only inside a shell workshop, so the hub's state tells.
    const bool workshop = WorkshopOpen ? WorkshopOpen()
                                       : model::ScreenState == model::kScreenShellWorkshop ||
                                             model::ScreenState == model::kScreenSetPiece;
    const model::TStar* star = nullptr;
    if (workshop) {
        star = model::HeldStar.get();
    } else if (SelectedPaletteStar) {
        star = SelectedPaletteStar();
    } else {
        // With no workshop and no palette there is no source for a star, so the window stays as it
        // is. A source that has no star stops the animation instead.
        return;
    }
    if (!star) {
        StopAnime();
        return;
    }
    CharaAnime1->StarType = star->kind;
    CharaAnime1->Kayaku = star->layers;
    if (workshop) {
        const std::string& script = BurstsAtTheEnd(star->kind) ? ScriptA() : ScriptB();
        // The twelve pictures are loaded once; a new star only changes the steps.
        if (CharaAnime1->Script != script || CharaAnime1->FrameCount() == 0) {
            CharaAnime1->Script = script;
            CharaAnime1->LoadScript();
        }
        CharaAnime1->SetBackImage(Image1);
        // Goes back to the first step, so a change of star restarts the burning.
        CharaAnime1->ShowFrame(0);
        CharaAnime1->Loop = true;
        CharaAnime1->Start();
    }
    // An out-of-range kind, including a negative one that turns huge in the cast, gives an empty
    // name instead of reading past the table.
    const auto kind = static_cast<size_t>(star->kind);
    const std::string name = kind < model::StarKindNames.size() ? model::StarKindNames[kind] : "";
    setWindowTitle(QStringLiteral("イメージ（") + QString::fromStdString(name) +
                   QStringLiteral("）"));
}

}  // namespace screens
