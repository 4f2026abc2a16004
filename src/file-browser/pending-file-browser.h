// The file browser's services as far as the client's core uses them before
// the file browser is written. GUI thread only.
#pragma once

#include "process-singletons.h"

// Stand-in until the file browser's data layer lands: follows no account.
class DataManager
{
public:
    DataManager() = default;
    void start() {}
};

// Stand-in until the file cache lands: opens no database.
class FileCache
{
public:
    static FileCache *instance() { return processInstance<FileCache>(); }
    void start() {}
};

// Stand-in until the automatic upload lands: cleans and watches nothing.
class AutoUpdateManager
{
public:
    static AutoUpdateManager *instance() { return processInstance<AutoUpdateManager>(); }
    void start() {}
};

// Stand-in until thumbnails land: requests nothing.
class ThumbnailService
{
public:
    static ThumbnailService *instance() { return processInstance<ThumbnailService>(); }
    void start() {}
};

// Stand-in until the file-server tasks land: no task has a network access
// manager yet, so there is nothing to replace.
class FileServerTask
{
public:
    static void resetQNAM() {}
};
