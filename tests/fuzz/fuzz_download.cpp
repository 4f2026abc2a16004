/* A download from the server's head commit to the checkout, through the
 * daemon's real download job: permission check, commit, fs-id list, pack-fs
 * packages, the checkout into the library folder with its block fetches and
 * the branch moves. The input describes two trees the server holds (the
 * second as edits of the first), hostile names and an optional deep chain
 * of folders, local edits in between and what the server does wrong per
 * kind of request. The first commit is cloned into an empty folder, the
 * second downloaded over it.
 *
 * Checked: nothing is written outside the library folder (but the recycle
 * bin); "master" names the downloaded commit exactly when the download
 * finished; what was edited locally is still in the folder, however the
 * download went; a finished clone reports to the user every entry of the
 * tree that the folder cannot hold; and when the server told the truth,
 * names are plain and nothing was edited locally, a finished download leaves
 * the folder equal to the server's tree.
 *
 * Input: a flag byte (kFlag*), 3 fault bytes per request kind (type, which
 * request, argument), 3 chain bytes (depth / 9, name length / 16, letter),
 * then the first tree: a folder count, per folder an entry count and per
 * entry a kind byte (bit 0 folder; else bits 1-2 the block count - 1) with
 * a name and, for a file, its content, each up to "\n"; then edit pairs
 * (operation, entry) that turn it into the second tree. */
#include "fuzz-server.h"

#include "branch-mgr.h"
#include "commit-mgr.h"
#include "fs-mgr.h"
#include "obj-store.h"
#include "owned.h"
#include "repo-ignore.h"
#include "repo-mgr.h"
#include "repo-perms.h"
#include "sync-error.h"
#include "tree-walk.h"
#include "utils.h"
#include "wt-ops.h"

