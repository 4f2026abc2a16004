// The About window: its texts and flags, and OK hiding the window the tray
// keeps for the next time.
#include "views/about-dialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

// Opens one About dialog, compares its texts, flags and alignment, then clicks OK and checks that
// only its visibility changed. The QPointer turns null if the dialog is destroyed, so it tells a
// hidden window from a deleted one.
class AboutDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okOnlyHides();
};

void AboutDialogTest::okOnlyHides()
{
    QPointer<AboutDialog> dialog = new AboutDialog(nullptr);
    QCOMPARE(dialog->objectName(), QString("AboutDialog"));
    QCOMPARE(dialog->windowTitle(), QString("About Amberstrand"));
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!dialog->isModal());
    auto *heading = dialog->findChild<QLabel *>("mVersionText");
    QVERIFY(heading);
    QCOMPARE(heading->text(), QString("<h2>Amberstrand Client 9.0.21</h2>"));
    QCOMPARE(heading->alignment(), Qt::AlignCenter);

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *ok = dialog->findChild<QPushButton *>("mOKBtn");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QString("OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // Flushes any deletion the click may have queued with deleteLater. Without this step a dialog
    // that deletes itself would still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    // Shown again: the same window.
    dialog->show();
    QVERIFY(dialog->isVisible());
    delete dialog;
}

QTEST_MAIN(AboutDialogTest)
#include "test_about_dialog.moc"
