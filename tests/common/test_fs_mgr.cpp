/*
 * Checks how folder and file objects are encoded, hashed, stored, read back, looked up by path and
 * walked, in the packed version-0 layout and in the zlib-compressed JSON of version 1. A fixture
 * opens a new object store in a temporary directory for each test. Objects get in by two routes:
 * save_dir and save_file go through the real encoders, while put plants raw bytes under a chosen
 * id, which lets a test feed the readers damaged, foreign or misnamed data. Fixed hex constants
 * pin ids and stored bytes, so a change in key order, spacing, escaping or compression shows as a
 * failure. Trees are built from the leaves up, because a folder's bytes contain the ids of its
 * children.
 */
#include <gtest/gtest.h>

#include "cdc/cdc.h"
#include "dir-cache.h"
#include "fs-mgr.h"
#include "tree-walk.h"
#include "nimbrel-session.h"
#include "store-test-util.h"
#include "test-support.h"
#include "utils.h"

#include <jansson.h>
#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

using testsupport::LogCapture;
using testsupport::TempDir;

namespace
{

/* Expected ids and stored bytes were computed independently with Python:
 *   json.dumps(obj, sort_keys=True, ensure_ascii=False).encode() for the
 *   version-1 text, hashlib.sha1(text) for its id, zlib.compress(text) for the
 *   stored bytes; struct.pack(">I...") for version-0 objects and
 *   sha1(id + name + struct.pack("<I", mode) ...) for a version-0 dir id. */
const char *B1 = "a94a8fe5ccb19ba61c4c0873d391e987982fbbd3";
const char *B2 = "2aae6c35c94fcfb415dbe95f408b9ce91ee846ed";
// F and D mostly serve as the ids inside file and folder entries. Nothing need be stored under
// them, because reading a folder does not fetch its children. Several tests also use D as the slot
// in which they plant bytes.
const char *F = "7c4a8d09ca3762af61e59520943dc26494f8941b";
const char *D = "0ade7c2cf97f75d009975f4d720d1fa6c19f4897";

// Keys are in sorted order with ", " and ": " as separators. The id is the hash of exactly this
// text, before compression, so one changed space would give another id.
const char *V1FILE_TEXT = "{\"block_ids\": [\"a94a8fe5ccb19ba61c4c0873d391e987982fbbd3\"], "
                          "\"size\": 5, \"type\": 1, \"version\": 1}";
const char *V1FILE_ID = "10fa6d34b762cf8af5b24bba665344f8e0bb584a";
const char *V1FILE_Z =
    "789cab564acac94fce8ecf4c2956b25288564ab43449b4484b354d4e4e32b44c4a34334c364936b030374e31b6"
    "344cb5b430b7b4304a4b4a4a31568ad551502aceac4a05ea3205324b2a0b404c4320b32cb5a838333f0fc4ab05"
    "00497b1b76";

const char *V0FILE_ID = "0d14c3ae83869981d67b9488369cb44840048dc6";
// Layout: 4-byte type 1, 8-byte size 5, both big-endian, then each block id as 20 raw bytes. With
// two blocks that is 12 + 2 * 20 = 52 bytes.
const char *V0FILE = "000000010000000000000005a94a8fe5ccb19ba61c4c0873d391e987982fbbd32aae6c35c9"
                     "4fcfb415dbe95f408b9ce91ee846ed";

/* Entries "Ärger.md" (0100644, bob, 12 bytes), "say \"hi\".txt" (0100755,
 * alice@example.com, 5 bytes) and the folder "docs", in descending order. */
const char *V1DIR_ID = "024c59a496c5794bd9c36033d46f5027ad5625de";
const char *V1DIR_Z =
    "789ca58f3b6ec3300c86af62680e0cbd1f9d7a8fa683224aad80d80a24a1c803de72b35eacb2d34128b2950bc9"
    "1f3fc98f370431fbb916f432bcdd5084969172dc6ac0c659a624b541122f8ca0d870068e4a6e78d0869303da0d"
    "684ae0db0c6344eb471b43f4795d73480f478dd36a210aff461367bb69e8fb9e3f7c1e27589d255e37235d76c3"
    "bf58a8247f58ec313affeacf763a1dfde8d2f4948c7664c55e863dfa8c7b34d673edf04447872d78e5a80b4605"
    "2500636394081c14c54082958e98c0b5511d1d914cf367c749771c922b68796f4abd9cb69f5af9e57389695e67"
    "961f6a7777c0";

/* Entries "zeta.txt" (0100644, F) and "docs" (040000, D). */
const char *V0DIR_ID = "239f3abae3e423cbeeabdc09325341f82dc377cf";
// Layout: 4-byte type 3, then for each entry a 4-byte mode, the id as 40 hex characters, a 4-byte
// name length and the name without terminator. The first entry has mode 000081a4, which is
// 0100644, and length 8 for "zeta.txt". There is no entry count: the data's end ends the list.
const char *V0DIR =
    "00000003000081a437633461386430396361333736326166363165353935323039343364633236343934663839"
    "343162000000087a6574612e747874000040003061646537633263663937663735643030393937356634643732"
    "306431666136633139663438393700000004646f6373";

// Turns each pair of digits into one byte, so "0a81" gives the bytes 0x0a and 0x81. A lone digit
// at the end is dropped, and text that is not hex makes std::stoi throw, which fails the test.
std::string unhex(const std::string &hex)
{
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back((char) std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Comparing hex text rather than raw bytes keeps failure messages readable, since stored objects
// are mostly unprintable.
std::string hex(const std::string &raw)
{
    std::string out(raw.size() * 2, '\0');
    rawdata_to_hex((const unsigned char *) raw.data(), &out[0], (int) raw.size());
    out.resize(raw.size() * 2);
    return out;
}

// Emits the highest byte first whatever the host's byte order: 33188 (0x81a4) gives 00 00 81 a4.
std::string be32(guint32 v)
{
    std::string s;
    for (int shift = 24; shift >= 0; shift -= 8)
        s.push_back((char) ((v >> shift) & 0xff));
    return s;
}

/* A packed version-0 directory entry. */
std::string v0_entry(guint32 mode, const char *id, const std::string &name)
{
    // The id is taken as exactly 40 characters, with no terminator stored. The length counts bytes
    // of the std::string, so a name with a NUL inside is stored whole, which the invalid-name test
    // relies on.
    return be32(mode) + std::string(id, 40) + be32((guint32) name.size()) + name;
}

// Packs a text the way version-1 objects are stored, so that a test can plant JSON of its own
// making. The check is EXPECT because gtest's fatal ASSERT cannot be used in a function that
// returns a value.
std::string compress(const std::string &text)
{
    guint8 *out = nullptr;
    int outlen = 0;
    EXPECT_EQ(nimb_compress((guint8 *) text.data(), (int) text.size(), &out, &outlen), 0);
    std::string s((const char *) out, outlen);
    // The string above has copied the bytes, so the buffer handed out by nimb_compress is released
    // here.
    g_free(out);
    return s;
}

// These deleters let a test leave early through a failed ASSERT without leaking. unique_ptr does
// not call its deleter for null, so a refused load can be held in the same types.
struct DirDeleter {
    void operator()(NimbDir *d) const { nimb_dir_free(d); }
};
using DirPtr = std::unique_ptr<NimbDir, DirDeleter>;
// File objects are given up by dropping a reference, unlike folders and entries, which are freed
// outright.
struct FileDeleter {
    void operator()(NimbFile *f) const { nimbrel_unref(f); }
};
using FilePtr = std::unique_ptr<NimbFile, FileDeleter>;
struct DirentDeleter {
    void operator()(NimbDirEntry *d) const { nimb_dirent_free(d); }
};
using DirentPtr = std::unique_ptr<NimbDirEntry, DirentDeleter>;

// Copies the names in list order, so the result tests the order of entries as well as their
// presence, and stays usable after the folder is freed.
std::vector<std::string> names(NimbDir *dir)
{
    std::vector<std::string> out;
    for (GList *p = dir->entries; p; p = p->next)
        out.push_back(((NimbDirEntry *) p->data)->name);
    return out;
}

} // namespace

// Gives each test its own session, manager and empty store. The members are null until SetUp fills
// them, and the temporary directory outlives both because it is only removed when the fixture
// object is destroyed, after TearDown.
class FsMgrTest : public ::testing::Test
{
protected:
    // The order matters: the manager is built from the session, must be initialised before use,
    // and only then is published through session->fs_mgr and the global session pointer. A failed
    // ASSERT here makes gtest skip the test body.
    void SetUp() override
    {
        session = new_test_session(dir.path());
        mgr = nimb_fs_manager_new(session, session->nimb_dir);
        ASSERT_NE(mgr, nullptr);
        ASSERT_EQ(nimb_fs_manager_init(mgr), 0);
        session->fs_mgr = mgr;
        nimbrel = session;
    }
    void TearDown() override
    {
        // Taken down in the reverse order: the global goes first so that it never points to a
        // freed session, then the manager, then the session it was built from.
        nimbrel = nullptr;
        nimb_fs_manager_free(mgr);
        free_test_session(session);
    }

    // Writes the bytes as given, without encoding them or comparing them with the id. Version-1
    // callers must therefore compress the text themselves. A second put under the same id replaces
    // what was there, which the table-driven tests depend on.
    void put(int version, const char *id, const std::string &data)
    {
        ASSERT_EQ(nimb_obj_store_write_obj(mgr->obj_store, REPO, version, id, (void *) data.data(),
                                           (int) data.size(), FALSE),
                  0);
    }
    // Reads the raw stored bytes, past all decoding. A failed read gives a marker text instead of
    // an empty string, so a comparison fails with a clear message.
    std::string stored(int version, const char *id)
    {
        void *data = nullptr;
        int len = 0;
        if (nimb_obj_store_read_obj(mgr->obj_store, REPO, version, id, &data, &len) < 0)
            return "<missing>";
        std::string out((const char *) data, len);
        g_free(data);
        return out;
    }
    /* Saves a directory built from the entries and returns its id. */
    std::string save_dir(int version, std::vector<NimbDirEntry *> entries)
    {
        GList *list = nullptr;
        for (auto *e : entries)
            list = g_list_append(list, e);
        // Sorting here lets callers list entries in any order and still get the descending order
        // that stored folders use. nimb_dir_new itself keeps the order of the list it gets.
        list = g_list_sort(list, compare_dirents);
        // A null id leaves the id to be worked out from the entries. The entries go with the list
        // into the folder object, so callers do not free them.
        DirPtr d(nimb_dir_new(nullptr, list, version));
        EXPECT_NE(d, nullptr);
        // A failed EXPECT does not stop the helper, so it has to leave by itself before the null
        // folder is used.
        if (!d)
            return "";
        EXPECT_EQ(nimb_dir_save(mgr, REPO, version, d.get()), 0);
        return d->dir_id;
    }
    std::string save_file(int version, gint64 size, std::vector<const char *> blocks)
    {
        FilePtr f(
            nimbrel_new(version, nullptr, size, (guint32) blocks.size(), (char **) blocks.data()));
        EXPECT_EQ(nimbrel_save(mgr, REPO, version, f.get()), 0);
        // The id is read after the save and copied into the returned string, before the file
        // object is released at the end of the function.
        return f->file_id;
    }

    TempDir dir;
    NimbrelSession *session = nullptr;
    NimbFsManager *mgr = nullptr;
};

// Follows one object through saving, raw bytes, decoding and verification, then checks that the id
// computed from chunker output alone agrees with it. If the two ways of computing an id drifted
// apart, the same content would get two ids.
TEST_F(FsMgrTest, Version1FileObjectIdAndStoredBytes)
{
    FilePtr f(nimbrel_new(1, nullptr, 5, 1, (char **) &B1));
    ASSERT_EQ(nimbrel_save(mgr, REPO, 1, f.get()), 0);
    EXPECT_STREQ(f->file_id, V1FILE_ID);
    // Pins the compressed form too, not just the id: a different compression level would leave the
    // id alone but change these bytes.
    EXPECT_EQ(hex(stored(1, V1FILE_ID)), V1FILE_Z);

    FilePtr back(nimb_fs_manager_get_nimbrel(mgr, REPO, 1, V1FILE_ID));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, 1);
    EXPECT_EQ(back->version, 1);
    EXPECT_EQ(back->file_size, 5);
    ASSERT_EQ(back->n_blocks, 1u);
    EXPECT_STREQ(back->blk_sha1s[0], B1);
    // No manager is passed here, and the size must be found all the same.
    EXPECT_EQ(nimb_fs_manager_get_file_size(nullptr, REPO, 1, V1FILE_ID), 5);
    EXPECT_TRUE(nimb_fs_manager_verify_object(mgr, REPO, 1, V1FILE_ID, TRUE, nullptr));

    /* The id a chunked file would get, without storing anything. */
    CdcFileDescriptor cdc = {};
    // The chunker's descriptor holds block ids as consecutive raw 20-byte values, while file
    // objects hold them as hex text, so B1 is converted first.
    guint8 raw[20];
    hex_to_rawdata(B1, raw, 20);
    cdc.blk_sha1s = raw;
    cdc.block_nr = 1;
    cdc.file_size = 5;
    guint8 id[20];
    ASSERT_EQ(nimb_fs_manager_calculate_nimbrel_id_json(1, &cdc, id), 0);
    EXPECT_EQ(hex(std::string((char *) id, 20)), V1FILE_ID);
    /* Library version 0 writes "version": 0 into the hashed text. */
    ASSERT_EQ(nimb_fs_manager_calculate_nimbrel_id_json(0, &cdc, id), 0);
    std::string v0text = std::string(V1FILE_TEXT);
    // The searched text "version": 1 is 12 characters long with its quotes, and its replacement
    // has the same length, so only the digit changes.
    v0text.replace(v0text.find("\"version\": 1"), 12, "\"version\": 0");
    unsigned char expect[20];
    calculate_sha1(expect, v0text.data(), (int) v0text.size());
    EXPECT_EQ(memcmp(id, expect, 20), 0);
}

// A version-0 file is built with an id given by the caller, so the test passes the one that
// belongs to these two blocks. A mismatch would only show when the id is verified, as the second
// half demonstrates.
TEST_F(FsMgrTest, Version0FileObjectIdAndStoredBytes)
{
    const char *blocks[] = {B1, B2};
    FilePtr f(nimbrel_new(0, V0FILE_ID, 5, 2, (char **) blocks));
    ASSERT_EQ(nimbrel_save(mgr, REPO, 0, f.get()), 0);
    EXPECT_EQ(hex(stored(0, V0FILE_ID)), V0FILE);

    FilePtr back(nimb_fs_manager_get_nimbrel(mgr, REPO, 0, V0FILE_ID));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->version, 0);
    EXPECT_EQ(back->file_size, 5);
    // The block count is not stored; it follows from the length: (52 - 12) / 20 = 2.
    ASSERT_EQ(back->n_blocks, 2u);
    EXPECT_STREQ(back->blk_sha1s[1], B2);
    EXPECT_TRUE(nimb_fs_manager_verify_nimbrel(mgr, REPO, 0, V0FILE_ID, TRUE, nullptr));

