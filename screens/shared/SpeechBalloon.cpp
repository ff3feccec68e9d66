/*
 * Types a line of dialogue into a transparent memo that lies over a separate balloon label. The
 * text is held twice, and pos_ counts bytes in the Shift-JIS copy while the memo shows UTF-8. A
 * caller sets the line, calls Open and then either enables the timer or calls TypeNext itself,
 * since Open does not start the timer. One timer serves both typing and the delayed close, and
 * closing_ tells TimerTick which of the two is due. Both endings go through CloseBalloon, which
 * resets the state and notifies last.
 */
#include "screens/shared/SpeechBalloon.hpp"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include "model/pictures/PictureLoading.hpp"
#include "model/pictures/Raster.hpp"
#include "model/pictures/TransparentDraw.hpp"
#include "model/user/UserFolders.hpp"
#include "platform/core/Text.hpp"

namespace screens {
namespace {

// Where `widget`'s top-left lies in `reference`'s coordinates.
QPoint OffsetIn(const QWidget& widget, const QWidget& reference) {
    // Going through global coordinates works even when the two widgets have different parents.
    return widget.mapToGlobal(QPoint(0, 0)) - reference.mapToGlobal(QPoint(0, 0));
}

}  // namespace

THukidashi::THukidashi(QWidget* owner) : QPlainTextEdit(owner) {
    // Parented to the owner, so it is a sibling of the memo and can reach beyond its edges. The 0
    // x 0 size marks it as not yet placed, which LoadBalloon tests.
    balloon_ = new QLabel(owner);
    balloon_->resize(0, 0);
    balloon_->hide();
    timer_.setInterval(kTypingInterval);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { TimerTick(); });

    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QFont font(QStringList{QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")});
    font.setPixelSize(12);
    setFont(font);
    SetTransparent(false);
    hide();
}

// If the owner has already deleted the label, the QPointer is null and the delete does nothing.
THukidashi::~THukidashi() {
    // The balloon image belongs to the memo although the owner is its parent.
    delete balloon_.data();
}

void THukidashi::SetTimerEnabled(bool on) {
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void THukidashi::SetInterval(int ms) {
    // Remembered apart from the timer, whose own interval is replaced by DelayedOff while a close
    // is pending.
    typingInterval_ = ms;
    timer_.setInterval(ms);
}

void THukidashi::SetStrSerifu(const std::string& utf8) {
    serifu_ = utf8;
    serifuSjis_ = platform::text::ToCp932(utf8);
    // A shorter new line must not leave the position behind its end. Open sets it back to 0.
    pos_ = std::min(pos_, serifuSjis_.size());
}

// Walks from the start, as characters take one or two bytes. With "あ/い" and pos_ = 5 the steps are
// 2 + 1 + 2, giving 3: the slash counts although it is not shown.
int32_t THukidashi::GetCharIndex() const {
    int32_t characters = 0;
    for (size_t p = 0; p < pos_ && p < serifuSjis_.size();
         p += platform::text::CharLength(serifuSjis_, p)) {
        ++characters;
    }
    return characters;
}

// Lands on a character boundary. A negative count gives 0 and one that is too large gives the end
// of the line. The text already in the memo is not changed.
void THukidashi::SetCharIndex(int32_t characters) {
    size_t p = 0;
    for (int32_t n = 0; n < characters && p < serifuSjis_.size(); ++n) {
        p += platform::text::CharLength(serifuSjis_, p);
    }
    pos_ = std::min(p, serifuSjis_.size());
}

void THukidashi::SetBackImage(QLabel* image) { back_ = image; }

void THukidashi::LoadBalloon() {
    if (!back_ || !balloon_) return;
    const QImage picture = model::LoadBmp(model::ProgramFilePath(StrFukidashi));
    if (picture.isNull()) return;
    // The first load places the label and sizes the memo: a 200 wide picture with WidthDiff 20
    // gives a 180 wide memo. Later loads keep that geometry and only compose the picture again.
    if (balloon_->width() <= 0 || balloon_->height() <= 0) {
        balloon_->setGeometry(x() - LeftOffset, y() - TopOffset, picture.width(), picture.height());
        resize(picture.width() - WidthDiff, picture.height() - HeightDiff);
        balloon_->stackUnder(this);
    }
    // What the backdrop shows under the balloon image, then the balloon blended over it.
    const QImage backdrop = back_->pixmap().toImage();
    balloonPicture_ =
        model::To24Bit(backdrop.copy(QRect(OffsetIn(*balloon_, *back_), balloon_->size())));
    // Without a backdrop picture the copy is null, so a plain button-coloured ground takes its
    // place.
    if (balloonPicture_.isNull()) {
        balloonPicture_ = QImage(balloon_->size(), QImage::Format_RGB32);
        balloonPicture_.fill(palette().color(QPalette::Button));
    }
    DrawBalloon(QPoint(0, 0), picture);
}

// Draws onto the picture composed so far, so successive calls add up until LoadBalloon starts from
// the backdrop again.
void THukidashi::DrawBalloon(QPoint point, const QImage& picture) {
    if (picture.isNull()) return;
    if (balloonPicture_.isNull()) {
        balloonPicture_ = QImage(picture.size(), QImage::Format_RGB32);
        balloonPicture_.fill(palette().color(QPalette::Button));
    }
    model::BlitTransparent(balloonPicture_, point, picture);
    if (balloon_) balloon_->setPixmap(QPixmap::fromImage(balloonPicture_));
    viewport()->update();
}

void THukidashi::Open() {
    show();
    clear();
    SetTransparent(true);
    if (balloon_) balloon_->show();
    raise();
    pos_ = 0;
    serifuEnd_ = false;
    // A close still pending from the last line does not cut the new one short.
    closing_ = false;
    // A pending close may have left DelayedOff as the interval.
    timer_.setInterval(typingInterval_);
}

void THukidashi::TimerTick() {
    if (closing_) {
        CloseBalloon();
    } else {
        TypeNext();
    }
}

void THukidashi::TypeNext() {
    // On a running timer this also restarts the count, so a call from outside puts the next tick a
    // full interval away.
    if (timer_.isActive()) timer_.setInterval(typingInterval_);
    if (serifuEnd_) {
        TextEnded();
        return;
    }
    // Looking back one byte is enough: the second byte of a Shift-JIS character is 0x40 or higher,
    // so it cannot be mistaken for "/" (0x2F). In "あ/い" the second call consumes the slash and
    // shows nothing, and the third adds a new line and "い".
    const bool afterSlash = pos_ > 0 && serifuSjis_[pos_ - 1] == '/';
    std::string character;
    if (pos_ < serifuSjis_.size()) {
        const size_t length = platform::text::CharLength(serifuSjis_, pos_);
        character = serifuSjis_.substr(pos_, length);
        pos_ += length;
    }
    // The character is on screen before the line counts as finished, so that whoever waits for
    // the end (the close, the character animation) never cuts off the last one.
    if (!character.empty() && character != "/") {
        AppendCharacter(platform::text::ToUtf8(character), afterSlash);
    }
    serifuEnd_ = pos_ >= serifuSjis_.size();
    if (serifuEnd_) TextEnded();
}

void THukidashi::AppendCharacter(const std::string& utf8Character, bool newLine) {
    QString text = toPlainText();
    if (newLine) text += QLatin1Char('\n');
    text += QString::fromStdString(utf8Character);
    setPlainText(text);
}

void THukidashi::TextEnded() {
    // AutoOff wins over DelayedOff. With neither set the balloon stays until CloseBalloon is
    // called.
    if (AutoOff) {
        CloseBalloon();
    } else if (DelayedOff > 0) {
        closing_ = true;
        timer_.setInterval(DelayedOff);
        timer_.start();
    } else {
        timer_.stop();
    }
}

void THukidashi::CloseBalloon() {
    closing_ = false;
    timer_.stop();
    timer_.setInterval(typingInterval_);
    hide();
    clear();
    SetTransparent(false);
    if (balloon_) balloon_->hide();
    pos_ = 0;
    // Both settings hold for one line and must be set again for the next.
    AutoOff = false;
    DelayedOff = 0;
    // Last, so that a handler which opens the next line finds the state already reset.
    DoNotify();
}

void THukidashi::DoNotify() {
    if (OnNotify) OnNotify(this);
}

void THukidashi::SetTransparent(bool transparent) {
    // When transparent, the viewport must also stop filling its background, or the balloon label
    // beneath would be covered.
    QPalette colours = palette();
    colours.setColor(QPalette::Base,
                     transparent ? QColor(Qt::transparent) : colours.color(QPalette::Button));
    setPalette(colours);
    viewport()->setAutoFillBackground(!transparent);
}

}  // namespace screens
