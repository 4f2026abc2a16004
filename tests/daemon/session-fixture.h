/* A session on fresh config, data and worktree folders for in-process tests.
 * The fixture owns the session and unrefs it at the end of the test. */
#ifndef TEST_SESSION_FIXTURE_H
#define TEST_SESSION_FIXTURE_H

#include "branch-mgr.h"
#include "commit-mgr.h"
#include "job-mgr.h"
#include "nimbrel-config.h"
#include "nimbrel-session.h"
#include "repo-mgr.h"
#include "sync-mgr.h"
#include "test-support.h"

#include <event2/event.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

class SessionTest : public ::testing::Test
{
protected:
    void TearDown() override { drop(); }

    std::string conf() const { return tmp_.sub("conf"); }
    std::string data() const { return tmp_.sub("data"); }
    std::string wt() const { return tmp_.sub("wt"); }

    /* Registers the library `repo_id` at commit `head` (its stored data given)
     * as a finished download leaves it: the commit, branches "local" and
     * "master" at it, the record with its head, folder (made), e-mail and
     * token. The record is borrowed from the repository manager's table;
     * NULL when a step fails. */
    NimbRepo *add_synced_library(const std::string &repo_id, const std::string &head,
                                 const std::string &commit_data, const std::string &folder,
                                 const std::string &token)
    {
        NimbCommit *c = nimb_commit_from_data(head.c_str(), commit_data.data(), commit_data.size());
        if (!c || nimb_commit_manager_add_commit(session_->commit_mgr, c) < 0) {
            if (c)
                nimb_commit_unref(c);
            return NULL;
        }
        for (const char *name : {"local", "master"}) {
            NimbBranch *b = nimb_branch_new(name, repo_id.c_str(), head.c_str());
            int rc = nimb_branch_manager_add_branch(session_->branch_mgr, b);
            nimb_branch_unref(b);
            if (rc < 0) {
                nimb_commit_unref(c);
                return NULL;
            }
        }
        NimbRepo *repo = nimb_repo_new(repo_id.c_str(), NULL, NULL);
        nimb_repo_from_commit(repo, c);
        nimb_commit_unref(c);
        NimbRepoManager *rm = session_->repo_mgr;
        if (nimb_repo_manager_add_repo(rm, repo) < 0) {
            nimb_repo_unref(repo);
            return NULL;
        }
        NimbBranch *local =
            nimb_branch_manager_get_branch(session_->branch_mgr, repo_id.c_str(), "local");
        nimb_repo_set_head(repo, local);
        nimb_branch_unref(local);
        g_mkdir_with_parents(folder.c_str(), 0755);
        int rc = nimb_repo_manager_set_repo_worktree(rm, repo, folder.c_str());
        nimb_repo_manager_set_repo_email(rm, repo, "alice@example.com");
        nimb_repo_manager_set_repo_token(rm, repo, token.c_str());
        nimb_repo_unref(repo); /* borrowed from the table from here on */
        return rc < 0 ? NULL : repo;
    }

    NimbrelSession *open()
    {
        drop();
        mkdir(conf().c_str(), 0755);
        session_ = nimbrel_session_new(data().c_str(), wt().c_str(), conf().c_str());
        return session_;
    }
    NimbrelSession *open_prepared()
    {
        if (open())
            nimbrel_session_prepare(session_);
        return session_;
    }
    /* Starts the session as the daemon does (it becomes the global one) and
     * runs its loop until the start-up job has completed. */
    bool start_and_wait()
    {
        nimbrel = session_;
        if (nimbrel_session_start(session_) < 0)
            return false;
        return testsupport::wait_until(
            [this] {
                event_base_loop(session_->ev_base, EVLOOP_NONBLOCK);
                return session_->started != 0;
            },
            10000);
    }
    /* A started session's pulse stops first, and the jobs already scheduled
     * finish, so that none is dropped with what it owns. */
    void drop()
    {
        if (session_ && nimbrel_session_is_started(session_)) {
            nimb_sync_manager_stop(session_->sync_mgr);
            loop_until([this] { return nimb_job_manager_n_pending(session_->job_mgr) == 0; });
        }
        if (nimbrel == session_)
            nimbrel = nullptr;
        if (session_)
            g_object_unref(session_);
        session_ = nullptr;
    }
    /* Runs the session's loop until `done` holds (at most a minute). */
    bool loop_until(const std::function<bool()> &done)
    {
        return testsupport::wait_until(
            [&] {
                event_base_loop(session_->ev_base, EVLOOP_NONBLOCK);
                return done();
            },
            60000);
    }
    /* The stored value, or "<absent>". */
    std::string config(const char *key)
    {
        char *v = nimbrel_session_config_get_string(session_, key);
        std::string out = v ? v : "<absent>";
        g_free(v);
        return out;
    }

    testsupport::TempDir tmp_;
    NimbrelSession *session_ = nullptr;
};

#endif
