// The timeline editor: its controls, creation and closing, and the chart (drawing, placing and
// picking launches, zoom and scroll). Playback and the CD: ProgrammeTimelinePlay.cpp; music, test
// launch and finishing: ProgrammeTimelineActions.cpp.
#include "screens/programmeworkshop/ProgrammeTimeline.hpp"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

#include "model/assets/Asset.hpp"
#include "model/common/SoundEffects.hpp"
#include "model/pictures/DragSprite.hpp"
#include "model/pictures/PictureLoading.hpp"
#include "model/programmes/Program.hpp"
#include "model/programmes/ProgramSorbel.hpp"
#include "model/shells/SorbelTama.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"
#include "platform/forms/Application.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/palettes/CurrentProgram.hpp"
#include "screens/palettes/ProgramInfoPalette.hpp"
#include "screens/palettes/ShellInfoPalette.hpp"
#include "screens/programmeworkshop/ProgrammeWorkshopFiles.hpp"
#include "screens/programmeworkshop/ShellPalette.hpp"
#include "screens/shared/GroupFrames.hpp"
#include "screens/shared/HeldShell.hpp"
#include "screens/shared/KeyedPicture.hpp"
#include "screens/shared/WholeText.hpp"
#include "screens/shared/WorkshopState.hpp"

