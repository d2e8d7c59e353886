#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include "platform/host_paths.h"

namespace kestrand::test {

// Relocates the application-support directory into a fresh temporary directory the way
// a user or tool would: through XDG_DATA_HOME (Qt's test mode, which ignores it, is off
// meanwhile). Everything is put back afterwards.
class RelocatedAppDir {
public:
    RelocatedAppDir() : hadXdg_(qEnvironmentVariableIsSet("XDG_DATA_HOME")), oldXdg_(qgetenv("XDG_DATA_HOME")) {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", root_.path().toUtf8());
        HostPaths::clearCache();
    }
    ~RelocatedAppDir() {
        if (hadXdg_) {
            qputenv("XDG_DATA_HOME", oldXdg_);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        QStandardPaths::setTestModeEnabled(true);
        HostPaths::clearCache();
    }
    RelocatedAppDir(const RelocatedAppDir&) = delete;
    RelocatedAppDir& operator=(const RelocatedAppDir&) = delete;

    // The XDG data home; the application's directory lies below it.
    QString root() const { return root_.path(); }

private:
    QTemporaryDir root_;
    bool hadXdg_;
    QByteArray oldXdg_;
};

}  // namespace kestrand::test
