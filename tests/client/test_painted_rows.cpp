// The hand-painted rows of the search, starred-files and activity lists and
// of one activity's changed files, painted onto a device that records what
// each row drew: every shape, picture and text stays inside its row, and a
// long text is shortened in the font it is drawn in, so nothing is cut.
#include "client-test-support.h"

#include "server-api/commit-details.h"
#include "server-api/file-search-result.h"
#include "server-api/nimb-event.h"
#include "server-api/starred-item.h"
#include "utils/file-type-icons.h"
#include "utils/text-utils.h"
#include "views/event-details-list.h"
#include "views/events-list-view.h"
#include "views/search-result-list.h"
#include "views/starred-files-list.h"

#include <QDateTime>
#include <QListWidgetItem>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionViewItem>
#include <QTextItem>

namespace
{

// One thing a row drew, in device pixels; `text` is empty for shapes and
// pictures, `cut` tells that a clip was on while the text was drawn.
struct Painted {
    // A null string marks a shape or picture. `texts` skips such entries and `faults` names them
    // "shape".
    QString text;
    // Already mapped through the painter's transform, so it can be compared with the row even when
    // the delegate moved or scaled the painter.
    QRectF area;
    bool cut = false;
};

// Turns every paint call into `Painted` entries, in the order of drawing, and renders nothing. It
// claims all features, so QPainter hands shapes over without emulating transforms or clips first.
// That is why each callback maps its rectangle itself.
class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(QList<Painted> *out) : QPaintEngine(AllFeatures), out_(out) {}

    // QPainter stays inactive when this returns false, and nothing would be recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // No state is kept here, because the transform and the clip are read from `painter()` at the
    // moment of each draw call.
    void updateState(const QPaintEngineState &) override {}

    using QPaintEngine::drawLines;
    using QPaintEngine::drawRects;
    // Only the floating-point overload is overridden. The base class converts integer rectangles
    // and passes them on to this one, and the using-declarations keep those overloads visible.
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(rects[i]);
    }
    void drawLines(const QLineF *lines, int count) override
    {
        // A line may run leftwards or upwards, which gives a negative width or height. From (10,5)
        // to (2,5) the width is -8, and normalizing makes it 2 to 10, so the edge comparisons in
        // `faults` hold.
        for (int i = 0; i < count; ++i)
            add(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    // This is the bounding box of the geometry alone; the pen width is not added.
    void drawPath(const QPainterPath &path) override { add(path.boundingRect()); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        add(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }
    // Only the target rectangle matters, because the source part of the picture says nothing about
    // where it lands.
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { add(r); }
    void drawImage(const QRectF &r, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        add(r);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // `p` is the left end of the baseline, not the top corner. With p at y 30, an ascent of 12
        // and a descent of 3, the text covers y 18 to 33.
        const QRectF area(p.x(), p.y() - item.ascent(), item.width(),
                          item.ascent() + item.descent());
        // The clip flag is taken as it stands now, whether or not the clip touches this text. A
        // delegate that clips while drawing a text is therefore reported even if the text would
        // have fitted.
        out_->append(
            {item.text(), painter()->combinedTransform().mapRect(area), painter()->hasClipping()});
    }

private:
    void add(const QRectF &r)
    {
        out_->append({QString(), painter()->combinedTransform().mapRect(r), false});
    }

    // Not owned. It points at the device's `painted` list, which lives in the same object as the
    // engine.
    QList<Painted> *out_;
};

// A paint device of 2000 by 2000 pixels with no pixels behind it. It owns both the engine and the
// list the engine fills, so the record can be read for as long as the device lives.
class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice() : engine_(&painted) {}
    QPaintEngine *paintEngine() const override { return &engine_; }

    QList<Painted> painted;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            // Agrees with the other metrics: 2000 pixels at 96 dots per inch are 2000 / 96 * 25.4,
            // about 529 mm.
            return 529;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt expects the ratio multiplied by this factor here, so this is the fixed-point form
            // of the ratio 1 given above.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    // Mutable because `paintEngine()` is const but has to return a pointer through which the
    // engine can be changed.
    mutable RecordingEngine engine_;
};

QFont viewFont()
{
    // A size in pixels does not depend on the screen's resolution, so the text widths do not vary
    // with it.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return font;
}

// What `delegate` paints for `index` in `row`.
QList<Painted> paintRow(const QStyledItemDelegate &delegate, const QModelIndex &index,
                        const QRect &row)
{
    RecordingDevice device;
    QStyleOptionViewItem option;
    option.rect = row;
    option.font = viewFont();
    option.state = QStyle::State_Enabled;
    QPainter painter(&device);
    // The painter starts with the same font as the option, so a delegate that relies on either of
    // them measures and draws alike.
    painter.setFont(option.font);
    delegate.paint(&painter, option, index);
    // Painting is finished before the list is copied out. The copy is needed because the device
    // ends with this function.
    painter.end();
    return device.painted;
}

// The texts drawn, and why the row fails: something outside `row` (when
// `inside` is set), or a text cut by a clip.
QString faults(const QList<Painted> &painted, const QRect &row, bool inside = true)
{
    // The floating-point rectangle has its right edge at left plus width: a row 400 wide ends at
    // 400, where QRect::right() would say 399. A shape that fills the row exactly is thus inside.
    const QRectF bounds(row);
    QStringList out;
    for (const Painted &p : painted) {
        const QString what = p.text.isEmpty() ? QStringLiteral("shape") : p.text;
        // The edges are compared one by one because QRectF::contains() answers false for a
        // rectangle without width or height, and a recorded horizontal line has no height.
        if (inside && (p.area.left() < bounds.left() || p.area.top() < bounds.top() ||
                       p.area.right() > bounds.right() || p.area.bottom() > bounds.bottom()))
            out << QStringLiteral("outside: %1 at %2,%3 %4x%5")
                       .arg(what)
                       .arg(p.area.x())
                       .arg(p.area.y())
                       .arg(p.area.width())
                       .arg(p.area.height());
        // Checked even when `inside` is false, so a row that may draw past its edge still may not
        // clip its texts.
        if (p.cut)
            out << "cut: " + what;
    }
    // An empty result means the row passed. The tests compare it with an empty string, so a
    // failure prints every fault at once.
    return out.join('\n');
}

// Keeps the order of drawing, which the tests rely on when they look at a text by its position.
QStringList texts(const QList<Painted> &painted)
{
    QStringList out;
    for (const Painted &p : painted) {
        if (!p.text.isEmpty())
            out << p.text;
    }
    return out;
}

const QString kLongName = QStringLiteral("Quarterly figures of every branch office, final.xlsx");

} // namespace

