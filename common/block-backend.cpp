/* Choice of a block back end by key file. See block-backend.h. */
#include "block-backend.h"

#include "log.h"

#include <string.h>

BlockBackend *load_block_backend(GKeyFile *config)
{
    // Configuring with a NULL key file logs a critical message and returns NULL.
    g_return_val_if_fail(config != NULL, NULL);

    gchar *name = g_key_file_get_string(config, "block_backend", "name", NULL);
    if (!name)
        return NULL;
    // The name is settled before the folders are looked up, so a config naming another back end is
    // refused even when both folders are set.
    if (strcmp(name, "filesystem") != 0) {
        nimb_warning("Unknown backend\n");
        g_free(name);
        return NULL;
    }
    g_free(name);

    // GLib returns a new string here, so each later exit has to free what was read before it.
    gchar *block_dir = g_key_file_get_string(config, "block_backend", "block_dir", NULL);
    if (!block_dir) {
        nimb_warning("Block dir not set in config.\n");
        return NULL;
    }
    gchar *tmp_dir = g_key_file_get_string(config, "block_backend", "tmp_dir", NULL);
    if (!tmp_dir) {
        nimb_warning("Block tmp dir not set in config.\n");
        g_free(block_dir);
        return NULL;
    }
    BlockBackend *bend = block_backend_fs_new(block_dir, tmp_dir);
    g_free(block_dir);
    g_free(tmp_dir);
    return bend;
}
