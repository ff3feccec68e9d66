/*
 * Plays a picture sequence on a timer and composes the burning of the held star into one image. A
 * script, from a string or a file, fills the frame list and the step list; Start sizes the control
 * and draws the first step, then Tick draws the current step, moves on and decides at the wrap
 * whether to loop or stop. DrawFrame chooses sheets and rows from the held star and the step
 * number, and DrawHeldStar cuts cells from them into workArea_, which paintEvent copies to the
 * screen. The step number drives both script and burn, so step_ has to be set before drawing.
 */
#include "screens/shared/CharacterAnimation.hpp"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <charconv>

#include "model/common/MainRandom.hpp"
#include "model/pictures/Raster.hpp"
#include "model/shells/ShellWorkshopState.hpp"
#include "model/stars/Star.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Fs.hpp"
#include "platform/core/Text.hpp"
#include "screens/shared/SpeechBalloon.hpp"

namespace screens {
namespace {

// Gunpowder layer burning at each step of a 掛星 (steps 0-17).
constexpr std::array<int32_t, 18> BurnLayerSchedule1 = {0, 0, 0, 0, 0, 1, 1, 1, 2,
                                                        2, 2, 3, 3, 3, 4, 4, 4, 4};
// Steps 0-17: the layer burning in a 先割; steps 18-22: the sheet column its split stars show.
constexpr std::array<int32_t, 23> BurnLayerSchedule2 = {0, 0, 0, 0, 0, 1, 1,  1,  1,  2,  2, 2,
                                                        2, 3, 3, 3, 3, 3, 17, 16, 15, 14, 13};
// Sheet row by layer brightness 0-9: the brightest layers use row 0.
constexpr std::array<int32_t, 10> BrightnessRow = {3, 3, 2, 2, 2, 1, 1, 1, 0, 0};

// Both limits follow BurnLayerSchedule2: entries 0-17 are layers, 18-22 are columns. Moving either
// constant means reshaping that table too, since it is indexed directly by step.
constexpr int32_t kBurstStart = 18;    // first step of the burst of 先割, 小割 and 分砲
constexpr int32_t kBurstEnd = 22;      // last step the scripts have
constexpr int32_t kGenericSheet = 11;  // the sheet of kinds without burn pictures

// Text of nothing but blanks gives an empty string. Stripping "\r" lets script files with CRLF
// line ends parse like the others.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The whole text has to be a number: "12" gives 12, but "12a", "" and a value too large for 32
// bits all give 0. A damaged count therefore reads as no entries.
int32_t ToInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Null stands for a layer the star does not have. RowOf and sheetOf pass that on as -1 and null,
// and DrawCell then draws nothing. The pointer goes into the vector, so it holds only while the
// vector is unchanged.
const model::TKayakuWork* LayerAt(const std::vector<model::TKayakuWork>& layers, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(layers.size())) return nullptr;
    return &layers[static_cast<size_t>(index)];
}

// Brightness 9 gives row 0, 5 gives row 1 and 0 gives row 3; a missing layer or a brightness
// outside 0-9 gives -1.
int32_t RowOf(const model::TKayakuWork* layer) {
    if (!layer || layer->brightness < 0 || layer->brightness >= 10) return -1;
    return BrightnessRow[static_cast<size_t>(layer->brightness)];
}

}  // namespace

// The 100 ms pace applies while there are no steps; once there are, Tick sets the interval from
// them.
TCharaAnime::TCharaAnime(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(100);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

TCharaAnime::~TCharaAnime() = default;

// Pauses or resumes where the script stands: unlike Start and Stop, it leaves step_ alone and does
// not notify.
void TCharaAnime::SetAnimeEnabled(bool on) {
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

bool TCharaAnime::AddFrameFile(const std::filesystem::path& path) {
    std::unique_ptr<TAnimeBitmap> frame = TAnimeBitmap::FromFile(path);
    const bool loaded = frame != nullptr;
    // A picture that does not load stays an empty frame, so the later frames keep their numbers
    // (the star-burn sheets are chosen by number).
    AppendFrame(loaded ? std::move(frame) : std::make_unique<TAnimeBitmap>());
    return loaded;
}

// Dropping null here keeps frames_ free of null pointers, which FitToFrames and DrawFrame rely on
// when they dereference entries unchecked.
void TCharaAnime::AppendFrame(std::unique_ptr<TAnimeBitmap> frame) {
    if (frame) frames_.push_back(std::move(frame));
}

// Frees the frames that sheet_ and secondSheet_ may point to; DrawFrame sets both again before
// DrawHeldStar reads them.
void TCharaAnime::ClearFrames() { frames_.clear(); }

// The centre is in the parent's coordinates. Resizes with Center on are laid around this stored
// point instead of the current position, so rounding in one resize does not add up over many.
void TCharaAnime::SaveCenter() { center_ = QPoint(x() + width() / 2, y() + height() / 2); }

// Takes the largest width and the largest height over all frames, which may come from different
// frames. This can shrink the control, whereas DrawFrame can only enlarge it.
void TCharaAnime::FitToFrames() {
    if (frames_.empty()) return;
    int w = 0;
    int h = 0;
    for (const auto& frame : frames_) {
        w = std::max(w, frame->width());
        h = std::max(h, frame->height());
    }
    if (Center) {
        setGeometry(center_.x() - w / 2, center_.y() - h / 2, w, h);
    } else {
        resize(w, h);
    }
    // At least 1 x 1, because a QImage without area is null and could not be filled. The former
    // picture is copied back at the top left, so resizing does not lose it.
    QImage picture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Button));
    if (!picture_.isNull()) model::RasterBlit(picture, QPoint(0, 0), picture_, model::Rop::Copy);
    picture_ = picture;
}

