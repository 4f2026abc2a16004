/* The text of folder objects. See dir-text.h. */
#include "dir-text.h"

#include "fs-mgr.h"
#include "ids.h"
#include "log.h"
#include "utils.h"

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

namespace
{

/* ---- reading ---- */

/* Members of an object, as bits: a repeated member is left to the general
 * reader, whose answer (the last one counts) this one does not repeat. */
enum Member : unsigned {
    // Each value is its own power of two, so one unsigned holds the set of members met so far. An
    // entry and its folder keep separate sets.
    M_ID = 1,
    M_MODE = 2,
    M_MODIFIER = 4,
    M_MTIME = 8,
    M_NAME = 16,
    M_SIZE = 32,
    M_DIRENTS = 64,
    M_TYPE = 128,
    M_VERSION = 256,
};

// A borrowed slice of the text being read. It has no terminating NUL, so its bytes must be copied
// by length, and it is valid only while that text is.
struct Span {
    const char *p = nullptr;
    size_t n = 0;
    bool is(const char *s) const { return n == strlen(s) && memcmp(p, s, n) == 0; }
};

// A cursor that moves forward only. A failed string() or integer() may leave it in the middle of a
// value, so after such a failure the whole read has to be given up, not tried another way.
class Reader
{
public:
    Reader(const char *text, size_t len) : p_(text), end_(text + len) {}

