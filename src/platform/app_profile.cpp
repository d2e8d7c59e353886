#include "platform/app_profile.h"

#include <QtGlobal>

namespace kestrand {

QString AppProfile::applicationName() const {
#if defined(Q_OS_DARWIN) || defined(Q_OS_WIN)
    return tryIt ? QStringLiteral("Kestrand-try-it") : QStringLiteral("Kestrand");
#else
    // The XDG convention: ~/.local/share/kestrand, ~/.cache/kestrand.
    return tryIt ? QStringLiteral("kestrand-try-it") : QStringLiteral("kestrand");
#endif
}

QString AppProfile::keychainApplicationId() const {
    return tryIt ? QStringLiteral("com.kestrandhq.kestrand.try-it")
                 : QStringLiteral("com.kestrandhq.kestrand");
}

QString AppProfile::windowTitle() const {
    return tryIt ? QStringLiteral("Kestrand \u2014 try-it (simulated exchange)")
                 : QStringLiteral("Kestrand");
}

AppProfile AppProfile::fromTryItValue(const std::optional<QString>& value) {
    // Anything that looks like a request for the try-it profile gets it: mistaking "true"
    // for "off" would put simulator keys into the user's real profile.
    const QString v = value.value_or(QString()).trimmed();
    return AppProfile{.tryIt = !v.isEmpty() && v != QStringLiteral("0")};
}

const AppProfile& AppProfile::current() {
    static const AppProfile profile =
        fromTryItValue(qEnvironmentVariableIsSet("KESTRAND_TRY_IT")
                           ? std::optional<QString>(qEnvironmentVariable("KESTRAND_TRY_IT"))
                           : std::nullopt);
    return profile;
}

}  // namespace kestrand
