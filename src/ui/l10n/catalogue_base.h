#pragma once

#include <memory>

#include <QString>

namespace kestrand::ui {

// The language-independent half of the catalogue `L`: finds a message in this language's
// compiled translations (with English beneath it) and picks the plural form by the
// language's CLDR plural rules.
//
// A message this language lacks shows in English; one that English lacks too shows as its
// raw id (e.g. "accountAdd"). Either case writes one diagnostic per language and id.
class CatalogueBase {
public:
    CatalogueBase(const CatalogueBase&) = delete;
    CatalogueBase& operator=(const CatalogueBase&) = delete;
    virtual ~CatalogueBase();

    // The language code, e.g. "en"; it selects the plural rules.
    const QString& localeName() const { return _localeName; }

    // The CLDR plural category of a count in this language: "zero", "one", "two", "few",
    // "many" or "other".
    QString pluralCategory(int count) const;

protected:
    explicit CatalogueBase(QString localeName);

    QString text(const char* id) const;
    // The form for `count` with every %n replaced by the count in plain digits.
    QString plural(const char* id, int count) const;

private:
    struct Impl;
    QString _localeName;
    std::unique_ptr<Impl> _impl;
};

}  // namespace kestrand::ui
