#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace kestrand {

// The system commands the service runs (the process runner in the program, recordings in
// tests).
struct CommandRunner {
    // The command's standard output, or none on failure, a non-zero exit or a time-out.
    std::function<QCoro::Task<std::optional<QString>>(QString executable, QStringList arguments,
                                                      std::chrono::milliseconds timeout)>
        run;
    // Whether the command ended with exit code 0 within 5 seconds.
    std::function<QCoro::Task<bool>(QString executable, QStringList arguments)> runOk;
};

// Switches the operating system's start-at-login entry for the program:
// - macOS: the launch agent ~/Library/LaunchAgents/com.kestrandhq.kestrand.plist, loaded
//   and unloaded with launchctl;
// - Windows: the value "Tallowin" under HKCU\...\Run, through reg;
// - Linux: the freedesktop autostart entry $XDG_CONFIG_HOME/autostart/kestrand.desktop;
// - anything else: off.
// The try-it profile has entries of its own (".try-it" / "-try-it" appended) that start the
// program in that profile; on Windows it does not start at login.
class SystemAutostartService {
public:
    struct Environment {
        QString os;          // "macos", "windows", "linux", ...
        QString executable;  // resolved path of the running executable
        QString home;        // the user's real home directory
        // $XDG_CONFIG_HOME; empty means unset (then home + "/.config").
        QString xdgConfigHome;
        // Reads an environment variable ("UID"); none when unset.
        std::function<std::optional<QString>(const char* name)> variable;
        CommandRunner runner;
        // The try-it profile: an entry of its own that starts the program in that profile.
        bool tryIt = false;
    };

    explicit SystemAutostartService(Environment environment);

    // This process's environment, with `runner` for the system commands.
    static Environment systemEnvironment(CommandRunner runner);
    // The operating system identifier of this build: "macos", "windows", "linux" or other.
    static QString currentOs();

    // Switches start at login; returns whether it is on afterwards.
    QCoro::Task<bool> setEnabled(bool enabled);
    QCoro::Task<bool> isEnabled();

    QString launchAgentFile() const;
    QString autostartDesktopFile() const;
    // The launch agent's property list for the current executable.
    QString launchAgentPlist() const;
    // The autostart entry's text for the current executable. Throws std::invalid_argument
    // for a path that a desktop entry cannot hold (a line break).
    QString autostartDesktopEntry() const;
    // The program arguments of the launch agent: "/usr/bin/open -a <bundle>" or the executable.
    QStringList programArguments() const;

    static QString escapeXml(const QString& text);
    // One argument of an Exec= line, quoted and escaped the way desktop entries require
    // (quoting rule, then the string-value escape of backslashes).
    static QString quoteExecArgument(const QString& argument);

    static constexpr const char* kLabel = "com.kestrandhq.kestrand";
    static constexpr const char* kWindowsValueName = "Tallowin";
    static constexpr const char* kRunKey =
        "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

private:
    QCoro::Task<bool> _enableMacos();
    QCoro::Task<bool> _disableMacos();
    QCoro::Task<std::optional<QString>> _currentUid();
    QCoro::Task<bool> _enableWindows();
    QCoro::Task<bool> _disableWindows();
    bool _enableLinux();
    bool _disableLinux();
    std::optional<QString> _bundlePath() const;

    QString _label;
    QString _windowsValueName;
    Environment _env;
};

}  // namespace kestrand
