// kestrand-screenshots OUTDIR: renders every screen of the interface offscreen from a fixed,
// made-up state, in every interface language, light and dark, wide and compact, into
// OUTDIR/<screen>_<language>_<theme>_<width>x<height>.png, with OUTDIR/index.html to look at
// them side by side.

#include <algorithm>
#include <iostream>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include "ui/l10n/app_language.h"
#include "ui/preview/preview_state.h"
#include "ui/root/interface_root.h"
#include "ui/theme/theme.h"

namespace {

using kestrand::ui::PreviewState;

struct Size {
    int width;
    int height;
};

bool waitForFrame(QQuickWindow& window) {
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    return swapped;
}

// The first item named `name` in the visual tree under `root` (delegates of repeaters are
// not QObject children, so findChild misses them).
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root == nullptr || root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Scrolls the account card's pane to where a screen wants it: the orders or events table,
// the keys section or the end.
void scrollTo(QQuickWindow& window, const QString& target) {
    auto* flickable = findItem(window.contentItem(), QStringLiteral("cardFlickable"));
    if (flickable == nullptr || target.isEmpty()) {
        return;
    }
    const double contentHeight = flickable->property("contentHeight").toDouble();
    const double maxY = std::max(0.0, contentHeight - flickable->height());
    double y = maxY;
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (target == u"orders" || target == u"events") {
        if (auto* section = findItem(flickable, target + QStringLiteral("Section"))) {
            y = std::min(maxY, section->mapToItem(content, QPointF(0, 0)).y() - 16);
        }
    } else if (target == u"keys") {
        if (auto* keys = findItem(flickable, QStringLiteral("apiKeysSection"))) {
            const double centre = keys->mapToItem(content, QPointF(0, keys->height() / 2)).y();
            y = std::clamp(centre - flickable->height() / 2, 0.0, maxY);
        }
    }
    flickable->setProperty("contentY", y);
}

QStringList selected(const char* variable, const QStringList& all);

// Screens that are another screen with the keyboard focus somewhere (to see the focus
// ring) or the edit menu of a text field open: the base screen, then the item to act on.
struct Extra {
    QString name;
    QString base;
    QString item;
    bool editMenu = false;
};

const QList<Extra>& extras() {
    static const QList<Extra> list{
        {QStringLiteral("focus_row"), QStringLiteral("accounts"), QStringLiteral("accountsList")},
        {QStringLiteral("focus_button"), QStringLiteral("card_protecting"),
         QStringLiteral("applyButton")},
        {QStringLiteral("focus_add"), QStringLiteral("accounts"),
         QStringLiteral("addAccountButton")},
        {QStringLiteral("focus_switch"), QStringLiteral("settings"), QStringLiteral("traySwitch")},
        {QStringLiteral("focus_keys_header"), QStringLiteral("card_keys_closed"),
         QStringLiteral("apiKeysHeader")},
        {QStringLiteral("edit_menu"), QStringLiteral("card_keys_open"),
         QStringLiteral("apiKeyField"), true},
    };
    return list;
}

// Shows `screen` (a preview screen or an extra) and does the extra's action.
void show(PreviewState& state, QQuickWindow& window, const QString& screen) {
    const auto extra = std::find_if(extras().begin(), extras().end(),
                                    [&](const Extra& e) { return e.name == screen; });
    state.showScreen(extra == extras().end() ? screen : extra->base);
    if (extra == extras().end()) {
        return;
    }
    waitForFrame(window);
    scrollTo(window, PreviewState::scrollTargetOf(extra->base));
    QQuickItem* item = findItem(window.contentItem(), extra->item);
    if (item == nullptr) {
        std::cerr << "no item " << extra->item.toStdString() << " on " << screen.toStdString()
                  << "\n";
        return;
    }
    if (extra->item == u"applyButton") {
        // Apply is enabled only with a change: type one into the position ceiling first.
        if (QQuickItem* field = findItem(window.contentItem(), QStringLiteral("limitInput"))) {
            field->setProperty("text", QStringLiteral("900"));
            QMetaObject::invokeMethod(field, "textEdited");
        }
        waitForFrame(window);
    }
    item->forceActiveFocus(Qt::TabFocusReason);
    if (extra->editMenu) {
        item->setProperty("text", QStringLiteral("k3Y-example"));
        QMetaObject::invokeMethod(item, "selectAll");
        QMetaObject::invokeMethod(item, "openEditMenu", Q_ARG(QVariant, QVariant(40.0)),
                                  Q_ARG(QVariant, QVariant(item->height())));
    }
}

QStringList allScreens() {
    QStringList screens = PreviewState::screens();
    for (const Extra& extra : extras()) {
        screens << extra.name;
    }
    return screens;
}

// The accessibility walk (scripts/a11y-check): each screen in turn, in one language and
// theme, on a real window; "ready <screen>" on stdout, then a line on stdin moves on.
int walk(PreviewState& state, QQuickWindow& window) {
    state.setLanguage(qEnvironmentVariable("KESTRAND_WALK_LANGUAGE", QStringLiteral("en")));
    window.resize(1100, 780);
    for (const QString& screen : selected("KESTRAND_SCREENS", allScreens())) {
        show(state, window, screen);
        waitForFrame(window);
        scrollTo(window, PreviewState::scrollTargetOf(screen));
        // A secret typed into the secret field: the walker makes sure no object hands it out.
        if (QQuickItem* secret = findItem(window.contentItem(), QStringLiteral("apiSecretField"))) {
            secret->setProperty("text", QStringLiteral("Zq7-secret-never-out"));
        }
        waitForFrame(window);
        waitForFrame(window);
        std::cout << "ready " << screen.toStdString() << std::endl;
        // Answered by the walker once it has read the tree; the window keeps running
        // meanwhile, so the accessibility bus gets its answers.
        QEventLoop wait;
        QSocketNotifier notifier(0, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &wait, [&] {
            std::string line;
            std::getline(std::cin, line);
            wait.quit();
        });
        wait.exec();
        if (!std::cin) {
            return 1;
        }
    }
    return 0;
}

// Screens and languages to render, from KESTRAND_SCREENS and KESTRAND_LANGUAGES
// (comma-separated; all when unset).
QStringList selected(const char* variable, const QStringList& all) {
    const QString wanted = qEnvironmentVariable(variable);
    if (wanted.isEmpty()) {
        return all;
    }
    QStringList out;
    for (const QString& item : wanted.split(u',', Qt::SkipEmptyParts)) {
        if (all.contains(item)) {
            out << item;
        }
    }
    return out;
}

QString fileName(const QString& screen, const QString& language, const QString& theme, Size size) {
    return QStringLiteral("%1_%2_%3_%4x%5.png")
        .arg(screen, language, theme)
        .arg(size.width)
        .arg(size.height);
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kestrand"));
    const QStringList args = QCoreApplication::arguments();
    const bool walking = args.size() == 2 && args[1] == u"--walk";
    if (args.size() != 2 || (args[1].startsWith(u'-') && !walking)) {
        std::cerr << "Usage: kestrand-screenshots OUTDIR | --walk\n";
        return 2;
    }
    QDir out(walking ? QDir::tempPath() : args[1]);
    if (!walking && !out.mkpath(QStringLiteral("."))) {
        std::cerr << "cannot create " << args[1].toStdString() << "\n";
        return 1;
    }
    kestrand::ui::prepareInterface();

    QQmlEngine engine;
    kestrand::ui::prepareEngine(engine);
    int warnings = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                     [&warnings](const QList<QQmlError>& list) {
                         for (const QQmlError& e : list) {
                             std::cerr << e.toString().toStdString() << "\n";
                             ++warnings;
                         }
                     });
    PreviewState state;
    kestrand::ui::RootResult root = kestrand::ui::createRoot(engine, state.frame(), state.shell());
    if (!root.window) {
        for (const QQmlError& e : root.errors) {
            std::cerr << e.toString().toStdString() << "\n";
        }
        return 1;
    }
    std::unique_ptr<QQuickWindow> window(root.window);
    auto* theme =
        engine.singletonInstance<kestrand::ui::Theme*>(qmlTypeId("Kestrand.Theme", 1, 0, "Theme"));
    window->show();
    if (walking) {
        const int result = walk(state, *window);
        return result == 0 && warnings == 0 ? 0 : 1;
    }

