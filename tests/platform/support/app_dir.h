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
    RelocatedAppDir()
        : _hadXdg(qEnvironmentVariableIsSet("XDG_DATA_HOME")), _oldXdg(qgetenv("XDG_DATA_HOME")) {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", _root.path().toUtf8());
        HostPaths::clearCache();
    }
    ~RelocatedAppDir() {
        if (_hadXdg) {
            qputenv("XDG_DATA_HOME", _oldXdg);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        QStandardPaths::setTestModeEnabled(true);
        HostPaths::clearCache();
    }
    RelocatedAppDir(const RelocatedAppDir&) = delete;
    RelocatedAppDir& operator=(const RelocatedAppDir&) = delete;

    // The XDG data home; the application's directory lies below it.
    QString root() const { return _root.path(); }

private:
    QTemporaryDir _root;
    bool _hadXdg;
    QByteArray _oldXdg;
};

}  // namespace kestrand::test
