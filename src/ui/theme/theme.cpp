/*
 * Resolves the theme mode and the desktop's palette to a light or dark target and moves the shown
 * colours there, at once or by animation. Mode changes and palette events both end in _update,
 * which sets the two ends of the blend; the animation's handlers then write _shown and announce
 * it. Fonts depend on the language code alone and take no part in the transition.
 */
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include "ui/theme/icons.h"

namespace kestrand::ui {

bool systemPrefersDark() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

QStringList fontFamiliesFor(const QString& languageCode) {
    QStringList families{QStringLiteral("Noto Sans")};
    if (languageCode == u"hi") {
        // Devanagari first: it carries Latin too, and Qt warns on every fallback from a
        // face that lacks the script.
        families.prepend(QStringLiteral("Noto Sans Devanagari"));
    } else if (languageCode == u"zh") {
        // Appended, so Latin text still comes from Noto Sans. Codes match exactly: "zh-CN" would
        // get Noto Sans alone.
        families << QStringLiteral("Noto Sans CJK SC");
    } else if (languageCode == u"ja") {
        families << QStringLiteral("Noto Sans CJK JP");
    } else if (languageCode == u"ko") {
        families << QStringLiteral("Noto Sans CJK KR");
    }
    // Anything the faces above lack still comes from the system's fallback fonts.
    return families;
}

Theme::Theme(QObject* parent) : QObject(parent) {
    // Without an application object the palette is not consulted and the theme starts light.
    _systemDark = QGuiApplication::instance() != nullptr && systemPrefersDark();
    _target = _systemDark ? AppTheme::dark() : AppTheme::light();
    _shown = _target;
    _from = _target;
    _animation.setDuration(kTransitionMs);
    _animation.setStartValue(0.0);
    _animation.setEndValue(1.0);
    _animation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Blends from the fixed start, not from the last shown colours, so the steps do not
        // compound.
        _shown = _from.lerp(_target, value.toDouble());
        Q_EMIT colorsChanged();
    });
    connect(&_animation, &QVariantAnimation::finished, this, [this] {
        _shown = _target;
        Q_EMIT colorsChanged();
        Q_EMIT transitionFinished();
    });
    // Palette changes arrive as events sent to the application object, so the filter goes there.
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

void Theme::setMode(const QString& mode) {
    // Normalizing before the comparison makes an unknown mode a no-op when the mode is already
    // "system".
    const QString normalized =
        (mode == u"light" || mode == u"dark") ? mode : QStringLiteral("system");
    if (normalized == _mode) {
        return;
    }
    _mode = normalized;
    Q_EMIT modeChanged();
    _update(true);
}

void Theme::setSystemDarkForTesting(bool dark) {
    // Set even when the value stays the same: from here on, palette events no longer change the
    // result.
    _systemOverridden = true;
    if (dark != _systemDark) {
        _systemDark = dark;
        Q_EMIT systemDarkChanged();
    }
    _update(false);
}

void Theme::skipTransition() {
    if (_animation.state() == QAbstractAnimation::Running) {
        // Reaching the end time makes the animation finish by itself, so the finished handler runs
        // and transitionFinished is emitted; stop() would skip that.
        _animation.setCurrentTime(_animation.duration());
    }
}

void Theme::setLanguageCode(const QString& code) {
    if (code == _languageCode) {
        return;
    }
    _languageCode = code;
    Q_EMIT fontsChanged();
}

QFont Theme::font() const {
    QFont f;
    f.setFamilies(fontFamiliesFor(_languageCode));
    f.setPixelSize(14);
    return f;
}

QFont Theme::monoFont() const {
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(13);
    return f;
}

QString Theme::iconFamily() const {
    return QString::fromLatin1(kIconFontFamily);
}

QString Theme::icon(const QString& name) const {
    return iconText(name).value_or(QString());
}

bool Theme::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees events for other objects too; only those addressed to the
    // application itself count.
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange && !_systemOverridden) {
        const bool dark = systemPrefersDark();
        if (dark != _systemDark) {
            _systemDark = dark;
            Q_EMIT systemDarkChanged();
            _update(true);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Theme::_update(bool animate) {
    const bool dark = _mode == u"dark" || (_mode == u"system" && _systemDark);
    const AppTheme next = dark ? AppTheme::dark() : AppTheme::light();
    // Compares with the target, not the shown colours: going from "system" to "dark" on a dark
    // desktop changes no colour and leaves a running transition alone.
    if (next == _target) {
        return;
    }
    // Stops first, because the value handler reads both ends. Starting from _shown lets a reversal
    // halfway continue from the current blend without a jump.
    _animation.stop();
    _from = _shown;
    _target = next;
    // dark() reads _target, so it flips here, before the colours begin to move.
    Q_EMIT darkChanged();
    if (animate) {
        _animation.start();
    } else {
        _shown = _target;
        Q_EMIT colorsChanged();
    }
}

}  // namespace kestrand::ui