#include <jansson.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace
{

/* The server's other library and the store its objects are built in. */
const char *const kServerStore = "9a1b2c3d-4e5f-4a6b-8c7d-0e1f2a3b4c5d";
const gint64 kMtime = 1700000000;

enum : uint8_t {
    kFlagSecond = 1,      /* download the second tree too */
    kFlagLocalEdits = 2,  /* change the folder before the second download */
    kFlagChain = 4,       /* a deep chain of folders under the root */
    kFlagChainSecond = 8, /* in the second tree, else in the first */
};

enum Kind { PERM, COMMIT, FS_ID_LIST, PACK_FS, BLOCK, N_KINDS };
const char *const kKindNames[N_KINDS] = {"permission-check", "commit", "fs-id-list", "pack-fs",
                                         "block"};

struct Fault {
    uint8_t type = 0, nth = 0, arg = 0;
};

struct Entry {
    bool folder = false;
    int child = -1; /* folder index; -1: an empty folder */
    int blocks = 1;
    std::string name, content;
};
using Tree = std::vector<std::vector<Entry>>; /* folders; 0 is the root */

struct Chain {
    int depth = 0;
    std::string name;
};

/* What a tree should become in the folder. */
struct Expected {
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    bool checkable = true;
};

struct ServerData {
    std::map<std::string, std::string> objects, blocks, commits;
    std::map<std::string, std::vector<std::string>> tree_ids; /* commit -> its fs ids */
    std::string foreign_commit;                               /* a commit of another library */
    Fault faults[N_KINDS];
    int counts[N_KINDS] = {};
    bool lied = false; /* an answer's content was false */
};

NimbrelSession *session;
ServerData server;
std::mutex server_lock; /* the handler's state, also read by the checks */

std::string sha1_of(const std::string &data)
{
    unsigned char raw[20];
    calculate_sha1(raw, data.data(), (int) data.size());
    char hex[41];
    rawdata_to_hex(raw, hex, 20);
    return hex;
}

/* ---- the server ---- */

std::string honest_package(const std::string &request_body)
{
    std::string out;
    json_t *ids = json_loadb(request_body.data(), request_body.size(), 0, NULL);
    size_t i;
    json_t *v;
    json_array_foreach(ids, i, v)
    {
        const char *id = json_string_value(v);
        auto it = id ? server.objects.find(id) : server.objects.end();
        if (it == server.objects.end())
            continue;
        guint32 be = GUINT32_TO_BE((guint32) it->second.size());
        out += it->first;
        out.append(reinterpret_cast<const char *>(&be), 4);
        out += it->second;
    }
    json_decref(ids);
    return out;
}

/* The id in the path after `what/`. */
std::string path_id(const fuzz::Request &req, const char *what)
{
    std::string key = std::string("/") + what + "/";
    size_t pos = req.path.find(key);
    return pos == std::string::npos ? "" : req.path.substr(pos + key.size(), 40);
}

fuzz::Answer honest(int kind, const fuzz::Request &req)
{
    fuzz::Answer a;
    auto serve = [&a](const std::map<std::string, std::string> &m, const std::string &id) {
        auto it = m.find(id);
        if (it == m.end())
            a.status = 404;
        else
            a.body = it->second;
    };
    switch (kind) {
    case COMMIT:
        serve(server.commits, path_id(req, "commit"));
        break;
    case FS_ID_LIST: {
        size_t pos = req.path.find("server-head=");
        auto it = pos == std::string::npos ? server.tree_ids.end()
                                           : server.tree_ids.find(req.path.substr(pos + 12, 40));
        if (it == server.tree_ids.end()) {
            a.status = 404;
            break;
        }
        a.body = "[";
        for (const auto &id : it->second)
            a.body += (a.body.size() > 1 ? ",\"" : "\"") + id + "\"";
        a.body += "]";
        break;
    }
    case PACK_FS:
        a.body = honest_package(req.body);
        break;
    case BLOCK:
        serve(server.blocks, path_id(req, "block"));
        break;
    default:
        break;
    }
    return a;
}

/* Applies the kind's fault when this request is the one it names (or
 * every one); notes when the content became false. */
void apply_fault(int kind, const fuzz::Request &req, fuzz::Answer *a)
{
    const Fault &f = server.faults[kind];
    int n = server.counts[kind]++;
    if (f.type == 0 || (f.nth < 0xc0 && n != f.nth % 4))
        return;
    std::string &body = a->body;
    switch (f.type % 12) {
    case 1:
        a->status = fuzz::pick_status(f.arg);
        break;
    case 2:
        a->fail = CURLE_COULDNT_CONNECT;
        break;
    case 3:
        a->fail = CURLE_RECV_ERROR;
        a->fail_after = body.size() * f.arg / 256;
        break;
    case 4: /* a short answer that claims to be whole */
        body.resize(body.size() * f.arg / 256);
        server.lied = true;
        break;
    case 5:
        if (!body.empty()) {
            body[f.arg % body.size()] ^= (char) (1 + f.arg);
            server.lied = true;
        }
        break;
    case 6:
        a->status = 302;
        a->location = req.origin + req.path;
        break;
    case 7: {
        static const char *const elsewhere[] = {"http://127.0.0.1:2", "https://127.0.0.1:1",
                                                "http://evil.example", "HTTP://127.0.0.1:1",
                                                "http://127.0.0.1:1@evil.example"};
        a->status = 301 + f.arg % 8;
        a->location = std::string(elsewhere[f.arg % G_N_ELEMENTS(elsewhere)]) + req.path;
        break;
    }
    case 8:
        if (kind == FS_ID_LIST) {
            size_t comma = body.find(',', (size_t) f.arg * 42 % (body.size() + 1));
            if (comma != std::string::npos) {
                body.erase(comma, 43);
                server.lied = true;
            }
        } else if (kind == PACK_FS && body.size() >= 44) {
            guint32 size;
            memcpy(&size, body.data() + 40, 4);
            body.erase(0, MIN(body.size(), 44 + (size_t) GUINT32_FROM_BE(size)));
        } else if (kind == BLOCK) {
            body.append(1 + f.arg % 9, 'x');
            server.lied = true;
        } else if (kind == COMMIT) {
            body = server.foreign_commit;
            server.lied = true;
        } else {
            a->status = 403;
            body = "{\"reason\": \"no write permission\"}";
        }
        break;
    case 9:
        if (kind == FS_ID_LIST && body.size() > 2) {
            body.insert(1, "\"" + sha1_of(std::string(1, (char) f.arg)) + "\",");
        } else if (kind == PACK_FS) {
            std::string junk(f.arg, 'j');
            guint32 be = GUINT32_TO_BE((guint32) junk.size());
            body =
                sha1_of(junk) + std::string(reinterpret_cast<const char *>(&be), 4) + junk + body;
        } else if (kind == PERM) {
            a->status = 403;
            body = "{\"reason\": \"unsyncable share permission\", \"unsyncable_path\": \"" +
                   std::string(1, (char) ('a' + f.arg % 26)) + "/../x\"}";
        } else if (kind == COMMIT) {
            body.insert(body.size() / 2, "\"");
            server.lied = true;
        } else if (!body.empty()) {
            body.pop_back();
            server.lied = true;
        }
        break;
    case 10:
        a->piece = 1 + f.arg % 7;
        break;
    case 11:
        if (kind == PACK_FS && body.size() >= 44) {
            guint32 be = GUINT32_TO_BE(f.arg < 128 ? 0xffffffffu : (guint32) f.arg);
            memcpy(&body[40], &be, 4);
            server.lied = true;
        } else if (kind == BLOCK) {
            body.clear();
            server.lied = true;
        }
        break;
    default:
        break;
    }
}

fuzz::Answer answer(const fuzz::Request &req)
{
    std::string name = fuzz::endpoint(req);
    std::lock_guard<std::mutex> lock(server_lock);
    for (int k = 0; k < N_KINDS; k++) {
        if (name != kKindNames[k])
            continue;
        fuzz::Answer a = honest(k, req);
        apply_fault(k, req, &a);
        return a;
    }
    fuzz::Answer a;
    a.status = 404;
    return a;
}

/* ---- building the server's trees ---- */

/* A name that may stand for a file in the expected folder: plain enough that
 * no rule of the daemon (invalid or ignored names, office lock files, Unicode
 * forms) makes it differ from the server's tree. */
bool plain_name(const std::string &name)
{
    if (name.size() > 255 || !nimb_dirent_name_is_valid(name.c_str(), (guint32) name.size()) ||
        !g_utf8_validate(name.c_str(), -1, NULL) || should_ignore(NULL, name.c_str(), NULL) ||
        name.compare(0, 2, "~$") == 0)
        return false;
    GStr nfc(g_utf8_normalize(name.c_str(), -1, G_NORMALIZE_NFC));
    return nfc && name == nfc.get();
}

class TreeBuilder
{
public:
    TreeBuilder(const Tree &tree, const Chain &chain) : tree_(tree), chain_(chain) {}

    /* Stores every object of the tree on the server side; the root id. */
    std::string build(std::vector<std::string> *ids)
    {
        ids_ = ids;
        ids_seen_.clear();
        ids_->clear();
        return folder(0, true);
    }

    /* What the folder should hold after a checkout of the tree. */
    Expected expected()
    {
        Expected e;
        e.checkable = chain_.depth == 0;
        walk(0, "", &e);
        return e;
    }

private:
    void note(const std::string &id, const std::string &data)
    {
        server.objects[id] = data;
        if (ids_seen_.insert(id).second)
            ids_->push_back(id);
    }

    std::string file(const Entry &e)
    {
        if (e.content.empty())
            return EMPTY_SHA1;
        std::vector<std::string> ids;
        size_t piece = MAX((size_t) 1, (e.content.size() + e.blocks - 1) / e.blocks);
        for (size_t pos = 0; pos < e.content.size(); pos += piece) {
            std::string block = e.content.substr(pos, piece);
            ids.push_back(sha1_of(block));
            server.blocks[ids.back()] = block;
        }
        std::vector<char *> raw;
        for (auto &id : ids)
            raw.push_back(&id[0]);
        NimbFile *f =
            nimbrel_new(1, NULL, (gint64) e.content.size(), (guint32) raw.size(), raw.data());
        FUZZ_CHECK(nimbrel_save(session->fs_mgr, kServerStore, 1, f) == 0);
        std::string id = f->file_id;
        nimbrel_unref(f);
        void *data = NULL;
        int len = 0;
        FUZZ_CHECK(nimb_obj_store_read_obj(session->fs_mgr->obj_store, kServerStore, 1, id.c_str(),
                                           &data, &len) == 0);
        note(id, std::string(static_cast<char *>(data), (size_t) len));
        g_free(data);
        return id;
    }

    std::string dir(GList *entries)
    {
        NimbDir *d = nimb_dir_new(NULL, entries, 1);
        FUZZ_CHECK(d);
        std::string id = d->dir_id;
        if (d->ondisk)
            note(id, std::string(d->ondisk, (size_t) d->ondisk_size));
        nimb_dir_free(d);
        return id;
    }

    std::string chain()
    {
        std::string id = EMPTY_SHA1;
        for (int i = 0; i < chain_.depth; i++)
            id = dir(g_list_prepend(NULL, nimb_dirent_new(1, id.c_str(), S_IFDIR,
                                                          chain_.name.c_str(), kMtime, NULL, 0)));
        return id;
    }

    std::string folder(int index, bool root)
    {
        if (index < 0 || (size_t) index >= tree_.size())
            return EMPTY_SHA1;
        auto memo = built_.find(index);
        if (memo != built_.end())
            return memo->second;
        GList *list = NULL;
        for (const Entry &e : tree_[(size_t) index]) {
            std::string id = e.folder ? folder(e.child, false) : file(e);
            list = g_list_prepend(
                list, e.folder
                          ? nimb_dirent_new(1, id.c_str(), S_IFDIR, e.name.c_str(), kMtime, NULL, 0)
                          : nimb_dirent_new(1, id.c_str(), S_IFREG, e.name.c_str(), kMtime,
                                            "bob@example.com", (gint64) e.content.size()));
        }
        if (root && chain_.depth > 0) {
            std::string id = chain();
            list = g_list_prepend(list,
                                  nimb_dirent_new(1, id.c_str(), S_IFDIR, "deep", kMtime, NULL, 0));
        }
        std::string id = dir(g_list_reverse(list));
        built_[index] = id;
        return id;
    }

    void walk(int index, const std::string &prefix, Expected *e)
    {
        if (index < 0 || (size_t) index >= tree_.size())
            return;
        std::set<std::string> names;
        for (const Entry &entry : tree_[(size_t) index]) {
            if (e->files.size() + e->folders.size() > 2000) {
                e->checkable = false;
                return;
            }
            if (!plain_name(entry.name) || !names.insert(entry.name).second)
                e->checkable = false;
            std::string path = prefix + entry.name;
            if (entry.folder) {
                e->folders.insert(path);
                walk(entry.child, path + "/", e);
            } else {
                e->files[path] = entry.content;
            }
        }
    }

    const Tree &tree_;
    const Chain &chain_;
    std::map<int, std::string> built_;
    std::vector<std::string> *ids_ = nullptr;
    std::set<std::string> ids_seen_;
};

/* A name from the input: the daemon's objects carry text, so bytes that are
 * not UTF-8 are made text; everything else stays as hostile as it came. */
std::string input_name(fuzz::Input &in)
{
    std::string raw = in.field();
    GStr valid(g_utf8_make_valid(raw.c_str(), -1));
    return valid.get();
}

Tree read_tree(fuzz::Input &in)
{
    Tree tree;
    int n_folders = 1 + in.byte() % 8;
    for (int i = 0; i < n_folders && !in.empty(); i++) {
        std::vector<Entry> entries;
        int n = in.byte() % 7;
        for (int k = 0; k < n && !in.empty(); k++) {
            Entry e;
            uint8_t kind = in.byte();
            e.folder = kind & 1;
            e.blocks = 1 + ((kind >> 1) & 3);
            int later = n_folders - i - 1;
            e.child = e.folder && later > 0 && !(kind & 0x80) ? i + 1 + (kind >> 3) % later : -1;
            e.name = input_name(in);
            if (!e.folder)
                e.content = in.field();
            entries.push_back(e);
        }
        tree.push_back(entries);
    }
    if (tree.empty())
        tree.emplace_back();
    return tree;
}

/* Turns the first tree into the second: renames, removals, new content,
 * files into folders and back, new entries. */
void edit_tree(Tree *tree, fuzz::Input &in)
{
    while (!in.empty()) {
        uint8_t op = in.byte();
        uint8_t arg = in.byte();
        auto &folder = (*tree)[arg % tree->size()];
        if (op % 6 == 5) {
            Entry e;
            e.name = "new" + std::to_string(arg);
            e.content = std::string(1 + arg % 20, (char) ('a' + op % 26));
            folder.push_back(e);
            continue;
        }
        if (folder.empty())
            continue;
        Entry &e = folder[(size_t) (arg >> 3) % folder.size()];
        switch (op % 6) {
        case 0:
            e.name += "-moved";
            break;
        case 1:
            folder.erase(folder.begin() + (long) ((arg >> 3) % folder.size()));
            break;
        case 2:
            e.content += "+";
            break;
        case 3:
            e.folder = !e.folder;
            e.child = -1;
            break;
        case 4:
            std::swap(folder.front(), e);
            if (folder.size() > 1)
                std::swap(folder.front().name, folder.back().name);
            break;
        }
    }
}

std::string make_commit(const char *repo_id, const std::string &root, const char *desc,
                        const char *parent)
{
    NimbCommit *c = nimb_commit_new(NULL, repo_id, root.c_str(), "bob@example.com",
                                    "0123456789abcdef0123456789abcdef01234567", desc, kMtime);
    c->version = 1;
    g_free(c->repo_name);
    c->repo_name = g_strdup("lib");
    if (parent)
        c->parent_id = g_strdup(parent);
    gsize len = 0;
    GStr data(nimb_commit_to_data(c, &len));
    FUZZ_CHECK(data);
    std::string id = c->commit_id;
    nimb_commit_unref(c);
    server.commits[id] = std::string(data.get(), len);
    return id;
}

/* ---- the library folder ---- */

std::string box()
{
    return fuzz::data_dir() + "/wt/box";
}

std::string lib()
{
    return box() + "/lib";
}

/* The folder holds exactly the expected files and folders. */
void check_folder(const Expected &e)
{
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    std::vector<std::string> todo{""};
    while (!todo.empty()) {
        std::string rel = todo.back();
        todo.pop_back();
        for (const auto &name : fuzz::listing(lib() + "/" + rel)) {
            std::string path = rel + name;
            struct stat st;
            FUZZ_CHECK(lstat((lib() + "/" + path).c_str(), &st) == 0);
            if (S_ISDIR(st.st_mode)) {
                folders.insert(path);
                todo.push_back(path + "/");
            } else {
                gchar *data = NULL;
                gsize len = 0;
                FUZZ_CHECK(S_ISREG(st.st_mode) &&
                           g_file_get_contents((lib() + "/" + path).c_str(), &data, &len, NULL));
                files[path] = std::string(data, len);
                g_free(data);
            }
        }
    }
    for (const auto &f : e.files)
        if (files[f.first] != f.second)
            fprintf(stderr, "%s: expected %zu bytes, found %zu\n", f.first.c_str(), f.second.size(),
                    files[f.first].size());
    FUZZ_CHECK(files == e.files);
    FUZZ_CHECK(folders == e.folders);
}

/* Nothing beside the library folder, but the recycle bin. */
void check_outside()
{
    FUZZ_CHECK(fuzz::listing(fuzz::data_dir()) == std::set<std::string>({"conf", "data", "wt"}));
    for (const auto &name : fuzz::listing(fuzz::data_dir() + "/wt"))
        FUZZ_CHECK(name == "box" || name == "recycle-bin");
    for (const auto &name : fuzz::listing(box()))
        if (name != "lib") {
            fprintf(stderr, "written beside the library folder: %s\n", name.c_str());
            FUZZ_CHECK(name == "lib");
        }
}

/* Whether every component of a path from the server's tree is a plain
 * name: a local edit of any other path (a ".." among them) would be written
 * beside the library folder by this test itself. */
bool plain_path(const std::string &path)
{
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        if (!plain_name(path.substr(start, slash - start)))
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

/* Edits three files of the first tree and adds one; the contents written,
 * each one of its own. */
std::vector<std::string> local_edits(const Expected &first)
{
    std::vector<std::string> paths;
    for (const auto &f : first.files)
        if (paths.size() < 3 && plain_path(f.first))
            paths.push_back(f.first);
    paths.push_back("new0");
    std::vector<std::string> written;
    for (const auto &rel : paths) {
        std::string content = "local edit " + std::to_string(written.size()) + " of " + rel;
        if (g_file_set_contents((lib() + "/" + rel).c_str(), content.data(),
                                (gssize) content.size(), NULL))
            written.push_back(content);
    }
    return written;
}

void collect_contents(const std::string &dir, std::set<std::string> *out)
{
    for (const auto &name : fuzz::listing(dir)) {
        std::string path = dir + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) < 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            collect_contents(path, out);
        } else if (S_ISREG(st.st_mode) && st.st_size < 4096) {
            gchar *data = NULL;
            gsize len = 0;
            if (g_file_get_contents(path.c_str(), &data, &len, NULL))
                out->insert(std::string(data, len));
            g_free(data);
        }
    }
}

