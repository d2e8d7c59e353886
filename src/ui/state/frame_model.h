#pragma once

#include <functional>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include "ui/l10n/app_language.h"

namespace kestrand::ui {

// The root view's state: the theme mode and the interface language from the settings.
//
// applySettings takes the stored "locale" and "themeMode" values. The language follows
// the setting at once (the catalogue and Qt's own texts switch without a restart); with
// "system" it follows the operating system's preferred languages and is re-resolved when
// they change.
class FrameModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the program and handed to the root view")

    Q_PROPERTY(QString themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(QString localeSetting READ localeSetting NOTIFY languageChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString title READ title NOTIFY languageChanged)
    Q_PROPERTY(bool tryIt READ tryIt CONSTANT)
    Q_PROPERTY(bool guarded READ guarded NOTIFY guardedChanged)
    Q_PROPERTY(bool takingOver READ takingOver NOTIFY guardedChanged)

public:
    using PreferredLocales = std::function<QStringList()>;

    // `preferredLocales` defaults to the system's (QLocale::system().uiLanguages()).
    explicit FrameModel(PreferredLocales preferredLocales = {}, QObject* parent = nullptr);

    void applySettings(const QString& locale, const QString& themeMode);

    QString themeMode() const { return _themeMode; }
    QString localeSetting() const { return _localeSetting; }
    QString languageCode() const { return _language.code; }
    const AppLanguage& language() const { return _language; }
    // "Kestrand"; in the try-it profile it says so, in the interface language.
    QString title() const;
    // The try-it profile: the root view shows a banner saying so. Set before the view exists.
    bool tryIt() const { return _tryIt; }
    void setTryIt(bool tryIt);
    // The headless guard holds the profile: the window only shows the accounts, says so
    // and offers to take over.
    bool guarded() const { return _guarded; }
    void setGuarded(bool guarded);
    // "Take over" was asked for and the guard is handing over.
    bool takingOver() const { return _takingOver; }
    Q_INVOKABLE void takeOver();

Q_SIGNALS:
    void themeModeChanged();
    void languageChanged();
    void guardedChanged();
    void takeOverRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _resolveLanguage(bool force);

    PreferredLocales _preferredLocales;
    QString _themeMode = QStringLiteral("system");
    QString _localeSetting = QStringLiteral("system");
    AppLanguage _language;
    bool _applied = false;
    void _nameApplication() const;

    bool _tryIt = false;
    bool _guarded = false;
    bool _takingOver = false;
};

// The theme mode as the root view reads it: "light", "dark", anything else "system".
QString normalizedThemeMode(const QString& mode);

}  // namespace kestrand::ui
