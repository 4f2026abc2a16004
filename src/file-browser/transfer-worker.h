// The file-transfer worker thread: the one thread on which the file-server
// exchanges of downloads and the single posts of uploads run, so that a
// long transfer never holds the GUI thread. Made and started on first use,
// from the GUI thread only; it is never stopped while the application runs
// and is joined (and freed) when the application object goes. Owned here.
#pragma once

class QThread;

// The worker thread, started; made on the first call. GUI thread only.
QThread *fileTransferWorkerThread();
