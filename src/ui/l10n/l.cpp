#include "ui/l10n/l.h"

#include <map>
#include <stdexcept>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/l10n/interface_language.h"
#include "ui/l10n/translation_files.h"

namespace kestrand::ui {
namespace {

AppLanguage& currentLanguage() {
    static AppLanguage language = appLanguages().front();
    return language;
}

}  // namespace

const L& lookupL(QStringView locale) {
    static std::map<QString, std::unique_ptr<L>> catalogues;
    const QString code = normalizedLanguageCode(locale);
    auto& slot = catalogues[code];
    if (!slot) {
        slot = detail::createCatalogue(code);
        if (!slot) {
            catalogues.erase(code);
            throw std::invalid_argument("L: unsupported locale \"" + locale.toString().toStdString() + "\"");
        }
    }
    return *slot;
}

const L& L::of() { return lookupL(currentLanguage().code); }

AppLanguage interfaceLanguage() { return currentLanguage(); }

void setInterfaceLanguage(const AppLanguage& language) {
    // Catalogue first: an unsupported language fails here before anything changes.
    lookupL(language.code);
    static QTranslator* installed = nullptr;
    static QTranslator qtBase;
    auto* app = QCoreApplication::instance();
    if (app) {
        QTranslator& english = detail::translatorFor(QStringLiteral("en"));
        // Installing appends, so take ours out first and rebuild the stack in order.
        if (installed) {
            QCoreApplication::removeTranslator(installed);
        }
        QCoreApplication::removeTranslator(&qtBase);
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::installTranslator(&english);
        installed = nullptr;
        if (language.code != u"en") {
            installed = &detail::translatorFor(language.code);
            QCoreApplication::installTranslator(installed);
        }
        // Qt's own texts (context menus of text fields and the like) are optional.
        if (qtBase.load(QStringLiteral("qtbase_") + language.code,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qtBase);
        }
    }
    currentLanguage() = language;
}

}  // namespace kestrand::ui
