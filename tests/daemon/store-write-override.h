/* Replaces the write of an object store's backend while it lives, for tests
 * of what a failed store write does. The replaced write stays callable
 * (StoreWriteOverride::real), for a replacement that fails some writes and
 * passes the others on. One at a time. */
#ifndef TEST_STORE_WRITE_OVERRIDE_H
#define TEST_STORE_WRITE_OVERRIDE_H

#include "obj-store.h"

class StoreWriteOverride
{
public:
    using Write = decltype(ObjBackend::write);

    StoreWriteOverride(NimbObjStore *store, Write fn) : bend_(store->bend)
    {
        real = bend_->write;
        bend_->write = fn;
    }
    ~StoreWriteOverride() { bend_->write = real; }
    StoreWriteOverride(const StoreWriteOverride &) = delete;
    StoreWriteOverride &operator=(const StoreWriteOverride &) = delete;

    static inline Write real = nullptr;

private:
    ObjBackend *bend_;
};

#endif
