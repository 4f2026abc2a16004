// The file-transfer worker thread: the one thread on which the file-server
// exchanges of the browser's downloads and the posts of its and the
// automatic upload's uploads run, so that a long transfer never holds the GUI
// thread (the log upload's one post runs on the GUI thread). Made and started on first use,
// from the GUI thread only; it is never stopped while the application runs
// and is joined (and freed) when the application object goes. Owned here.
#pragma once

class QThread;

// The worker thread, started; made on the first call. GUI thread only.
QThread *fileTransferWorkerThread();
