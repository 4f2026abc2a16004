/* The folder-watch layer's operations forwarded to the system's, with
 * failures a test switches on: the watch limit after some adds, the events
 * of the next read lost (an overflow in their place), reads held back while
 * events pile up, and the second half of each move delivered after the event
 * that follows it (another writer's event between the halves). Install with
 * nimb_watch_set_ops(&FAULTY_OPS) and reset faults in each test. */
#ifndef TEST_WATCH_FAULTS_H
#define TEST_WATCH_FAULTS_H

#include "nimb-watch.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/* The layer's operations with failures a test switches on. */
struct WatchFaults {
    std::atomic<int> adds_left{-1};     /* adds before the limit; -1 no limit */
    std::atomic<bool> lose_next{false}; /* the next read loses its events */
    std::atomic<bool> hold_reads{false};  /* reads wait until this is cleared */
    std::atomic<bool> split_moves{false}; /* see faulty_read */
    std::mutex lock;
    std::set<int> live; /* watch ids in use */
    void reset()
    {
        adds_left = -1;
        lose_next = false;
        hold_reads = false;
        split_moves = false;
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

struct HeldEvent {
    NimbWatchEvent ev;
    std::string name;
};

inline void hold_event(const NimbWatchEvent *ev, void *data)
{
    auto *held = static_cast<std::vector<HeldEvent> *>(data);
    held->push_back(HeldEvent{*ev, ev->name ? ev->name : ""});
}

/* Reads as the system does, then hands the events on with the second half
 * of every move that directly follows its first half swapped with the
 * event after it. */
inline int split_read(NimbWatch *w, NimbWatchEventFunc func, void *data)
{
    std::vector<HeldEvent> held;
    int n = nimb_watch_system_ops()->read(w, hold_event, &held);
    for (size_t i = 0; i + 2 < held.size(); i++) {
        const NimbWatchEvent &a = held[i].ev, &b = held[i + 1].ev;
        if ((a.flags & NIMB_WATCH_MOVED_FROM) && (b.flags & NIMB_WATCH_MOVED_TO) && a.cookie &&
            a.cookie == b.cookie) {
            std::swap(held[i + 1], held[i + 2]);
            i += 2;
        }
    }
    std::pair<NimbWatchEventFunc, void *> next(func, data);
    for (HeldEvent &h : held) {
        h.ev.name = h.name.c_str();
        note_gone(&h.ev, &next);
    }
    return n;
}

inline int faulty_read(NimbWatch *w, NimbWatchEventFunc func, void *data)
{
    while (faults.hold_reads.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (faults.split_moves.load() && !faults.lose_next.load())
        return split_read(w, func, data);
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