// Consumes `text` from the front, so repeated calls walk through the script. With "3/ /a" the
// first call gives "3" and the second skips the blank field and gives "a".
void TCharaAnime::NextField(char separator, std::string& text, std::string& field) {
    field.clear();
    while (field.empty() && !text.empty()) {
        const size_t at = text.find(separator);
        field = Trim(std::string_view(text).substr(0, at));
        // Trim has already copied the field out, so `text` can be replaced here without spoiling
        // it. Without a further separator the whole rest was the field and `text` becomes empty,
        // which ends the loop.
        text = at == std::string::npos ? std::string() : text.substr(at + 1);
    }
}

void TCharaAnime::AddScriptFrame(const std::string& windowsPath) {
    AddFrameFile(model::ProgramFilePath(windowsPath));
}

// "0,8" gives frame 0 for 8 * 100 / 6 = 133 ms. A field without a comma gets interval 0, which
// Tick raises to 1 ms.
void TCharaAnime::AddScriptStep(const std::string& field) {
    const size_t comma = field.find(',');
    TAnimeStep step;
    step.frame = ToInt(Trim(std::string_view(field).substr(0, comma)));
    step.interval =
        comma == std::string::npos ? 0 : TicksToInterval(ToInt(Trim(field.substr(comma + 1))));
    steps_.push_back(step);
}

// A frame count of 0 keeps the loaded frames and replaces just the steps: "0/2/0,6/1,6/" plays two
// steps of 100 ms over the present frames. The centre is saved first, before new frames can change
// the size.
void TCharaAnime::ParseScript() {
    if (Script.empty()) return;
    if (Center) SaveCenter();
    std::string text = Script;
    std::string field;
    NextField('/', text, field);
    const int32_t n = ToInt(field);
    if (n > 0) {
        ClearFrames();
        for (int32_t i = 0; i < n; ++i) {
            NextField('/', text, field);
            if (field.empty()) break;
            AddScriptFrame(field);
        }
    }
    NextField('/', text, field);
    const int32_t m = ToInt(field);
    steps_.clear();
    for (int32_t i = 0; i < m; ++i) {
        NextField('/', text, field);
        // A script shorter than its count ends here with the steps read so far.
        if (field.empty()) break;
        AddScriptStep(field);
    }
}

// Script wins over ScriptName. A file that cannot be read leaves frames and steps as they were,
// but once read it replaces both, even with a frame count of 0.
void TCharaAnime::LoadScript() {
    if (!Script.empty()) {
        ParseScript();
        return;
    }
    if (ScriptName.empty()) return;
    const auto bytes = platform::fs::ReadFile(model::ProgramFilePath(ScriptName));
    if (!bytes) return;
    std::vector<std::string> fields;
    std::string line;
    const std::string text = platform::text::ToUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    size_t start = 0;
    while (start <= text.size()) {
        // Without a final newline, find returns npos and min turns that into the text's end, so
        // the last line still counts; start then passes the end and the loop stops.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (std::string field = Trim(std::string_view(text).substr(start, end - start));
            !field.empty()) {
            fields.push_back(std::move(field));
        }
        start = end + 1;
    }
    ClearFrames();
    size_t next = 0;
    // Past the last field this gives an empty string, which ToInt reads as 0, so a file without a
    // step count gets no steps.
    auto take = [&]() { return next < fields.size() ? fields[next++] : std::string(); };
    const int32_t n = ToInt(take());
    for (int32_t i = 0; i < n && next < fields.size(); ++i) AddScriptFrame(take());
    const int32_t m = ToInt(take());
    steps_.clear();
    for (int32_t i = 0; i < m && next < fields.size(); ++i) AddScriptStep(take());
}