// Each test fills a model with one entry, lets the real delegate paint it through `paintRow`, then
// checks the record twice: `faults` for the geometry and `texts` for the wording.
class PaintedRowsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void searchRow();
    void starredRow_data();
    void starredRow();
    void activityRow();
    void changedFileRow();
};

void PaintedRowsTest::searchRow()
{
    FileSearchResult hit;
    hit.repo_id = QStringLiteral("0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11");
    hit.repo_name = QStringLiteral("Project Documents of the whole department");
    hit.name = kLongName;
    hit.fullpath = "/reports/2026/by region/north/" + kLongName;
    // Exactly 700 * 1024 * 1024 bytes.
    hit.size = 734003200;
    hit.last_modified = 1700000000;
    auto *item = new QListWidgetItem(hit.name, nullptr, 0);
    item->setData(Qt::DecorationRole, QIcon(getIconByFileName(hit.name)));
    item->setData(Qt::UserRole, QVariant::fromValue(hit));
    SearchResultListModel model;
    model.updateSearchResults({item}, false, false);
    SearchResultItemDelegate delegate;

    // The second row of the list.
    const QRect row(0, 61, 400, 61);
    // The row painted below must have the height the delegate asks for, otherwise the bounds would
    // not be those of a real list row.
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(), row.height());
    // The entry is the model's first, but it is painted at y 61 to 122. A delegate that measured
    // from 0 instead of from the option's rectangle would be reported as outside.
    const QList<Painted> painted = paintRow(delegate, model.index(0, 0), row);
    QCOMPARE(faults(painted, row), QString());
    const QStringList drawn = texts(painted);
    QCOMPARE(drawn.size(), 3);
    // More than ten characters rules out a name reduced to little more than its dots.
    QVERIFY2(drawn[0].endsWith("...") && drawn[0].size() > 10, qPrintable(drawn[0]));
    QVERIFY2(drawn[1].startsWith("Project Documents"), qPrintable(drawn[1]));
    // Compared in full, so the size and time line must not be shortened.
    QCOMPARE(drawn[2], readableFileSize(hit.size) + "  " + translateCommitTime(1700000000, false));
}