    const QStringList themes{QStringLiteral("light"), QStringLiteral("dark")};
    const QList<Size> sizes{{1100, 780}, {860, 700}};
    QStringList languages;
    for (const auto& language : kestrand::ui::appLanguages()) {
        languages << language.code;
    }
    languages = selected("KESTRAND_LANGUAGES", languages);
    int written = 0;
    QString html = QStringLiteral(
        "<!doctype html><meta charset=\"utf-8\"><title>Kestrand screens</title>\n"
        "<style>body{font-family:sans-serif;background:#888}td{vertical-align:top;padding:4px}"
        "img{width:440px;border:1px solid #444}th{text-align:left}</style>\n");
    for (const QString& screen : selected("KESTRAND_SCREENS", allScreens())) {
        show(state, *window, screen);
        html += QStringLiteral("<h2>%1</h2>\n<table>\n<tr><th></th>").arg(screen);
        for (const QString& themeName : themes) {
            for (const Size size : sizes) {
                html += QStringLiteral("<th>%1 %2×%3</th>")
                            .arg(themeName)
                            .arg(size.width)
                            .arg(size.height);
            }
        }
        html += QStringLiteral("</tr>\n");
        for (const QString& language : languages) {
            state.setLanguage(language);
            html += QStringLiteral("<tr><th>%1</th>").arg(language);
            for (const QString& themeName : themes) {
                state.setThemeMode(themeName);
                if (theme) {
                    theme->skipTransition();
                }
                for (const Size size : sizes) {
                    window->resize(size.width, size.height);
                    waitForFrame(*window);
                    // Dialogs and menus open again at this size (they are placed when opened).
                    show(state, *window, screen);
                    waitForFrame(*window);
                    if (std::none_of(extras().begin(), extras().end(),
                                     [&](const Extra& e) { return e.name == screen; })) {
                        scrollTo(*window, PreviewState::scrollTargetOf(screen));
                    }
                    waitForFrame(*window);
                    waitForFrame(*window);
                    const QImage image = window->grabWindow();
                    const QString name = fileName(screen, language, themeName, size);
                    if (image.isNull() || !image.save(out.filePath(name))) {
                        std::cerr << "could not write " << name.toStdString() << "\n";
                        return 1;
                    }
                    ++written;
                    html +=
                        QStringLiteral("<td><a href=\"%1\"><img src=\"%1\" alt=\"%1\"></a></td>")
                            .arg(name);
                }
            }
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    QFile index(out.filePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate) || index.write(html.toUtf8()) < 0) {
        std::cerr << "could not write index.html\n";
        return 1;
    }
    std::cout << "wrote " << written << " screenshots and index.html to "
              << out.absolutePath().toStdString() << "\n";
    return warnings == 0 ? 0 : 1;
}
