// The extension as a Nautilus 43 module: one dynamic type that is the info
// provider (emblems) and the menu provider (context menu) over the
// extension's core, and the controller the core calls back. Nautilus calls
// everything here on its main thread; only posts come from the command
// queue's worker.
//
// DESIGN: Nautilus has no badge table: an item shows the emblems the last
// update_file_info added, and a change needs the item's info invalidated so
// that Nautilus asks again. So the badge of each path is kept here, and a
// change invalidates the info held for that path; the update that follows
// our own invalidation only adds the emblem (asking the core again would
// clear the badge and ask the client again, for ever). Infos are held by
// weak references: a folder is observed while any info of an item in it
// lives, and no longer once the last one is finalised. While the switch's
// flag exists nothing is shown and the core sends nothing.
#include "file-manager-extension.h"
#include "finder-sync.h"

#include <gio/gio.h>
#include <glib-object.h>
// Its module entry points are declared without C linkage.
extern "C" {
#include <nautilus-extension.h>
}

#include <dlfcn.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#define AMBERSTRAND_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

const char kEmblemPrefix[] = "emblem-amberstrand-";
const char kMenuIconName[] = "amberstrand";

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

class NautilusController : public fmext::FinderSyncController
{
public:
    NautilusController() : main_thread_(std::this_thread::get_id()) {}
    ~NautilusController() override
    {
        for (const auto &held : infos_)
            g_object_weak_unref(held.first, &NautilusController::infoFinalized, this);
    }

    void setCore(fmext::FinderSync *core) { core_ = core; }

    // --- the core's calls
    void setDirectoryURLs(const std::vector<std::string> *folders) override
    {
        watched_ = folders ? *folders : std::vector<std::string>();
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
        auto held = by_path_.find(path);
        if (held == by_path_.end())
            return;
        own_invalidations_.insert(path);
        nautilus_file_info_invalidate_extension_info(NAUTILUS_FILE_INFO(held->second));
    }
    std::vector<std::string> selectedItemURLs() override { return selection_; }
    bool isDirectory(const std::string &path, bool *is_dir) override
    {
        if (path == updating_path_ && updating_info_) {
            *is_dir = nautilus_file_info_is_directory(updating_info_);
            return true;
        }
        auto held = by_path_.find(path);
        if (held != by_path_.end()) {
            *is_dir = nautilus_file_info_is_directory(NAUTILUS_FILE_INFO(held->second));
            return true;
        }
        auto selected = selection_dirs_.find(path);
        if (selected == selection_dirs_.end())
            return false;
        *is_dir = selected->second;
        return true;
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
    bool watching(const std::string &path) const
    {
        for (const std::string &folder : watched_)
            if (pathWithin(path, folder))
                return true;
        return false;
    }

    NautilusOperationResult updateFileInfo(NautilusFileInfo *file)
    {
        if (!core_)
            return NAUTILUS_OPERATION_COMPLETE;
        std::string path = localPath(file);
        // Whatever this update does, it is the one that follows our
        // invalidation: a flag left over would make a later update of an
        // item loaded anew skip its status request.
        bool own = own_invalidations_.erase(path) > 0;
        if (path.empty() || nimb_fm_extension_disabled() || !watching(path))
            return NAUTILUS_OPERATION_COMPLETE;
        hold(G_OBJECT(file), path);
        if (!own) {
            updating_path_ = path;
            updating_info_ = file;
            core_->requestBadgeIdentifierForURL(path);
            updating_path_.clear();
            updating_info_ = nullptr;
        }
        auto emblem = emblems_.find(path);
        if (emblem != emblems_.end() && !emblem->second.empty())
            nautilus_file_info_add_emblem(file, (kEmblemPrefix + emblem->second).c_str());
        return NAUTILUS_OPERATION_COMPLETE;
    }

    GList *fileItems(GList *files)
    {
        selection_.clear();
        selection_dirs_.clear();
        if (!core_ || nimb_fm_extension_disabled())
            return nullptr;
        for (GList *l = files; l; l = l->next) {
            auto *file = NAUTILUS_FILE_INFO(l->data);
            std::string path = localPath(file);
            if (path.empty())
                continue;
            selection_.push_back(path);
            selection_dirs_[path] = nautilus_file_info_is_directory(file);
        }
        std::vector<fmext::FinderSyncMenuItem> items;
        if (!core_->menuForMenuKind(fmext::FIMenuKindContextualMenuForItems, &items))
            return nullptr;
        GList *out = nullptr;
        for (const fmext::FinderSyncMenuItem &item : items) {
            std::string name = "AmberstrandNautilus::" + std::to_string(int(item.action));
            NautilusMenuItem *menu_item =
                nautilus_menu_item_new(name.c_str(), item.title.c_str(), nullptr, kMenuIconName);
            g_signal_connect(menu_item, "activate", G_CALLBACK(&NautilusController::activated),
                             GINT_TO_POINTER(int(item.action)));
            out = g_list_append(out, menu_item);
        }
        return out;
    }

    static void activated(NautilusMenuItem *, gpointer action);

private:
    // Keeps a weak reference to `info` and observes its folder from its
    // first item on.
    void hold(GObject *info, const std::string &path)
    {
        auto known = infos_.find(info);
        if (known != infos_.end()) {
            by_path_[path] = info;
            return;
        }
        g_object_weak_ref(info, &NautilusController::infoFinalized, this);
        std::string folder = dirName(path);
        bool counted = watching(folder);
        infos_[info] = Held{path, counted ? folder : std::string()};
        by_path_[path] = info;
        if (counted && folder_items_[folder]++ == 0)
            core_->beginObservingDirectoryAtURL(folder);
    }

    static void infoFinalized(gpointer data, GObject *gone)
    {
        auto *self = static_cast<NautilusController *>(data);
        auto it = self->infos_.find(gone);
        if (it == self->infos_.end())
            return;
        Held held = it->second;
        self->infos_.erase(it);
        auto by_path = self->by_path_.find(held.path);
        if (by_path != self->by_path_.end() && by_path->second == gone) {
            self->by_path_.erase(by_path);
            self->own_invalidations_.erase(held.path);
            self->emblems_.erase(held.path);
        }
        if (held.folder.empty())
            return;
        auto count = self->folder_items_.find(held.folder);
        if (count != self->folder_items_.end() && --count->second == 0) {
            self->folder_items_.erase(count);
            if (self->core_)
                self->core_->endObservingDirectoryAtURL(held.folder);
        }
    }

    struct Held {
        std::string path;
        std::string folder; // the observed folder it counts for, or ""
    };

    std::thread::id main_thread_;
    fmext::FinderSync *core_ = nullptr;
    std::vector<std::string> watched_;
    std::map<std::string, std::string> emblems_;
    std::map<GObject *, Held> infos_;
    std::map<std::string, GObject *> by_path_;
    std::map<std::string, int> folder_items_;
    std::set<std::string> own_invalidations_;
    std::string updating_path_;
    NautilusFileInfo *updating_info_ = nullptr;
    std::vector<std::string> selection_;
    std::map<std::string, bool> selection_dirs_;
};

struct Module {
    NautilusController controller;
    std::unique_ptr<fmext::FinderSync> core;
};

Module *g_module = nullptr;
GType g_provider_type = 0;

void NautilusController::activated(NautilusMenuItem *, gpointer action)
{
    if (g_module && g_module->core)
        g_module->core->performAction(fmext::FinderSyncAction(GPOINTER_TO_INT(action)));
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
