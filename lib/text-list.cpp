/* Text and lists. See text-list.h. */
#include "text-list.h"
#include "log-macros.h"

#include <event2/util.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>

// Frees the links and the strings in them, so each element must be its own g_malloc'd copy, as the
// append and parse functions make it. An empty (NULL) list is fine.
void string_list_free(GList *str_list)
{
    g_list_free_full(str_list, g_free);
}

// Folds a missing group, a missing key and an empty value into NULL, so callers need one test
// only. A non-NULL result belongs to the caller.
gchar *dovel_key_file_get_string(GKeyFile *keyf, const char *category, const char *key)
{
    gchar *v = g_key_file_get_string(keyf, category, key, NULL);
    if (v && *v == '\0') {
        g_free(v);
        return NULL;
    }
    return v;
}

// Plain byte order shared by lookup and sorting: "B" sorts before "a", whatever the locale.
static gint compare_bytes(gconstpointer a, gconstpointer b)
{
    return strcmp((const char *) a, (const char *) b);
}

// Keeps the list free of duplicates by searching it first, so each call walks the whole list. The
// string is copied. Callers must store the returned head, because it changes when the list was
// empty.
GList *string_list_append(GList *str_list, const char *string)
{
    g_return_val_if_fail(string != NULL, str_list);
    if (string_list_is_exists(str_list, string))
        return str_list;
    return g_list_append(str_list, g_strdup(string));
}

// The list must already be in compare_bytes order; insertion stops at the first larger element and
// does not sort the rest.
GList *string_list_append_sorted(GList *str_list, const char *string)
{
    g_return_val_if_fail(string != NULL, str_list);
    if (string_list_is_exists(str_list, string))
        return str_list;
    return g_list_insert_sorted(str_list, g_strdup(string), compare_bytes);
}

GList *string_list_remove(GList *str_list, const char *string)
{
    g_return_val_if_fail(string != NULL, str_list);
    GList *link = g_list_find_custom(str_list, string, compare_bytes);
    if (!link)
        return str_list;
    // The string has to be freed here, since g_list_delete_link releases only the link.
    g_free(link->data);
    return g_list_delete_link(str_list, link);
}

gboolean string_list_is_exists(GList *str_list, const char *string)
{
    return string && g_list_find_custom(str_list, string, compare_bytes) != NULL;
}

void string_list_join(GList *str_list, GString *strbuf, const char *seperator)
{
    for (GList *p = str_list; p; p = p->next) {
        // Testing for the head, not for an empty buffer, keeps text already in strbuf from gaining
        // a separator: "x:" joined with a and b by "," becomes "x:a,b".
        if (p != str_list)
            g_string_append(strbuf, seperator);
        g_string_append(strbuf, (const char *) p->data);
    }
}

// Keeps empty pieces and duplicates: "a,,b" split at "," gives "a", "", "b". With a non-empty
// separator, empty text gives an empty list.
GList *string_list_parse(const char *list_in_str, const char *seperator)
{
    if (!list_in_str)
        return NULL;
    g_return_val_if_fail(seperator != NULL, NULL);
    /* An empty separator occurs nowhere: the text is one piece (g_strsplit
     * would refuse it and return NULL). */
    if (!*seperator)
        return g_list_prepend(NULL, g_strdup(list_in_str));
    GList *list = NULL;
    char **pieces = g_strsplit(list_in_str, seperator, -1);
    // Prepending and reversing once at the end stays linear, while appending would walk the list
    // for each piece.
    for (char **p = pieces; *p; p++)
        list = g_list_prepend(list, g_strdup(*p));
    g_strfreev(pieces);
    return g_list_reverse(list);
}

GList *string_list_parse_sorted(const char *list_in_str, const char *seperator)
{
    return g_list_sort(string_list_parse(list_in_str, seperator), compare_bytes);
}

gboolean string_list_sorted_is_equal(GList *list1, GList *list2)
{
    GList *a = list1, *b = list2;
    for (; a && b; a = a->next, b = b->next) {
        if (strcmp((const char *) a->data, (const char *) b->data) != 0)
            return FALSE;
    }
    // Both must have run out together; otherwise one list is merely a prefix of the other.
    return !a && !b;
}

char **ncopy_string_array(char **orig, int n)
{
    // At least one slot is allocated, because g_new0 returns NULL for a count of zero.
    char **copy = g_new0(char *, n > 0 ? n : 1);
    for (int i = 0; i < n; i++)
        copy[i] = g_strdup(orig[i]);
    return copy;
}

