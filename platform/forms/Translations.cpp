// Qt's own texts in Japanese: the file dialogs' labels and buttons, the standard buttons of
// message boxes and the context menus of edit fields speak the game's language on every system.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/forms/Application.hpp"

namespace platform::forms {

bool InstallJapaneseTranslations() {
    auto* app = QCoreApplication::instance();
    if (app == nullptr) return false;
    // Dates, numbers and the names of file kinds follow the game's language too.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    // The application owns the translator; it stays installed for the application's life.
    translator->setParent(app);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace platform::forms
