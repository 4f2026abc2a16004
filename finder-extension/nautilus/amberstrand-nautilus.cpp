// The extension as a Nautilus 43 module: one dynamic type that is the info
// provider (emblems) and the menu provider (context menu) over the
// extension's core, and the controller the core calls back. Nautilus calls
// everything here on its main thread; only posts come from the command
// queue's worker.
//
// DESIGN: Nautilus asks for an item's extension info once and keeps the
// answer until the info is invalidated; it has no badge table and never asks
// again by itself. So this side keeps one record per item shown (a weak
// reference: the record goes when Nautilus finalises the item) and the badge
// of each path, and turns every change into an invalidation:
// - a badge change invalidates the item at that path; the update that
//   follows only adds the emblem (asking the core again would clear the
//   badge and ask the client again, for ever);
// - an item that was shown while its folder was outside the watch set (before
//   the first watch set, while the client was away, while switched off) is
//   invalidated once its folder is in the watch set, and that update asks
//   the core as a newly shown item does.
// A folder is observed while any item shown in it lives. An item that goes
// or moves takes its path out of the polled keys. Building a menu leaves
// nothing behind: each menu entry carries the selection it was built for,
// and only choosing it sets the selection the core's command reads.
// Invalidations run from an idle source, never inside a call of the core.
// While the switch's flag exists nothing is shown and the core sends nothing.
//
// Build and install: Nautilus 43, extension API 4; only the three module entry
// points are exported (exports.map). Installed into libnautilus-extension-4's
// extensiondir; its six emblems as emblem-amberstrand-<identifier> and the menu
// icon amberstrand into the hicolor theme. A sanitizer build also makes
// libamberstrand-nautilus-plain.so from the same sources without the
// sanitizers: Nautilus hangs at its start with their run time preloaded. A
// renamed item moves its record; a library's root and an observed folder stay
// among the polled keys. Posts are idle sources on the default main context
// (g_main_context_invoke would run a result on the worker whenever nobody
// iterates the loop); timers are g_timeout_add.
// AMBERSTRAND_FM_EXTENSION_INTERVALS_MS ("<watch set>,<status>") shortens the 5
// s and 2 s polls for tests; debug lines (log domain "amberstrand-nautilus")
// name each emblem added, invalidation and menu.
#define G_LOG_DOMAIN "amberstrand-nautilus"

#include "file-manager-extension.h"
#include "finder-sync.h"

#include <gio/gio.h>
#include <glib-object.h>
// Its module entry points are declared without C linkage.
extern "C" {
#include <nautilus-extension.h>
}

#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#define AMBERSTRAND_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

const char kEmblemPrefix[] = "emblem-amberstrand-";
const char kMenuIconName[] = "amberstrand";
const char kSelectionKey[] = "amberstrand-selection";

