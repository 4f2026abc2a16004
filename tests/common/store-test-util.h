/* Helpers of the store tests: a session-like setup over a temporary folder and
 * a folder listing. Each test owns what it makes. */
#ifndef STORE_TEST_UTIL_H
#define STORE_TEST_UTIL_H

#include "nimbrel-session.h"

#include <dirent.h>
#include <string.h>

#include <string>
#include <vector>

/* Two library ids. */
constexpr const char *REPO = "4d9c8b0e-5f3a-4c2b-9e1d-7a6b5c4d3e2f";
constexpr const char *REPO2 = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

/* A zeroed session with only the folders the stores read; never registered
 * as the global session. Freed with free_test_session(). */
inline NimbrelSession *new_test_session(const std::string &data_dir)
{
    nimbrel_session_set_store_env();
    NimbrelSession *session = g_new0(NimbrelSession, 1);
    session->nimb_dir = g_strdup(data_dir.c_str());
    session->tmp_file_dir = g_strdup((data_dir + "/tmpfiles").c_str());
    return session;
}

inline void free_test_session(NimbrelSession *session)
{
    g_free(session->nimb_dir);
    g_free(session->tmp_file_dir);
    g_free(session);
}

/* SHA-1 of the bytes as 40 lower-case hexadecimal digits. */
inline std::string sha1_hex(const std::string &data)
{
    gchar *hex =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, (const guchar *) data.data(), data.size());
    std::string out = hex;
    g_free(hex);
    return out;
}

/* Entry names of a folder, without "." and ".."; empty when it is missing. */
inline std::vector<std::string> list_dir(const std::string &path)
{
    std::vector<std::string> names;
    if (DIR *d = opendir(path.c_str())) {
        while (struct dirent *e = readdir(d))
            if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

#endif