    /* The same bytes under another id fail the id check only. */
    put(0, F, unhex(V0FILE));
    EXPECT_TRUE(nimb_fs_manager_verify_object(mgr, REPO, 0, F, FALSE, nullptr));
    EXPECT_FALSE(nimb_fs_manager_verify_object(mgr, REPO, 0, F, TRUE, nullptr));

    /* Exactly the 12-byte header is a valid empty file. */
    put(0, B2, be32(1) + std::string(8, '\0'));
    // B2 is only an object id here, not a block. The planted bytes are type 1 and size 0, and (12
    // - 12) / 20 leaves no blocks.
    FilePtr empty(nimb_fs_manager_get_nimbrel(mgr, REPO, 0, B2));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->n_blocks, 0u);
    EXPECT_EQ(empty->file_size, 0);
}

TEST_F(FsMgrTest, Version1DirectoryIdAndStoredBytes)
{
    // The entries are appended in descending order by hand, because nimb_dir_new does not sort and
    // the expected id depends on their order.
    GList *entries = nullptr;
    /* 0100600 is widened to 0100644; 0100755 and a folder mode stay. */
    entries =
        g_list_append(entries, nimb_dirent_new(1, F, 0100600, "Ärger.md", 1700000000, "bob", 12));
    entries = g_list_append(entries, nimb_dirent_new(1, F, 0100755, "say \"hi\".txt", 1700000002,
                                                     "alice@example.com", 5));
    entries =
        g_list_append(entries, nimb_dirent_new(1, D, 040000, "docs", 1700000001, "ignored", 99));
    /* A given id does not count for version 1: the text's hash does. */
    DirPtr d(nimb_dir_new(F, entries, 1));
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->dir_id, V1DIR_ID);
    // The folder holds its compressed form as soon as it is built, and the save must write those
    // same bytes.
    EXPECT_EQ(hex(std::string(d->ondisk, d->ondisk_size)), V1DIR_Z);
    ASSERT_EQ(nimb_dir_save(mgr, REPO, 1, d.get()), 0);
    EXPECT_EQ(hex(stored(1, V1DIR_ID)), V1DIR_Z);

    DirPtr back(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, V1DIR_ID));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, 3);
    EXPECT_EQ(back->version, 1);
    EXPECT_EQ(names(back.get()), (std::vector<std::string>{"Ärger.md", "say \"hi\".txt", "docs"}));
    auto *first = (NimbDirEntry *) back->entries->data;
    // The mode was given as 0100600. The widened value is what was hashed and stored, so it is
    // also what comes back.
    EXPECT_EQ(first->mode, 0100644u);
    EXPECT_EQ(first->mtime, 1700000000);
    EXPECT_STREQ(first->modifier, "bob");
    EXPECT_EQ(first->size, 12);
    auto *folder = (NimbDirEntry *) g_list_last(back->entries)->data;
    EXPECT_EQ(folder->mode, 040000u);
    // The folder entry was given the modifier "ignored" and size 99. Neither is written for
    // folders, so they read back as null and 0.
    EXPECT_EQ(folder->modifier, nullptr);
    EXPECT_EQ(folder->size, 0);
    EXPECT_TRUE(nimb_fs_manager_verify_nimbdir(mgr, REPO, 1, V1DIR_ID, TRUE, nullptr));
}

