/*
 * Helpers shared by the warehouse screens: they colour and create controls, shorten a folder path
 * for display, ask before a deletion and run a test launch. They keep no state of their own; the
 * launch helper wraps RunTestLaunch with handling for the warehouse window itself.
 */
#include "screens/shared/WarehouseWidgets.hpp"

#include "model/common/SoundEffects.hpp"
#include "platform/core/Dialog.hpp"
#include "platform/forms/ToolWindows.hpp"
#include "screens/shared/TestLaunch.hpp"

namespace screens::warehouse {

void SetBackground(QWidget* widget, QRgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(colour));
    widget->setPalette(palette);
    // A child widget does not paint its Window colour unless this is on.
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, QRgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
    widget->setPalette(palette);
}

QWidget* MakePageControl(QWidget* form, const char* name) {
    // Changes the form's own font, which child widgets inherit unless they set one.
    QFont small = form->font();
    small.setPixelSize(12);
    form->setFont(small);
    auto* pageControl = new ClickTarget<QWidget>(form);
    pageControl->setObjectName(QString::fromLatin1(name));
    return pageControl;
}

platform::forms::TabControl* MakeTabControl(QWidget* pageControl, const char* name) {
    auto* tabs = new platform::forms::TabControl(pageControl);
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    QFont tabFont = tabs->font();
    tabFont.setPixelSize(11);
    tabs->setFont(tabFont);
    return tabs;
}

QPushButton* MakeButton(QWidget* parent, const char* caption, const char* name, QRect at) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(at);
    button->setAutoDefault(false);
    return button;
}

QString LastComponent(const std::filesystem::path& folder) {
    std::filesystem::path clean = folder;
    // A trailing separator leaves the file name empty: "a/b/" becomes "a/b" first and then gives
    // "b".
    if (!clean.has_filename() && clean.has_parent_path()) clean = clean.parent_path();
    return QString::fromStdString(clean.filename().string());
}

bool ConfirmDelete(const char* message) {
    const auto answer = platform::dialog::MessageBox(
        message, "", platform::dialog::Buttons::OkCancel, platform::dialog::Icon::Warning);
    // Every answer other than OK, such as closing the box, counts as a refusal.
    if (answer != platform::dialog::Result::Ok) {
        model::PlaySoundEffect(model::kSoundCancel);
        return false;
    }
    model::PlaySoundEffect(model::kSoundKnock);
    return true;
}

model::bridge::ShowOutcome LaunchFromWarehouse(
    QWidget* warehouse, const std::vector<QWidget*>& others,
    const std::function<model::bridge::ShowOutcome()>& launch, bool workingCopies) {
    const double opacity = warehouse->windowOpacity();
    // Topmost is dropped first so that the warehouse does not stay above the full-screen show. The
    // window is made invisible by opacity, not hidden, so it should not be listed in `others`,
    // whose windows RunTestLaunch hides.
    platform::forms::SetTopmost(warehouse, false);
    warehouse->setWindowOpacity(0.0);
    const auto outcome = RunTestLaunch(others, launch, workingCopies);
    warehouse->setWindowOpacity(opacity);
    platform::forms::SetTopmost(warehouse, true);
    // RunTestLaunch has just shown the other windows again, and they may lie above this one.
    warehouse->raise();
    return outcome;
}

}  // namespace screens::warehouse
