#include "ui/l10n/l.h"

#include <map>
#include <stdexcept>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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
            throw std::invalid_argument("L: unsupported locale \"" +
                                        locale.toString().toStdString() + "\"");
        }
    }
    return *slot;
}

const L& L::of() {
    return lookupL(currentLanguage().code);
}

AppLanguage interfaceLanguage() {
    return currentLanguage();
}

void setInterfaceLanguage(const AppLanguage& language) {
    // Catalogue first: an unsupported language fails here before anything changes.
    lookupL(language.code);
    // Switched before the translators change, so whatever reacts to their LanguageChange
    // events already reads the new catalogue.
    currentLanguage() = language;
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
        // Qt's own texts (context menus of text fields and the like) are optional. The
        // locale lookup finds the regional files Debian ships for a bare code (zh_CN, pt_BR),
        // and "qt" names the catalogue that pulls in qtbase and qtdeclarative together.
        if (qtBase.load(QLocale(language.code), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qtBase);
        }
    }
}

}  // namespace kestrand::ui