std::string dirName(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

bool pathWithin(const std::string &path, const std::string &folder)
{
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

bool within(const std::vector<std::string> &folders, const std::string &path)
{
    for (const std::string &folder : folders)
        if (pathWithin(path, folder))
            return true;
    return false;
}

std::string localPath(NautilusFileInfo *file)
{
    GFile *location = nautilus_file_info_get_location(file);
    char *path = location ? g_file_get_path(location) : nullptr;
    std::string out = path ? path : "";
    g_free(path);
    if (location)
        g_object_unref(location);
    return out;
}

gboolean runPosted(gpointer data)
{
    (*static_cast<std::function<void()> *>(data))();
    return G_SOURCE_REMOVE;
}

gboolean runTimer(gpointer data)
{
    (*static_cast<std::function<void()> *>(data))();
    return G_SOURCE_CONTINUE;
}

void freeFunction(gpointer data)
{
    delete static_cast<std::function<void()> *>(data);
}

// The items a menu was built for: path and whether it is a folder.
using Selection = std::vector<std::pair<std::string, bool>>;

void freeSelection(gpointer data)
{
    delete static_cast<Selection *>(data);
}

class NautilusController : public fmext::FinderSyncController
{
public:
    NautilusController() : main_thread_(std::this_thread::get_id()) {}
    ~NautilusController() override
    {
        if (flush_source_)
            g_source_remove(flush_source_);
        for (const auto &item : items_)
            g_object_weak_unref(item.first, &NautilusController::itemFinalized, this);
    }

    void setCore(fmext::FinderSync *core) { core_ = core; }

    // --- the core's calls
    void setDirectoryURLs(const std::vector<std::string> *folders) override
    {
        std::vector<std::string> before = std::move(watched_);
        watched_ = folders ? *folders : std::vector<std::string>();
        for (auto &entry : items_) {
            Item &item = entry.second;
            refolder(item);
            bool entered = !within(before, item.path) || !item.asked;
            if (!within(watched_, item.path) || !entered)
                continue;
            // An invalidation already made needs no second one: its update
            // is made to ask.
            if (item.awaiting)
                item.ask = true;
            else
                queueInvalidation(entry.first, item, true);
        }
    }
    void setBadgeImage(const std::string &, const std::string &, const std::string &) override
    {
        // Emblems are theme icons installed with the module; nothing to do.
    }
    void setBadgeIdentifier(const std::string &identifier, const std::string &path, bool) override
    {
        std::string &current = emblems_[path];
        if (current == identifier)
            return;
        current = identifier;
        if (path == updating_path_)
            return; // update_file_info adds it on its way out
        auto shown = by_path_.find(path);
        if (shown != by_path_.end())
            queueInvalidation(shown->second, items_.at(shown->second), false);
    }
    std::vector<std::string> selectedItemURLs() override
    {
        std::vector<std::string> out;
        for (const auto &item : selection_)
            out.push_back(item.first);
        return out;
    }
    bool isDirectory(const std::string &path, bool *is_dir) override
    {
        if (path == updating_path_ && updating_info_) {
            *is_dir = nautilus_file_info_is_directory(updating_info_);
            return true;
        }
        for (const auto &item : selection_)
            if (item.first == path) {
                *is_dir = item.second;
                return true;
            }
        return false;
    }
    std::string localizedString(const std::string &key) override { return key; }
    std::string bundlePath() override
    {
        Dl_info info;
        if (dladdr(reinterpret_cast<void *>(&runPosted), &info) && info.dli_fname)
            return info.dli_fname;
        return std::string();
    }
    bool disabled() override { return nimb_fm_extension_disabled(); }
    bool isMainThread() override { return std::this_thread::get_id() == main_thread_; }
    void postToMain(std::function<void()> fn) override
    {
        // An idle source, not g_main_context_invoke: that one runs the call on
        // the posting thread whenever nobody iterates the main context.
        GSource *source = g_idle_source_new();
        g_source_set_callback(source, runPosted, new std::function<void()>(std::move(fn)),
                              freeFunction);
        g_source_attach(source, nullptr);
        g_source_unref(source);
    }
    uint64_t addTimer(double seconds, std::function<void()> fn) override
    {
        return g_timeout_add_full(G_PRIORITY_DEFAULT, guint(seconds * 1000), runTimer,
                                  new std::function<void()>(std::move(fn)), freeFunction);
    }
    void removeTimer(uint64_t id) override
    {
        if (id)
            g_source_remove(guint(id));
    }

    // --- the providers' side
    NautilusOperationResult updateFileInfo(NautilusFileInfo *file)
    {
        if (!core_)
            return NAUTILUS_OPERATION_COMPLETE;
        std::string path = localPath(file);
        if (path.empty())
            return NAUTILUS_OPERATION_COMPLETE;
        GObject *object = G_OBJECT(file);
        Item &item = hold(object);
        // Only an update that follows our own badge invalidation, for the
        // path the badge was meant for, may skip asking the core.
        bool ask = !item.awaiting || item.ask || item.path != path;
        item.awaiting = item.ask = false;
        place(object, item, path);
        item.asked = false;
        if (nimb_fm_extension_disabled() || !within(watched_, path))
            return NAUTILUS_OPERATION_COMPLETE;
        item.asked = true;
        if (ask) {
            updating_path_ = path;
            updating_info_ = file;
            core_->requestBadgeIdentifierForURL(path);
            updating_path_.clear();
            updating_info_ = nullptr;
        }
        auto emblem = emblems_.find(path);
        if (emblem != emblems_.end() && !emblem->second.empty()) {
            g_debug("emblem %s on %s", emblem->second.c_str(), path.c_str());
            nautilus_file_info_add_emblem(file, (kEmblemPrefix + emblem->second).c_str());
        }
        return NAUTILUS_OPERATION_COMPLETE;
    }

    GList *fileItems(GList *files)
    {
        if (!core_ || nimb_fm_extension_disabled())
            return nullptr;
        // Only items inside the libraries have the client's commands.
        Selection selection;
        for (GList *l = files; l; l = l->next) {
            auto *file = NAUTILUS_FILE_INFO(l->data);
            std::string path = localPath(file);
            if (path.empty() || !within(watched_, path)) {
                g_debug("no menu for %s", path.c_str());
                return nullptr;
            }
            selection.emplace_back(path, nautilus_file_info_is_directory(file));
        }
        std::vector<fmext::FinderSyncMenuItem> items;
        selection_ = selection;
        bool built = core_->menuForMenuKind(fmext::FIMenuKindContextualMenuForItems, &items);
        selection_.clear();
        if (!built)
            return nullptr;
        GList *out = nullptr;
        for (const fmext::FinderSyncMenuItem &item : items) {
            std::string name = "AmberstrandNautilus::" + std::to_string(int(item.action));
            NautilusMenuItem *menu_item =
                nautilus_menu_item_new(name.c_str(), item.title.c_str(), nullptr, kMenuIconName);
            g_object_set_data_full(G_OBJECT(menu_item), kSelectionKey, new Selection(selection),
                                   freeSelection);
            g_signal_connect(menu_item, "activate", G_CALLBACK(&NautilusController::activated),
                             GINT_TO_POINTER(int(item.action)));
            out = g_list_append(out, menu_item);
        }
        g_debug("menu for %s: %u items", selection.front().first.c_str(), g_list_length(out));
        return out;
    }

    // A chosen menu entry: its command runs on the selection it was built for.
    void perform(fmext::FinderSyncAction action, const Selection &selection)
    {
        if (!core_)
            return;
        selection_ = selection;
        core_->performAction(action);
        selection_.clear();
    }

    static void activated(NautilusMenuItem *item, gpointer action);

private:
    struct Item {
        std::string path;      // where Nautilus last showed it
        std::string folder;    // the observed folder it counts for, or ""
        bool asked = false;    // its last update was inside the watch set
        bool queued = false;   // an invalidation waits for the idle flush
        bool awaiting = false; // invalidated; its update has not come yet
        bool ask = false;      // that update asks the core again
    };

    Item &hold(GObject *object)
    {
        auto known = items_.find(object);
        if (known != items_.end())
            return known->second;
        g_object_weak_ref(object, &NautilusController::itemFinalized, this);
        return items_[object];
    }

    // The item now shows `path`: a path it left is polled no more.
    void place(GObject *object, Item &item, const std::string &path)
    {
        if (item.path != path) {
            if (!item.path.empty())
                leave(object, item.path);
            item.path = path;
            by_path_[path] = object;
        }
        refolder(item);
    }

    void leave(GObject *object, const std::string &path)
    {
        auto shown = by_path_.find(path);
        if (shown == by_path_.end() || shown->second != object)
            return; // another item shows that path now
        by_path_.erase(shown);
        emblems_.erase(path);
        // An observed folder's key stays while items in it are shown.
        if (core_ && folder_items_.count(path) == 0)
            core_->endObservingItemAtURL(path);
    }

    // Counts the item for its folder while that folder is watched.
    void refolder(Item &item)
    {
        std::string folder = dirName(item.path);
        if (!within(watched_, folder))
            folder.clear();
        if (folder == item.folder)
            return;
        uncount(item.folder);
        item.folder = folder;
        if (!folder.empty() && folder_items_[folder]++ == 0 && core_)
            core_->beginObservingDirectoryAtURL(folder);
    }

    void uncount(const std::string &folder)
    {
        auto count = folder_items_.find(folder);
        if (folder.empty() || count == folder_items_.end() || --count->second > 0)
            return;
        folder_items_.erase(count);
        if (!core_)
            return;
        core_->endObservingDirectoryAtURL(folder);
        // The folder itself may still be shown as an item of its parent.
        if (by_path_.count(folder))
            core_->beginObservingDirectoryAtURL(folder);
    }

    void queueInvalidation(GObject *, Item &item, bool ask)
    {
        // An update still to come keeps asking when it was to ask.
        item.ask = item.queued || item.awaiting ? item.ask || ask : ask;
        item.queued = true;
        if (!flush_source_)
            flush_source_ = g_idle_add(&NautilusController::flushInvalidations, this);
    }

    static gboolean flushInvalidations(gpointer data)
    {
        auto *self = static_cast<NautilusController *>(data);
        self->flush_source_ = 0;
        std::vector<GObject *> due;
        for (auto &entry : self->items_)
            if (entry.second.queued) {
                entry.second.queued = false;
                entry.second.awaiting = true;
                due.push_back(entry.first);
            }
        // Nautilus may ask again inside the call; a record may go meanwhile.
        for (GObject *object : due) {
            auto item = self->items_.find(object);
            if (item == self->items_.end())
                continue;
            g_debug("invalidate %s", item->second.path.c_str());
            g_object_ref(object);
            nautilus_file_info_invalidate_extension_info(NAUTILUS_FILE_INFO(object));
            g_object_unref(object);
        }
        return G_SOURCE_REMOVE;
    }

    static void itemFinalized(gpointer data, GObject *gone)
    {
        auto *self = static_cast<NautilusController *>(data);
        auto it = self->items_.find(gone);
        if (it == self->items_.end())
            return;
        Item item = it->second;
        self->items_.erase(it);
        self->leave(gone, item.path);
        self->uncount(item.folder);
    }

    std::thread::id main_thread_;
    fmext::FinderSync *core_ = nullptr;
    std::vector<std::string> watched_;
    std::map<std::string, std::string> emblems_;
    std::map<GObject *, Item> items_;
    std::map<std::string, GObject *> by_path_;
    std::map<std::string, int> folder_items_;
    guint flush_source_ = 0;
    std::string updating_path_;
    NautilusFileInfo *updating_info_ = nullptr;
    Selection selection_;
};

struct Module {
    NautilusController controller;
    std::unique_ptr<fmext::FinderSync> core;
};

Module *g_module = nullptr;
GType g_provider_type = 0;

void NautilusController::activated(NautilusMenuItem *item, gpointer action)
{
    auto *selection = static_cast<Selection *>(g_object_get_data(G_OBJECT(item), kSelectionKey));
    if (g_module && selection)
        g_module->controller.perform(fmext::FinderSyncAction(GPOINTER_TO_INT(action)), *selection);
}

NautilusOperationResult updateFileInfo(NautilusInfoProvider *, NautilusFileInfo *file, GClosure *,
                                       NautilusOperationHandle **)
{
    return g_module ? g_module->controller.updateFileInfo(file) : NAUTILUS_OPERATION_COMPLETE;
}

void cancelUpdate(NautilusInfoProvider *, NautilusOperationHandle *) {}

GList *getFileItems(NautilusMenuProvider *, GList *files)
{
    return g_module ? g_module->controller.fileItems(files) : nullptr;
}

// The folder's background has no selection, so no menu.
GList *getBackgroundItems(NautilusMenuProvider *, NautilusFileInfo *)
{
    return nullptr;
}

void infoProviderInit(gpointer iface, gpointer)
{
    auto *info = static_cast<NautilusInfoProviderInterface *>(iface);
    info->update_file_info = updateFileInfo;
    info->cancel_update = cancelUpdate;
}

void menuProviderInit(gpointer iface, gpointer)
{
    auto *menu = static_cast<NautilusMenuProviderInterface *>(iface);
    menu->get_file_items = getFileItems;
    menu->get_background_items = getBackgroundItems;
}

// Tests shorten the 5 s and 2 s polls: "<watch set ms>,<status ms>".
fmext::FinderSyncIntervals intervals()
{
    fmext::FinderSyncIntervals out;
    const char *env = g_getenv("AMBERSTRAND_FM_EXTENSION_INTERVALS_MS");
    unsigned watch = 0, status = 0;
    if (env && sscanf(env, "%u,%u", &watch, &status) == 2 && watch && status) {
        out.watch_set = watch / 1000.0;
        out.file_status = status / 1000.0;
    }
    return out;
}

} // namespace

AMBERSTRAND_EXPORT void nautilus_module_initialize(GTypeModule *module)
{
    if (!g_provider_type) {
        const GTypeInfo info = {sizeof(GObjectClass), nullptr, nullptr, nullptr, nullptr, nullptr,
                                sizeof(GObject),      0,       nullptr, nullptr};
        g_provider_type = g_type_module_register_type(
            module, G_TYPE_OBJECT, "AmberstrandNautilusProvider", &info, GTypeFlags(0));
        const GInterfaceInfo info_iface = {infoProviderInit, nullptr, nullptr};
        g_type_module_add_interface(module, g_provider_type, NAUTILUS_TYPE_INFO_PROVIDER,
                                    &info_iface);
        const GInterfaceInfo menu_iface = {menuProviderInit, nullptr, nullptr};
        g_type_module_add_interface(module, g_provider_type, NAUTILUS_TYPE_MENU_PROVIDER,
                                    &menu_iface);
    }
    if (g_module)
        return;
    g_module = new Module();
    g_module->core.reset(new fmext::FinderSync(&g_module->controller, intervals()));
    g_module->controller.setCore(g_module->core.get());
}

AMBERSTRAND_EXPORT void nautilus_module_list_types(const GType **types, int *num_types)
{
    *types = &g_provider_type;
    *num_types = 1;
}

AMBERSTRAND_EXPORT void nautilus_module_shutdown(void)
{
    if (!g_module)
        return;
    g_module->controller.setCore(nullptr);
    g_module->core.reset();
    delete g_module;
    g_module = nullptr;
}
