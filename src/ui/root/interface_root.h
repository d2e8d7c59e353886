#pragma once

#include <QList>
#include <QQmlError>
#include <QString>
#include <QStringList>

class QQmlEngine;
class QQuickWindow;

namespace kestrand::ui {

class FrameModel;
class ShellModel;

// Prepares the process for the interface before the QML engine exists: the Basic style of
// Qt Quick Controls (restyled by our own palette) and the Noto fonts as the application font.
void prepareInterface();

// Makes the engine find the interface's modules (compiled into the program).
void prepareEngine(QQmlEngine& engine);

struct RootResult {
    QQuickWindow* window = nullptr;  // owned by the caller; null on failure
    QList<QQmlError> errors;
};

// Creates the root view `TallowinApp` (hidden) over the given state.
RootResult createRoot(QQmlEngine& engine, FrameModel& frame, ShellModel& shell);

// Every QML file of the interface's modules, as qrc URLs.
QStringList interfaceQmlFiles();

// Compiles every QML file of the interface; the errors of those that fail.
QList<QQmlError> compileAllQml(QQmlEngine& engine);

}  // namespace kestrand::ui
