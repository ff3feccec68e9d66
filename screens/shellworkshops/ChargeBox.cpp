/*
 * Lets the player set one of a shell's four charges from 0 to 9 by scroll bar or by typing a
 * digit. The scroll bar is the centre: typed digits move it, and its change signal updates the
 * edit, writes to model::WorkTama and calls OnChange. ShowFrom goes the other way and uses
 * showing_ to keep that signal from writing back.
 */
#include "screens/shellworkshops/ChargeBox.hpp"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <array>

#include "model/shells/ShellWorkshopState.hpp"
#include "model/shells/SorbelTama.hpp"

namespace screens {

namespace {

// The order of the rows must match the Charge values, which index the table directly.
struct ChargeText {
    const char* caption;
    const char* low;
    const char* high;
    const char* scrollBarName;
    const char* editName;
};
// By TChargeBox::Charge.
constexpr std::array<ChargeText, 4> kTexts = {{
    {"割薬", "少", "多", "scbWariyaku", "edWariyaku"},
    {"玉皮", "薄", "厚", "scbTamakawa", "edTamakawa"},
    {"導火線", "短", "長", "scbLead", "edLead"},
    {"打上薬", "少", "多", "scbAgeyaku", "edAgeyaku"},
}};

// One digit at most, to match the edit's length of 1 and the single-key input.
constexpr int32_t kMaxCharge = 9;

}  // namespace

TChargeBox::TChargeBox(QWidget* parent, Charge charge) : QGroupBox(parent), charge_(charge) {
    const ChargeText& text = kTexts[static_cast<size_t>(charge)];
    setTitle(QString::fromUtf8(text.caption));
    resize(kWidth, kHeight);
    auto* low = new QLabel(QString::fromUtf8(text.low), this);
    low->setGeometry(6, 20, 14, 16);
    auto* high = new QLabel(QString::fromUtf8(text.high), this);
    high->setGeometry(kWidth - 18, 20, 14, 16);
    ScrollBar = new QScrollBar(Qt::Horizontal, this);
    ScrollBar->setObjectName(QString::fromLatin1(text.scrollBarName));
    ScrollBar->setGeometry(22, 20, kWidth - 44, 16);
    ScrollBar->setRange(0, kMaxCharge);
    ScrollBar->setPageStep(1);
    Edit = new QLineEdit(this);
    Edit->setObjectName(QString::fromLatin1(text.editName));
    Edit->setGeometry((kWidth - 24) / 2, 40, 24, 20);
    Edit->setAlignment(Qt::AlignCenter);
    Edit->setMaxLength(1);
    Edit->setContextMenuPolicy(Qt::NoContextMenu);
    Edit->setText(QStringLiteral("0"));
    Edit->installEventFilter(this);
    connect(ScrollBar, &QScrollBar::valueChanged, this, [this](int p) { ScrollBarChange(p); });
}

// Gives a reference into the shell, so assigning to the result changes the shell itself. Ageyaku
// leaves the switch for the final return, so every path returns a field.
int32_t& TChargeBox::Field(model::TSorbelTama& shell, Charge charge) {
    switch (charge) {
        case Charge::Wariyaku:
            return shell.wariyaku;
        case Charge::Tamakawa:
            return shell.tamakawa;
        case Charge::Lead:
            return shell.doukasen;
        case Charge::Ageyaku:
            break;
    }
    return shell.ageyaku;
}

int32_t TChargeBox::Value(const model::TSorbelTama& shell, Charge charge) {
    switch (charge) {
        case Charge::Wariyaku:
            return shell.wariyaku;
        case Charge::Tamakawa:
            return shell.tamakawa;
        case Charge::Lead:
            return shell.doukasen;
        case Charge::Ageyaku:
            break;
    }
    return shell.ageyaku;
}

void TChargeBox::ShowFrom(const model::TSorbelTama& shell) {
    // A stored 12 is shown as 9, while the shell keeps its 12 until the player moves the bar.
    const int32_t value = std::clamp(Value(shell, charge_), 0, kMaxCharge);
    showing_ = true;
    ScrollBar->setValue(value);
    showing_ = false;
    // Needed besides ScrollBarChange, because setValue sends no signal when the bar already has
    // the value.
    Edit->setText(QString::number(value));
}

void TChargeBox::ScrollBarChange(int position) {
    Edit->setText(QString::number(position));
    if (showing_) return;
    if (model::WorkTama != nullptr) Field(*model::WorkTama, charge_) = position;
    if (OnChange) OnChange();
}

// Typing 7 sets the bar to 7, and the edit gets its text through ScrollBarChange. The key is then
// swallowed, as are letters and Backspace, so the edit never changes its text itself. A digit
// equal to the current value sends no change.
bool TChargeBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Edit || event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Only typed characters reach the edit's key handler; caret keys still move the caret.
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ScrollBar->setValue(c.digitValue());
    return true;
}

void TChargeBox::enterEvent(QEnterEvent* event) {
    // The callback is optional; the group box gets the event either way.
    if (OnHover) OnHover();
    QGroupBox::enterEvent(event);
}

}  // namespace screens