/* Whatever the server said, what the user wrote is still in the folder:
 * at its path, in a conflict copy or in the recycle bin. */
void check_edits_kept(const std::vector<std::string> &edits)
{
    std::set<std::string> contents;
    collect_contents(lib(), &contents);
    collect_contents(fuzz::data_dir() + "/wt/recycle-bin", &contents);
    for (const auto &e : edits) {
        if (!contents.count(e))
            fprintf(stderr, "lost: %s\n", e.c_str());
        FUZZ_CHECK(contents.count(e));
    }
}

/* The paths of the recorded sync errors of an id. */
std::set<std::string> reported(int err_id)
{
    std::set<std::string> out;
    GList *list = nimb_repo_manager_get_file_sync_errors(session->repo_mgr, 0, 1 << 20);
    for (GList *p = list; p; p = p->next) {
        gint id = 0;
        gchar *path = NULL;
        g_object_get(p->data, "err-id", &id, "path", &path, NULL);
        if (id == err_id && path)
            out.insert(path);
        g_free(path);
    }
    g_list_free_full(list, g_object_unref);
    return out;
}

/* Every entry of the commit's tree that the folder cannot hold (a name that
 * is no path component, a path too long or with "." or "..", a folder with
 * content and no room below it) is reported as an invalid path, at its own
 * path or a folder's above it: a clone leaves none out without a word. */