/* The folder text is written without a JSON tree: it must still be the
 * library's sorted-keys dump byte for byte, escapes and all, or the id
 * would differ from the one servers compute. */
TEST_F(FsMgrTest, Version1DirectoryTextIsTheJsonLibrarysDump)
{
    // The rows cover what a hand-written JSON writer can get wrong: quotes and backslashes, a
    // slash that stays bare, control characters with a short escape (0x08, 0x0a) and without one
    // (0x01, 0x1f), 0x7f and multi-byte UTF-8 that stay as they are, the limits of 64-bit
    // integers, and entries that are neither file nor folder.
    struct Entry {
        guint32 mode;
        const char *name;
        gint64 mtime;
        const char *modifier;
        gint64 size;
    } entries[] = {
        {0100644, "quote \" backslash \\ slash /", -5, "a\"b\\c", 0},
        {0100755, "ctl \x01\x08\x09\x0a\x0c\x0d\x1f del \x7f", 0, "tab\tmod", G_MAXINT64},
        {0100644, "Ärger 日本 \xf0\x9f\x98\x80 \xe2\x80\xa8", G_MININT64, "ü@example.com", 12},
        {040000, "folder", 1700000000, nullptr, 0},
        {0120000, "link", 3, nullptr, 0},
    };
    GList *list = nullptr;
    // json_object_set_new and json_array_append_new take over the reference, so the array can
    // still be filled through this pointer and a single json_decref of the root frees the whole
    // tree.
    json_t *ref = json_object(), *array = json_array();
    json_object_set_new(ref, "dirents", array);
    for (auto &e : entries) {
        list =
            g_list_append(list, nimb_dirent_new(1, F, e.mode, e.name, e.mtime, e.modifier, e.size));
        json_t *o = json_object();
        json_object_set_new(o, "id", json_string(F));
        // The mode is read from the built entry and not from the table, because nimb_dirent_new
        // may normalise it; the reference has to describe what the folder really contains.
        json_object_set_new(o, "mode",
                            json_integer(((NimbDirEntry *) g_list_last(list)->data)->mode));
        json_object_set_new(o, "mtime", json_integer(e.mtime));
        json_object_set_new(o, "name", json_string(e.name));
        // Only regular files carry a modifier and a size. Writing these members for the folder or
        // the link would change the text and so the id.
        if (S_ISREG(e.mode)) {
            json_object_set_new(o, "modifier", json_string(e.modifier));
            json_object_set_new(o, "size", json_integer(e.size));
        }
        json_array_append_new(array, o);
    }
    json_object_set_new(ref, "type", json_integer(3));
    json_object_set_new(ref, "version", json_integer(1));
    // With no indent or compact flag the library separates with ", " and ": ", the spacing the id
    // depends on. The result comes from malloc, hence free and not g_free further down.
    char *ref_text = json_dumps(ref, JSON_SORT_KEYS);
    json_decref(ref);

    DirPtr d(nimb_dir_new(nullptr, list, 1));
    ASSERT_NE(d, nullptr);
    guint8 *text = nullptr;
    int len = 0;
    ASSERT_EQ(nimb_decompress((guint8 *) d->ondisk, d->ondisk_size, &text, &len), 0);
    // Comparing the text before compression points at the exact character that differs, which a
    // differing id would not.
    EXPECT_EQ(std::string((char *) text, len), ref_text);
    g_free(text);
    free(ref_text);

    ASSERT_EQ(nimb_dir_save(mgr, REPO, 1, d.get()), 0);
    DirPtr back(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, d->dir_id));
    ASSERT_NE(back, nullptr);
    // The entries were never sorted, so they must come back in table order. Stepping through list
    // and table together checks order and content at once.
    GList *p = back->entries;
    for (auto &e : entries) {
        ASSERT_NE(p, nullptr);
        auto *b = (NimbDirEntry *) p->data;
        EXPECT_STREQ(b->name, e.name);
        EXPECT_EQ(b->mtime, e.mtime);
        EXPECT_STREQ(b->modifier, S_ISREG(e.mode) ? e.modifier : nullptr);
        EXPECT_EQ(b->size, S_ISREG(e.mode) ? e.size : 0);
        p = p->next;
    }
    // The list has to end with the table: an entry too many would otherwise go unnoticed.
    EXPECT_EQ(p, nullptr);
}

/* Folders from servers may be laid out otherwise than ours: every layout
 * the JSON syntax allows reads alike. */