void PaintedRowsTest::starredRow_data()
{
    QTest::addColumn<bool>("second_form");
    QTest::newRow("size and time") << false;
    QTest::newRow("time only") << true;
}

void PaintedRowsTest::starredRow()
{
    QFETCH(bool, second_form);
    StarredItem file;
    file.repo_id = QStringLiteral("0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11");
    file.repo_name = QStringLiteral("Docs");
    file.path = "/reports/" + kLongName;
    file.obj_name = kLongName;
    file.size = 2048;
    file.mtime = 1700000000;
    // The two data rows differ only in this flag, so the name and geometry checks hold for both
    // forms of the detail line.
    file.is_v2 = second_form;
    StarredFilesListModel model;
    model.setFiles({file});
    StarredFileItemDelegate delegate;

    const QRect row(0, 56, 400, 56);
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(), row.height());
    const QList<Painted> painted = paintRow(delegate, model.index(0, 0), row);
    QCOMPARE(faults(painted, row), QString());
    const QStringList drawn = texts(painted);
    QCOMPARE(drawn.size(), 2);
    QVERIFY2(drawn[0].endsWith("...") && drawn[0].size() > 10, qPrintable(drawn[0]));
    // The expected text comes from the delegate's own function. This proves that the line is drawn
    // whole, not that its wording is right.
    QCOMPARE(drawn[1], StarredFileItemDelegate::detailLine(file));
}

void PaintedRowsTest::activityRow()
{
    NimbEvent event;
    event.author = QStringLiteral("bob@example.org");
    event.nick = QStringLiteral("Bob Example-Longname of the Accounting Department");
    event.repo_name = QStringLiteral("Docs");
    event.desc = QStringLiteral("Created file report.pdf");
    event.op_desc = QStringLiteral("Created file");
    event.time = QDateTime::currentSecsSinceEpoch() - 30;
    event.is_v2 = true;
    EventsListModel model;
    model.updateEvents({event}, false, false);
    EventItemDelegate delegate;

    // The separator lies on the first pixel row below the row, as the list
    // draws it; only the texts are looked at.
    const QRect row(0, 0, 400, 75);
    const QList<Painted> painted = paintRow(delegate, model.index(0, 0), row);
    // With `inside` false only clipped texts count as faults, since the separator would otherwise
    // fail the bounds.
    QCOMPARE(faults(painted, row, false), QString());
    const QStringList drawn = texts(painted);
    QVERIFY2(drawn.size() >= 3, qPrintable(drawn.join(" | ")));
    // The nickname is drawn rather than the author's address, and it is too long for its place.
    QVERIFY2(drawn[0].startsWith("Bob Ex") && drawn[0].endsWith("..."), qPrintable(drawn[0]));
    // The short `op_desc` is expected here, not `desc`, which also names the file.
    QCOMPARE(drawn[1], event.op_desc);
}

void PaintedRowsTest::changedFileRow()
{
    NimbEvent event;
    EventDetailsListModel model(event);
    CommitDetails details;
    details.added_files.push_back("reports/2026/by region/north/" + kLongName);
    model.setCommitDetails(details);
    // Declared before the delegate that gets its address, so it is destroyed after it. Its width
    // equals that of the row below.
    QWidget list;
    list.resize(300, 400);
    EventDetailsFileItemDelegate delegate(&list);

    const QRect row(0, 0, 300, 30);
    const QList<Painted> painted = paintRow(delegate, model.index(0, 0), row);
    QCOMPARE(faults(painted, row), QString());
    const QStringList drawn = texts(painted);
    QCOMPARE(drawn.size(), 1);
    // The text starts with the folder, so the whole path is drawn and shortened at its end.
    QVERIFY2(drawn[0].startsWith("reports/") && drawn[0].endsWith("..."), qPrintable(drawn[0]));
}

QTEST_MAIN(PaintedRowsTest)
#include "test_painted_rows.moc"