// step_ is reset before ShowFrame because DrawFrame picks the burn by step_ and zeroes
// burnProgress_ at step 0. The first Tick draws step 0 again, and that same reset keeps the star
// from rising twice for it.
void TCharaAnime::Start() {
    FitToFrames();
    step_ = 0;
    timer_.start();
    if (hukidashi_) hukidashi_->Open();
    // The control paints its frames itself, so it stays visible while it plays.
    ShowFrame(steps_.empty() ? 0 : steps_.front().frame);
}

// step_ keeps its value; Start is what rewinds. Tick also comes through here when a script or its
// balloon ends.
void TCharaAnime::Stop() {
    timer_.stop();
    show();
    DoNotify();
}

// A handler replaces the default of making the control visible. Tick still uses hukidashi_ after
// Stop returns, so a handler must not delete the control directly.
void TCharaAnime::DoNotify() {
    if (OnNotify) {
        OnNotify(this);
    } else {
        setVisible(true);
    }
}

// Draws first and advances afterwards, so between two ticks step_ already names the step to come.
void TCharaAnime::Tick() {
    if (frames_.empty()) return;
    // A balloon that has finished its speech ends the animation in mid-script, whatever Loop says.
    if (hukidashi_ && hukidashi_->SerifuEnd()) {
        Stop();
        return;
    }
    const int32_t lastFrame = FrameCount() - 1;
    const auto stepCount = static_cast<int32_t>(steps_.size());
    if (steps_.empty()) {
        if (step_ < 0 || step_ > lastFrame) step_ = 0;
        DrawFrame(step_);
    } else {
        // A step that names a frame past the last one sends the script back to step 0, so the
        // steps behind it are not reached.
        if (step_ < 0 || step_ + 1 > stepCount ||
            steps_[static_cast<size_t>(step_)].frame > lastFrame) {
            step_ = 0;
        }
        const TAnimeStep& step = steps_[static_cast<size_t>(step_)];
        DrawFrame(step.frame);
        // A zero-length step still lets the event loop breathe.
        timer_.setInterval(std::max(step.interval, 1));
    }
    ++step_;
    if (step_ >= (steps_.empty() ? FrameCount() : stepCount)) step_ = 0;
    if (step_ == 0) {
        // LoopCounter counts whole passes: 3 drops to 2, 1 and 0 at the three wraps, and the last
        // clears Loop and stops. Loop with a counter of 0 runs on until stopped; without Loop the
        // first wrap stops it.
        if (Loop && LoopCounter > 0) {
            if (--LoopCounter == 0) {
                Loop = false;
                Stop();
            }
        } else if (!Loop) {
            Stop();
        }
    }
    if (hukidashi_) hukidashi_->TypeNext();
}

// Start comes through here, so a script whose first step names no existing frame opens on the bare
// background. Tick calls DrawFrame directly, which leaves the last picture for such an index.
void TCharaAnime::ShowFrame(int32_t index) {
    if (index >= 0 && index < FrameCount()) {
        DrawFrame(index);
    } else {
        DrawBackground();
    }
}

QImage TCharaAnime::BackgroundPicture() const {
    if (!background_) return {};
    return model::To24Bit(background_->pixmap().toImage());
}

// Going through global coordinates makes this work whether or not the label is the control's
// parent.
QPoint TCharaAnime::OffsetInBackground() const {
    if (!background_) return {};
    return mapToGlobal(QPoint(0, 0)) - background_->mapToGlobal(QPoint(0, 0));
}

namespace {

// Copies the part of `background` that lies under a control at `offset` into `target` at (0, 0).
void CopyUnder(QImage& target, const QImage& background, QPoint offset) {
    // Clips to the background. At offset (-10, 0), a 105 x 145 target over a 200 x 200 background
    // takes the 95 x 145 part at (0, 0) and puts it at (10, 0).
    const QRect from = QRect(offset, target.size()) & background.rect();
    if (from.isEmpty()) return;
    model::RasterBlit(target, from.topLeft() - offset, background, model::Rop::Copy, from);
}

}  // namespace

void TCharaAnime::DrawBackground() {
    QImage picture(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Button));
    const QImage background = BackgroundPicture();
    if (!background.isNull()) CopyUnder(picture, background, OffsetInBackground());
    picture_ = picture;
    // The background replaces the last frame, also when the control is repainted later.
    workArea_ = QImage();
    shownFrame_ = -1;
    update();
}

