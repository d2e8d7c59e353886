#pragma once

#include "ui/l10n/app_language.h"

namespace kestrand::ui {

// Makes `language` the interface language at once: L::of() answers in it, and the
// application's translators (which also serve qsTrId in QML) are replaced by English with
// this language over it, plus Qt's own standard texts for it where installed. Qt sends
// QEvent::LanguageChange to every object on each change.
void setInterfaceLanguage(const AppLanguage& language);

// The current interface language; English until set.
AppLanguage interfaceLanguage();

}  // namespace kestrand::ui