void check_unheld_reported(const std::string &head)
{
    const std::set<std::string> errors = reported(SYNC_ERROR_ID_PATH_INVALID_CHARACTER);
    auto covered = [&](const std::string &path) {
        for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
            if (errors.count(path.substr(0, end)))
                return true;
            if (end == std::string::npos)
                return false;
        }
    };
    CommitRef commit(
        nimb_commit_manager_get_commit(session->commit_mgr, fuzz::REPO, 1, head.c_str()));
    FUZZ_CHECK(commit);
    int budget = 4096;
    std::function<void(const char *, const std::string &)> walk = [&](const char *id,
                                                                      const std::string &prefix) {
        NimbDirPtr dir(nimb_fs_manager_get_nimbdir(session->fs_mgr, fuzz::REPO, 1, id));
        FUZZ_CHECK(dir);
        for (GList *p = dir->entries; p && budget-- > 0; p = p->next) {
            auto *dent = static_cast<NimbDirEntry *>(p->data);
            if (!S_ISDIR(dent->mode) && !S_ISREG(dent->mode))
                continue;
            GStr shown(nimb_dirent_shown_path(prefix.c_str(), dent));
            const std::string path = shown.get();
            bool inside = S_ISDIR(dent->mode) && strcmp(dent->id, EMPTY_SHA1) != 0;
            bool held = nimb_dirent_name_is_valid(dent->name, dent->name_len) &&
                        checkout_path_is_valid(path.c_str()) &&
                        (!inside || nimb_tree_path_can_hold_entries(path.c_str()));
            if (!held && !covered(path)) {
                fprintf(stderr, "left out without a word: %.300s\n", path.c_str());
                FUZZ_CHECK(covered(path));
            }
            if (held && inside)
                walk(dent->id, path + "/");
        }
    };
    walk(commit->root_id, "");
}