namespace screens {

// The open editor, or null. The destructor clears it only while it still points to the form being
// destroyed, so a newer form's pointer survives.
QPointer<TFormB1> FormB1;

namespace {

// Layout, pixels.
constexpr int kPanelLeft = 98;
constexpr int kPanelTop = 4;
constexpr int kLabelWidth = 26;
constexpr int kTrackBarWidth = 14;
constexpr int kChartLeft = kLabelWidth + kTrackBarWidth;
constexpr int kChartTop = 8;
constexpr int kScrollBarWidth = 16;
// The time labels' heights in the panel.
constexpr std::array<int, kTimeLabels> kLabelTops = {8, 60, 120, 180, 240, 300, 358};

// The burn series of a launch by its shell's type.
TBurnSeries BurnSeries(const model::TProgramSorbel& entry) {
    // An entry without a shell has no type to look at and burns like an ordinary one.
    if (!entry.shell) return kBurnShells;
    switch (entry.shell->type) {
        case model::TTamaType::Uchidashi:
            return kBurnThrowOutShells;
        case model::TTamaType::Shikake:
            return kBurnSetPieces;
        default:
            return kBurnShells;
    }
}

// Null while there is no asset, so callers test the result before they read a palette setting.
model::UserRecord* Record() { return model::Asset ? &model::Asset->userRecord : nullptr; }

}  // namespace

TFormB1::TFormB1(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    FormB1 = this;
    setObjectName(QStringLiteral("FormB1"));
    // An accepted close deletes the form, so nobody may keep using a plain pointer to it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("プログラム工房"));
    setFixedSize(kClientWidth, kClientHeight);
    FrameGroupsThroughCaptions(this);
    setMouseTracking(true);
    // The controls must exist before FormCreate, which fills and enables them.
    BuildControls();
    FormCreate();
}

TFormB1::~TFormB1() {
    // FormDestroy.
    Timer1.stop();
    // Dropped early, so that a late notification cannot call into a form that is being destroyed.
    MediaPlayer1.OnNotify = nullptr;
    MediaPlayerEnabled = false;
    if (FormB1 == this) FormB1 = nullptr;
}

void TFormB1::BuildControls() {
    imgPGIcon = new QLabel(this);
    imgPGIcon->setObjectName(QStringLiteral("imgPGIcon"));
    imgPGIcon->setGeometry(5, 8, 90, 90);
    imgPGIcon->setAlignment(Qt::AlignCenter);

    GroupMusic = new QGroupBox(QStringLiteral("音楽"), this);
    GroupMusic->setGeometry(3, 100, 93, 70);
    btnSelMusic = new QPushButton(QStringLiteral("音楽設定"), GroupMusic);
    btnSelMusic->setObjectName(QStringLiteral("btnSelMusic"));
    btnSelMusic->setGeometry(5, 18, 83, 24);
    Edit1 = new QLineEdit(GroupMusic);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setGeometry(5, 44, 83, 21);

    GroupControl = new QGroupBox(QStringLiteral("操作"), this);
    GroupControl->setGeometry(3, 172, 93, 128);
    const auto button = [this](QWidget* parent, const char* caption, const char* name, QRect at) {
        auto* b = new QPushButton(QString::fromUtf8(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        // Push buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    BitBtnPlus = button(GroupControl, "拡大", "BitBtnPlus", {5, 18, 41, 24});
    BitBtnMinus = button(GroupControl, "縮小", "BitBtnMinus", {47, 18, 41, 24});
    BitBtnRewind = button(GroupControl, "巻戻し", "BitBtnRewind", {5, 46, 41, 24});
    BitBtnFF = button(GroupControl, "早送り", "BitBtnFF", {47, 46, 41, 24});
    BitBtnPlay = button(GroupControl, " 再生 ", "BitBtnPlay", {5, 74, 83, 24});
    BitBtnStop = button(GroupControl, " 停止 ", "BitBtnStop", {5, 100, 83, 24});
    btnTest = button(this, "打ち上げ", "btnTest", {8, 308, 83, 30});
    btnKansei = button(this, "完成", "btnKansei", {8, 344, 83, 30});
    // Stays off until UpdateButtons finds at least one launch.
    btnKansei->setEnabled(false);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kPanelLeft, kPanelTop, kChartLeft + TProgramChart::kWidth + kScrollBarWidth,
                        kChartTop + TProgramChart::kHeight + 7);
    imgProgram = new TPictureControl(Panel1, QSize(TProgramChart::kWidth, TProgramChart::kHeight),
                                     Qt::black, TDoubleClicks::AsClicks);
    imgProgram->setObjectName(QStringLiteral("imgProgram"));
    imgProgram->move(kChartLeft, kChartTop);
    TimeTrackBar = new QSlider(Qt::Vertical, Panel1);
    TimeTrackBar->setObjectName(QStringLiteral("TimeTrackBar"));
    TimeTrackBar->setGeometry(kLabelWidth, kChartTop, kTrackBarWidth, TProgramChart::kHeight);
    // A vertical QSlider has its minimum at the bottom; inverted, time runs down as it does in the
    // chart.
    TimeTrackBar->setInvertedAppearance(true);
    TimeTrackBar->setEnabled(false);
    TimeScrollBar = new QScrollBar(Qt::Vertical, Panel1);
    TimeScrollBar->setObjectName(QStringLiteral("TimeScrollBar"));
    TimeScrollBar->setGeometry(kChartLeft + TProgramChart::kWidth, kChartTop, kScrollBarWidth,
                               TProgramChart::kHeight);
    imgTimeBar = new QWidget(Panel1);
    imgTimeBar->setObjectName(QStringLiteral("imgTimeBar"));
    imgTimeBar->setGeometry(kChartLeft, kChartTop, TProgramChart::kWidth, 1);
    imgTimeBar->setStyleSheet(QStringLiteral("background-color: rgb(255, 64, 32);"));
    // Clicks on the line go through to the chart, so a launch beneath it can still be picked.
    imgTimeBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgTimeBar->hide();
    for (int i = 0; i < kTimeLabels; ++i) {
        auto* label = new QLabel(Panel1);
        label->setObjectName(QStringLiteral("lblTime%1").arg(i));
        label->setGeometry(0, kLabelTops[i] - 2, kLabelWidth, 12);
        QFont font = label->font();
        font.setPixelSize(9);
        label->setFont(font);
        lblTime[i] = label;
    }

    connect(btnSelMusic, &QPushButton::clicked, this, [this] { btnSelMusicClick(); });
    connect(BitBtnPlus, &QPushButton::clicked, this, [this] { BitBtnPlusClick(); });
    connect(BitBtnMinus, &QPushButton::clicked, this, [this] { BitBtnMinusClick(); });
    connect(BitBtnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    connect(BitBtnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    // Fast-forward and rewind start on the press instead of the click, because they last while the
    // button is held. The release reaches FormMouseUp through eventFilter.
    connect(BitBtnFF, &QPushButton::pressed, this, [this] { BitBtnFFMouseDown(); });
    connect(BitBtnRewind, &QPushButton::pressed, this, [this] { BitBtnRewindMouseDown(); });
    connect(btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });
    connect(btnKansei, &QPushButton::clicked, this, [this] { btnKanseiClick(); });
    connect(TimeScrollBar, &QScrollBar::valueChanged, this, [this] { TimeScrollBarChange(); });
    // At the maximum a further step changes no value and valueChanged stays silent, so the step
    // action itself is watched. Qt emits it before the value changes, so the step that reaches the
    // last position does not lengthen the timeline; the next one does.
    connect(TimeScrollBar, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderSingleStepAdd) TimeScrollBarLineDown();
    });
    Timer1.setInterval(kTimerIntervalMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    imgProgram->OnMouseDown = [this](QPoint p) { imgProgramMouseDown(p); };
    imgProgram->OnClick = [this] { imgProgramClick(); };

    // Every control moves the drag sprite of a carried shell, and a release anywhere ends
    // fast-forward and rewind.
    WatchMouse(this);
    // Comes last because findChildren sees just the controls that exist by now; one added later
    // needs its own WatchMouse call.
    for (QWidget* child : findChildren<QWidget*>()) WatchMouse(child);
}

void TFormB1::WatchMouse(QWidget* widget) {
    // The drag sprite has to follow the mouse with no button down, which needs tracking on each
    // control.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

// Sees the events of the form and its watched controls before they are handled, and leaves them to
// go on their way. The zero timer is tied to this form, so the pending call is dropped if the form
// is destroyed first.
bool TFormB1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (HeldTama && model::IsDragActive()) model::MoveDragImage();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // After the control's own handling.
        QTimer::singleShot(0, this, [this] { FormMouseUp(); });
    }
    return QDialog::eventFilter(watched, event);
}

bool TFormB1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

void TFormB1::LoadPictures() {
    for (size_t level = 0; level < kChartZoomLevels.size(); ++level) {
        // The 32-bit format is required: RestoreBackground copies the rows as QRgb values.
        backgrounds_[level] =
            model::LoadBmp(ProgramPicture(std::string(kChartZoomLevels[level].background) + ".BMP"))
                .convertToFormat(QImage::Format_RGB32);
        // A picture that fails to load is replaced by a black one of the chart's size, since later
        // code copies its rows without testing for null.
        if (backgrounds_[level].isNull()) {
            backgrounds_[level] =
                QImage(TProgramChart::kWidth, TProgramChart::kHeight, QImage::Format_RGB32);
            backgrounds_[level].fill(Qt::black);
        }
    }
    // By TBurnSeries.
    static constexpr std::array<const char*, kBurnSeriesCount> kSeries = {"bburn", "tburn",
                                                                          "sburn"};
    for (size_t s = 0; s < kSeries.size(); ++s) {
        for (int frame = 1; frame <= kBurnFrames; ++frame) {
            // File numbers start at 1 and the array at 0: bburn1.BMP goes to burn_[0][0].
            burn_[s][static_cast<size_t>(frame - 1)].LoadFromFile(
                ProgramPicture(std::string(kSeries[s]) + std::to_string(frame) + ".BMP"));
        }
    }
    BitBtnPlay->setIcon(GlyphIcon(model::LoadBmp(ProgramPicture("play.bmp"))));
}

void TFormB1::FormCreate() {
    // Resets the model first, because the scroll bar, labels and background below are all set from
    // it.
    Chart.Reset();
    TimeScrollBar->setPageStep(Chart.Zoom().largeChange);
    TimeScrollBar->setSingleStep(1);
    LoadPictures();
    ApplyZoom();
    ShowWholeText(Edit1,
                  CurrentProgram ? QString::fromStdString(CurrentProgram->title) : QString());
    // The default icon, replaced below when a named programme brings its own picture.
    SetIcon(model::LoadBmp(ProgramPicture("no.BMP")));
    UpdateTimeLabels();
    finished_ = false;
    if (CurrentProgram && !CurrentProgram->name.empty()) {
        // Opened from the programme warehouse, which read the whole programme.
        CurrentProgram->LoadPictures();
        if (CurrentProgram->picture && !CurrentProgram->picture->isNull()) {
            SetIcon(*CurrentProgram->picture);
        }
        // A programme longer than the chart gets a timeline that shows all of its launches.
        for (const auto& entry : CurrentProgram->entries) {
            // The length grows in steps of 150 ticks: a launch at tick 1000 takes it from 600 to
            // 1050.
            if (entry) Chart.CoverTime(entry->time);
        }
        // CoverTime changed only the model; this carries the new scroll range into the scroll bar.
        ApplyZoom();
    }
    if (const auto* r = Record()) {
        // The palettes get the form's parent as their owner, not the form, and an existing one is
        // shown again instead of being made twice.
        if (r->programInfoPaletteShown != 0) {
            if (!FormB5) FormB5 = new TFormB5(parentWidget());
            FormB5->show();
        }
        if (r->shellInfoPaletteShown != 0) {
            if (!FormB3) FormB3 = new TFormB3(parentWidget());
            FormB3->show();
        }
    }
    MediaPlayerEnabled = false;
    UpdateButtons();
    UpdateProgramInfo();
}

void TFormB1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormB1::FormShow() {
    btnTest->show();
    Redraw();
}

void TFormB1::FormActivate() { RaiseInfoPalettes(); }

void TFormB1::RaiseInfoPalettes() {
    for (QWidget* palette :
         {static_cast<QWidget*>(FormB3.data()), static_cast<QWidget*>(FormB5.data())}) {
        // Missing and hidden palettes are passed over, so activating the editor does not bring
        // back one that was hidden.
        if (palette != nullptr && palette->isVisible()) {
            platform::forms::SetTopmost(palette, true);
            platform::forms::ShowNoActivate(palette);
        }
    }
}

// A null picture empties the label. The copy kept in icon_ also becomes the picture of a programme
// that imgProgramClick creates.
void TFormB1::SetIcon(const QImage& picture) {
    icon_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB888);
    imgPGIcon->setPixmap(icon_.isNull() ? QPixmap() : QPixmap::fromImage(icon_));
}

void TFormB1::UpdateButtons() {
    // Picking up the last launch leaves an empty programme, which turns both buttons off again.
    const bool any = CurrentProgram && !CurrentProgram->entries.empty();
    btnTest->setEnabled(any);
    btnKansei->setEnabled(any);
}

void TFormB1::UpdateProgramInfo() {
    if (FormB5 && FormB5->isVisible()) FormB5->UpdateInfo();
}

// Handles waiting events while busy_ is held. The chart and zoom handlers return at once when it
// is set, so they cannot change the programme in the middle of the caller's work.
void TFormB1::ProcessMessagesBusy() {
    platform::forms::BusyScope busy(busy_);
    platform::forms::ProcessMessages();
}

// Takes a 1-based frame and limits both numbers to the arrays: series -1 reads series 0, frame 0
// reads frame 1 and frame 9 reads frame 5.
const model::TBitmapSet& TFormB1::BurnFrame(int series, int frame) const {
    return burn_[static_cast<size_t>(std::clamp(series, 0, kBurnSeriesCount - 1))]
                [static_cast<size_t>(std::clamp(frame, 1, kBurnFrames) - 1)];
}

const QImage& TFormB1::ChartImage() const { return imgProgram->Picture(); }

// ---- The chart

const model::TBitmapSet* TFormB1::BurnSetFor(const model::TProgramSorbel& entry,
                                             int32_t frame) const {
    // Frame 0 is BurnFrameOf's answer for a launch that is not burning. Null tells DrawEntry to
    // fall back to the ordinary marker.
    if (frame <= 0) return nullptr;
    const model::TBitmapSet& set = BurnFrame(BurnSeries(entry), frame);
    return set.empty() ? nullptr : &set;
}

void TFormB1::DrawEntry(const model::TProgramSorbel& entry) {
    const ChartPixel at = Chart.PixelOf(entry.x, entry.time);
    // Markers burn while playback runs (the play button reads "一時停止").
    const bool burning =
        PlayState == kPlayPlaying || PlayState == kPlayForward || PlayState == kPlayRewind;
    const model::TBitmapSet* set =
        burning ? BurnSetFor(entry, BurnFrameOf(entry.time, PlayTime)) : nullptr;
    // Used outside the burn frames, while playback is not running, or when the burn picture is
    // empty. An entry with no marker either is left undrawn.
    if (set == nullptr && entry.marker) set = &*entry.marker;
    if (set == nullptr) return;
    set->Draw(imgProgram->Picture(), at.x, at.y);
    // The picture lies centred on the launch's pixel, so only that area is repainted. Qt clips the
    // parts that stick out.
    imgProgram->update(
        QRect(at.x - set->width() / 2, at.y - set->height() / 2, set->width(), set->height()));
}

void TFormB1::DrawEntries() {
    if (!CurrentProgram) return;
    for (const auto& entry : CurrentProgram->entries) {
        if (entry) DrawEntry(*entry);
    }
}

void TFormB1::Redraw() {
    // The chart gets its own pixels to paint on, while background_ stays without markers for
    // RestoreBackground to copy from.
    imgProgram->Picture() = background_.copy();
    DrawEntries();
    imgProgram->update();
    if (imgTimeBar->isVisible()) {
        // A position outside the visible span is held at the edge: with top 0 and span 300, time
        // 400 gives row 480, which becomes 359.
        imgTimeBar->move(kChartLeft, kChartTop + std::clamp(Chart.TimeBarY(PlayTime), 0,
                                                            TProgramChart::kHeight - 1));
    }
}

// The area an entry may cover, with 2 pixels to spare on each side: a 16 x 16 picture at (134,
// 180) gives a 20 x 20 rect from (124, 170). The picture's size goes before the marker's, and an
// entry with neither still gets a 4 x 4 rect.
QRect TFormB1::EntryRect(const model::TProgramSorbel& entry) const {
    const ChartPixel at = Chart.PixelOf(entry.x, entry.time);
    int w = 0;
    int h = 0;
    if (entry.picture && !entry.picture->isNull()) {
        w = entry.picture->width();
        h = entry.picture->height();
    } else if (entry.marker) {
        w = entry.marker->width();
        h = entry.marker->height();
    }
    return {at.x - w / 2 - 2, at.y - h / 2 - 2, w + 4, h + 4};
}

QRect TFormB1::RestoreBackground(const QRect& area) {
    QImage& chart = imgProgram->Picture();
    // Clipping keeps the row copies inside the chart, and the clipped rect is what the caller gets
    // back, empty when the area lies wholly outside. background_ must be at least as large as the
    // chart, or the copy would read past its rows.
    const QRect r = area.intersected(chart.rect());
    if (r.isEmpty()) return r;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Copies whole pixels by column, which works because both images hold 4 bytes per pixel.
        std::copy_n(reinterpret_cast<const QRgb*>(background_.constScanLine(y)) + r.left(),
                    r.width(), reinterpret_cast<QRgb*>(chart.scanLine(y)) + r.left());
    }
    imgProgram->update(r);
    return r;
}

