/* Text and lists: string lists, splitting and joining, key-value lines,
 * locale conversion and small text checks. Pure functions; any thread.
 * Newly allocated results are freed with g_free() unless said otherwise. */
#ifndef NIMB_TEXT_LIST_H
#define NIMB_TEXT_LIST_H

#include <glib.h>

#ifdef __cplusplus
extern "C" {
#endif

void string_list_free(GList *str_list);
/* The functions that return GList * may change the head, so the result replaces the caller's
   pointer. */
GList *string_list_append(GList *str_list, const char *string);
GList *string_list_append_sorted(GList *str_list, const char *string);
GList *string_list_remove(GList *str_list, const char *string);
gboolean string_list_is_exists(GList *str_list, const char *string);
void string_list_join(GList *str_list, GString *strbuf, const char *seperator);
GList *string_list_parse(const char *list_in_str, const char *seperator);
GList *string_list_parse_sorted(const char *list_in_str, const char *seperator);
/* Compares position by position; lists with the same strings in different orders are unequal. */
gboolean string_list_sorted_is_equal(GList *list1, GList *list2);
char **ncopy_string_array(char **orig, int n);
/* Takes the same n as ncopy_string_array, whose copy has no NULL terminator to stop at. */
void nfree_string_array(char **array, int n);
char **strsplit_by_space(char *string, int *length);
char **strsplit_by_char(char *string, int *length, char c);
char *strjoin_n(const char *seperator, int argc, char **argv);

/* Key and value point into the parsed text, which is modified during the walk; copy them to keep
   them beyond its lifetime. */
typedef void (*KeyValueFunc)(void *data, const char *key, char *value);
void parse_key_value_pairs(char *string, KeyValueFunc func, void *data);
/* Returning FALSE ends the walk, and later lines are not delivered. */
typedef gboolean (*KeyValueFunc2)(void *data, const char *key, const char *value);
void parse_key_value_pairs2(char *string, KeyValueFunc2 func, void *data);

gchar *dovel_key_file_get_string(GKeyFile *keyf, const char *category, const char *key);
void clean_utf8_data(char *data, int len);
char *dovel_locale_to_utf8(const gchar *src);
char *dovel_locale_from_utf8(const gchar *src);
/* Returns the full length of src, so a result of size or more means the copy was cut. */
size_t dovel_strlcpy(char *dst, const char *src, size_t size);
char *dovel_object_type_from_id(const char *id);
gboolean is_ipaddr_valid(const char *ip);

#ifdef __cplusplus
}
#endif

#endif
