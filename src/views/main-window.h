// The client's one top-level window: it holds the cloud view, remembers its
// size and position in the settings ("MainWindow"/"size", "pos"), puts itself
// back on a screen when the stored place is gone, and only hides when closed
// (the client goes on in the tray). Created and kept by the application
// object; GUI thread only.
//
// The geometry it reads at every show is worked out by
// fitStoredGeometry/defaultPositionOn, pure functions of the stored values and
// the screens; whether this process read it already is a process singleton, so
// each test starts as a new process would.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

class CloudView;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();

    // Shows, raises and activates the window and brings it to the front.
    void showWindow();
    void writeSettings();
    // Writes the geometry, then hides. Hides (does not override) QWidget's
    // non-virtual hide().
    void hide();

    CloudView *cloudView() const { return cloud_view_; }

    // Where a window of `size` stands by default on the screen whose full
    // geometry is `screen`: the upper right part, its right edge m px in from
    // the screen's right edge and its top v px below the screen's top (m a
    // tenth of the width, at most 150; v half the free height, at most m).
    static QPoint defaultPositionOn(const QRect &screen, const QSize &size);
    // defaultPositionOn the first screen.
    static QPoint getDefaultPosition(const QSize &size);

    struct Geometry {
        QPoint pos;
        QSize size;
    };
    // The stored size and position made usable: a missing or negative size
    // becomes 325 x 585, a size is clamped to the first available geometry
    // less (100, 20), and a position whose top-left tenth of the window lies
    // on no available geometry (or a missing one) becomes the default
    // position on `first_screen` (a full geometry).
    static Geometry fitStoredGeometry(const QVariant &stored_size, const QVariant &stored_pos,
                                      const QRect &first_screen,
                                      const QList<QRect> &available_geometries);

public Q_SLOTS:
    void refreshQss();
    void checkShowWindow();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void readSettings();

    CloudView *cloud_view_;
};