// Measures the area by the last burn frame, whichever frame is showing, so earlier frames are
// covered as long as they are no larger. Only the background comes back; the marker and its
// neighbours have to be drawn again afterwards.
void TFormB1::WipeBurn(const model::TProgramSorbel& entry) {
    const model::TBitmapSet& last = BurnFrame(BurnSeries(entry), kBurnFrames);
    const ChartPixel at = Chart.PixelOf(entry.x, entry.time);
    RestoreBackground(
        QRect(at.x - last.width() / 2, at.y - last.height() / 2, last.width(), last.height()));
}

// Removes what was drawn in an area without a full Redraw. An entry that is to disappear must have
// left the programme before this call, or the loop draws it again.
void TFormB1::RedrawArea(const QRect& area) {
    const QRect r = RestoreBackground(area);
    if (r.isEmpty()) return;
    // The neighbours the rect touched come back.
    if (CurrentProgram) {
        for (const auto& entry : CurrentProgram->entries) {
            if (entry && EntryRect(*entry).intersects(r)) DrawEntry(*entry);
        }
    }
}

// OnClick brings no position, so the click acts at the point where the button went down, even if
// the mouse moved before the release.
void TFormB1::imgProgramMouseDown(QPoint p) { pressed_ = p; }

void TFormB1::imgProgramClick() {
    // Clicks handled inside ProcessMessagesBusy end here, while PickEntry is still at work.
    if (busy_) return;
    const ChartPoint at = Chart.PointAt(pressed_.x(), pressed_.y());
    if (HeldTama) {
        if (!CurrentProgram) {
            // The first shell placed in an empty workshop creates the programme.
            CurrentProgram = std::make_unique<model::TProgram>();
            CurrentProgram->picture = icon_;
        }
        // The palette carries the shell with its marker as the drag picture.
        const QImage picture =
            HeldTamaPicture.isNull() ? MarkerPicture(*HeldTama) : HeldTamaPicture;
        // Ownership leaves HeldTama here, so the picture above has to be made while HeldTama still
        // points to the shell.
        std::unique_ptr<model::TSorbelTama> shell = TakeHeldShell();
        auto entry =
            std::make_unique<model::TProgramSorbel>(std::move(shell), at.x, at.time, picture);
        // Taken before the move, which leaves entry empty; the programme owns the launch from then
        // on.
        const model::TProgramSorbel* added = entry.get();
        CurrentProgram->AddEntry(std::move(entry));
        DrawEntry(*added);
    } else if (PickEntry(at)) {
        model::PlaySoundEffect(model::kSoundChime);
    }
    // Both branches can change the number of launches, so the buttons and the info palette are
    // brought up to date after either.
    UpdateButtons();
    UpdateProgramInfo();
    RedrawShellPalette();
}