void nfree_string_array(char **array, int n)
{
    if (!array)
        return;
    for (int i = 0; i < n; i++)
        g_free(array[i]);
    g_free(array);
}

// Cuts the string in place: the pieces point into it, so it must outlive the array, and only the
// array itself is freed. Adjacent separators give empty pieces, so "a  b" split at a space yields
// three.
char **strsplit_by_char(char *string, int *length, char c)
{
    *length = 0;
    if (!string || !*string)
        return NULL;
    size_t size = 8, num = 0;
    char **array = g_try_new(char *, size);
    if (!array)
        return NULL;
    char *piece = string;
    for (;;) {
        char *sep = strchr(piece, c);
        if (num == size) {
            size *= 2;
            char **bigger = g_try_renew(char *, array, size);
            if (!bigger) {
                g_free(array);
                return NULL;
            }
            array = bigger;
        }
        array[num++] = piece;
        if (!sep)
            break;
        *sep = '\0';
        piece = sep + 1;
    }
    *length = (int) num;
    return array;
}

char **strsplit_by_space(char *string, int *length)
{
    return strsplit_by_char(string, length, ' ');
}

char *strjoin_n(const char *seperator, int argc, char **argv)
{
    if (argc <= 0)
        return NULL;
    GString *buf = g_string_new(argv[0]);
    for (int i = 1; i < argc; i++) {
        g_string_append(buf, seperator);
        g_string_append(buf, argv[i]);
    }
    return g_string_free(buf, FALSE);
}

/* Walks the lines of text; for each non-empty line calls fn(key, value) and
 * stops when it returns false or a line has no space. */
template <typename Fn> static void walk_key_value_lines(char *string, Fn fn)
{
    char *line = string;
    while (line && *line) {
        char *next = strchr(line, '\n');
        if (next)
            *next++ = '\0';
        // A blank line becomes empty only after its newline was cut above, so it is tested again
        // here and skipped.
        if (*line) {
            char *space = strchr(line, ' ');
            if (!space) {
                nimb_warning("Bad key value format: %s\n", line);
                return;
            }
            *space = '\0';
            if (!fn(line, space + 1))
                return;
        }
        line = next;
    }
}

void parse_key_value_pairs(char *string, KeyValueFunc func, void *data)
{
    walk_key_value_lines(string, [&](const char *key, char *value) {
        // Returning true means only a malformed line can end this walk early.
        func(data, key, value);
        return true;
    });
}

void parse_key_value_pairs2(char *string, KeyValueFunc2 func, void *data)
{
    walk_key_value_lines(
        string, [&](const char *key, char *value) { return func(data, key, value) != FALSE; });
}

void clean_utf8_data(char *data, int len)
{
    char *p = data;
    gssize left = len;
    const gchar *end;
    while (left > 0 && !g_utf8_validate(p, left, &end)) {
        char *bad = (char *) end;
        *bad = '?';
        // The valid part and the replaced byte are both done. For three bytes "a", 0xff, "b", left
        // drops from 3 to 1 and checking resumes at "b".
        left -= (bad + 1) - p;
        p = bad + 1;
    }
}

char *dovel_locale_to_utf8(const gchar *src)
{
    return src ? g_locale_to_utf8(src, -1, NULL, NULL, NULL) : NULL;
}

char *dovel_locale_from_utf8(const gchar *src)
{
    return src ? g_locale_from_utf8(src, -1, NULL, NULL, NULL) : NULL;
}

size_t dovel_strlcpy(char *dst, const char *src, size_t size)
{
    size_t len = strlen(src);
    if (size > 0) {
        size_t n = len < size - 1 ? len : size - 1;
        memcpy(dst, src, n);
        dst[n] = '\0';
    }
    return len;
}

char *dovel_object_type_from_id(const char *id)
{
    const char *slash = id ? strchr(id, '/') : NULL;
    return slash ? g_strndup(id, slash - id) : NULL;
}

gboolean is_ipaddr_valid(const char *ip)
{
    if (!ip)
        return FALSE;
    // Sixteen bytes hold an IPv6 address, the larger of the two forms.
    unsigned char addr[16];
    return evutil_inet_pton(AF_INET, ip, addr) == 1 || evutil_inet_pton(AF_INET6, ip, addr) == 1;
}
