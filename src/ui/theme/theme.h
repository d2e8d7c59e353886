#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantAnimation>

#include "ui/theme/app_semantics.h"

namespace kestrand::ui {

// Whether the desktop asks for a dark colour scheme, as far as Qt 6.4 can tell: it has no
// colour-scheme hint yet, so this compares the lightness of the application palette's
// window and window-text colours, which the platform theme (GTK, KDE, Windows, macOS)
// fills from the desktop's current scheme.
bool systemPrefersDark();

// The font families the interface uses for a language: Noto Sans with the Noto face of the
// language's own script (Devanagari, or the CJK face of that region, so shared Han
// characters take the local form).
QStringList fontFamiliesFor(const QString& languageCode);

// The look of the interface for QML (singleton `Theme` in Kestrand.Theme): the two
// palettes with their semantic colours, the theme mode, fonts and the icon font.
//
// `mode` is "system", "light" or "dark"; "system" follows the desktop (systemPrefersDark,
// re-read on every palette change). A change of the effective theme moves every colour
// to the new palette over `transitionMs`; the colour properties change together.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY fontsChanged)
    Q_PROPERTY(QFont font READ font NOTIFY fontsChanged)
    Q_PROPERTY(QFont monoFont READ monoFont NOTIFY fontsChanged)
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(int transitionMs READ transitionMs CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)

    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor card READ card NOTIFY colorsChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY colorsChanged)
    Q_PROPERTY(QColor ok READ ok NOTIFY colorsChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY colorsChanged)
    Q_PROPERTY(QColor warn READ warn NOTIFY colorsChanged)
    Q_PROPERTY(QColor muted READ muted NOTIFY colorsChanged)
    Q_PROPERTY(QColor live READ live NOTIFY colorsChanged)
    Q_PROPERTY(QColor panel READ panel NOTIFY colorsChanged)
    Q_PROPERTY(QColor line READ line NOTIFY colorsChanged)

public:
    static constexpr int kTransitionMs = 200;
    static constexpr int kTooltipDelayMs = 300;

    explicit Theme(QObject* parent = nullptr);

    QString mode() const { return _mode; }
    // Unknown modes count as "system".
    void setMode(const QString& mode);
    bool dark() const { return _target.isDark; }
    bool systemDark() const { return _systemDark; }
    // Tests and the screenshot tool: what "system" resolves to, instead of the palette.
    void setSystemDarkForTesting(bool dark);

    QString languageCode() const { return _languageCode; }
    void setLanguageCode(const QString& code);
    QFont font() const;
    QFont monoFont() const;
    QString iconFamily() const;
    int transitionMs() const { return kTransitionMs; }
    int tooltipDelay() const { return kTooltipDelayMs; }

    // The palette being shown (mid-transition: a blend) and the one it is heading for.
    const AppTheme& shown() const { return _shown; }
    const AppTheme& target() const { return _target; }
    // Jumps to the end of a running colour transition (screenshots, tests).
    void skipTransition();
    bool transitionRunning() const { return _animation.state() == QAbstractAnimation::Running; }

    Q_INVOKABLE QString icon(const QString& name) const;

    QColor background() const { return _shown.background; }
    QColor card() const { return _shown.card; }
    QColor ink() const { return _shown.ink; }
    QColor ok() const { return _shown.semantics.ok; }
    QColor danger() const { return _shown.semantics.danger; }
    QColor warn() const { return _shown.semantics.warn; }
    QColor muted() const { return _shown.semantics.muted; }
    QColor live() const { return _shown.semantics.live; }
    QColor panel() const { return _shown.semantics.panel; }
    QColor line() const { return _shown.semantics.line; }

Q_SIGNALS:
    void modeChanged();
    void darkChanged();
    void systemDarkChanged();
    void fontsChanged();
    void colorsChanged();
    void transitionFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _update(bool animate);

    QString _mode = QStringLiteral("system");
    QString _languageCode = QStringLiteral("en");
    bool _systemDark = false;
    bool _systemOverridden = false;
    AppTheme _from;
    AppTheme _target;
    AppTheme _shown;
    QVariantAnimation _animation;
};

}  // namespace kestrand::ui