// `index` sets the size and ShownFrame; the pixels come from sheets chosen by step_. The call also
// advances burnProgress_, so drawing a rising star twice at one step above 0 lifts it twice.
void TCharaAnime::DrawFrame(int32_t index) {
    if (index < 0 || index >= FrameCount()) return;
    const TAnimeBitmap& frame = *frames_[static_cast<size_t>(index)];
    const int w = frame.width();
    const int h = frame.height();
    shownFrame_ = index;
    if (step_ == 0) burnProgress_ = 0;

    // The sheets and rows of this step, by the held star's kind.
    const model::TStar* held = model::HeldStar.get();
    sheet_ = nullptr;
    secondSheet_ = nullptr;
    row_ = -1;
    secondRow_ = -1;
    if (held) {
        // One list is used for the whole step, so the layer numbers below index either the held
        // star's own layers or Kayaku.
        const std::vector<model::TKayakuWork>& layers =
            held->kind == model::TStarType::STAR_KAKEBOSHI ? held->layers : Kayaku;
        // A layer's colour is the number of its sheet in frames_, which is why failed pictures
        // must keep their places.
        auto sheetOf = [this](const model::TKayakuWork* layer) -> const TAnimeBitmap* {
            if (!layer || layer->colour < 0 || layer->colour >= FrameCount()) return nullptr;
            return frames_[static_cast<size_t>(layer->colour)].get();
        };
        const model::TKayakuWork* layer = nullptr;
        const model::TKayakuWork* second = nullptr;
        bool generic = false;
        switch (held->kind) {
            case model::TStarType::STAR_KAKEBOSHI:
                burnProgress_ += 5;
                // Step 8 burns layer 2 and step 11 layer 3, so a star of three layers shows
                // nothing from step 11. Past step 17 no layer is chosen.
                if (step_ >= 0 && step_ < static_cast<int32_t>(BurnLayerSchedule1.size()))
                    layer = LayerAt(layers, BurnLayerSchedule1[static_cast<size_t>(step_)]);
                break;
            case model::TStarType::STAR_SAKIWARI:
                burnProgress_ += 5;
                // The table may be read as layers only below kBurstStart; the later entries are
                // columns. The split stars take layer 4 instead.
                if (step_ >= 0 && step_ < kBurstStart) {
                    layer = LayerAt(layers, BurnLayerSchedule2[static_cast<size_t>(step_)]);
                } else if (step_ >= kBurstStart) {
                    layer = LayerAt(layers, 4);
                }
                break;
            case model::TStarType::STAR_KOWARI:
                burnProgress_ += 5;
                layer = LayerAt(layers, step_ < kBurstStart ? 0 : 1);
                break;
            case model::TStarType::STAR_HACHI:
                // A bee darts: it rises by an uneven amount each step.
                burnProgress_ += 3 + model::MainRandom::Next(12);
                layer = LayerAt(layers, 0);
                break;
            case model::TStarType::STAR_BUNPO:
                burnProgress_ += 5;
                if (step_ < kBurstStart) {
                    layer = LayerAt(layers, 0);
                } else {
                    // The two halves of the burst burn different layers, hence the second sheet
                    // and row.
                    layer = LayerAt(layers, 1);
                    second = LayerAt(layers, 2);
                }
                break;
            case model::TStarType::STAR_YORAKU:
                // A falling leaf: it rises, sinks back a little, then hangs.
                if (step_ < 12) {
                    // Twelve steps of 5 lift it 60 pixels, six steps of 1 bring it down to 54, and
                    // from step 18 it stays there.
                    burnProgress_ += 5;
                } else if (step_ < kBurstStart) {
                    burnProgress_ -= 1;
                }
                layer = LayerAt(layers, 0);
                break;
            case model::TStarType::STAR_LANCE:
            case model::TStarType::STAR_TAKI:
                layer = LayerAt(layers, 0);
                break;
            default:
                generic = true;
                break;
        }
        if (generic) {
            if (kGenericSheet < FrameCount())
                sheet_ = frames_[static_cast<size_t>(kGenericSheet)].get();
            row_ = 0;
        } else {
            sheet_ = sheetOf(layer);
            row_ = RowOf(layer);
            secondSheet_ = sheetOf(second);
            secondRow_ = RowOf(second);
        }
    }

    // The control takes the frame's size.
    if (Center) {
        // Growing without shrinking keeps the control steady over frames of unequal size. The
        // resize comes before x, y and the background offset, which all depend on the new
        // geometry.
        const int newW = std::max(width(), w);
        const int newH = std::max(height(), h);
        setGeometry(center_.x() - newW / 2, center_.y() - newH / 2, newW, newH);
    } else {
        resize(std::max(width(), w), std::max(height(), h));
    }
    const int32_t x = Center ? (width() - w) / 2 : 0;
    const int32_t y = Center ? (height() - h) / 2 : 0;

    // The background under the control, or grey without one.
    workArea_ = QImage(kWorkWidth, kWorkHeight, QImage::Format_RGB32);
    workArea_.fill(qRgb(192, 192, 192));
    const QImage background = BackgroundPicture();
    if (!background.isNull()) CopyUnder(workArea_, background, OffsetInBackground());

    if (held) DrawHeldStar(x, y);
    if (isVisible() || timer_.isActive()) update();
}