bool TFormB1::PickEntry(ChartPoint at) {
    if (!CurrentProgram) return false;
    model::TProgramSorbel* nearest = CurrentProgram->NearestEntry(at.x, at.time);
    // The nearest launch may still be too far away. A click 4 ticks off picks it at zoom 1, but
    // not at zoom 2, where 4 * 2 = 8 exceeds 7.
    if (nearest == nullptr || !Chart.WithinPick(at.x, at.time, nearest->x, nearest->time)) {
        return false;
    }
    // Measured while the entry is still in the programme, then redrawn after its removal, so that
    // RedrawArea restores the neighbours but not the entry.
    const QRect area = EntryRect(*nearest);
    std::unique_ptr<model::TProgramSorbel> entry = CurrentProgram->RemoveEntry(nearest);
    if (!entry) return false;
    const QImage picture = entry->picture && !entry->picture->isNull()
                               ? *entry->picture
                               : MarkerPicture(*entry->shell);
    RedrawArea(area);
    // With the timer stopped, waiting events are handled now, which lets the chart repaint before
    // the shell is carried. With it running, no events are handled at this point.
    if (!Timer1.isActive()) ProcessMessagesBusy();
    // The shell moves out of the entry, and the rest of the entry, with its time and position, is
    // destroyed when this method returns. Placing the shell again makes a new entry.
    CarryShell(std::move(entry->shell), picture);
    if (const auto* r = Record(); r != nullptr && r->shellInfoPaletteShown != 0) {
        if (!FormB3) FormB3 = new TFormB3(parentWidget());
        PlaceInfoPalettes();
        // Reads HeldTama because entry->shell is empty after the move.
        FormB3->SetInfo(HeldTama.get());
    }
    return true;
}

