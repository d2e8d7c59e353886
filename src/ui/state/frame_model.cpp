#include "ui/state/frame_model.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLocale>

#include "ui/l10n/interface_language.h"
#include "ui/l10n/l.h"

namespace kestrand::ui {

QString normalizedThemeMode(const QString& mode) {
    return (mode == u"light" || mode == u"dark") ? mode : QStringLiteral("system");
}

FrameModel::FrameModel(PreferredLocales preferredLocales, QObject* parent)
    : QObject(parent)
    , _preferredLocales(preferredLocales ? std::move(preferredLocales) : PreferredLocales([] {
        return QLocale::system().uiLanguages();
    }))
    , _language(interfaceLanguage()) {
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
    _nameApplication();
}

void FrameModel::setTryIt(bool tryIt) {
    _tryIt = tryIt;
    _nameApplication();
}

// The tray and the accessibility tree name the program by its display name (the profile's
// lower-case application name otherwise). It is the window's title, so that the desktop,
// which appends the display name to titles that do not end with it, leaves the title alone.
void FrameModel::_nameApplication() const {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setApplicationDisplayName(title());
    }
}

QString FrameModel::title() const {
    return _tryIt ? L::of().tryItWindowTitle() : QStringLiteral("Kestrand");
}

void FrameModel::applySettings(const QString& locale, const QString& themeMode) {
    const QString mode = normalizedThemeMode(themeMode);
    if (mode != _themeMode) {
        _themeMode = mode;
        Q_EMIT themeModeChanged();
    }
    const bool settingChanged = locale != _localeSetting;
    _localeSetting = locale;
    _resolveLanguage(!_applied || settingChanged);
    _applied = true;
}

void FrameModel::_resolveLanguage(bool force) {
    const AppLanguage next = resolveInterfaceLanguage(_localeSetting, _preferredLocales());
    if (!(interfaceLanguage() == next)) {
        setInterfaceLanguage(next);
    }
    if (force || !(next == _language)) {
        _language = next;
        _nameApplication();
        Q_EMIT languageChanged();
    }
}

bool FrameModel::eventFilter(QObject* watched, QEvent* event) {
    // The system's preferred languages changed: only "system" follows them.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange &&
        _applied && _localeSetting == u"system") {
        _resolveLanguage(false);
    }
    return QObject::eventFilter(watched, event);
}

void FrameModel::setGuarded(bool guarded) {
    if (_guarded == guarded) {
        return;
    }
    _guarded = guarded;
    _takingOver = false;
    Q_EMIT guardedChanged();
}

void FrameModel::takeOver() {
    if (!_guarded || _takingOver) {
        return;
    }
    _takingOver = true;
    Q_EMIT guardedChanged();
    Q_EMIT takeOverRequested();
}

}  // namespace kestrand::ui