bool ended;
HttpTxTask ended_task;

void on_fetched(NimbrelSession *, HttpTxTask *task, gpointer)
{
    ended = true;
    ended_task = *task;
}

/* Runs one download to its end; whether it finished. */
bool download(const std::string &head, bool clone)
{
    ended = false;
    GError *error = NULL;
    int rc = http_tx_manager_add_download(
        session->http_tx_mgr, fuzz::REPO, 1, fuzz::SERVER, "token", head.c_str(), clone, NULL,
        clone ? lib().c_str() : NULL, 2, "alice@example.com", NULL, FALSE, "lib", &error);
    g_clear_error(&error);
    if (rc < 0)
        return false;
    fuzz::run_jobs(session);
    FUZZ_CHECK(ended);
    bool finished = ended_task.state == HTTP_TASK_STATE_FINISHED;
    BranchRef master(nimb_branch_manager_get_branch(session->branch_mgr, fuzz::REPO, "master"));
    if (finished)
        FUZZ_CHECK(master && head == master->commit_id);
    else if (clone)
        FUZZ_CHECK(!master);
    else
        FUZZ_CHECK(master && head != master->commit_id);
    check_outside();
    return finished;
}

void forget_library()
{
    NimbRepoManager *mgr = session->repo_mgr;
    RepoRef repo(nimb_repo_manager_get_repo(mgr, fuzz::REPO));
    if (repo)
        nimb_repo_manager_del_repo(mgr, repo.get());
    else
        nimb_repo_manager_remove_repo_ondisk(mgr, fuzz::REPO, FALSE);
    const std::string data = fuzz::data_dir() + "/data";
    for (const char *kind : {"fs", "commits", "blocks"}) {
        for (const char *id : {fuzz::REPO, kServerStore})
            fuzz::remove_tree(data + "/storage/" + kind + "/" + id);
        fuzz::remove_tree(data + "/deleted_store/" + kind + "/" + fuzz::REPO);
    }
    GList *errors = nimb_repo_manager_get_file_sync_errors(mgr, 0, 1 << 20);
    for (GList *p = errors; p; p = p->next) {
        gint id = 0;
        g_object_get(p->data, "id", &id, NULL);
        nimb_repo_manager_del_file_sync_error_by_id(mgr, id);
    }
    g_list_free_full(errors, g_object_unref);
    fuzz::remove_tree(fuzz::data_dir() + "/wt/recycle-bin");
    fuzz::remove_tree(box());
    g_mkdir_with_parents(lib().c_str(), 0755);
    pthread_rwlock_wrlock(&mgr->block_map_lock);
    g_hash_table_remove_all(mgr->block_map_cache);
    pthread_rwlock_unlock(&mgr->block_map_lock);
    fuzz::forget_notifications(session);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = [] {
        session = fuzz::daemon_session();
        /* Trees within the bound are checked out in full: a low one keeps
         * every input fast. */
        tree_walk_set_max_entries(4096);
        g_signal_connect(session, "repo-http-fetched", G_CALLBACK(on_fetched), NULL);
        fuzz::Server::serve(answer);
        forget_library();
        return true;
    }();
    (void) ready;
    fuzz::Input in(data, size);
    uint8_t flags = in.byte();
    {
        std::lock_guard<std::mutex> lock(server_lock);
        server = ServerData();
        for (auto &f : server.faults) {
            f.type = in.byte();
            f.nth = in.byte();
            f.arg = in.byte();
        }
    }
    Chain chain;
    chain.depth = in.byte() * 9;
    int len = 1 + in.byte() * 16;
    uint8_t letter = in.byte();
    chain.name =
        letter & 0x80 ? std::string() : std::string((size_t) len, (char) ('a' + letter % 26));
    for (int i = 0; (letter & 0x80) && i < len; i += 2)
        chain.name += "\xc3\xa9"; /* "é", two bytes */
    Chain none;
    Tree first = read_tree(in);
    Tree second = first;
    edit_tree(&second, in);

    std::string first_id, second_id;
    Expected first_expected, second_expected;
    {
        std::lock_guard<std::mutex> lock(server_lock);
        bool in_second = flags & kFlagChainSecond;
        TreeBuilder a(first, (flags & kFlagChain) && !in_second ? chain : none);
        std::string root = a.build(&server.tree_ids["pending"]);
        first_id = make_commit(fuzz::REPO, root, "first", NULL);
        server.tree_ids[first_id] = server.tree_ids["pending"];
        first_expected = a.expected();
        TreeBuilder b(second, (flags & kFlagChain) && in_second ? chain : none);
        root = b.build(&server.tree_ids["pending"]);
        second_id = make_commit(fuzz::REPO, root, "second", first_id.c_str());
        server.tree_ids[second_id] = server.tree_ids["pending"];
        server.tree_ids.erase("pending");
        second_expected = b.expected();
        std::string foreign = make_commit(kServerStore, root, "other", NULL);
        server.foreign_commit = server.commits[foreign];
        server.commits.erase(foreign);
    }

    if (download(first_id, true)) {
        std::lock_guard<std::mutex> lock(server_lock);
        check_unheld_reported(first_id);
        if (!server.lied && first_expected.checkable)
            check_folder(first_expected);
    }
    RepoRef repo(nimb_repo_manager_get_repo(session->repo_mgr, fuzz::REPO));
    if (repo && (flags & kFlagSecond)) {
        /* What the clone manager's finishing step sets. */
        NimbRepoManager *mgr = session->repo_mgr;
        nimb_repo_manager_set_repo_worktree(mgr, repo.get(), lib().c_str());
        nimb_repo_manager_set_repo_email(mgr, repo.get(), "alice@example.com");
        nimb_repo_manager_set_repo_token(mgr, repo.get(), "token");
        /* The clone download leaves the record without a head: the
         * finishing step gives it one, at "local". */
        BranchRef local(nimb_branch_manager_get_branch(session->branch_mgr, fuzz::REPO, "local"));
        if (local)
            nimb_repo_set_head(repo.get(), local.get());
        std::vector<std::string> edits;
        if (flags & kFlagLocalEdits)
            edits = local_edits(first_expected);
        bool finished = download(second_id, false);
        check_edits_kept(edits);
        if (finished) {
            std::lock_guard<std::mutex> lock(server_lock);
            if (!server.lied && first_expected.checkable && second_expected.checkable &&
                !(flags & kFlagLocalEdits))
                check_folder(second_expected);
        }
    }
    repo.reset();
    forget_library();
    return 0;
}
