/*
 * Registers the program to start at login, removes that registration and reports whether it
 * exists, through a launchd agent on macOS, a Run registry value on Windows and an autostart
 * desktop entry on Linux. The Environment given at construction supplies the paths, variables and
 * command runner, and its os text, not the build target, selects the branch. setEnabled and
 * isEnabled dispatch to the steps for that system and turn standard exceptions into a log line and
 * false. setEnabled answers with the resulting state, not with success, so false is the normal
 * result of disabling.
 */
#include "platform/autostart/system_autostart_service.h"

#include <exception>
#include <stdexcept>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include "platform/app_profile.h"
#include "platform/fs/atomic_file.h"
#include "platform/host_paths.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

// What precedes this marker in the executable's path is the application bundle.
const QString kMacosBundleMarker = QStringLiteral("/Contents/MacOS/");

// what() is read as UTF-8, which matches the toStdString() text thrown by quoteExecArgument.
QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

bool parsesAsInteger(const QString& text) {
    bool ok = false;
    // Only the flag matters, the number itself is discarded. Empty text does not parse.
    text.toLongLong(&ok);
    return ok;
}

}  // namespace

// The suffixes give the try-it profile its own agent label and registry value, so switching
// autostart on or off in one profile leaves the other's registration alone.
SystemAutostartService::SystemAutostartService(Environment environment)
    : _label(QString::fromLatin1(kLabel) +
             (environment.tryIt ? QStringLiteral(".try-it") : QString()))
    , _windowsValueName(QString::fromLatin1(kWindowsValueName) +
                        (environment.tryIt ? QStringLiteral("-try-it") : QString()))
    , _env(std::move(environment)) {}

// The first three names are the ones setEnabled and isEnabled compare with; with any other name
// both answer false and change nothing.
QString SystemAutostartService::currentOs() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::productType();
#endif
}

SystemAutostartService::Environment SystemAutostartService::systemEnvironment(
    CommandRunner runner) {
    // Keeps "unset" apart from "set but empty", which qEnvironmentVariable alone shows only as a
    // null versus an empty string.
    const auto variable = [](const char* name) -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet(name)) {
            return std::nullopt;
        }
        return qEnvironmentVariable(name);
    };
    return Environment{
        .os = currentOs(),
        .executable = QCoreApplication::applicationFilePath(),
        .home = HostPaths::realHomeDirectory(),
        .xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME"),
        .variable = variable,
        .runner = std::move(runner),
        .tryIt = AppProfile::current().tryIt,
    };
}

std::optional<QString> SystemAutostartService::_bundlePath() const {
    // For "/Applications/Kestrand.app/Contents/MacOS/Kestrand" the result is
    // "/Applications/Kestrand.app". Testing for > 0 rejects both a missing marker (-1) and one at
    // the very start, which would leave an empty bundle path.
    const qsizetype at = _env.executable.indexOf(kMacosBundleMarker);
    if (at > 0) {
        return _env.executable.left(at);
    }
    return std::nullopt;
}

QStringList SystemAutostartService::programArguments() const {
    // "open -a" would not hand the profile's variable to the program: start it directly.
    if (const auto bundle = _bundlePath(); bundle && !_env.tryIt) {
        // Each argument becomes its own array element in the plist, so a bundle path with spaces
        // needs no quoting.
        return {QStringLiteral("/usr/bin/open"), QStringLiteral("-a"), *bundle};
    }
    return {_env.executable};
}

QString SystemAutostartService::launchAgentFile() const {
    // The file is named after the label it contains. isEnabled looks for this same path, so a
    // change here would orphan agents already installed.
    return _env.home + QStringLiteral("/Library/LaunchAgents/") + _label + QStringLiteral(".plist");
}

QString SystemAutostartService::autostartDesktopFile() const {
    // A relative XDG_CONFIG_HOME is not valid, so it is ignored like an unset one.
    const QString config = _env.xdgConfigHome.startsWith(u'/')
                               ? _env.xdgConfigHome
                               : _env.home + QStringLiteral("/.config");
    return HostPaths::join(config, _env.tryIt ? QStringLiteral("autostart/kestrand-try-it.desktop")
                                              : QStringLiteral("autostart/kestrand.desktop"));
}

QString SystemAutostartService::escapeXml(const QString& text) {
    QString out = text;
    // The ampersand goes first: done last, it would turn a fresh "&lt;" into "&amp;lt;". Quotes
    // can stay as they are because the text is placed in elements, not in attributes.
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    out.replace(u'>', QStringLiteral("&gt;"));
    return out;
}

