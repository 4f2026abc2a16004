// The screenshot program: shows each scene's window on a real display (the
// script runs it under Xvfb), with what main sets up (style sheets, icon
// font, proxy style) and one fixed font, and writes what the screen shows.
// Every scene starts from a clean client: a home of its own, new process
// singletons and a new application object, so no scene sees what an
// earlier one left (an account, a server's status, stored settings).
//   amberstrand-screenshots OUTDIR [SCENE...]     (--list names the scenes)
// AMBERSTRAND_SCREENSHOTS_LANGUAGE names a language of the client's table
// ("de_DE", "ja", ...): every scene is drawn with its translations.
// Fails, naming the scene, when a window is not exposed or its picture is
// null or of one colour.
#include "icon-font.h"
#include "nimbrel-applet.h"
#include "process-singletons.h"
#include "scenes.h"
#include "views/nimbrel-proxy-style.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace
{

// The client as a first start finds it, for the scene that lives as long as
// this: a fresh home below the temporary folder with the folders,
// settings store and preconfiguration the script gives the whole run.
class CleanClient
{
public:
    CleanClient() : home_(QDir::temp().filePath(QStringLiteral("amberstrand-scene-XXXXXX")))
    {
        resetProcessSingletons();
        const QString home = home_.path();
        const auto put = [](const char *name, const QString &value) {
            qputenv(name, QFile::encodeName(value));
        };
        put("HOME", home);
        put("XDG_CONFIG_HOME", home + "/.config");
        put("XDG_DATA_HOME", home + "/.local/share");
        put("XDG_CACHE_HOME", home + "/.cache");
        put("XDG_STATE_HOME", home + "/.local/state");
        put("DOVEL_CONF_DIR", home + "/.dovel");
        put("NIMBREL_DATA_DIR", home + "/sync/Amberstrand/.amberstrand-data");
        // Qt keeps the settings store's folder per process, whatever HOME
        // says later.
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, home + "/.config");
            QSettings::setPath(format, QSettings::SystemScope, home + "/system-config");
        }
        QFile rc(home + "/.nimbrelrc");
        if (rc.open(QIODevice::WriteOnly))
            rc.write("[preconfigure]\nPreconfigureDirectory=" + QFile::encodeName(home) +
                     "/sync\n");
        rc.close();

        applet_ = std::make_unique<NimbrelApplet>();
        nimbApplet = applet_.get();
        applet_->refreshQss();
    }
    ~CleanClient()
    {
        nimbApplet = nullptr;
        applet_.reset();
        // Requests and views a scene released go before the services they
        // might still reach.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetProcessSingletons();
    }
    CleanClient(const CleanClient &) = delete;
    CleanClient &operator=(const CleanClient &) = delete;

private:
    QTemporaryDir home_;
    std::unique_ptr<NimbrelApplet> applet_;
};

bool hasTwoColours(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] != first)
                return true;
        }
    }
    return false;
}

// An empty string on success, else why the scene failed.
QString shoot(const Scene &scene, const QDir &out)
{
    const CleanClient client;
    std::unique_ptr<QWidget> window(scene.build());
    window->setWindowTitle(scene.name);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 10000))
        return QStringLiteral("window not exposed");
    // The window manager may start after the window was mapped; it frames
    // the windows it finds.
    if (scene.framed &&
        !QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 10000))
        return QStringLiteral("window not framed");
    if (scene.after)
        scene.after(window.get());
    // Paint now and let the display take every request, so the grab reads
    // the finished picture.
    window->repaint();
    QGuiApplication::sync();
    const QRect frame = window->frameGeometry();
    const QRect area = scene.area ? scene.area(window.get()) : QRect();
    const QImage image =
        (area.isValid()
             ? window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
         : scene.framed
             ? window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
             : window->screen()->grabWindow(window->winId()))
            .toImage();
    if (image.isNull())
        return QStringLiteral("grab is null");
    if (!hasTwoColours(image))
        return QStringLiteral("grab is of one colour");
    const QString path = out.filePath(scene.name + ".png");
    if (!image.save(path, "PNG"))
        return QStringLiteral("cannot write %1").arg(path);
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    // The web view shares GL contexts with the widgets, as in the client.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setStyle(new NimbrelProxyStyle);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    // Installed here, not through the language helper, whose store and
    // translators every scene starts afresh.
    QTranslator qt_translator;
    QTranslator client_translator;
    const QString language = qEnvironmentVariable("AMBERSTRAND_SCREENSHOTS_LANGUAGE");
    if (!language.isEmpty()) {
        if (!client_translator.load(QStringLiteral(":/i18n/nimbrel_%1.qm").arg(language))) {
            std::fprintf(stderr, "no translations for %s\n", qPrintable(language));
            return 2;
        }
        QLocale::setDefault(QLocale(language));
        if (qt_translator.load(QStringLiteral("qt_") + QLocale(language).name(),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_translator);
        QCoreApplication::installTranslator(&client_translator);
    }

    awesome = new IconFont(qApp);
    awesome->initFontAwesome();

    QList<Scene> scenes;
    addWidgetScenes(&scenes);
    addRepoTreeScenes(&scenes);
    addDialogScenes(&scenes);
    addLoginScenes(&scenes);
    addLogUploadScenes(&scenes);
    addLinkScenes(&scenes);
    addLinkDialogScenes(&scenes);
    addFileBrowserScenes(&scenes);
    addTransferScenes(&scenes);
    addFirstDialogScenes(&scenes);
    addAccountScenes(&scenes);
    addLibraryDialogScenes(&scenes);
    addShareScenes(&scenes);
    addMainWindowScenes(&scenes);
    addContentTabScenes(&scenes);
    addTrayScenes(&scenes);
    addFileTableScenes(&scenes);
    addFileActionScenes(&scenes);
    addFileTransferScenes(&scenes);

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--list")) {
        for (const Scene &scene : std::as_const(scenes))
            std::printf("%s\n", qPrintable(scene.name));
        return 0;
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: amberstrand-screenshots OUTDIR [SCENE...] | --list\n");
        return 2;
    }
    const QDir out(args.takeFirst());
    for (const QString &wanted : std::as_const(args)) {
        const bool known = std::any_of(scenes.cbegin(), scenes.cend(),
                                       [&](const Scene &s) { return s.name == wanted; });
        if (!known) {
            std::fprintf(stderr, "no scene %s (--list names them)\n", qPrintable(wanted));
            return 2;
        }
    }

    // Framed scenes need a window manager, which would move the others.
    const bool framed_pass = qEnvironmentVariableIsSet("AMBERSTRAND_SCREENSHOTS_FRAMED");
    const bool desktop_run = qEnvironmentVariableIsSet("AMBERSTRAND_SCREENSHOTS_DESKTOP");
    int failures = 0;
    for (const Scene &scene : std::as_const(scenes)) {
        if ((!args.isEmpty() && !args.contains(scene.name)) || scene.desktop != desktop_run)
            continue;
        if (scene.framed != framed_pass)
            continue;
        const QString error = shoot(scene, out);
        if (error.isEmpty()) {
            std::printf("%s.png\n", qPrintable(scene.name));
        } else {
            std::fprintf(stderr, "scene %s: %s\n", qPrintable(scene.name), qPrintable(error));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
