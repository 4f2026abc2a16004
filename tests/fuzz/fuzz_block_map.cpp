/* Block maps and the resume of a large file, through the daemon's real
 * checkout of one file: the partial "<path>~" found in the folder (ours for
 * this file, ours for another file, someone else's, empty, a folder), the
 * server's block map of the file (true, shifted, short, negative,
 * overflowing, not JSON, failing) and its block answers (cut off mid-way,
 * failing, short or long), over up to three attempts, so that one attempt's
 * partial file is the next one's resume.
 *
 * Checked: a checkout that succeeds leaves the file's true content, or (a
 * resume) the partial file's bytes up to a true block boundary followed by
 * the true content, unless a block answer lied; a failed one leaves the
 * path as it was; no backup outlives a success.
 *
 * Input: the partial file's kind and 4 bytes of its size; an attempt count;
 * per attempt the map's kind, argument and (for a body of its own) a body up
 * to "\n", then the block fault's type, which request and argument. */
#include "fuzz-server.h"

#include "branch-mgr.h"
#include "fs-mgr.h"
#include "owned.h"
#include "repo-checkout.h"
#include "repo-mgr.h"
#include "utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <map>
#include <set>
#include <vector>

namespace
{

/* Sizes of the file's blocks: uneven, so that a map that moves a boundary
 * places bytes elsewhere, and more than the 16 MiB from which a file is
 * resumed. */
const gint64 kBlockSizes[] = {1 << 20, 3 << 20,       1 << 19, (2 << 20) + 7,   1 << 20, 4 << 20,
                              1 << 18, (3 << 20) - 7, 1 << 20, (1 << 20) + 123, 1 << 19};
const int kBlocks = G_N_ELEMENTS(kBlockSizes);

enum PartialKind { NONE, OURS, OURS_OTHER_FILE, FOREIGN, EMPTY, FOLDER, N_PARTIAL };

struct Target {
    NimbrelSession *session;
    NimbRepo *repo; /* the table's, borrowed */
    std::string file_id, content, dir, path;
    std::vector<std::string> block_ids;
    std::map<std::string, std::string> blocks;
    std::vector<gint64> boundaries; /* offsets where a block starts, and the size */
};

struct Attempt {
    uint8_t map_kind = 0, map_arg = 0;
    std::string map_body;
    uint8_t fault = 0, nth = 0, arg = 0;
};

Target *target;
Attempt current;
int block_requests;
bool lied;

std::string true_map(int drop_last, gint64 shift, int at)
{
    std::vector<gint64> sizes(kBlockSizes, kBlockSizes + kBlocks);
    if (shift) {
        sizes[(size_t) at] -= shift;
        sizes[(size_t) (at + 1) % kBlocks] += shift;
    }
    std::string out = "[";
    for (int i = 0; i < kBlocks - drop_last; i++)
        out += (i ? "," : "") + std::to_string(sizes[(size_t) i]);
    return out + "]";
}

fuzz::Answer map_answer(const fuzz::Request &req)
{
    fuzz::Answer a;
    uint8_t arg = current.map_arg;
    switch (current.map_kind % 11) {
    case 0:
        a.body = true_map(0, 0, 0);
        break;
    case 1:
        a.status = fuzz::pick_status(arg);
        a.body = true_map(0, 0, 0);
        break;
    case 2:
        a.body = current.map_body;
        break;
    case 3: /* the same total, a boundary moved */
        a.body = true_map(0, (gint64) (arg - 128) * 4096, arg % (kBlocks - 1));
        break;
    case 4:
        a.body = true_map(1 + arg % 2, 0, 0);
        break;
    case 5:
        a.body = true_map(0, kBlockSizes[arg % (kBlocks - 1)], arg % (kBlocks - 1));
        break;
    case 6:
        a.body = "[9223372036854775807, 9223372036854775807, " + true_map(2, 0, 0).substr(1);
        break;
    case 7:
        a.body = "[1.5, \"2\", null]";
        break;
    case 8:
        a.status = 302;
        a.location = req.origin + req.path;
        break;
    case 9:
        a.fail = CURLE_RECV_ERROR;
        a.fail_after = arg;
        a.body = true_map(0, 0, 0);
        break;
    default:
        a.body = "[" + std::to_string(target->content.size()) + "]";
        break;
    }
    return a;
}

fuzz::Answer block_answer(const fuzz::Request &req)
{
    fuzz::Answer a;
    std::string id = req.path.substr(req.path.rfind('/') + 1);
    auto it = target->blocks.find(id);
    if (it == target->blocks.end()) {
        a.status = 404;
        return a;
    }
    a.body = it->second;
    int n = block_requests++;
    uint8_t arg = current.arg;
    if (current.nth < 0xc0 && n != current.nth % kBlocks)
        return a;
    switch (current.fault % 8) {
    case 1:
        a.status = fuzz::pick_status(arg);
        break;
    case 2:
        a.fail = CURLE_COULDNT_CONNECT;
        break;
    case 3:
        a.fail = CURLE_RECV_ERROR;
        a.fail_after = a.body.size() * arg / 256;
        break;
    case 4:
        a.body.resize(a.body.size() * arg / 256);
        lied = true;
        break;
    case 5:
        a.body.append(1 + arg, 'x');
        lied = true;
        break;
    case 6:
        a.piece = 4096 * (1 + arg % 8) + arg;
        break;
    case 7:
        a.status = 307;
        a.location = req.origin + req.path;
        break;
    default:
        break;
    }
    return a;
}

fuzz::Answer answer(const fuzz::Request &req)
{
    std::string kind = fuzz::endpoint(req);
    if (kind == "block-map")
        return map_answer(req);
    if (kind == "block")
        return block_answer(req);
    fuzz::Answer a;
    a.status = 404;
    return a;
}

Target *setup()
{
    auto *t = new Target();
    target = t;
    t->session = fuzz::daemon_session();
    fuzz::Server::serve(answer);
    NimbrelSession *s = t->session;

    gint64 offset = 0;
    for (int i = 0; i < kBlocks; i++) {
        std::string block((size_t) kBlockSizes[i], '\0');
        for (size_t j = 0; j < block.size(); j++)
            block[j] = (char) (1 + (i * 131 + j * 7 + (j >> 9)) % 255);
        unsigned char raw[20];
        calculate_sha1(raw, block.data(), (int) block.size());
        char hex[41];
        rawdata_to_hex(raw, hex, 20);
        t->block_ids.push_back(hex);
        t->blocks[hex] = block;
        t->content += block;
        t->boundaries.push_back(offset);
        offset += kBlockSizes[i];
    }
    t->boundaries.push_back(offset);
    std::vector<char *> ids;
    for (auto &id : t->block_ids)
        ids.push_back(&id[0]);
    NimbFile *f = nimbrel_new(1, NULL, offset, (guint32) kBlocks, ids.data());
    FUZZ_CHECK(nimbrel_save(s->fs_mgr, fuzz::REPO, 1, f) == 0);
    t->file_id = f->file_id;
    nimbrel_unref(f);

    RepoRef repo(nimb_repo_new(fuzz::REPO, "lib", ""));
    repo->version = 1;
    FUZZ_CHECK(nimb_repo_manager_add_repo(s->repo_mgr, repo.get()) == 0);
    t->repo = repo.get();
    t->dir = fuzz::data_dir() + "/wt/lib";
    t->path = t->dir + "/big.bin";
    return t;
}

void clear_folder()
{
    fuzz::remove_tree(target->dir);
    g_mkdir_with_parents(target->dir.c_str(), 0755);
}

/* The partial file: its size in sparse zeros, so that a resume shows. */
void make_partial(PartialKind kind, gint64 size)
{
    std::string tmp = target->path + "~";
    if (kind == NONE)
        return;
    if (kind == FOLDER) {
        g_mkdir_with_parents((tmp + "/x").c_str(), 0755);
        return;
    }
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    FUZZ_CHECK(fd >= 0);
    if (kind != EMPTY)
        FUZZ_CHECK(ftruncate(fd, size) == 0);
    close(fd);
    if (kind == OURS || kind == OURS_OTHER_FILE) {
        char id[41] = {0};
        g_strlcpy(id, kind == OURS ? target->file_id.c_str() : target->block_ids[0].c_str(),
                  sizeof(id));
        FUZZ_CHECK(setxattr(tmp.c_str(), "user.file-id", id, sizeof(id), 0) == 0);
    }
}

std::string read_all(const std::string &path)
{
    gchar *data = NULL;
    gsize len = 0;
    if (!g_file_get_contents(path.c_str(), &data, &len, NULL))
        return std::string("<unreadable>");
    std::string out(data, len);
    g_free(data);
    return out;
}

/* The true content, or a resumed one: zeros up to a true block boundary
 * within the partial file, the true content after it. */
void check_content(gint64 partial_size)
{
    std::string got = read_all(target->path);
    const std::string &want = target->content;
    FUZZ_CHECK(got.size() == want.size());
    size_t zeros = got.find_first_not_of('\0');
    if (zeros == std::string::npos)
        zeros = got.size();
    bool at_boundary = false;
    for (gint64 b : target->boundaries)
        at_boundary |= (gint64) zeros == b && b <= partial_size;
    FUZZ_CHECK(zeros == 0 || at_boundary);
    FUZZ_CHECK(memcmp(got.data() + zeros, want.data() + zeros, got.size() - zeros) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Target *t = setup();
    fuzz::Input in(data, size);
    auto kind = (PartialKind) (in.byte() % N_PARTIAL);
    guint32 raw = 0;
    for (int i = 0; i < 4; i++)
        raw = raw << 8 | in.byte();
    gint64 partial = (gint64) (raw % (t->content.size() + 1));
    int attempts = 1 + in.byte() % 3;

    clear_folder();
    make_partial(kind, partial);
    pthread_rwlock_wrlock(&t->session->repo_mgr->block_map_lock);
    g_hash_table_remove_all(t->session->repo_mgr->block_map_cache);
    pthread_rwlock_unlock(&t->session->repo_mgr->block_map_lock);
    lied = false;
    bool done = false;
    for (int i = 0; i < attempts; i++) {
        Attempt a;
        a.map_kind = in.byte();
        a.map_arg = in.byte();
        if (a.map_kind % 11 == 2)
            a.map_body = in.field();
        a.fault = in.byte();
        a.nth = in.byte();
        a.arg = in.byte();
        current = a;
        block_requests = 0;

        CheckoutBlockAux aux{};
        aux.repo_id = const_cast<char *>(fuzz::REPO);
        aux.host = const_cast<char *>(fuzz::SERVER);
        aux.token = const_cast<char *>("token");
        gboolean conflicted = FALSE;
        int rc = nimb_repo_manager_checkout_file(t->repo, t->file_id.c_str(), t->path.c_str(),
                                                 0100644, 1700000000, NULL, "big.bin", NULL, FALSE,
                                                 &conflicted, "alice@example.com", &aux);
        std::set<std::string> names = fuzz::listing(t->dir);
        if (rc == 0) {
            done = true;
            if (!lied)
                check_content(partial);
            FUZZ_CHECK(!names.count("big.bin.sbak"));
            if (kind != FOREIGN && kind != FOLDER)
                FUZZ_CHECK(!names.count("big.bin~"));
        } else {
            /* The path keeps what it had: nothing, or the last success. */
            FUZZ_CHECK(names.count("big.bin") == (done ? 1u : 0u));
        }
    }
    return 0;
}
