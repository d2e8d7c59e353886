#pragma once

#include <QString>

class QTranslator;

namespace kestrand::ui::detail {

// The compiled translations of one language, read once from the embedded resources
// (":/i18n/kestrand_<code>.qm") and kept for the life of the process. A file that cannot be
// read gives an empty translator and a diagnostic.
QTranslator& translatorFor(const QString& code);

// Where the compiled translations of a language live in the resources.
QString translationResource(const QString& code);

}  // namespace kestrand::ui::detail
