/* The folder-watch layer's operations forwarded to the system's, with
 * failures a test switches on: the watch limit after some adds, and the
 * events of the next read lost (an overflow in their place). Install with
 * nimb_watch_set_ops(&FAULTY_OPS) and reset faults in each test. */
#ifndef TEST_WATCH_FAULTS_H
#define TEST_WATCH_FAULTS_H

#include "nimb-watch.h"

#include <atomic>
#include <mutex>
#include <set>
#include <utility>

/* The layer's operations with failures a test switches on. */
struct WatchFaults {
    std::atomic<int> adds_left{-1};     /* adds before the limit; -1 no limit */
    std::atomic<bool> lose_next{false}; /* the next read loses its events */
    std::mutex lock;
    std::set<int> live; /* watch ids in use */
    void reset()
    {
        adds_left = -1;
        lose_next = false;
        std::lock_guard<std::mutex> guard(lock);
        live.clear();
    }
    size_t watched()
    {
        std::lock_guard<std::mutex> guard(lock);
        return live.size();
    }
};
inline WatchFaults faults;

inline int faulty_add(NimbWatch *w, const char *path, int follow)
{
    if (faults.adds_left.load() == 0)
        return NIMB_WATCH_ERR_LIMIT;
    if (faults.adds_left.load() > 0)
        faults.adds_left--;
    int id = nimb_watch_system_ops()->add(w, path, follow);
    if (id >= 0) {
        std::lock_guard<std::mutex> guard(faults.lock);
        faults.live.insert(id);
    }
    return id;
}

inline int faulty_remove(NimbWatch *w, int id)
{
    {
        std::lock_guard<std::mutex> guard(faults.lock);
        faults.live.erase(id);
    }
    return nimb_watch_system_ops()->remove(w, id);
}

inline void drop_event(const NimbWatchEvent *, void *) {}

/* Watches the system ended itself (a removed folder) leave the live set. */
inline void note_gone(const NimbWatchEvent *ev, void *data)
{
    if (ev->flags & NIMB_WATCH_GONE) {
        std::lock_guard<std::mutex> guard(faults.lock);
        faults.live.erase(ev->id);
    }
    auto *next = static_cast<std::pair<NimbWatchEventFunc, void *> *>(data);
    next->first(ev, next->second);
}

inline int faulty_read(NimbWatch *w, NimbWatchEventFunc func, void *data)
{
    if (!faults.lose_next.exchange(false)) {
        std::pair<NimbWatchEventFunc, void *> next(func, data);
        return nimb_watch_system_ops()->read(w, note_gone, &next);
    }
    nimb_watch_system_ops()->read(w, drop_event, NULL);
    NimbWatchEvent overflow = {-1, NIMB_WATCH_OVERFLOW, 0, ""};
    func(&overflow, data);
    return 1;
}

inline const NimbWatchOps FAULTY_OPS = {faulty_add, faulty_remove, faulty_read};

#endif
