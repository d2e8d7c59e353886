/*
 * Feeds the settings screen from the last published values and sends the user's choices to the
 * command objects as detached tasks. Published values come in through setSettings, setTrayState
 * and setChangeSchedule, which store them and signal when something differs. The user's choices do
 * not write the stored settings or delay, so the screen shows a new one once it is published back.
 * Without the command pointers those choices send nothing. Texts are built on each read, which is
 * why a language change has to be signalled too.
 */
#include "ui/state/settings_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QVariantMap>

#include "support/detached.h"
#include "ui/l10n/app_language.h"
#include "ui/l10n/explanation_text.h"
#include "ui/l10n/l.h"
#include "ui/state/pending_changes.h"

namespace kestrand::ui {

bool isMachineTranslated(const QString& setting, const QStringList& preferredLocales) {
    if (setting == u"system") {
        return resolveSystemLanguage(preferredLocales).machineTranslated;
    }
    const std::optional<AppLanguage> language = languageByCode(setting);
    return language && language->machineTranslated;
}

// An empty function is replaced here, so the other methods can call _preferredLocales without a
// check.
SettingsForm::SettingsForm(PreferredLocales preferredLocales, QObject* parent)
    : QObject(parent)
    , _preferredLocales(preferredLocales ? std::move(preferredLocales) : PreferredLocales([] {
        return QLocale::system().uiLanguages();
    })) {
    // Language events reach the form through the application object; without one,
    // systemLanguagesChanged has to be called from outside.
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

void SettingsForm::setSettings(const SettingsView& settings) {
    if (settings == _settings) {
        return;
    }
    _settings = settings;
    Q_EMIT settingsChanged();
}

QString SettingsForm::themeMode() const {
    // A string_view need not end in a zero, so its length goes along.
    const std::string_view name = nameOf(_settings.themeMode);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QVariantList SettingsForm::languages() const {
    const L& l = L::of();
    QVariantList entries;
    // languageIndex relies on this entry being at 0. Its machine flag is false even if the
    // resolved language is machine-translated; machineNote covers that case.
    entries << QVariantMap{
        {QStringLiteral("value"), QStringLiteral("system")},
        {QStringLiteral("name"), l.languageSystem() + QStringLiteral(" · ") +
                                     resolveSystemLanguage(_preferredLocales()).nativeName},
        {QStringLiteral("machine"), false}};
    for (const AppLanguage& language : appLanguages()) {
        entries << QVariantMap{{QStringLiteral("value"), language.code},
                               {QStringLiteral("name"), language.nativeName},
                               {QStringLiteral("machine"), language.machineTranslated}};
    }
    return entries;
}

int SettingsForm::languageIndex() const {
    if (_settings.locale == u"system") {
        return 0;
    }
    // Counts from 1 because "system" holds 0: the second language of appLanguages() gives 2. The
    // order must stay that of languages().
    int index = 1;
    for (const AppLanguage& language : appLanguages()) {
        if (language.code == _settings.locale) {
            return index;
        }
        ++index;
    }
    // A stored code outside the sixteen matches no entry.
    return -1;
}

bool SettingsForm::machineNote() const {
    return isMachineTranslated(_settings.locale, _preferredLocales());
}

void SettingsForm::setLocale(const QString& value) {
    if (_commands) {
        startDetached(_commands->setLocale(value), "Settings: setLocale");
    }
}

void SettingsForm::setThemeMode(const QString& mode) {
    // A name that does not parse is dropped without a command.
    const std::optional<AppThemeMode> parsed = appThemeModeByName(mode.toStdString());
    if (_commands && parsed) {
        startDetached(_commands->setThemeMode(*parsed), "Settings: setThemeMode");
    }
}

void SettingsForm::setTrayState(bool available, bool chosen) {
    if (available != _trayAvailable || chosen != _trayChosen) {
        _trayAvailable = available;
        _trayChosen = chosen;
        Q_EMIT settingsChanged();
    }
}

void SettingsForm::setMinimizeToTray(bool enabled) {
    // The getter depends on _trayChosen, so it is read before and after. With a stored true, no
    // tray and no earlier choice it goes from false to true here, before the command has run.
    const bool shown = minimizeToTray();
    _trayChosen = true;
    if (minimizeToTray() != shown) {
        Q_EMIT settingsChanged();
    }
    if (_commands) {
        startDetached(_commands->setMinimizeToTray(enabled), "Settings: setMinimizeToTray");
    }
}

void SettingsForm::setAutostart(bool enabled) {
    // The switch is disabled while start at login is unavailable; a call that still gets
    // here is refused rather than retried.
    if (_commands && _settings.autostartAvailable) {
        startDetached(_commands->setAutostart(enabled), "Settings: setAutostart");
    }
}

void SettingsForm::setNotifications(bool enabled) {
    if (_commands) {
        startDetached(_commands->setNotifications(enabled), "Settings: setNotifications");
    }
}

void SettingsForm::setChangeSchedule(ChangeDelay delay, std::optional<PendingChange> pending,
                                     Timestamp now) {
    // Kept even when nothing else changed, because changeDelayPending passes it to dueTimeText. A
    // newer time alone gives no signal.
    _scheduleSeenAt = now;
    if (delay == _changeDelay && pending == _pendingDelay) {
        return;
    }
    _changeDelay = delay;
    _pendingDelay = std::move(pending);
    Q_EMIT changeDelayChanged();
}

QStringList SettingsForm::changeDelays() const {
    QStringList labels;
    // This order must match the enum's numeric values: changeDelayIndex and chooseChangeDelay cast
    // between the position in this list and ChangeDelay.
    for (const ChangeDelay delay :
         {ChangeDelay::off, ChangeDelay::fiveMinutes, ChangeDelay::fifteenMinutes,
          ChangeDelay::oneHour, ChangeDelay::fourHours, ChangeDelay::nextReset}) {
        labels.append(changeDelayText(L::of(), delay));
    }
    return labels;
}

QString SettingsForm::changeDelayPending() const {
    if (!_pendingDelay) {
        return {};
    }
    // The pending value is stored as a name; one that does not parse reads as nothing pending.
    const auto wanted = changeDelayByName(_pendingDelay->value);
    if (!wanted) {
        return {};
    }
    return L::of().changeDelayPending(changeDelayText(L::of(), *wanted),
                                      dueTimeText(_pendingDelay->dueAt, _scheduleSeenAt));
}

void SettingsForm::chooseChangeDelay(int index) {
    // The range is checked before the cast, which would turn a number such as -1 into a
    // ChangeDelay that has no label.
    if (!_accountCommands || index < 0 || index > static_cast<int>(ChangeDelay::nextReset)) {
        return;
    }
    startDetached(_accountCommands->setChangeDelay(static_cast<ChangeDelay>(index)),
                  "Settings: setChangeDelay");
}

void SettingsForm::cancelChangeDelay() {
    if (_accountCommands) {
        startDetached(_accountCommands->cancelPendingChange(QString(), ChangeField::delay),
                      "Settings: cancelChangeDelay");
    }
}

void SettingsForm::systemLanguagesChanged() {
    // Two signals, because the "system" entry's name belongs to languages and machineNote to the
    // settings, and both resolve the preferred locales again.
    Q_EMIT languagesChanged();
    Q_EMIT settingsChanged();
}

bool SettingsForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance()) {
        if (event->type() == QEvent::LanguageChange) {
            Q_EMIT languagesChanged();
            Q_EMIT changeDelayChanged();
        } else if (event->type() == QEvent::LocaleChange) {
            systemLanguagesChanged();
        }
    }
    // The event is passed on, not consumed, so the application and other filters still get it.
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrand::ui
