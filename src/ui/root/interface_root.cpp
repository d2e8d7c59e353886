/*
 * Brings up the QML interface from files embedded in the program. prepareInterface() and
 * prepareEngine() set the style, font and import path that createRoot() then builds on, handing
 * the two models to the root window. compileAllQml() is a separate check that compiles each
 * embedded file without creating anything.
 */
#include "ui/root/interface_root.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include "ui/state/frame_model.h"
#include "ui/state/shell_model.h"
#include "ui/theme/theme.h"

// Statically linked QML modules need these references, or the linker may leave their plugins out.
Q_IMPORT_QML_PLUGIN(Kestrand_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Kestrand_L10nPlugin)
Q_IMPORT_QML_PLUGIN(Kestrand_StatePlugin)
Q_IMPORT_QML_PLUGIN(Kestrand_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Kestrand_ScreensPlugin)

namespace kestrand::ui {
namespace {

const QString kModulesRoot = QStringLiteral(":/qt/qml/Kestrand");

}  // namespace

void prepareInterface() {
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The style is set in any case, the font only once an application object exists.
    if (QGuiApplication::instance()) {
        QFont font = QGuiApplication::font();
        font.setFamilies(fontFamiliesFor(QStringLiteral("en")));
        QGuiApplication::setFont(font);
    }
}

void prepareEngine(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

RootResult createRoot(QQmlEngine& engine, FrameModel& frame, ShellModel& shell) {
    RootResult result;
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Kestrand/Screens/TallowinApp.qml")));
    if (component.isError()) {
        result.errors = component.errors();
        return result;
    }
    // Initial properties are set before bindings are first evaluated, so the QML never sees an
    // unset frame or shell.
    QObject* object = component.createWithInitialProperties(
        {{QStringLiteral("frame"), QVariant::fromValue(&frame)},
         {QStringLiteral("shell"), QVariant::fromValue(&shell)}});
    if (object == nullptr) {
        result.errors = component.errors();
        return result;
    }
    result.window = qobject_cast<QQuickWindow*>(object);
    // The object was created but cannot be returned as a window, so it is deleted here.
    if (result.window == nullptr) {
        delete object;
        QQmlError error;
        error.setDescription(QStringLiteral("TallowinApp is not a window"));
        result.errors << error;
    }
    return result;
}

QStringList interfaceQmlFiles() {
    QStringList files;
    QDirIterator it(kModulesRoot, {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The iterator yields paths such as ":/qt/qml/..."; the prefix makes them
        // "qrc:/qt/qml/...".
        files << QStringLiteral("qrc") + it.next();
    }
    files.sort();
    return files;
}

QList<QQmlError> compileAllQml(QQmlEngine& engine) {
    QList<QQmlError> errors;
    const QStringList files = interfaceQmlFiles();
    // Finding no files counts as an error, otherwise an empty set would pass the check.
    if (files.isEmpty()) {
        QQmlError error;
        error.setDescription(QStringLiteral("no QML files under ") + kModulesRoot);
        errors << error;
    }
    for (const QString& file : files) {
        QQmlComponent component(&engine, QUrl(file));
        if (component.isError()) {
            errors << component.errors();
        }
    }
    return errors;
}

}  // namespace kestrand::ui
