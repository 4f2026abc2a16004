// The screenshot program: shows each scene's window on a real display (the
// script runs it under Xvfb), with what main sets up (style sheets, icon
// font, proxy style) and one fixed font, and writes what the screen shows.
//   amberstrand-screenshots OUTDIR [SCENE...]     (--list names the scenes)
// Fails, naming the scene, when a window is not exposed or its picture is
// null or of one colour.
#include "icon-font.h"
#include "nimbrel-applet.h"
#include "scenes.h"
#include "views/nimbrel-proxy-style.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <memory>

namespace
{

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

    NimbrelApplet applet;
    nimbApplet = &applet;
    awesome = new IconFont(qApp);
    awesome->initFontAwesome();
    applet.refreshQss();

    QList<Scene> scenes;
    addWidgetScenes(&scenes);
    addRepoTreeScenes(&scenes);
    addDialogScenes(&scenes);
    addLoginScenes(&scenes);
    addLogUploadScenes(&scenes);
    addLinkScenes(&scenes);
    addFirstDialogScenes(&scenes);
    addAccountScenes(&scenes);
    addLibraryDialogScenes(&scenes);
    addShareScenes(&scenes);
    addMainWindowScenes(&scenes);
    addContentTabScenes(&scenes);
    addTrayScenes(&scenes);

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
    nimbApplet = nullptr;
    return failures == 0 ? 0 : 1;
}