// ---- Zoom and scroll

void TFormB1::ApplyZoom() {
    // Applying the current level again recomputes the range and limits the position, so this
    // method serves after a change of level as well as after the timeline has grown.
    Chart.ApplyZoom(Chart.Level());
    background_ = backgrounds_[static_cast<size_t>(Chart.Level())];
    {
        // With signals on, setRange and setValue could call TimeScrollBarChange before both are
        // set, and it would write a half-updated position back into Chart. Callers refresh the
        // labels and the chart themselves.
        const QSignalBlocker quiet(TimeScrollBar);
        TimeScrollBar->setRange(0, Chart.ScrollMaximum());
        TimeScrollBar->setPageStep(Chart.Zoom().largeChange);
        TimeScrollBar->setValue(Chart.ScrollPosition());
    }
    // The zoom factors are 1, 2 and 4, so each button goes off at its own end of the range.
    BitBtnPlus->setEnabled(Chart.ChartZoom < 4);
    BitBtnMinus->setEnabled(Chart.ChartZoom > 1);
}

void TFormB1::BitBtnPlusClick() {
    if (busy_) return;
    model::PlaySoundEffect(model::kSoundClick);
    // The model takes the new level first; the form's ApplyZoom then copies the result to the
    // background, scroll bar and buttons.
    Chart.ApplyZoom(std::min(Chart.Level() + 1, 2));
    ApplyZoom();
    UpdateTimeLabels();
    Redraw();
}

