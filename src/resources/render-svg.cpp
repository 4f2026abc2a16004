// Build-time tool: renders the client's SVG pictures into PNG files as the
// manifest lists them (path, size, "@2x" size or "-", optional source).
//   render-svg MANIFEST SOURCE_DIR OUTPUT_DIR
// Fails, naming the line, on a malformed line, an SVG that QtSvg cannot read
// or warns about (a feature outside what it renders), or a picture that
// renders fully transparent.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace
{

// Warnings QtSvg gave since the last look: an element or attribute it
// skipped would otherwise be missing from the picture without a word.
QStringList svg_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        svg_warnings << message;
}

bool renderTo(QSvgRenderer &renderer, int size, const QString &out, QString *error)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    bool drawn = false;
    for (int y = 0; y < size && !drawn; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size && !drawn; ++x)
            drawn = qAlpha(line[x]) != 0;
    }
    if (!drawn) {
        *error = QStringLiteral("renders fully transparent");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(out).absolutePath()) || !image.save(out, "PNG")) {
        *error = QStringLiteral("cannot write %1").arg(out);
        return false;
    }
    return true;
}

QString at2x(const QString &path)
{
    const int dot = path.lastIndexOf('.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s MANIFEST SOURCE_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    // Offscreen: the tool runs in builds without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(collectWarnings);
    const QString manifest = QString::fromLocal8Bit(argv[1]);
    const QDir source(QString::fromLocal8Bit(argv[2]));
    const QDir output(QString::fromLocal8Bit(argv[3]));

    QFile file(manifest);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(manifest));
        return 1;
    }
    QTextStream in(&file);
    int number = 0;
    int failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++number;
        const QString text = line.section('#', 0, 0).trimmed();
        if (text.isEmpty())
            continue;
        const QStringList fields = text.split(QRegularExpression(QStringLiteral("\\s+")));
        auto fail = [&](const QString &why) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", qPrintable(manifest), number,
                         qPrintable(fields.value(0)), qPrintable(why));
            ++failures;
        };
        bool size_ok = false, size2_ok = fields.value(2) == QLatin1String("-");
        const int size = fields.value(1).toInt(&size_ok);
        const int size2 = size2_ok ? 0 : fields.value(2).toInt(&size2_ok);
        if (fields.size() < 3 || fields.size() > 4 || !fields[0].endsWith(QLatin1String(".png")) ||
            !size_ok || size <= 0 || !size2_ok || size2 < 0) {
            fail(QStringLiteral("expected: PATH.png SIZE (2X-SIZE|-) [SOURCE.svg]"));
            continue;
        }
        const QString png = fields[0];
        const QString svg = fields.size() == 4 ? fields[3] : png.left(png.size() - 4) + ".svg";
        svg_warnings.clear();
        QSvgRenderer renderer(source.filePath(svg));
        if (!renderer.isValid()) {
            fail(QStringLiteral("%1 is no SVG that QtSvg reads").arg(svg));
            continue;
        }
        QString error;
        if (!renderTo(renderer, size, output.filePath(png), &error) ||
            (size2 > 0 && !renderTo(renderer, size2, output.filePath(at2x(png)), &error)))
            fail(error);
        else if (!svg_warnings.isEmpty())
            fail(QStringLiteral("%1: %2").arg(svg, svg_warnings.join(QStringLiteral("; "))));
    }
    return failures == 0 ? 0 : 1;
}
