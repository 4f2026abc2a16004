/* Background flush: a long unit of work that writes much before its own
 * flush (a download) asks for flushes of the file system it writes to while
 * it goes on, so that the flush that counts, at its end, finds little left
 * to write. The flushes run on one thread the object owns and joins; they
 * are hints only, their results are ignored. Used by one thread (its
 * owner); `request` never blocks on the disk.
 *
 * DESIGN
 * - The thread starts with the first request, so a unit that never asks
 *   costs no thread. A request while a flush runs is kept as one more flush
 *   after it: requests coalesce, the thread never queues more than one.
 * - The flush is `nimb_store_flush` of the folder (one syncfs): the kernel's
 *   flusher writes what is dirty in large batches, which costs the caller
 *   less CPU than starting the write-back of each small file by itself.
 * - `finish` (and the destructor) waits for the flush in hand and drops a
 *   request not yet started: the owner's own flush follows at once. */
#ifndef NIMB_BACKGROUND_FLUSH_H
#define NIMB_BACKGROUND_FLUSH_H

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class BackgroundFlush
{
public:
    /* `folder`: any folder on the file system to flush. */
    explicit BackgroundFlush(std::string folder) : folder_(std::move(folder)) {}
    ~BackgroundFlush() { finish(); }
    BackgroundFlush(const BackgroundFlush &) = delete;
    BackgroundFlush &operator=(const BackgroundFlush &) = delete;

    /* Asks for a flush; returns at once. */
    void request();
    /* Waits for the flush in hand, if any, and ends the thread. A later
     * request starts it again. */
    void finish();

private:
    void loop();

    const std::string folder_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool pending_ = false, stop_ = false;
    std::thread thread_;
};

#endif
