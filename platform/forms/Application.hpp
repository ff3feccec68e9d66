// The application side of the Qt screens: serving Qt while the engine runs a show inside a call,
// message boxes on screen, and the VCL's Application.ProcessMessages.
#pragma once

namespace platform::forms {

// Registers with platform::input::SetHostPump a pump that runs Qt's pending events, so the main
// program's hidden windows and Qt timers keep being served while the engine's message loop runs a
// show. A pump pass that starts while another is running does nothing. Needs a QCoreApplication
// (without one the pump does nothing).
void InstallHostPump();
void RemoveHostPump();

// Shows platform::dialog message boxes as application-modal QMessageBox on screen (buttons, icon
// and default button as requested, above tool windows that stay on top). Headless
// (LUMIVAR_HEADLESS=1) the boxes stay recorded and answered by platform::dialog; nothing is
// installed then.
void InstallDialogBackend();
void RemoveDialogBackend();

// Runs the pending Qt events once and returns (Application.ProcessMessages). Nothing without a
// QCoreApplication.
void ProcessMessages();

// Qt's own texts (file dialogs, standard buttons, edit menus) in Japanese, from Qt's translation
// files, and Japanese as the default locale (dates, numbers); false when the translations are not
// installed (the texts stay in English, the locale is Japanese still). Needs a QCoreApplication.
bool InstallJapaneseTranslations();

// True when the environment says LUMIVAR_HEADLESS=1: no dialog is shown on screen.
[[nodiscard]] bool IsHeadless();

}  // namespace platform::forms