void TFormB1::BitBtnMinusClick() {
    if (busy_) return;
    model::PlaySoundEffect(model::kSoundClick);
    // The top snaps to the coarser step: from level 2 with top 125 the position becomes 125 / 5 /
    // 10 = 2, which puts the top at 100.
    Chart.ApplyZoom(std::max(Chart.Level() - 1, 0));
    ApplyZoom();
    UpdateTimeLabels();
    Redraw();
}

void TFormB1::TimeScrollBarChange() {
    // The position goes to the model first, because the labels and the markers are both placed
    // from ChartTop.
    Chart.SetScrollPosition(TimeScrollBar->value());
    UpdateTimeLabels();
    Redraw();
}

void TFormB1::TimeScrollBarLineDown() {
    // The value is still the one from before the step, so an ordinary step down leaves here and is
    // handled by TimeScrollBarChange.
    if (TimeScrollBar->value() < TimeScrollBar->maximum()) return;
    if (!Chart.ScrollPastEnd()) return;
    {
        // The range is widened before the value is set, since the bar limits a value to its range.
        // On a new timeline at level 0 the maximum goes from 6 to 9 and the value to 9.
        const QSignalBlocker quiet(TimeScrollBar);
        TimeScrollBar->setRange(0, Chart.ScrollMaximum());
        TimeScrollBar->setValue(Chart.ScrollPosition());
    }
    UpdateTimeLabels();
    Redraw();
}

void TFormB1::UpdateTimeLabels() {
    const auto offsets = Chart.LabelOffsets();
    for (int i = 0; i < kTimeLabels; ++i) {
        lblTime[static_cast<size_t>(i)]->setText(QString::fromStdString(Chart.LabelText(i)));
        // Zoomed in, the labels without an offset are hidden, and they come back at level 0, where
        // all seven have one.
        lblTime[static_cast<size_t>(i)]->setVisible(offsets[static_cast<size_t>(i)].has_value());
    }
}

// ---- Closing

void TFormB1::closeEvent(QCloseEvent* event) {
    // A close event that arrives after closing has begun is accepted without asking again, and
    // FormClose does not run twice.
    if (closing_) {
        event->accept();
        return;
    }
    // A refusal leaves the form open and closing_ unset, so the next attempt asks again.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Set before FormClose, so that a close event raised during it takes the short way above.
    closing_ = true;
    FormClose();
    event->accept();
}

}  // namespace screens