QString SystemAutostartService::launchAgentPlist() const {
    QString text;
    text += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += QStringLiteral(
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n");
    text += QStringLiteral("<plist version=\"1.0\">\n");
    text += QStringLiteral("<dict>\n");
    text += QStringLiteral("\t<key>Label</key>\n");
    text += QStringLiteral("\t<string>") + escapeXml(_label) + QStringLiteral("</string>\n");
    text += QStringLiteral("\t<key>ProgramArguments</key>\n");
    text += QStringLiteral("\t<array>\n");
    for (const QString& argument : programArguments()) {
        text +=
            QStringLiteral("\t\t<string>") + escapeXml(argument) + QStringLiteral("</string>\n");
    }
    text += QStringLiteral("\t</array>\n");
    // launchd starts the program without the variables of the current session, so the profile is
    // written into the agent. The value 1 is one that AppProfile reads as try-it.
    if (_env.tryIt) {
        text += QStringLiteral("\t<key>EnvironmentVariables</key>\n\t<dict>\n");
        text += QStringLiteral("\t\t<key>KESTRAND_TRY_IT</key>\n\t\t<string>1</string>\n");
        text += QStringLiteral("\t</dict>\n");
    }
    // Starts the program whenever the agent is loaded: at login, and also right away when
    // _enableMacos bootstraps it.
    text += QStringLiteral("\t<key>RunAtLoad</key>\n");
    text += QStringLiteral("\t<true/>\n");
    // launchd does not start the program again after the user quits it.
    text += QStringLiteral("\t<key>KeepAlive</key>\n");
    text += QStringLiteral("\t<false/>\n");
    text += QStringLiteral("\t<key>ProcessType</key>\n");
    text += QStringLiteral("\t<string>Interactive</string>\n");
    text += QStringLiteral("</dict>\n");
    text += QStringLiteral("</plist>\n");
    return text;
}

QString SystemAutostartService::quoteExecArgument(const QString& argument) {
    // A line break would end the Exec line and make the rest of the path a line of its own in the
    // entry.
    if (argument.contains(u'\n') || argument.contains(u'\r')) {
        throw std::invalid_argument("a line break cannot stand in a desktop entry: " +
                                    argument.toStdString());
    }
    QString quoted;
    for (const QChar c : argument) {
        // These four characters keep a special meaning inside double quotes in an Exec value, so
        // each gets a backslash.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
    }
    // Field codes start with "%": a literal one is doubled.
    quoted.replace(u'%', QStringLiteral("%%"));
    // The value is a string first: its own escape doubles every backslash again.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    // The outer quotes come last so that they are not escaped themselves. The path /opt/a$b first
    // becomes /opt/a\$b and ends as "/opt/a\\$b"; a single backslash in a path ends as four.
    return u'"' + quoted + u'"';
}

QString SystemAutostartService::autostartDesktopEntry() const {
    // An Exec line has no syntax for setting variables, so the try-it entry runs through env,
    // which sets the variable and then starts the program.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n") +
           (_env.tryIt ? QStringLiteral("Name=Kestrand (try-it)\nExec=env KESTRAND_TRY_IT=1 ")
                       : QStringLiteral("Name=Kestrand\nExec=")) +
           quoteExecArgument(_env.executable) +
           QStringLiteral(
               "\n"
               "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n");
}

QCoro::Task<bool> SystemAutostartService::setEnabled(bool enabled) {
    // An exception thrown inside an awaited step is rethrown at its co_await, so this one handler
    // covers the file steps and the command steps alike.
    try {
        // Plain ifs: g++ 12 evaluates both arms of a conditional whose arms co_await.
        if (_env.os == QLatin1String("macos")) {
            if (enabled) {
                co_return co_await _enableMacos();
            }
            co_return co_await _disableMacos();
        }
        if (_env.os == QLatin1String("windows")) {
            if (enabled) {
                co_return co_await _enableWindows();
            }
            co_return co_await _disableWindows();
        }
        if (_env.os == QLatin1String("linux")) {
            co_return enabled ? _enableLinux() : _disableLinux();
        }
        co_return false;
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Autostart: setEnabled(") +
               (enabled ? QStringLiteral("true") : QStringLiteral("false")) +
               QStringLiteral(") не удался: ") + errorText(e));
        co_return false;
    }
}

QCoro::Task<bool> SystemAutostartService::isEnabled() {
    try {
        if (_env.os == QLatin1String("macos")) {
            // Only the presence of the file counts; its contents and whether launchd has loaded it
            // are not checked.
            co_return QFile::exists(launchAgentFile());
        }
        if (_env.os == QLatin1String("windows")) {
            QStringList arguments;
            arguments << QStringLiteral("query") << QString::fromLatin1(kRunKey)
                      << QStringLiteral("/v") << _windowsValueName;
            const auto output =
                co_await _env.runner.run(QStringLiteral("reg"), arguments, std::chrono::seconds(5));
            // Missing output means not registered, and so does output that does not mention the
            // value name.
            co_return output && output->contains(_windowsValueName);
        }
        if (_env.os == QLatin1String("linux")) {
            co_return QFile::exists(autostartDesktopFile());
        }
        co_return false;
    } catch (const std::exception& e) {
        devLog(QStringLiteral("Autostart: проверка не удалась: ") + errorText(e));
        co_return false;
    }
}

QCoro::Task<bool> SystemAutostartService::_enableMacos() {
    const QString file = launchAgentFile();
    ensureParentDirectory(file);
    // The file has to be complete before launchctl runs, since bootstrap reads the agent from this
    // path.
    writeFileAtomically(file, launchAgentPlist().toUtf8());
    // Without a user id the agent is not loaded now, but the file alone is enough for launchd to
    // pick it up at the next login.
    if (const auto uid = co_await _currentUid()) {
        QStringList arguments;
        arguments << QStringLiteral("bootstrap") << QStringLiteral("gui/") + *uid << file;
        // The result is ignored on purpose: bootstrap also fails when the agent is already loaded.
        // The existence of the file decides the answer.
        co_await _env.runner.runOk(QStringLiteral("/bin/launchctl"), arguments);
    }
    co_return QFile::exists(file);
}

QCoro::Task<bool> SystemAutostartService::_disableMacos() {
    if (const auto uid = co_await _currentUid()) {
        QStringList arguments;
        // bootout addresses the loaded agent by label, for example gui/501/ followed by the label,
        // and so does not depend on the file.
        arguments << QStringLiteral("bootout") << QStringLiteral("gui/") + *uid + u'/' + _label;
        // Ignored as well: an agent that is not loaded makes this fail, and the file must still be
        // removed.
        co_await _env.runner.runOk(QStringLiteral("/bin/launchctl"), arguments);
    }
    const QString file = launchAgentFile();
    // A missing file is not an error, so disabling twice works. A failed removal throws and is
    // logged by setEnabled.
    if (QFile::exists(file) && !QFile::remove(file)) {
        throw FileError(QStringLiteral("не смог удалить ") + file);
    }
    co_return QFile::exists(file);
}

QCoro::Task<std::optional<QString>> SystemAutostartService::_currentUid() {
    // The lookup function may be left empty in an Environment, and calling an empty one would
    // throw.
    if (_env.variable) {
        // Shells often keep UID as a variable of their own without exporting it, so it may be
        // absent here; the id command below is the fallback.
        if (const auto uid = _env.variable("UID"); uid && parsesAsInteger(*uid)) {
            co_return *uid;
        }
    }
    QStringList arguments;
    arguments << QStringLiteral("-u");
    const auto output =
        co_await _env.runner.run(QStringLiteral("/usr/bin/id"), arguments, std::chrono::seconds(5));
    // The output of id ends with a line break, hence the trimming before the check and in the
    // result.
    if (output && parsesAsInteger(output->trimmed())) {
        co_return output->trimmed();
    }
    co_return std::nullopt;
}

QCoro::Task<bool> SystemAutostartService::_enableWindows() {
    if (_env.tryIt) {
        // The Run value has no place for the profile's variable: the entry would start the
        // real profile.
        devLog(QStringLiteral("Autostart: профиль try-it не запускается при входе в Windows"));
        co_return false;
    }
    QStringList arguments;
    // The quotes around the path keep one with spaces, such as a folder under Program Files, a
    // single program name in the stored command line. /f overwrites an existing value without
    // asking, so enabling again refreshes the path.
    arguments << QStringLiteral("add") << QString::fromLatin1(kRunKey) << QStringLiteral("/v")
              << _windowsValueName << QStringLiteral("/t") << QStringLiteral("REG_SZ")
              << QStringLiteral("/d") << u'"' + _env.executable + u'"' << QStringLiteral("/f");
    co_return co_await _env.runner.runOk(QStringLiteral("reg"), arguments);
}

QCoro::Task<bool> SystemAutostartService::_disableWindows() {
    QStringList arguments;
    arguments << QStringLiteral("delete") << QString::fromLatin1(kRunKey) << QStringLiteral("/v")
              << _windowsValueName << QStringLiteral("/f");
    // reg delete also fails when the value does not exist, so a failure alone says nothing about
    // the state; isEnabled is asked instead.
    const bool deleted = co_await _env.runner.runOk(QStringLiteral("reg"), arguments);
    if (deleted) {
        co_return false;
    }
    co_return co_await isEnabled();
}

bool SystemAutostartService::_enableLinux() {
    const QString file = autostartDesktopFile();
    // Built before the disk is touched: a path that quoteExecArgument refuses throws here and
    // leaves any existing entry as it was.
    const QString entry = autostartDesktopEntry();
    ensureParentDirectory(file);
    // Replaces an earlier entry, so enabling again after the program has moved stores the new
    // path.
    writeFileAtomically(file, entry.toUtf8());
    return QFile::exists(file);
}

bool SystemAutostartService::_disableLinux() {
    const QString file = autostartDesktopFile();
    // Follows the same rule as on macOS: an absent entry already counts as disabled, and only a
    // removal that fails throws.
    if (QFile::exists(file) && !QFile::remove(file)) {
        throw FileError(QStringLiteral("не смог удалить ") + file);
    }
    return QFile::exists(file);
}

}  // namespace kestrand