TEST_F(FsMgrTest, Version1DirectoriesReadAlikeInAnyLayout)
{
    // The entry id with its JSON quotes, for pasting into the texts below.
    const std::string id = std::string("\"") + F + "\"";
    // A missing "size" or a fractional "mtime" reads as 0, while a syntax error refuses the whole
    // folder: text after the end, a leading zero in 07, an integer beyond 64 bits, an escaped NUL,
    // a byte that is not UTF-8, or a raw tab in a string. The expected modifier "b\xc3\xb6" "b" is
    // split because a following b would be taken as part of the hex escape.
    struct Case {
        std::string text;
        const char *name; /* of the one entry; nullptr: refused */
        gint64 mtime;
        const char *modifier;
        gint64 size;
    } cases[] = {
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7, \"name\": \"a\", \"size\": 3}], \"type\": 3, \"version\": 1}",
         "a", 7, "bob", 3},
        {"{\"version\":1,\"type\":3,\"dirents\":[{\"size\":3,\"name\":\"a\",\"mtime\":7,"
         "\"modifier\":\"bob\",\"mode\":33188,\"id\":" +
             id + "}]}",
         "a", 7, "bob", 3},
        {"\n{ \"dirents\" :\t[ {\"id\":" + id +
             " ,\r\n\"mode\" : 33188 , \"modifier\":\"bob\","
             "\"mtime\":-7,\"name\":\"a\"} ] , \"type\":3,\"version\":1 }\n",
         "a", -7, "bob", 0},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"b\\u00f6b\", "
             "\"mtime\": 7, \"name\": \"q\\\"\\\\\\/\\n\\ud83d\\ude00\", \"size\": 3}], \"type\": "
             "3, "
             "\"version\": 1}",
         "q\"\\/\n\xf0\x9f\x98\x80", 7,
         "b\xc3\xb6"
         "b",
         3},
        /* A repeated member: the last one counts. */
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7, \"name\": \"a\", \"name\": \"b\", \"size\": 3}], \"type\": 3, "
             "\"version\": 1}",
         "b", 7, "bob", 3},
        /* Members of no meaning here are passed over. */
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7, \"name\": \"a\", \"size\": 3, \"x\": [1, {}]}], \"type\": 3, "
             "\"version\": 1, \"extra\": null}",
         "a", 7, "bob", 3},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7.5, \"name\": \"a\", \"size\": 3}], \"type\": 3, \"version\": 1}",
         "a", 0, "bob", 3},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7, \"name\": \"a\", \"size\": 3}], \"type\": 3, \"version\": 1} x",
         nullptr},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 07, \"name\": \"a\", \"size\": 3}], \"type\": 3, \"version\": 1}",
         nullptr},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 99999999999999999999, \"name\": \"a\", \"size\": 3}], \"type\": 3, "
             "\"version\": 1}",
         nullptr},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7, \"name\": \"a\\u0000\", \"size\": 3}], \"type\": 3, \"version\": 1}",
         nullptr},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7, \"name\": \"a\xff\", \"size\": 3}], \"type\": 3, \"version\": 1}",
         nullptr},
        {"{\"dirents\": [{\"id\": " + id +
             ", \"mode\": 33188, \"modifier\": \"bob\", "
             "\"mtime\": 7, \"name\": \"a\tb\", \"size\": 3}], \"type\": 3, \"version\": 1}",
         nullptr},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        // All texts go under D, whose id matches none of them. That works because loading a folder
        // does not compare its hash with its id; only verification does.
        put(1, D, compress(c.text));
        DirPtr d(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, D));
        // A row without a name expects refusal, and there is then no entry to look at.
        if (!c.name) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(g_list_length(d->entries), 1u);
        auto *e = (NimbDirEntry *) d->entries->data;
        EXPECT_STREQ(e->id, F);
        EXPECT_EQ(e->mode, 0100644u);
        // Uses name_len instead of the terminator, so the recorded length is tested along with the
        // decoded bytes. In the escape row that length is counted after decoding, where a
        // surrogate pair has become 4 bytes.
        EXPECT_EQ(std::string(e->name, e->name_len), c.name);
        EXPECT_EQ(e->mtime, c.mtime);
        EXPECT_STREQ(e->modifier, c.modifier);
        EXPECT_EQ(e->size, c.size);
        EXPECT_EQ(e->version, 1);
    }
}

/* Within a folder cache scope a folder is read from the store once: loads
 * and stores of the scope's thread are kept, other threads and later
 * scopes read the store again. */
TEST_F(FsMgrTest, FolderCacheScopeReadsEachFolderOnce)
{
    // Saved before the scope opens, so inside it this folder can only become cached by being
    // loaded. The folder named built below covers the other way in, by being saved.
    std::string loaded = save_dir(1, {nimb_dirent_new(1, F, 0100644, "a", 1, "bob", 2)});
    // Deleting the stored object is the proof used here: any load that still succeeds afterwards
    // cannot have come from the store.
    auto gone = [&](const std::string &id) {
        nimb_fs_manager_delete_object(mgr, REPO, 1, id.c_str());
    };
    {
        DirCacheScope scope;
        DirPtr first(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, loaded.c_str()));
        ASSERT_NE(first, nullptr);
        std::string built = save_dir(1, {nimb_dirent_new(1, D, 040000, "sub", 3, nullptr, 0),
                                         nimb_dirent_new(1, F, 0100755, "x", 4, "eve", 5)});
        gone(loaded);
        gone(built);
        {
            // An inner scope sees what the outer one holds, and closing it must not empty the
            // cache: built is still loaded from it afterwards.
            DirCacheScope nested;
            DirPtr again(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, loaded.c_str()));
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->type, 3);
            EXPECT_EQ(names(again.get()), std::vector<std::string>{"a"});
        }
        DirPtr made(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, built.c_str()));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->type, 3);
        // A folder given from the cache has its entries but not the compressed bytes, so code that
        // needs ondisk cannot count on it within a scope.
        EXPECT_EQ(made->ondisk, nullptr);
        // The entries were passed as "sub", "x". The cached copy has the order in which they were
        // saved, with "x" first.
        EXPECT_EQ(names(made.get()), (std::vector<std::string>{"x", "sub"}));
        auto *x = (NimbDirEntry *) made->entries->data;
        EXPECT_STREQ(x->modifier, "eve");
        EXPECT_EQ(x->mode, 0100755u);
        EXPECT_EQ(x->size, 5);

        // The object is gone from the store and the cache belongs to the scope's thread, so
        // another thread finds nothing even while the scope is open.
        std::thread other(
            [&] { EXPECT_EQ(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, loaded.c_str()), nullptr); });
        other.join();
    }
    LogCapture quiet;
    // The same load worked inside the scope. Its failure now shows that nothing cached outlives
    // the outermost scope.
    EXPECT_EQ(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, loaded.c_str()), nullptr);
}

// The packed layout has no room for modification time, modifier or size. The values 5, "x" and 1
// given here are therefore lost, and must read back as 0 and null, not as leftovers.
TEST_F(FsMgrTest, Version0DirectoryIdAndStoredBytes)
{
    GList *entries = nullptr;
    entries = g_list_append(entries, nimb_dirent_new(0, F, 0100644, "zeta.txt", 5, "x", 1));
    entries = g_list_append(entries, nimb_dirent_new(0, D, 040000, "docs", 5, nullptr, 0));
    DirPtr d(nimb_dir_new(nullptr, entries, 0));
    ASSERT_NE(d, nullptr);
    // No id was given, so it is computed from each entry's id, name and mode. It is not a hash of
    // the stored bytes.
    EXPECT_STREQ(d->dir_id, V0DIR_ID);
    EXPECT_EQ(hex(std::string(d->ondisk, d->ondisk_size)), V0DIR);
    ASSERT_EQ(nimb_dir_save(mgr, REPO, 0, d.get()), 0);

    DirPtr back(nimb_fs_manager_get_nimbdir(mgr, REPO, 0, V0DIR_ID));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(names(back.get()), (std::vector<std::string>{"zeta.txt", "docs"}));
    auto *e = (NimbDirEntry *) back->entries->data;
    EXPECT_EQ(e->version, 0);
    EXPECT_EQ(e->mtime, 0);
    EXPECT_EQ(e->modifier, nullptr);
    EXPECT_TRUE(nimb_fs_manager_verify_object(mgr, REPO, 0, V0DIR_ID, TRUE, nullptr));
}

TEST_F(FsMgrTest, EmptyIdIsPresentEmptyAndNeverStored)
{
    GList *none = nullptr;
    // A folder without entries gets the reserved empty id in place of the F passed in.
    DirPtr d(nimb_dir_new(F, none, 1));
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->dir_id, EMPTY_SHA1);
    // The save reports success although it writes nothing; the listing after it shows that the
    // store is still empty.
    EXPECT_EQ(nimb_dir_save(mgr, REPO, 1, d.get()), 0);
    EXPECT_TRUE(list_dir(dir.path() + "/storage/fs").empty());

    // The reserved id counts as existing with nothing on disk, whereas an ordinary id that was
    // never stored does not.
    EXPECT_TRUE(nimb_fs_manager_object_exists(mgr, REPO, 1, EMPTY_SHA1));
    EXPECT_FALSE(nimb_fs_manager_object_exists(mgr, REPO, 1, F));
    EXPECT_TRUE(nimb_fs_manager_verify_object(mgr, REPO, 1, EMPTY_SHA1, TRUE, nullptr));
    DirPtr empty_dir(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, EMPTY_SHA1));
    ASSERT_NE(empty_dir, nullptr);
    EXPECT_EQ(empty_dir->entries, nullptr);
    // The same id stands for an empty file as well as an empty folder. Which of the two comes back
    // depends on the function asked, not on any stored type.
    FilePtr empty_file(nimb_fs_manager_get_nimbrel(mgr, REPO, 0, EMPTY_SHA1));
    ASSERT_NE(empty_file, nullptr);
    EXPECT_EQ(empty_file->file_size, 0);
    EXPECT_EQ(empty_file->n_blocks, 0u);
    EXPECT_EQ(nimb_fs_manager_get_fs_size(mgr, REPO, 1, EMPTY_SHA1), 0);
    EXPECT_EQ(nimb_fs_manager_count_fs_files(mgr, REPO, 1, EMPTY_SHA1), 0);
}

