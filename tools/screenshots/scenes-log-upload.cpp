// Scenes of the log upload's progress dialog: packing the logs, and
// uploading an archive large enough that the bar is scaled.
#include "scenes.h"

#include "dialogs/log-upload-progress-dialog.h"

void addLogUploadScenes(QList<Scene> *scenes)
{
    scenes->append({"log-upload-compressing", [] { return new LogUploadProgressDialog; }, {}});
    scenes->append({"log-upload-uploading", [] { return new LogUploadProgressDialog; },
                    [](QWidget *window) {
                        auto *dialog = static_cast<LogUploadProgressDialog *>(window);
                        dialog->updateData(1288490188LL, 3221225472LL);
                    }});
}
