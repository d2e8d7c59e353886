/*
 * Finds interface messages by id in compiled Qt translations and chooses plural forms by ICU's
 * CLDR rules. A catalogue borrows two translators, its own language's and the English one, from a
 * process-wide cache that keeps them alive. A plural lookup goes from the count to a category,
 * from the category to a representative count, and from that to the form Qt returns; the real
 * count enters the text last. The cache and the set of reported ids are shared by all catalogues
 * and not locked, so lookups belong on one thread.
 */
#include "ui/l10n/catalogue_base.h"

#include <map>
#include <set>
#include <utility>

#include <QTranslator>
#include <QtDebug>

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include "ui/l10n/translation_files.h"

namespace kestrand::ui {
namespace detail {

QString translationResource(const QString& code) {
    return QStringLiteral(":/i18n/kestrand_%1.qm").arg(code);
}

// The slot stays filled even when loading fails, so a missing file is reported once and later
// calls get the same empty translator. Entries are not erased, which keeps the pointers held by
// catalogues valid.
QTranslator& translatorFor(const QString& code) {
    static std::map<QString, std::unique_ptr<QTranslator>> loaded;
    auto& slot = loaded[code];
    if (!slot) {
        slot = std::make_unique<QTranslator>();
        if (!slot->load(translationResource(code))) {
            qWarning().noquote() << "L: cannot load the translations of" << code;
        }
    }
    return *slot;
}

}  // namespace detail

namespace {

// ICU's buffer need not end in a NUL, so the length is passed along.
QString fromIcu(const icu::UnicodeString& s) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(s.getBuffer()), s.length());
}

// A count that Qt's own numerus rules place in the form written for a CLDR category, in
// every supported language. Qt's rules differ from CLDR in places (Hindi 0 is "one" in
// CLDR, "other" in Qt), so the form is chosen by category and fetched through this count.
int representativeCount(const QString& category) {
    if (category == u"zero") {
        return 0;
    }
    if (category == u"one") {
        return 1;
    }
    if (category == u"two") {
        return 2;
    }
    if (category == u"few") {
        return 3;
    }
    if (category == u"many") {
        return 1000000;
    }
    // Serves "other" and any category not listed above, including the answer categoryOf gives when
    // there are no rules.
    return 100;
}

void reportMissing(const QString& code, const char* id, bool shownInEnglish) {
    static std::set<std::pair<QString, QString>> reported;
    if (reported.emplace(code, QString::fromLatin1(id)).second) {
        qWarning().noquote() << "L: no text for" << id << "in" << code
                             << (shownInEnglish ? "(shown in English)" : "(shown as its id)");
    }
}

}  // namespace

struct CatalogueBase::Impl {
    const QTranslator* own = nullptr;
    const QTranslator* english = nullptr;
    std::unique_ptr<icu::PluralRules> rules;
    std::unique_ptr<icu::PluralRules> englishRules;
};

namespace {

std::unique_ptr<icu::PluralRules> pluralRules(const QString& code) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(code.toLatin1().constData()), status));
    // A null result is tolerated later: categoryOf then answers "other" for every count.
    if (U_FAILURE(status)) {
        qWarning().noquote() << "L: no plural rules for" << code;
        return nullptr;
    }
    return rules;
}

QString categoryOf(const icu::PluralRules* rules, int count) {
    return rules ? fromIcu(rules->select(static_cast<int32_t>(count))) : QStringLiteral("other");
}

}  // namespace

CatalogueBase::CatalogueBase(QString localeName)
    : _localeName(std::move(localeName)), _impl(std::make_unique<Impl>()) {
    // For "en" both pointers name the same cached translator, so the English fallback simply
    // misses again and the id is shown.
    _impl->own = &detail::translatorFor(_localeName);
    _impl->english = &detail::translatorFor(QStringLiteral("en"));
    _impl->rules = pluralRules(_localeName);
    _impl->englishRules = pluralRules(QStringLiteral("en"));
}

CatalogueBase::~CatalogueBase() = default;

QString CatalogueBase::pluralCategory(int count) const {
    return categoryOf(_impl->rules.get(), count);
}

QString CatalogueBase::text(const char* id) const {
    QString s = _impl->own->translate(nullptr, id);
    if (!s.isEmpty()) {
        return s;
    }
    s = _impl->english->translate(nullptr, id);
    reportMissing(_localeName, id, !s.isEmpty());
    return s.isEmpty() ? QString::fromLatin1(id) : s;
}

// In Hindi a count of 0 is "one", so the lookup uses 1 and the text then shows 0. The English
// fallback chooses afresh by English rules, where 0 is "other" and the lookup uses 100.
QString CatalogueBase::plural(const char* id, int count) const {
    QString s =
        _impl->own->translate(nullptr, id, nullptr, representativeCount(pluralCategory(count)));
    if (s.isEmpty()) {
        const int englishCount = representativeCount(categoryOf(_impl->englishRules.get(), count));
        s = _impl->english->translate(nullptr, id, nullptr, englishCount);
        reportMissing(_localeName, id, !s.isEmpty());
        if (s.isEmpty()) {
            return QString::fromLatin1(id);
        }
    }
    // QTranslator uses the number only to choose a form and leaves %n in place, so the real count
    // must be put in here.
    return s.replace(QLatin1String("%n"), QString::number(count));
}

}  // namespace kestrand::ui