TEST_F(FsMgrTest, DescendingOrderAndResortOfOldDirectories)
{
    GList *list = nullptr;
    // The capital B shows that names compare by byte value without regard to language: 'B' is 0x42
    // and 'a' is 0x61, so in descending order "B" comes last.
    for (const char *n : {"b", "c", "a", "B"})
        list = g_list_append(list, nimb_dirent_new(0, F, 0100644, n, 0, nullptr, 0));
    list = g_list_sort(list, compare_dirents);
    DirPtr sorted(nimb_dir_new(nullptr, list, 0));
    EXPECT_EQ(names(sorted.get()), (std::vector<std::string>{"c", "b", "a", "B"}));

    /* An older client stored this one ascending. */
    std::string data = be32(3) + v0_entry(0100644, F, "a") + v0_entry(0100644, F, "b");
    put(0, D, data);
    DirPtr as_stored(nimb_fs_manager_get_nimbdir(mgr, REPO, 0, D));
    EXPECT_EQ(names(as_stored.get()), (std::vector<std::string>{"a", "b"}));
    // The plain load keeps the stored order, so code that relies on descending order, such as a
    // merge of two lists, has to load old folders through this call.
    DirPtr resorted(nimb_fs_manager_get_nimbdir_sorted(mgr, REPO, 0, D));
    EXPECT_EQ(names(resorted.get()), (std::vector<std::string>{"b", "a"}));
}

// The writer must be as strict as the reader, or a client could save a folder that nobody can open
// again. Folders are refused when they are built, files when they are saved.
TEST_F(FsMgrTest, ObjectsTheReaderWouldRefuseAreNotBuilt)
{
    // A version-1 file entry must have a modifier.
    GList *no_modifier =
        g_list_append(nullptr, nimb_dirent_new(1, F, 0100644, "a.txt", 1, nullptr, 1));
    EXPECT_EQ(nimb_dir_new(nullptr, no_modifier, 1), nullptr);
    // JSON text has to be valid UTF-8, and 0xff never occurs in it.
    GList *bad_utf8 =
        g_list_append(nullptr, nimb_dirent_new(1, F, 0100644, "bad\xff.txt", 1, "bob", 1));
    EXPECT_EQ(nimb_dir_new(nullptr, bad_utf8, 1), nullptr);
    // 0xc3 starts a two-byte character, but the text ends there. The modifier is checked as
    // strictly as the name.
    GList *bad_modifier =
        g_list_append(nullptr, nimb_dirent_new(1, F, 0100644, "a.txt", 1, "b\xc3", 1));
    EXPECT_EQ(nimb_dir_new(nullptr, bad_modifier, 1), nullptr);

    // This is B1 in capitals. Ids are accepted in lower case only, so that one block cannot appear
    // under two spellings. Both versions refuse it.
    const char *bad_block = "A94A8FE5CCB19BA61C4C0873D391E987982FBBD3";
    FilePtr f1(nimbrel_new(1, nullptr, 5, 1, (char **) &bad_block));
    EXPECT_EQ(nimbrel_save(mgr, REPO, 1, f1.get()), -1);
    FilePtr f0(nimbrel_new(0, V0FILE_ID, 5, 1, (char **) &bad_block));
    EXPECT_EQ(nimbrel_save(mgr, REPO, 0, f0.get()), -1);
}

// Needs no session or store, hence a plain TEST and not the fixture. The two checks differ only
// for "." and "..": neither may name an entry, yet both can be put into a path string without
// changing where its parts begin and end.
TEST(FsMgrNames, NamesThatCannotBePathComponents)
{
    /* Whether a name is a component, and whether it can stand in a path. */
    struct {
        // A std::string, so that rows can hold NUL bytes. The length is passed on separately,
        // which is how ".\0" with 2 bytes is told apart from ".".
        std::string name;
        bool valid, fits;
    } cases[] = {{"a.txt", true, true},
                 {"..a", true, true},
                 {"...", true, true},
                 {" ", true, true},
                 {"", false, false},
                 {".", false, true},
                 {"..", false, true},
                 {"a/b", false, false},
                 {"/", false, false},
                 {std::string("a\0b", 3), false, false},
                 {std::string(".\0", 2), false, false}};
    for (auto &c : cases) {
        guint32 len = (guint32) c.name.size();
        EXPECT_EQ(nimb_dirent_name_is_valid(c.name.c_str(), len), c.valid)
            << "name of " << c.name.size() << " bytes: " << c.name;
        EXPECT_EQ(nimb_dirent_name_fits_path(c.name.c_str(), len), c.fits)
            << "name of " << c.name.size() << " bytes: " << c.name;
    }
}

TEST_F(FsMgrTest, PathWalkPassesOverEntriesWithInvalidNames)
{
    /* A server's version-0 folder with names that must not become paths:
     * "." and ".." are reported, for the caller to refuse. */
    std::string sub = be32(3) + v0_entry(0100644, F, "ok.txt") + v0_entry(0100644, F, "a/b") +
                      v0_entry(0100644, F, "..") + v0_entry(040000, EMPTY_SHA1, ".") +
                      v0_entry(0100644, F, "") + v0_entry(0100644, F, std::string("x\0y", 3));
    put(0, D, sub);
    // The root holds one folder named "top" which leads to the planted one, so the walk starts at
    // an existing path and meets the odd names below it.
    std::string root = be32(3) + v0_entry(040000, D, "top");
    put(0, B1, root);

    std::vector<std::string> seen;
    // A lambda without captures converts to the plain function pointer the walk expects, so the
    // list of paths travels through the data argument. Returning TRUE keeps the walk going.
    auto cb = [](NimbFsManager *, const char *path, NimbDirEntry *, void *data, gboolean *) {
        ((std::vector<std::string> *) data)->push_back(path);
        return (gboolean) TRUE;
    };
    LogCapture log;
    ASSERT_EQ(nimb_fs_manager_traverse_path(mgr, REPO, 0, B1, "top", cb, &seen), 0);
    // Paths come in stored order, as the walk does not sort. "top/." is a folder with the reserved
    // empty id, so there is nothing beneath it to visit.
    EXPECT_EQ(seen, (std::vector<std::string>{"top", "top/ok.txt", "top/..", "top/."}));
    // The three names passed over are "a/b", the empty one and "x\0y": a slash or a NUL would make
    // the path mean something else.
    EXPECT_EQ(log.count("invalid name"), 3);
}

