// Shared by the client tests that run the real daemon: finished libraries
// stored in the daemon's folders before it starts. Links nimb_daemon.
#pragma once

#include "branch-mgr.h"
#include "commit-mgr.h"
#include "nimbrel-session.h"
#include "repo-mgr.h"

#include "configurator.h"

#include <QFile>
#include <QString>

#include <vector>

// One library to store; empty texts are left unset.
struct PlantedLibrary {
    QString id;
    QString name;
    QString server_url;
    QString email;
    QString token;
};

// Stores each library as a finished download leaves it (one commit of an
// empty tree by the creator id `creator`, its branches, its folder under the
// worktree, automatic sync off, description "my docs") in the daemon's
// folders before the daemon starts. Returns the commit ids in order, or an
// empty list when the daemon's session cannot be made.
inline QStringList plantLibraries(Configurator *cfg, const std::vector<PlantedLibrary> &libraries,
                                  const char *creator = "0123456789abcdef0123456789abcdef01234567")
{
    static const char kEmptyRoot[] = "0000000000000000000000000000000000000000";
    const QByteArray conf = QFile::encodeName(cfg->dovelDir());
    const QByteArray data = QFile::encodeName(cfg->nimbrelDir());
    const QByteArray wt = QFile::encodeName(cfg->worktreeDir());
    NimbrelSession *session =
        nimbrel_session_new(data.constData(), wt.constData(), conf.constData());
    if (!session)
        return QStringList();
    nimbrel = session;
    nimbrel_session_prepare(session);

    QStringList commits;
    for (const PlantedLibrary &lib : libraries) {
        const QByteArray id = lib.id.toUtf8();
        NimbCommit *c =
            nimb_commit_new(nullptr, id.constData(), kEmptyRoot, nullptr, creator, "", 1700000000);
        c->repo_name = g_strdup(lib.name.toUtf8().constData());
        c->repo_desc = g_strdup("my docs");
        c->version = 1;
        commits << QString::fromUtf8(c->commit_id);
        nimb_commit_manager_add_commit(session->commit_mgr, c);
        for (const char *name : {"local", "master"}) {
            NimbBranch *branch = nimb_branch_new(name, id.constData(), c->commit_id);
            nimb_branch_manager_add_branch(session->branch_mgr, branch);
            nimb_branch_unref(branch);
        }
        NimbRepo *repo = nimb_repo_new(id.constData(), nullptr, nullptr);
        nimb_repo_from_commit(repo, c);
        nimb_commit_unref(c);
        nimb_repo_manager_add_repo(session->repo_mgr, repo);
        NimbBranch *local =
            nimb_branch_manager_get_branch(session->branch_mgr, id.constData(), "local");
        nimb_repo_set_head(repo, local);
        nimb_branch_unref(local);
        const QByteArray folder = wt + "/" + lib.name.toUtf8();
        g_mkdir_with_parents(folder.constData(), 0755);
        nimb_repo_manager_set_repo_worktree(session->repo_mgr, repo, folder.constData());
        if (!lib.email.isEmpty())
            nimb_repo_manager_set_repo_email(session->repo_mgr, repo, lib.email.toUtf8().constData());
        if (!lib.token.isEmpty())
            nimb_repo_manager_set_repo_token(session->repo_mgr, repo, lib.token.toUtf8().constData());
        nimb_repo_unref(repo);
    }
    g_atomic_int_set(&session->started, TRUE);
    for (const PlantedLibrary &lib : libraries) {
        const QByteArray id = lib.id.toUtf8();
        if (!lib.server_url.isEmpty())
            nimb_repo_manager_set_repo_property(session->repo_mgr, id.constData(), "server-url",
                                                lib.server_url.toUtf8().constData());
        nimb_repo_manager_set_repo_property(session->repo_mgr, id.constData(), "auto-sync",
                                            "false");
    }

    nimbrel = nullptr;
    g_object_unref(session);
    return commits;
}
