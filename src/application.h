// The client's QApplication: besides Qt's own events it takes the system's
// file-open events for links of the client's "amberstrand" scheme. GUI thread.
#pragma once

#include <QApplication>

class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // A file-open event of the "amberstrand" scheme is opened at once once
    // start-up has passed the daemon step, else kept as the pending link;
    // every other event goes to QApplication.
    bool event(QEvent *e) override;
};