TEST_F(FsMgrTest, CorruptOrTruncatedObjectsAreRefusedWithAReason)
{
    std::string good_v0_dir = be32(3) + v0_entry(0100644, F, "a.txt");
    std::string good_v1_dir = unhex(V1DIR_Z);
    // Each row breaks one rule of the layout. Cutting 8 bytes from the folder removes the 5-byte
    // name and 3 of the 4 length bytes. A file of 4 + 7 = 11 bytes is one short of the header, and
    // one cut to 40 bytes leaves 40 - 12 = 28, which is no multiple of 20. The log text must match
    // the emitted message letter for letter.
    struct Case {
        const char *what;
        int version;
        bool is_dir;
        std::string data;
        const char *log;
    } cases[] = {
        {"v0 dir cut inside an entry", 0, true, good_v0_dir.substr(0, good_v0_dir.size() - 8),
         "Bad data format for dir objcet"},
        {"v0 dir with trailing bytes", 0, true, good_v0_dir + "xx", "Bad data format"},
        {"v0 dir name past the end", 0, true,
         be32(3) + be32(0100644) + std::string(F, 40) + be32(100) + "short", "Bad data format"},
        {"v0 dir of another type", 0, true, be32(1) + std::string(8, '\0'),
         "Data does not contain a directory."},
        {"v0 dir shorter than its type", 0, true, std::string("\0\0", 2), "Corrupt nimbdir object"},
        {"v0 file shorter than its header", 0, false, be32(1) + "1234567",
         "Corrupt nimbrel object"},
        {"v0 file cut inside a block id", 0, false, unhex(V0FILE).substr(0, 40),
         "Corrupt nimbrel object"},
        {"v0 file of another type", 0, false, be32(3) + std::string(8, '\0'), "is not a file."},
        {"v1 dir cut zlib stream", 1, true, good_v1_dir.substr(0, good_v1_dir.size() / 2),
         "Failed to decompress dir object"},
        {"v1 dir not JSON", 1, true, compress("{\"dirents\": ["),
         "Failed to load nimbdir json object"},
        {"v1 file not compressed", 1, false, V1FILE_TEXT, "Failed to decompress nimbrel object"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        put(c.version, D, c.data);
        LogCapture log;
        if (c.is_dir)
            EXPECT_EQ(nimb_fs_manager_get_nimbdir(mgr, REPO, c.version, D), nullptr);
        else
            EXPECT_EQ(nimb_fs_manager_get_nimbrel(mgr, REPO, c.version, D), nullptr);
        EXPECT_GE(log.count(c.log), 1);
        // Set anew for every row, so the check below sees only what this row's verification did.
        gboolean io_error = FALSE;
        EXPECT_FALSE(nimb_fs_manager_verify_object(mgr, REPO, c.version, D, TRUE, &io_error));
        // Damaged data and a failed read both make verification return FALSE; this flag is what
        // tells them apart. Here the bytes could be read, so it stays unset.
        EXPECT_FALSE(io_error);
    }

    /* Malformed JSON content is refused too (debug lines only). */
    std::string malformed[] = {
        "{\"dirents\": [{\"id\": \"xyz\", \"mode\": 16384, \"mtime\": 0, \"name\": \"a\"}], "
        "\"type\": 3, \"version\": 1}",
        "{\"dirents\": [{\"id\": \"0ade7c2cf97f75d009975f4d720d1fa6c19f4897\", \"mode\": 33188, "
        "\"mtime\": 0, \"name\": \"a\", \"size\": 1}], \"type\": 3, \"version\": 1}",
        "{\"dirents\": [], \"type\": 3, \"version\": 0}",
        "{\"dirents\": [], \"type\": 1, \"version\": 1}",
        "{\"type\": 3, \"version\": 1}",
        "{\"dirents\": [{\"id\": \"0ade7c2cf97f75d009975f4d720d1fa6c19f4897\", \"mode\": 16384, "
        "\"mtime\": 0, \"name\": \"a\\u0000b\"}], \"type\": 3, \"version\": 1}",
    };
    // In order: an id that is not 40 hex digits, a regular file (33188) without modifier, version
    // 0 inside a version-1 object, the type of a file, no "dirents" member, and a name with an
    // escaped NUL. Each is valid JSON, so it is the content check that refuses it.
    for (auto &text : malformed) {
        SCOPED_TRACE(text);
        put(1, D, compress(text));
        EXPECT_EQ(nimb_fs_manager_get_nimbdir(mgr, REPO, 1, D), nullptr);
    }
    // A block id in a file object is held to the same format as an entry id.
    put(1, D, compress("{\"block_ids\": [\"xyz\"], \"size\": 1, \"type\": 1, \"version\": 1}"));
    EXPECT_EQ(nimb_fs_manager_get_nimbrel(mgr, REPO, 1, D), nullptr);

    /* A missing object is an I/O error of verification. */
    gboolean io_error = FALSE;
    EXPECT_FALSE(nimb_fs_manager_verify_object(mgr, REPO, 1, B2, TRUE, &io_error));
    EXPECT_TRUE(io_error);
    /* A version-1 object whose text does not hash to its id. */
    put(1, B1, unhex(V1FILE_Z));
    // The check before left the flag TRUE, so it has to be cleared for the next result to mean
    // anything.
    io_error = FALSE;
    EXPECT_FALSE(nimb_fs_manager_verify_object(mgr, REPO, 1, B1, TRUE, &io_error));
    EXPECT_FALSE(io_error);
}

// The reader cuts a name to 255 bytes but must still step over all 300 stored ones. Stepping by
// the shortened length would start the next entry 45 bytes too early and read its mode and id out
// of the name.
TEST_F(FsMgrTest, LongVersion0NamesDoNotShiftLaterEntries)
{
    std::string long_name(300, 'n');
    std::string data =
        be32(3) + v0_entry(0100644, F, long_name) + v0_entry(0100644, B2, "after.txt");
    /* The version-0 id covers the whole stored names. */
    std::string mode_le("\xa4\x81\0\0", 4); /* 0100644, little-endian */
    // The hashed form differs from the stored one: no type, no lengths, and modes in little-endian
    // order, so 0x81a4 becomes a4 81 00 00 here while be32 stores 00 00 81 a4.
    std::string id_src =
        std::string(F, 40) + long_name + mode_le + std::string(B2, 40) + "after.txt" + mode_le;
    unsigned char sha1[20];
    calculate_sha1(sha1, id_src.data(), (int) id_src.size());
    std::string id = hex(std::string((char *) sha1, 20));
    put(0, id.c_str(), data);

    DirPtr d(nimb_fs_manager_get_nimbdir(mgr, REPO, 0, id.c_str()));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(g_list_length(d->entries), 2u);
    auto *first = (NimbDirEntry *) d->entries->data;
    auto *second = (NimbDirEntry *) d->entries->next->data;
    // The length field is shortened together with the text, so the two still agree.
    EXPECT_EQ(first->name_len, 255u);
    EXPECT_EQ(std::string(first->name), std::string(255, 'n'));
    EXPECT_STREQ(second->name, "after.txt");
    EXPECT_STREQ(second->id, B2);
    // Verification has to hash the full 300 bytes. Hashing the shortened name would report an
    // intact folder as damaged.
    EXPECT_TRUE(nimb_fs_manager_verify_object(mgr, REPO, 0, id.c_str(), TRUE, nullptr));
}

/* root (v1): "docs/" { "readme.md", "empty.txt" (all-zero id), "sub/" {} }, "a.txt" */
class FsTreeTest : public FsMgrTest
{
protected:
    // The base set-up must run first, because the save helpers need its manager. Then files come
    // before folders and docs before root, as each parent needs its children's ids. After sorting,
    // docs holds "sub", "readme.md", "empty.txt" and root holds "docs", "a.txt".
    void SetUp() override
    {
        FsMgrTest::SetUp();
        readme = save_file(1, 7, {B1, B2});
        a = save_file(1, 3, {B2});
        docs = save_dir(1, {nimb_dirent_new(1, readme.c_str(), 0100644, "readme.md", 1, "bob", 7),
                            nimb_dirent_new(1, EMPTY_SHA1, 0100644, "empty.txt", 1, "bob", 0),
                            nimb_dirent_new(1, EMPTY_SHA1, 040000, "sub", 1, nullptr, 0)});
        root = save_dir(1, {nimb_dirent_new(1, docs.c_str(), 040000, "docs", 1, nullptr, 0),
                            nimb_dirent_new(1, a.c_str(), 0100644, "a.txt", 1, "eve", 3)});
    }
    // The ids of the saved objects, which the tests use as expected values and as starting points.
    std::string readme, a, docs, root;
};

TEST_F(FsTreeTest, PathLookups)
{
    // Surplus slashes are ignored, and an empty path means the root itself. A missing folder on
    // the way is an error, but a missing last part gives null with no error set, so a caller has
    // to check the id and not only the error.
    struct {
        const char *path;
        std::string id;
        guint32 mode;
        int error;
    } cases[] = {
        {"", root, 040000, 0},
        {"/", root, 040000, 0},
        {"docs/readme.md", readme, 0100644, 0},
        {"/docs//readme.md/", readme, 0100644, 0},
        {"docs", docs, 040000, 0},
        {"nope/readme.md", "", 0, NIMB_ERR_PATH_NO_EXIST},
        {"a.txt/x", "", 0, NIMB_ERR_PATH_NO_EXIST}, /* a file is no folder */
        {"docs/missing", "", 0, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.path);
        GError *error = nullptr;
        guint32 mode = 0;
        char *id =
            nimb_fs_manager_path_to_obj_id(mgr, REPO, 1, root.c_str(), c.path, &mode, &error);
        // A null result is compared as an empty string, which no real id equals.
        EXPECT_EQ(id ? std::string(id) : "", c.id);
        if (id) {
            EXPECT_EQ(mode, c.mode);
        }
        EXPECT_EQ(error ? error->code : 0, c.error);
        g_free(id);
        // Frees the error and resets the pointer to null; a GError pointer has to be null before
        // it is passed to another call.
        g_clear_error(&error);
    }

    GError *error = nullptr;
    // The path exists but leads to a file, and asking for a folder treats that like a path that
    // does not exist.
    EXPECT_EQ(nimb_fs_manager_get_nimbdir_by_path(mgr, REPO, 1, root.c_str(), "a.txt", &error),
              nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, NIMB_ERR_PATH_NO_EXIST);
    EXPECT_STREQ(error->message, "Path does not exists a.txt");
    g_clear_error(&error);
    // Nothing is stored under B1, so the root itself cannot be loaded. That has its own code,
    // which lets a caller tell a damaged library from a wrong path.
    EXPECT_EQ(nimb_fs_manager_get_nimbdir_by_path(mgr, REPO, 1, B1, "docs", &error), nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, NIMB_ERR_DIR_MISSING);
    g_clear_error(&error);

    // The error argument may be null when the caller has no interest in the reason.
    DirPtr sub(nimb_fs_manager_get_nimbdir_by_path(mgr, REPO, 1, root.c_str(), "docs", nullptr));
    ASSERT_NE(sub, nullptr);
    EXPECT_STREQ(sub->dir_id, docs.c_str());
    DirentPtr dent(
        nimb_fs_manager_get_dirent_by_path(mgr, REPO, 1, root.c_str(), "docs/readme.md", nullptr));
    ASSERT_NE(dent, nullptr);
    EXPECT_STREQ(dent->modifier, "bob");
    EXPECT_EQ(dent->size, 7);
    EXPECT_EQ(nimb_fs_manager_get_dirent_by_path(mgr, REPO, 1, root.c_str(), "docs/x", nullptr),
              nullptr);

    char *fid =
        nimb_fs_manager_get_nimbrel_id_by_path(mgr, REPO, 1, root.c_str(), "a.txt", nullptr);
    EXPECT_STREQ(fid, a.c_str());
    g_free(fid);
    // The two id lookups each answer for one kind only: the file lookup gives null for the folder
    // "docs" instead of returning its id.
    EXPECT_EQ(nimb_fs_manager_get_nimbrel_id_by_path(mgr, REPO, 1, root.c_str(), "docs", nullptr),
              nullptr);
    char *did = nimb_fs_manager_get_nimbdir_id_by_path(mgr, REPO, 1, root.c_str(), "docs", nullptr);
    EXPECT_STREQ(did, docs.c_str());
    g_free(did);
}

TEST_F(FsTreeTest, WalksSizesAndCounts)
{
    // Gathers what the walk reports. stop_at names the folder that should not be entered; left
    // empty it equals no id, so the walk runs through.
    struct Seen {
        std::vector<std::pair<std::string, int>> objs;
        std::string stop_at;
    } seen;
    auto tree_cb = [](NimbFsManager *, const char *, int, const char *id, int type, void *data,
                      gboolean *stop) {
        auto *s = (Seen *) data;
        s->objs.push_back({id, type});
        // Setting the flag keeps the walk out of this folder only. The walk as a whole goes on
        // with the next sibling.
        if (s->stop_at == id)
            *stop = TRUE;
        return (gboolean) TRUE;
    };
    ASSERT_EQ(nimb_fs_manager_traverse_tree(mgr, REPO, 1, root.c_str(), tree_cb, &seen, FALSE), 0);
    /* Folders before their contents, entries in stored order, the empty file
     * left out, the empty folder announced. */
    std::vector<std::pair<std::string, int>> expect = {
        {root, 3}, {docs, 3}, {EMPTY_SHA1, 3}, {readme, 1}, {a, 1}};
    EXPECT_EQ(seen.objs, expect);

    seen = Seen{{}, docs};
    ASSERT_EQ(nimb_fs_manager_traverse_tree(mgr, REPO, 1, root.c_str(), tree_cb, &seen, FALSE), 0);
    // Stopping at docs hides "sub" and "readme.md", but "a.txt" after it is still reported.
    EXPECT_EQ(seen.objs, (std::vector<std::pair<std::string, int>>{{root, 3}, {docs, 3}, {a, 1}}));

    seen = Seen{};
    // An empty folder inside a tree is announced, but an empty root gives no call at all, and that
    // still counts as success.
    EXPECT_EQ(nimb_fs_manager_traverse_tree(mgr, REPO, 1, EMPTY_SHA1, tree_cb, &seen, FALSE), 0);
    EXPECT_TRUE(seen.objs.empty());

    /* A path walk started at a file calls back once and succeeds. */
    std::vector<std::string> paths;
    auto path_cb = [](NimbFsManager *, const char *path, NimbDirEntry *, void *data, gboolean *) {
        ((std::vector<std::string> *) data)->push_back(path);
        return (gboolean) TRUE;
    };
    EXPECT_EQ(nimb_fs_manager_traverse_path(mgr, REPO, 1, root.c_str(), "a.txt", path_cb, &paths),
              0);
    EXPECT_EQ(paths, (std::vector<std::string>{"a.txt"}));
    paths.clear();
    EXPECT_EQ(nimb_fs_manager_traverse_path(mgr, REPO, 1, root.c_str(), "docs", path_cb, &paths),
              0);
    // The path walk does report the empty file, which the tree walk leaves out. Children follow in
    // stored, descending order.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"docs", "docs/sub", "docs/readme.md", "docs/empty.txt"}));
    EXPECT_EQ(nimb_fs_manager_traverse_path(mgr, REPO, 1, root.c_str(), "nope", path_cb, &paths),
              -1);

    // 7 for "readme.md", 0 for "empty.txt" and 3 for "a.txt".
    EXPECT_EQ(nimb_fs_manager_get_fs_size(mgr, REPO, 1, root.c_str()), 10);
    // The empty file counts as a file although it has no object of its own.
    EXPECT_EQ(nimb_fs_manager_count_fs_files(mgr, REPO, 1, root.c_str()), 3);

    BlockList *all = block_list_new();
    ASSERT_EQ(nimb_fs_manager_populate_blocklist(mgr, REPO, 1, root.c_str(), all), 0);
    // "readme.md" uses B1 and B2 and "a.txt" uses B2 again, but the list keeps each block once.
    EXPECT_EQ(all->n_blocks, 2u);
    BlockList *some = block_list_new();
    block_list_insert(some, B2);
    block_list_insert(some, B2);
    EXPECT_EQ(some->n_blocks, 1u);
    // Keeps what is in the first list and not in the second: {B1, B2} without {B2} leaves B1. The
    // result is a list of its own and is freed separately.
    BlockList *diff = block_list_difference(all, some);
    ASSERT_EQ(diff->n_blocks, 1u);
    EXPECT_STREQ((const char *) g_ptr_array_index(diff->block_ids, 0), B1);
    block_list_free(diff);
    block_list_free(some);
    block_list_free(all);

    /* A lost subfolder object fails the walk unless errors are skipped. */
    nimb_fs_manager_delete_object(mgr, REPO, 1, docs.c_str());
    seen = Seen{};
    EXPECT_EQ(nimb_fs_manager_traverse_tree(mgr, REPO, 1, root.c_str(), tree_cb, &seen, FALSE), -1);
    seen = Seen{};
    EXPECT_EQ(nimb_fs_manager_traverse_tree(mgr, REPO, 1, root.c_str(), tree_cb, &seen, TRUE), 0);
    // With errors skipped the walk gets past the lost folder and still reaches the entry after it.
    EXPECT_EQ(seen.objs.back(), std::make_pair(a, 1));
    // Size and count have no way to skip errors, as a partial total would look like a real one.
    EXPECT_EQ(nimb_fs_manager_get_fs_size(mgr, REPO, 1, root.c_str()), -1);
    EXPECT_EQ(nimb_fs_manager_count_fs_files(mgr, REPO, 1, root.c_str()), -1);
}

// Version-0 entries carry no size, so the total needs the file objects: 5 from "f", and 0 for the
// empty id, which needs no object. Both entries count as files.
TEST_F(FsMgrTest, Version0SizesComeFromFileObjects)
{
    const char *blocks[] = {B1, B2};
    FilePtr f(nimbrel_new(0, V0FILE_ID, 5, 2, (char **) blocks));
    ASSERT_EQ(nimbrel_save(mgr, REPO, 0, f.get()), 0);
    std::string root = save_dir(0, {nimb_dirent_new(0, V0FILE_ID, 0100644, "f", 0, nullptr, 0),
                                    nimb_dirent_new(0, EMPTY_SHA1, 0100644, "e", 0, nullptr, 0)});
    EXPECT_EQ(nimb_fs_manager_get_fs_size(mgr, REPO, 0, root.c_str()), 5);
    EXPECT_EQ(nimb_fs_manager_count_fs_files(mgr, REPO, 0, root.c_str()), 2);
}

/* Sizes in version-1 entries come from the server as they are: a sum that
 * does not fit is a damaged tree, not a wrapped number. */
TEST_F(FsMgrTest, SizeSumThatOverflowsIsAFailure)
{
    // Version-1 totals add up the sizes in the entries, so no file objects have to be stored for
    // this test.
    const gint64 huge = G_MAXINT64;
    std::string root = save_dir(1, {nimb_dirent_new(1, B1, 0100644, "a", 0, "m", huge),
                                    nimb_dirent_new(1, B2, 0100644, "b", 0, "m", huge)});
    EXPECT_EQ(nimb_fs_manager_get_fs_size(mgr, REPO, 1, root.c_str()), -1);
    // The same limit across levels: the subfolder alone holds the greatest value there is, and the
    // 1 beside it in the parent pushes the sum over. Checking each folder's own entries would not
    // be enough.
    std::string sub = save_dir(1, {nimb_dirent_new(1, B1, 0100644, "a", 0, "m", huge)});
    std::string top = save_dir(1, {nimb_dirent_new(1, sub.c_str(), 040000, "d", 0, nullptr, 0),
                                   nimb_dirent_new(1, B2, 0100644, "b", 0, "m", 1)});
    EXPECT_EQ(nimb_fs_manager_get_fs_size(mgr, REPO, 1, top.c_str()), -1);
    // (max - 1) + 1 is exactly the maximum and must still be given, so the check may refuse only
    // what is really beyond it.
    std::string fits = save_dir(1, {nimb_dirent_new(1, B1, 0100644, "a", 0, "m", huge - 1),
                                    nimb_dirent_new(1, B2, 0100644, "b", 0, "m", 1)});
    EXPECT_EQ(nimb_fs_manager_get_fs_size(mgr, REPO, 1, fits.c_str()), huge);
}

TEST_F(FsMgrTest, GenericDecodingByType)
{
    std::string dir_data = unhex(V0DIR);
    // The caller says by the last argument whether the bytes are version-1 JSON; FALSE means the
    // packed layout, whose first 4 bytes give the type.
    NimbFSObject *obj = nimb_fs_object_from_data(V0DIR_ID, (const uint8_t *) dir_data.data(),
                                                 (int) dir_data.size(), FALSE);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->type, NIMB_METADATA_TYPE_DIR);
    nimb_fs_object_free(obj);

    std::string file_data = unhex(V1FILE_Z);
    obj = nimb_fs_object_from_data(V1FILE_ID, (const uint8_t *) file_data.data(),
                                   (int) file_data.size(), TRUE);
    ASSERT_NE(obj, nullptr);
    // Every decoded object begins with the common type field, so the general pointer can be cast
    // once the type is known. It is freed through the general call, which covers both kinds.
    EXPECT_EQ(((NimbFile *) obj)->file_size, 5);
    nimb_fs_object_free(obj);
    EXPECT_EQ(nimb_metadata_type_from_data(V1FILE_ID, (const uint8_t *) file_data.data(),
                                           (int) file_data.size(), TRUE),
              NIMB_METADATA_TYPE_FILE);

    // Twelve bytes, long enough for a file header, so it is the type value 2 and not the length
    // that gets this refused.
    std::string bad = be32(2) + std::string(8, '\0');
    LogCapture log;
    EXPECT_EQ(nimb_fs_object_from_data(D, (const uint8_t *) bad.data(), (int) bad.size(), FALSE),
              nullptr);
    EXPECT_EQ(log.count("Invalid object type 2."), 1);
    // A single "x" is no zlib stream, so no type can be found and the invalid one is returned
    // instead of a guess.
    EXPECT_EQ(nimb_metadata_type_from_data(D, (const uint8_t *) "x", 1, TRUE),
              NIMB_METADATA_TYPE_INVALID);
}

