/* DESIGN
 * One GAsyncQueue per channel; the queue's own lock guards both the queue and
 * the channel's pointer to its unread "transfer" message. Publishers run on
 * the event-loop thread (timers, sync state changes) and on worker threads
 * (sync errors); the single consumer is an RPC thread that never waits.
 *
 * Order: messages leave in the order they were queued, with one exception:
 * the sync manager queues "transfer" every second while the client takes one
 * message a second, so an unbounded run of transfer lines would delay every
 * other notification. At most one "transfer" is therefore unread: a newer one
 * drops the old one and takes its place at the tail.
 *
 * The channel table is written only by nimb_mq_manager_init(), before any
 * publisher or consumer runs, and read without a lock afterwards. */
#include "mq-mgr.h"

#include <string.h>

#include "log.h"

struct _NimbMqManager {
    GHashTable *channels; /* name -> MqChannel */
};

struct MqChannel {
    GAsyncQueue *queue;      /* of json_t*, released on destruction */
    json_t *unread_transfer; /* borrowed from the queue; under the queue lock */
};

static void message_release(gpointer msg)
{
    json_decref(static_cast<json_t *>(msg));
}

static void channel_free(gpointer data)
{
    auto *chan = static_cast<MqChannel *>(data);
    g_async_queue_unref(chan->queue);
    g_free(chan);
}

NimbMqManager *nimb_mq_manager_new(void)
{
    auto *mgr = g_new0(NimbMqManager, 1);
    mgr->channels = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, channel_free);
    return mgr;
}

void nimb_mq_manager_free(NimbMqManager *mgr)
{
    if (!mgr)
        return;
    g_hash_table_destroy(mgr->channels);
    g_free(mgr);
}

int nimb_mq_manager_init(NimbMqManager *mgr)
{
    g_return_val_if_fail(mgr != NULL, -1);
    auto *chan = g_new0(MqChannel, 1);
    chan->queue = g_async_queue_new_full(message_release);
    g_hash_table_replace(mgr->channels, g_strdup(NIMBREL_NOTIFY_CHAN), chan);
    return 0;
}

static MqChannel *lookup_channel(NimbMqManager *mgr, const char *name)
{
    auto *chan = static_cast<MqChannel *>(g_hash_table_lookup(mgr->channels, name));
    if (!chan)
        nimb_warning("Unkonwn message channel %s.\n", name);
    return chan;
}

void nimb_mq_manager_publish_notification(NimbMqManager *mgr, const char *type, const char *content)
{
    g_return_if_fail(mgr != NULL);
    MqChannel *chan = lookup_channel(mgr, NIMBREL_NOTIFY_CHAN);
    if (!chan)
        return;
    if (!type || !content) {
        nimb_warning("type and content should not be NULL.\n");
        return;
    }

    json_t *msg = json_object();
    if (!msg)
        return; /* out of memory; a missed notification is not worth more */
    /* json_string() refuses text that is not UTF-8; the member is then left
     * out rather than sent as something the client cannot parse. */
    json_object_set_new(msg, "type", json_string(type));
    json_object_set_new(msg, "content", json_string(content));
    const bool is_transfer = strcmp(type, NIMB_MQ_TYPE_TRANSFER) == 0;

    g_async_queue_lock(chan->queue);
    if (is_transfer && chan->unread_transfer) {
        if (g_async_queue_remove_unlocked(chan->queue, chan->unread_transfer))
            json_decref(chan->unread_transfer);
        chan->unread_transfer = NULL;
    }
    g_async_queue_push_unlocked(chan->queue, msg);
    if (is_transfer)
        chan->unread_transfer = msg;
    g_async_queue_unlock(chan->queue);
}

json_t *nimb_mq_manager_pop_message(NimbMqManager *mgr)
{
    g_return_val_if_fail(mgr != NULL, NULL);
    MqChannel *chan = lookup_channel(mgr, NIMBREL_NOTIFY_CHAN);
    if (!chan)
        return NULL;

    g_async_queue_lock(chan->queue);
    auto *msg = static_cast<json_t *>(g_async_queue_try_pop_unlocked(chan->queue));
    if (msg && msg == chan->unread_transfer)
        chan->unread_transfer = NULL;
    g_async_queue_unlock(chan->queue);
    return msg;
}

/* ---- contents ---- */

void nimb_mq_append_transfer_line(GString *lines, const char *kind, int rate, const char *repo_name)
{
    g_return_if_fail(lines != NULL && kind != NULL && repo_name != NULL);
    g_string_append_printf(lines, "%s\t%d %s\n", kind, rate, repo_name);
}

char *nimb_mq_format_sync_done(const char *repo_name, const char *repo_id, const char *commit_id,
                               const char *parent_id, const char *desc)
{
    g_return_val_if_fail(repo_name && repo_id && commit_id && desc, NULL);
    /* The first commit of a library has no parent: an empty field keeps the
     * five fields the client splits on. */
    return g_strdup_printf("%s\t%s\t%s\t%s\t%s", repo_name, repo_id, commit_id,
                           parent_id ? parent_id : "", desc);
}

/* Serialises `obj` (taking it) with `flags`. json_string() refuses text that
 * is not UTF-8, which leaves a member out: fewer than `n_expected` members
 * means such a text, and gives NULL and a warning. */
static char *dump_message_object(json_t *obj, size_t n_expected, size_t flags)
{
    char *out = NULL;
    if (json_object_size(obj) != n_expected) {
        nimb_warning("Notification text is not valid UTF-8, message dropped.\n");
    } else {
        char *s = json_dumps(obj, flags);
        out = g_strdup(s);
        free(s);
    }
    json_decref(obj);
    return out;
}

char *nimb_mq_format_del_confirmation(const char *repo_name, const char *first_path, int n_others,
                                      const char *confirmation_id)
{
    g_return_val_if_fail(repo_name && first_path && confirmation_id, NULL);
    char *text = g_strdup_printf("Deleted \"%s\" and %d more files.\n", first_path, n_others);
    json_t *obj = json_object();
    json_object_set_new(obj, "repo_name", json_string(repo_name));
    json_object_set_new(obj, "delete_files", json_string(text));
    json_object_set_new(obj, "confirmation_id", json_string(confirmation_id));
    g_free(text);
    return dump_message_object(obj, 3, JSON_COMPACT);
}

char *nimb_mq_format_sync_error(const char *repo_id, const char *repo_name, const char *path,
                                int err_id)
{
    g_return_val_if_fail(repo_id && repo_name, NULL);
    json_t *obj = json_object();
    json_object_set_new(obj, "repo_id", json_string(repo_id));
    json_object_set_new(obj, "repo_name", json_string(repo_name));
    if (path)
        json_object_set_new(obj, "path", json_string(path));
    json_object_set_new(obj, "err_id", json_integer(err_id));
    /* Flags 0: one line with ", " and ": ", the client's expected form. */
    return dump_message_object(obj, path ? 4 : 3, 0);
}