// Column 3, row 1 is the 20 x 20 square at (60, 20). The value -1 for either means nothing to
// draw, and DrawPart ignores a cell that runs off the sheet.
void TCharaAnime::DrawCell(const TAnimeBitmap* sheet, int32_t column, int32_t row, int32_t x,
                           int32_t y) {
    if (!sheet || column < 0 || row < 0) return;
    sheet->DrawPart(workArea_, QPoint(x, y), QRect(column * kCell, row * kCell, kCell, kCell));
}

// Sheets were chosen by the held star's kind, while the layout here follows StarType, so the owner
// has to keep StarType equal to that kind.
void TCharaAnime::DrawHeldStar(int32_t x, int32_t y) {
    const int32_t step = step_;
    const bool burst = step >= kBurstStart && step <= kBurstEnd;
    const int32_t burstColumn = burst ? BurnLayerSchedule2[static_cast<size_t>(step)] : -1;
    switch (StarType) {
        case model::TStarType::STAR_KAKEBOSHI:
        case model::TStarType::STAR_HACHI:
        case model::TStarType::STAR_YORAKU:
            // 42 centres a 20-pixel cell in the 105-pixel width. At 5 pixels a step the star
            // stands at y + 115 on step 0 and y + 30 on step 17.
            DrawCell(sheet_, step, row_, x + 42, y + 120 - burnProgress_);
            break;
        case model::TStarType::STAR_SAKIWARI:
        case model::TStarType::STAR_KOWARI:
        case model::TStarType::STAR_BUNPO:
            if (step < kBurstStart) {
                DrawCell(sheet_, step, row_, x + 42, y + 120 - burnProgress_);
            } else if (!burst) {
                // Past the last step of the scripts the star has burst and gone.
            } else if (StarType == model::TStarType::STAR_SAKIWARI) {
                // Three pieces fan out at one height: on step 18 they stand at x + 38, 42 and 46
                // at y + 40, and on step 22 at x + 22, 42 and 62 at y + 24.
                const int32_t rise = 4 * (step - kBurstStart);
                DrawCell(sheet_, burstColumn, row_, x + 42, y + 112 - 4 * step);
                DrawCell(sheet_, burstColumn, row_, x + 110 - 4 * step, y + 40 - rise);
                DrawCell(sheet_, burstColumn, row_, x + 4 * step - 26, y + 40 - rise);
            } else if (StarType == model::TStarType::STAR_KOWARI) {
                // Five pieces that stay in place, the middle one where the rising star stood on
                // step 17; just their column changes from step to step.
                for (const QPoint at : {QPoint(22, 10), QPoint(62, 10), QPoint(22, 50),
                                        QPoint(62, 50), QPoint(42, 30)}) {
                    DrawCell(sheet_, burstColumn, row_, x + at.x(), y + at.y());
                }
            } else {
                // The first half goes left and the second right, along the paths of the outer
                // pieces above.
                DrawCell(sheet_, burstColumn, row_, x + 110 - 4 * step, y + 112 - 4 * step);
                DrawCell(secondSheet_, burstColumn, secondRow_, x + 4 * step - 26,
                         y + 40 - 4 * (step - kBurstStart));
            }
            break;
        case model::TStarType::STAR_LANCE:
        case model::TStarType::STAR_TAKI:
            DrawCell(sheet_, step, row_, x + 42, y + 60);
            break;
        default:
            // Without a part given, the whole sheet is drawn at the frame's corner.
            if (sheet_) sheet_->DrawPart(workArea_, QPoint(x, y));
            break;
    }
}

// Copies a finished picture, so a repaint does not advance the burn. workArea_ goes first;
// picture_ serves before the first DrawFrame and after DrawBackground. The copy stops at the work
// area's size, even in a larger control.
void TCharaAnime::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!workArea_.isNull()) {
        painter.drawImage(
            QPoint(0, 0), workArea_,
            QRect(0, 0, std::min(width(), kWorkWidth), std::min(height(), kWorkHeight)));
    } else if (!picture_.isNull()) {
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

}  // namespace screens