/* Bytes from a server are checked as nimb_fs_object_data_is_valid checks
 * them, and a file object comes back parsed from the same pass. */
TEST_F(FsMgrTest, ServerBytesCheckedAndFileObjectsParsedInOnePass)
{
    // A text with a malformed block id that is nevertheless stored under its own correct hash,
    // made to separate the question of whether the bytes belong to the id from whether they can be
    // parsed.
    std::string bad_text = "{\"block_ids\": [\"xyz\"], \"size\": 1, \"type\": 1, \"version\": 1}";
    unsigned char raw[20];
    calculate_sha1(raw, bad_text.data(), (int) bad_text.size());
    std::string bad_id = hex(std::string((char *) raw, 20));
    // The last row holds the subtle rule: valid is TRUE because the text hashes to its id, yet no
    // file object comes back. A caller must therefore test the file pointer as well as the result.
    // Folders are valid without a file object too.
    struct Case {
        const char *what;
        int version;
        std::string id;
        std::string data;
        gboolean valid;
        gint64 file_size; /* -1: no file object */
        guint32 n_blocks;
    } cases[] = {
        {"v1 file", 1, V1FILE_ID, unhex(V1FILE_Z), TRUE, 5, 1},
        {"v1 dir", 1, V1DIR_ID, unhex(V1DIR_Z), TRUE, -1, 0},
        {"v0 file", 0, V0FILE_ID, unhex(V0FILE), TRUE, 5, 2},
        {"v0 dir", 0, V0DIR_ID, unhex(V0DIR), TRUE, -1, 0},
        {"v1 file under another id", 1, F, unhex(V1FILE_Z), FALSE, -1, 0},
        {"v0 file under another id", 0, F, unhex(V0FILE), FALSE, -1, 0},
        {"v1 not compressed", 1, V1FILE_ID, V1FILE_TEXT, FALSE, -1, 0},
        {"v1 text of its id that no reader takes", 1, bad_id, compress(bad_text), TRUE, -1, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto *bytes = (const uint8_t *) c.data.data();
        // A value that is neither null nor a real object, so that the later null check proves the
        // call clears the pointer itself for folders and failures.
        NimbFile *file = (NimbFile *) 0x1;
        EXPECT_EQ(
            nimb_fs_object_data_check(c.version, c.id.c_str(), bytes, (int) c.data.size(), &file),
            c.valid);
        // The plain check must agree with the parsing one for every row, since callers may use
        // either.
        EXPECT_EQ(nimb_fs_object_data_is_valid(c.version, c.id.c_str(), bytes, (int) c.data.size()),
                  c.valid);
        // Takes over the reference handed out by the check, so the object is released at the end
        // of each row, also when an ASSERT leaves early.
        FilePtr owned(file);
        if (c.file_size < 0) {
            EXPECT_EQ(file, nullptr);
            continue;
        }
        ASSERT_NE(file, nullptr);
        EXPECT_STREQ(file->file_id, c.id.c_str());
        EXPECT_EQ(file->file_size, c.file_size);
        ASSERT_EQ(file->n_blocks, c.n_blocks);
        // B1 is the first block in both the version-1 and the version-0 sample file, so one
        // expectation serves both rows.
        EXPECT_STREQ(file->blk_sha1s[0], B1);
    }
}
