#include "paint-utils.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

class TestPaintUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fitTextToWidthAtEveryWidth_data();
    void fitTextToWidthAtEveryWidth();
    void fontHelpers();
    void screens();

private:
    QFont m_font;
};

static int widthOf(const QString &text, const QFont &font)
{
    return QFontMetrics(font).size(0, text).width();
}

void TestPaintUtils::initTestCase()
{
    m_font = QFont(QStringLiteral("DejaVu Sans"));
    m_font.setPixelSize(14);
}

void TestPaintUtils::fitTextToWidthAtEveryWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("latin") << QStringLiteral("Quarterly report (final).docx");
    // Characters outside the BMP are surrogate pairs in a QString; these bold
    // W are wider than the box drawn for half a pair, so a cut between the
    // halves would pass for a fit.
    QTest::newRow("astral") << QString::fromUtf8("ab\U0001D416\U0001D416\U0001D416c\U0001F600");
}

void TestPaintUtils::fitTextToWidthAtEveryWidth()
{
    QFETCH(QString, text);
    const QString dots = QStringLiteral("...");
    const int full = widthOf(text, m_font);
    const int dotsWidth = widthOf(dots, m_font);

    for (int width = -1; width <= full + 1; ++width) {
        const QString fitted = fitTextToWidth(text, m_font, width);
        if (width >= full) {
            QCOMPARE(fitted, text);
            continue;
        }
        QVERIFY2(fitted.endsWith(dots), qPrintable(fitted));
        const QString kept = fitted.chopped(dots.size());
        QVERIFY(text.startsWith(kept));
        QVERIFY2(kept.isEmpty() || !kept.back().isHighSurrogate(), qPrintable(fitted));
        if (kept.isEmpty())
            continue;
        // What is kept fits beside the dots, and one more character would not.
        QVERIFY(widthOf(kept, m_font) <= width - dotsWidth);
        const qsizetype next = text.at(kept.size()).isHighSurrogate() ? 2 : 1;
        QVERIFY(widthOf(text.left(kept.size() + next), m_font) > width - dotsWidth);
    }
    QCOMPARE(fitTextToWidth(text, m_font, 0), dots);
}

void TestPaintUtils::fontHelpers()
{
    const QFont big = changeFontSize(m_font, 30);
    QCOMPARE(big.pixelSize(), 30);
    QCOMPARE(big.family(), m_font.family());
    QCOMPARE(m_font.pixelSize(), 14);

    QCOMPARE(textWidthInFont(QString(), m_font), 0);
    QVERIFY(textWidthInFont("WW", m_font) > textWidthInFont("W", m_font));
    QVERIFY(textWidthInFont("W", big) > textWidthInFont("W", m_font));
    // Laid out as one line: a line feed adds no second line.
    QCOMPARE(textHeightInFont("a\nb", m_font), textHeightInFont("a", m_font));
    QVERIFY(textHeightInFont("a", big) > textHeightInFont("a", m_font));
}

void TestPaintUtils::screens()
{
    QVERIFY(!getScreenSize(0).isNull());
    QCOMPARE(getScreenSize(0), QGuiApplication::primaryScreen()->geometry());
    QVERIFY(getScreenSize(1).isNull());
    QVERIFY(getScreenSize(-1).isNull());
    QVERIFY(globalDevicePixelRatio() > 0);
    QVERIFY(!shouldUseFramelessWindow());
}

QTEST_MAIN(TestPaintUtils)
#include "test_paint_utils.moc"
