// Scenes of the link dialogs: a share link shown, the share-link form
// without a link, an internal link and an upload link, with fixed links.
#include "scenes.h"

#include "file-browser/nimbrel-link-dialog.h"
#include "file-browser/shared-link-dialog.h"
#include "file-browser/upload-link-dialog.h"

namespace
{

// Passes ready-made links straight to the dialogs' constructors, so each picture is complete once
// its maker returns and no later step is needed. The share and internal links name the library by
// this one id.
const QString kRepoId = QStringLiteral("0f5c2b9e-6a41-4d7e-9c3b-2e8f1a7d4b60");

} // namespace

void addLinkDialogScenes(QList<Scene> *scenes)
{
    scenes->append({"share-link",
                    [] {
                        // The path is percent-encoded, slashes included: "%2F" stands for "/" and
                        // "%20" for a space. The internal link below carries its path unencoded.
                        return new SharedLinkDialog(
                            "https://cloud.example.org/d/3f9a1c27b04e4d6a8e21/", kRepoId,
                            "%2FProjects%2FQuarterly%20report.docx");
                    },
                    {}});
    scenes->append({"share-link-form",
                    [] {
                        // Same library and path as "share-link"; only the link is left null, which
                        // is what makes the two pictures differ.
                        return new SharedLinkDialog(QString(), kRepoId,
                                                    "%2FProjects%2FQuarterly%20report.docx");
                    },
                    {}});
    scenes->append(
        {"internal-link",
         [] {
             return new NimbrelLinkDialog(
                 "https://cloud.example.org/smart-link/5f2e1c0a9b7d4e3f8a21/Quarterly report.docx",
                 "amberstrand://openfile?repo_id=" + kRepoId +
                     "&path=/Projects/Quarterly report.docx");
         },
         {}});
    scenes->append(
        {"upload-link",
         [] { return new UploadLinkDialog("https://cloud.example.org/u/d/8c1e5a0f2b7d49e6a3c4/"); },
         {}});
}