    void skip_space()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r'))
            p_++;
    }
    // On a mismatch only white space has been passed, so a caller can try one character and then
    // another, as next_member does with the comma and the closing brace.
    bool take(char c)
    {
        skip_space();
        if (p_ < end_ && *p_ == c) {
            p_++;
            return true;
        }
        return false;
    }
    bool at_end()
    {
        skip_space();
        return p_ == end_;
    }
    /* A string without escapes or control characters, valid UTF-8. */
    bool string(Span *s)
    {
        if (!take('"'))
            return false;
        const char *start = p_;
        bool ascii = true;
        // Stopping at the first quote byte is enough: escapes are refused, and no byte of a
        // multi-byte UTF-8 character equals a quote.
        while (p_ < end_ && *p_ != '"') {
            auto c = (unsigned char) *p_;
            if (c == '\\' || c < 0x20)
                return false;
            if (c >= 0x80)
                ascii = false;
            p_++;
        }
        // The text ended before the closing quote.
        if (p_ == end_)
            return false;
        s->p = start;
        s->n = (size_t) (p_ - start);
        p_++;
        return ascii || g_utf8_validate(s->p, (gssize) s->n, NULL);
    }
    /* An integer of at most 18 digits, so that it cannot overflow. */
    bool integer(gint64 *v)
    {
        skip_space();
        bool negative = p_ < end_ && *p_ == '-';
        if (negative)
            p_++;
        const char *start = p_;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
            p_++;
        size_t digits = (size_t) (p_ - start);
        // JSON allows no leading zero: "0" passes, "07" does not. The largest value let through,
        // eighteen nines, is below 2^63, so the sum below needs no overflow check.
        if (digits == 0 || digits > 18 || (digits > 1 && *start == '0'))
            return false;
        gint64 value = 0;
        for (const char *d = start; d < p_; d++)
            value = value * 10 + (*d - '0');
        /* A fraction or an exponent makes it a real number. */
        if (p_ < end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E'))
            return false;
        *v = negative ? -value : value;
        return true;
    }

private:
    const char *p_;
    const char *end_;
};

// Only looks for the closing brace after the opening one; when *empty is false, the cursor stands
// before the first member name.
bool first_member(Reader &r, bool *empty)
{
    if (!r.take('{'))
        return false;
    *empty = r.take('}');
    return true;
}

/* After a member: true and *more when another follows, true and !*more at
 * the object's end. */
bool next_member(Reader &r, bool *more)
{
    // A comma promises another member, so in {"type": 3,} the following member_name fails on the
    // brace and the text is refused.
    if (r.take(',')) {
        *more = true;
        return true;
    }
    *more = false;
    return r.take('}');
}

bool member_name(Reader &r, Span *key)
{
    return r.string(key) && r.take(':');
}

// Marks a member as met; false when its bit is already set, which makes the caller refuse the
// repetition.
bool claim(unsigned *seen, unsigned bit)
{
    if (*seen & bit)
        return false;
    *seen |= bit;
    return true;
}

/* One entry; NULL when it is not of the usual shape. */
NimbDirEntry *read_entry(Reader &r, int version)
{
    bool empty = false;
    if (!first_member(r, &empty) || empty)
        return nullptr;
    // The spans and numbers are only collected in the loop; nothing is allocated until all checks
    // have passed, so the early returns have nothing to free.
    unsigned seen = 0;
    Span id, name, modifier;
    gint64 mode = 0, mtime = 0, size = 0;
    for (bool more = true; more;) {
        Span key;
        if (!member_name(r, &key))
            return nullptr;
        bool ok;
        if (key.is("id"))
            ok = claim(&seen, M_ID) && r.string(&id);
        else if (key.is("name"))
            ok = claim(&seen, M_NAME) && r.string(&name);
        else if (key.is("modifier"))
            ok = claim(&seen, M_MODIFIER) && r.string(&modifier);
        else if (key.is("mode"))
            ok = claim(&seen, M_MODE) && r.integer(&mode);
        else if (key.is("mtime"))
            ok = claim(&seen, M_MTIME) && r.integer(&mtime);
        else if (key.is("size"))
            ok = claim(&seen, M_SIZE) && r.integer(&size);
        else
            ok = false;
        if (!ok || !next_member(r, &more))
            return nullptr;
    }
    /* What the general reader refuses or reads otherwise is left to it. */
    const unsigned needed = M_ID | M_NAME | M_MODE | M_MTIME;
    // A missing "size" is accepted and stays 0. The range check on mode must come before the cast
    // to 32 bits, which would otherwise drop high bits unnoticed, and the length check on the id
    // before the copy of 40 bytes.
    if ((seen & needed) != needed || mode < 0 || mode > G_MAXUINT32 || id.n != 40)
        return nullptr;
    bool regular = S_ISREG((guint32) mode);
    // A modifier is demanded of regular files only; on another kind of entry a modifier or size is
    // parsed but not stored.
    if (regular && !(seen & M_MODIFIER))
        return nullptr;
    char id_text[41];
    // The validity check gets a terminated copy, because the span runs straight on into the rest
    // of the text.
    memcpy(id_text, id.p, 40);
    id_text[40] = '\0';
    if (!is_object_id_valid(id_text))
        return nullptr;

    NimbDirEntry *dent = g_new0(NimbDirEntry, 1);
    dent->version = version;
    dent->mode = (guint32) mode;
    memcpy(dent->id, id_text, 41);
    dent->name = g_strndup(name.p, name.n);
    dent->name_len = (guint32) name.n;
    dent->mtime = mtime;
    if (regular) {
        dent->modifier = g_strndup(modifier.p, modifier.n);
        dent->size = size;
    }
    return dent;
}

/* The entries' array; false when an entry is not of the usual shape. */
bool read_entries(Reader &r, int version, GList **entries)
{
    if (!r.take('['))
        return false;
    if (r.take(']'))
        return true;
    // Entries are prepended, so the list comes out reversed and dir_text_read turns it round at
    // the end. On failure the entries read so far stay in *entries, and the caller has to free
    // them.
    do {
        NimbDirEntry *dent = read_entry(r, version);
        if (!dent)
            return false;
        *entries = g_list_prepend(*entries, dent);
    } while (r.take(','));
    return r.take(']');
}

/* ---- writing ---- */

bool is_utf8(const char *s)
{
    // Plain ASCII needs no validation; the first byte of 0x80 or above has the whole string
    // checked once.
    for (const char *p = s; *p; p++)
        if ((unsigned char) *p >= 0x80)
            return g_utf8_validate(s, -1, NULL);
    return true;
}

// Digits are made from the lowest up, filling the buffer from its end: 305 stores 5, 0, 3.
// Negating in unsigned arithmetic also works for the smallest gint64, whose positive value does
// not fit a gint64, and the do loop gives "0" for zero. A sign and 19 digits fit in the 24 bytes.
void append_int(std::string *out, gint64 v)
{
    char buf[24];
    char *p = buf + sizeof(buf);
    guint64 u = v < 0 ? (guint64) 0 - (guint64) v : (guint64) v;
    do {
        *--p = (char) ('0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0)
        *--p = '-';
    out->append(p, (size_t) (buf + sizeof(buf) - p));
}

/* As the JSON library escapes: the quote, the backslash and the control
 * characters; everything else, UTF-8 included, as it is. */
bool append_string(std::string *out, const char *s)
{
    if (!s || !is_utf8(s))
        return false;
    out->push_back('"');
    // `run` is the start of the bytes not copied yet. For a"b the loop appends a, then the escaped
    // quote, and moves `run` to b, which the append after the loop copies.
    const char *run = s;
    for (const char *p = s; *p; p++) {
        auto c = (unsigned char) *p;
        if (c != '"' && c != '\\' && c >= 0x20)
            continue;
        out->append(run, (size_t) (p - run));
        run = p + 1;
        switch (c) {
        case '"':
            out->append("\\\"");
            break;
        case '\\':
            out->append("\\\\");
            break;
        case '\b':
            out->append("\\b");
            break;
        case '\f':
            out->append("\\f");
            break;
        case '\n':
            out->append("\\n");
            break;
        case '\r':
            out->append("\\r");
            break;
        case '\t':
            out->append("\\t");
            break;
        default: {
            char seq[8];
            snprintf(seq, sizeof(seq), "\\u%04X", c);
            out->append(seq);
        }
        }
    }
    out->append(run);
    out->push_back('"');
    return true;
}

} // namespace

// Goes through the top-level members in whatever order they stand, handing the array to
// read_entries, and judges the result once at the end. *version and *entries are set on success
// only.
bool dir_text_read(const char *text, size_t len, int *version, GList **entries)
{
    Reader r(text, len);
    bool empty = false;
    if (!first_member(r, &empty) || empty)
        return false;
    unsigned seen = 0;
    gint64 type = 0, ver = 0;
    GList *list = nullptr;
    bool ok = true;
    for (bool more = true; ok && more;) {
        Span key;
        if (!member_name(r, &key)) {
            ok = false;
        } else if (key.is("dirents")) {
            /* The version sorts after the entries: it is filled in below. */
            ok = claim(&seen, M_DIRENTS) && read_entries(r, 0, &list);
        } else if (key.is("type")) {
            ok = claim(&seen, M_TYPE) && r.integer(&type);
        } else if (key.is("version")) {
            ok = claim(&seen, M_VERSION) && r.integer(&ver);
        } else {
            ok = false;
        }
        // Skipped after a failure, so that a later brace or comma cannot turn a refused member
        // into an accepted one.
        ok = ok && next_member(r, &more);
    }
    // All three members must have been met (64 + 128 + 256 = 448) and nothing but white space may
    // follow the object. The upper bound on the version protects the narrowing to int below.
    if (!ok || !r.at_end() || seen != (M_DIRENTS | M_TYPE | M_VERSION) ||
        type != NIMB_METADATA_TYPE_DIR || ver <= 0 || ver > G_MAXINT) {
        // Also frees what read_entries had gathered before it failed; an empty list is fine here.
        g_list_free_full(list, (GDestroyNotify) nimb_dirent_free);
        return false;
    }
    for (GList *p = list; p; p = p->next)
        static_cast<NimbDirEntry *>(p->data)->version = (int) ver;
    *version = (int) ver;
    *entries = g_list_reverse(list);
    return true;
}

// The order of the members, the space after each colon and comma and the digits all go into the
// folder's id, so any change here gives the same folder another id. Entries are written in list
// order, without sorting: the caller's order counts too.
bool dir_text_write(GList *entries, int version, std::string *out)
{
    out->append("{\"dirents\": [");
    for (GList *p = entries; p; p = p->next) {
        auto *dent = static_cast<NimbDirEntry *>(p->data);
        out->append(p == entries ? "{\"id\": " : ", {\"id\": ");
        if (!append_string(out, dent->id))
            return false;
        out->append(", \"mode\": ");
        append_int(out, dent->mode);
        // Modifier and size are written for regular files only, each at its sorted place: modifier
        // between mode and mtime, size after name.
        bool regular = S_ISREG(dent->mode);
        if (regular) {
            out->append(", \"modifier\": ");
            if (!append_string(out, dent->modifier))
                return false;
        }
        out->append(", \"mtime\": ");
        append_int(out, dent->mtime);
        out->append(", \"name\": ");
        if (!append_string(out, dent->name))
            return false;
        if (regular) {
            out->append(", \"size\": ");
            append_int(out, dent->size);
        }
        out->push_back('}');
    }
    out->append("], \"type\": ");
    append_int(out, NIMB_METADATA_TYPE_DIR);
    out->append(", \"version\": ");
    append_int(out, version);
    out->push_back('}');
    return true;
}

// The id is made from exactly the bytes left in `text`, so the two belong together and `text` must
// not be altered before it is stored under that id. On failure `dir_id` is not written.
bool dir_text_with_id(GList *entries, int version, std::string *text, char *dir_id)
{
    text->clear();
    if (!dir_text_write(entries, version, text)) {
        nimb_warning("Refusing to build dir object: an entry name or modifier is missing or "
                     "not UTF-8.\n");
        return false;
    }
    unsigned char sha1[20];
    calculate_sha1(sha1, text->data(), (int) text->size());
    rawdata_to_hex(sha1, dir_id, 20);
    return true;
}
