// The built Nautilus module, loaded as Nautilus loads it and driven through
// its providers with recording file infos against a host on the real socket:
// emblems after a status, invalidation only on a change, no request loop,
// observing and unobserving folders, file and folder menus and their
// commands, nothing at all while the switch's flag exists, emblems cleared
// when the client goes. Timers are shortened; no desktop session is needed.
#include "ext-test-support.h"

#include <gio/gio.h>
#include <glib-object.h>
// Its module entry points are declared without C linkage.
extern "C" {
#include <nautilus-extension.h>
}

#include <gmodule.h>
#include <unistd.h>

using namespace exttest;

namespace
{

const char kId[] = "0b5f0cde-6f5d-4e8a-9d2e-8c5f8f7a1e11";

// What Nautilus did with one item.
struct Record {
    std::vector<std::string> emblems;
    int invalidations = 0;
    bool finalized = false;
};

struct FakeInfo {
    GObject parent;
    std::string *path;
    gboolean dir;
    Record *record;
};
struct FakeInfoClass {
    GObjectClass parent;
};

GFile *fakeLocation(NautilusFileInfo *info)
{
    return g_file_new_for_path(reinterpret_cast<FakeInfo *>(info)->path->c_str());
}
gboolean fakeIsDirectory(NautilusFileInfo *info)
{
    return reinterpret_cast<FakeInfo *>(info)->dir;
}
void fakeAddEmblem(NautilusFileInfo *info, const char *name)
{
    reinterpret_cast<FakeInfo *>(info)->record->emblems.push_back(name);
}
void fakeInvalidate(NautilusFileInfo *info)
{
    ++reinterpret_cast<FakeInfo *>(info)->record->invalidations;
}
void fakeInfoIfaceInit(NautilusFileInfoInterface *iface)
{
    iface->get_location = fakeLocation;
    iface->is_directory = fakeIsDirectory;
    iface->add_emblem = fakeAddEmblem;
    iface->invalidate_extension_info = fakeInvalidate;
}

GType fake_info_get_type();
G_DEFINE_TYPE_WITH_CODE(FakeInfo, fake_info, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(NAUTILUS_TYPE_FILE_INFO, fakeInfoIfaceInit))

void fakeInfoFinalize(GObject *object)
{
    auto *self = reinterpret_cast<FakeInfo *>(object);
    self->record->finalized = true;
    delete self->path;
    G_OBJECT_CLASS(fake_info_parent_class)->finalize(object);
}
void fake_info_class_init(FakeInfoClass *klass)
{
    G_OBJECT_CLASS(klass)->finalize = fakeInfoFinalize;
}
void fake_info_init(FakeInfo *) {}

NautilusFileInfo *newInfo(const std::string &path, bool dir, Record *record)
{
    auto *info = static_cast<FakeInfo *>(g_object_new(fake_info_get_type(), nullptr));
    info->path = new std::string(path);
    info->dir = dir;
    info->record = record;
    return NAUTILUS_FILE_INFO(info);
}

// The type module Nautilus would hand the extension.
struct TestModule {
    GTypeModule parent;
};
struct TestModuleClass {
    GTypeModuleClass parent;
};
GType test_module_get_type();
G_DEFINE_TYPE(TestModule, test_module, G_TYPE_TYPE_MODULE)
gboolean testModuleLoad(GTypeModule *)
{
    return TRUE;
}
void testModuleUnload(GTypeModule *) {}
void test_module_class_init(TestModuleClass *klass)
{
    G_TYPE_MODULE_CLASS(klass)->load = testModuleLoad;
    G_TYPE_MODULE_CLASS(klass)->unload = testModuleUnload;
}
void test_module_init(TestModule *) {}

template <typename Pred> bool iterateUntil(Pred pred, int limit_ms = kLimitMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void iterateFor(int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    iterateUntil([&] { return std::chrono::steady_clock::now() > end; });
}

struct Menu {
    std::vector<std::string> labels;
    std::vector<NautilusMenuItem *> items;
};

Menu readMenu(GList *items)
{
    Menu menu;
    for (GList *l = items; l; l = l->next) {
        char *label = nullptr, *icon = nullptr;
        g_object_get(l->data, "label", &label, "icon", &icon, nullptr);
        menu.labels.push_back(label);
        EXPECT_STREQ("amberstrand", icon);
        g_free(label);
        g_free(icon);
        menu.items.push_back(NAUTILUS_MENU_ITEM(l->data));
    }
    return menu;
}

void activate(const Menu &menu, const std::string &label)
{
    for (size_t i = 0; i < menu.labels.size(); ++i)
        if (menu.labels[i] == label)
            nautilus_menu_item_activate(menu.items[i]);
}

void freeMenu(GList *items)
{
    g_list_free_full(items, g_object_unref);
}

class NautilusModuleTest : public ExtTest
{
protected:
    void SetUp() override
    {
        ExtTest::SetUp();
        setenv("AMBERSTRAND_FM_EXTENSION_INTERVALS_MS", "40,20", 1);
        module_ = g_module_open(AMBERSTRAND_NAUTILUS_MODULE, G_MODULE_BIND_LOCAL);
        ASSERT_TRUE(module_) << g_module_error();
        ASSERT_TRUE(g_module_symbol(module_, "nautilus_module_initialize",
                                    reinterpret_cast<gpointer *>(&initialize_)));
        ASSERT_TRUE(g_module_symbol(module_, "nautilus_module_list_types",
                                    reinterpret_cast<gpointer *>(&list_types_)));
        ASSERT_TRUE(g_module_symbol(module_, "nautilus_module_shutdown",
                                    reinterpret_cast<gpointer *>(&shutdown_)));
        type_module_ = G_TYPE_MODULE(g_object_new(test_module_get_type(), nullptr));
        g_type_module_use(type_module_);
    }
    void TearDown() override
    {
        if (shutdown_)
            shutdown_();
        // The module stays loaded, as Nautilus keeps it: its types live on.
        ExtTest::TearDown();
        unsetenv("AMBERSTRAND_FM_EXTENSION_INTERVALS_MS");
    }

    GObject *start()
    {
        initialize_(type_module_);
        const GType *types = nullptr;
        int n = 0;
        list_types_(&types, &n);
        EXPECT_EQ(1, n);
        EXPECT_TRUE(g_type_is_a(types[0], NAUTILUS_TYPE_INFO_PROVIDER));
        EXPECT_TRUE(g_type_is_a(types[0], NAUTILUS_TYPE_MENU_PROVIDER));
        return G_OBJECT(g_object_new(types[0], nullptr));
    }

    NautilusOperationResult update(GObject *provider, NautilusFileInfo *info)
    {
        NautilusOperationHandle *handle = nullptr;
        // Nautilus's completion callback; the module completes at once and
        // never calls it.
        GClosure *done = g_cclosure_new(G_CALLBACK(+[] {}), nullptr, nullptr);
        g_closure_ref(done);
        g_closure_sink(done);
        NautilusOperationResult r = nautilus_info_provider_update_file_info(
            NAUTILUS_INFO_PROVIDER(provider), info, done, &handle);
        g_closure_unref(done);
        return r;
    }

    GModule *module_ = nullptr;
    GTypeModule *type_module_ = nullptr;
    void (*initialize_)(GTypeModule *) = nullptr;
    void (*list_types_)(const GType **, int *) = nullptr;
    void (*shutdown_)() = nullptr;
};

} // namespace

TEST_F(NautilusModuleTest, OnlyTheEntryPointsAreExported)
{
    gpointer sym = nullptr;
    EXPECT_FALSE(g_module_symbol(module_, "_Z26nimb_fm_extension_disabledv", &sym));
    EXPECT_FALSE(g_module_symbol(module_, "_Z15nimb_fm_get_u32PKh", &sym));
}

TEST_F(NautilusModuleTest, BadgesMenusAndTheSwitch)
{
    const std::string w = dir_.sub("Lib");
    auto host = std::make_unique<FakeHost>();
    host->setRepos({{kId, w, true, 4}});
    host->setStatus("/", 4);
    host->setStatus("a.txt", 4);

    GObject *provider = start();
    Record rec_a, rec_d, rec_x, rec_out;
    NautilusFileInfo *file_a = newInfo(w + "/a.txt", false, &rec_a);
    NautilusFileInfo *dir_d = newInfo(w + "/d", true, &rec_d);
    NautilusFileInfo *outside = newInfo(dir_.sub("elsewhere.txt"), false, &rec_out);

    // Before the first watch set nothing is watched: items return at once.
    EXPECT_EQ(NAUTILUS_OPERATION_COMPLETE, update(provider, file_a));
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "/") >= 1; }));
    EXPECT_EQ(0u, host->count(2, "a.txt"));

    // An item loaded anew: no emblem yet, a status request; the reply
    // invalidates its info, and the update that follows adds the emblem.
    update(provider, file_a);
    EXPECT_TRUE(rec_a.emblems.empty());
    ASSERT_TRUE(iterateUntil([&] { return rec_a.invalidations == 1; }));
    update(provider, file_a);
    EXPECT_EQ((std::vector<std::string>{"emblem-amberstrand-synced"}), rec_a.emblems);

    // Polls with the same status invalidate nothing more: no loop.
    size_t asked = host->count(2, "a.txt");
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "a.txt") >= asked + 3; }));
    EXPECT_EQ(1, rec_a.invalidations);

    // A change does.
    host->setStatus("a.txt", 8);
    ASSERT_TRUE(iterateUntil([&] { return rec_a.invalidations == 2; }));
    update(provider, file_a);
    EXPECT_EQ("emblem-amberstrand-locked_by_me", rec_a.emblems.back());

    // Items outside every library are left alone.
    update(provider, outside);
    EXPECT_TRUE(rec_out.emblems.empty());

    // The file's menu and a command from it.
    GList *files = g_list_append(nullptr, file_a);
    GList *items = nautilus_menu_provider_get_file_items(NAUTILUS_MENU_PROVIDER(provider), files);
    Menu menu = readMenu(items);
    EXPECT_EQ((std::vector<std::string>{"Get Download Link", "Get Internal Link",
                                        "Unlock This File", "View File History"}),
              menu.labels);
    activate(menu, "Unlock This File");
    ASSERT_TRUE(
        host->waitFor([](const std::vector<Request> &r) { return FakeHost::countOf(r, 5) == 1; }));
    EXPECT_EQ(1u, host->count(5, w + "/a.txt"));
    freeMenu(items);
    g_list_free(files);

    // A folder's menu; its link asks for the folder with a trailing "/".
    files = g_list_append(nullptr, dir_d);
    items = nautilus_menu_provider_get_file_items(NAUTILUS_MENU_PROVIDER(provider), files);
    menu = readMenu(items);
    EXPECT_EQ((std::vector<std::string>{"Get Download Link", "Get Internal Link", "Share to a user",
                                        "Share to a group", "Get Upload Link"}),
              menu.labels);
    activate(menu, "Get Download Link");
    ASSERT_TRUE(host->waitFor(
        [&](const std::vector<Request> &r) { return FakeHost::countOf(r, 1, w + "/d/") == 1; }));
    freeMenu(items);
    g_list_free(files);
    // The background has no selection: no menu.
    EXPECT_EQ(nullptr,
              nautilus_menu_provider_get_background_items(NAUTILUS_MENU_PROVIDER(provider), dir_d));

    // The first item shown in a folder makes it observed; once its last
    // item is gone, the folder and its items are polled no more.
    NautilusFileInfo *file_x = newInfo(w + "/d/x.txt", false, &rec_x);
    update(provider, file_x);
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "d/") >= 1; }));
    g_object_unref(file_x);
    ASSERT_TRUE(rec_x.finalized);
    auto twoRounds = [&] {
        host->clearRequests();
        return iterateUntil([&] { return host->count(2, "/") >= 2; });
    };
    ASSERT_TRUE(twoRounds()); // a batch queued before may still finish
    ASSERT_TRUE(twoRounds());
    EXPECT_EQ(0u, host->count(2, "d/"));
    EXPECT_EQ(0u, host->count(2, "d/x.txt"));
    EXPECT_GE(host->count(2, "a.txt"), 1u);

    // The switch's flag: no emblem, no menu, nothing sent.
    const std::string flag_dir = dir_.sub("config/amberstrand");
    ASSERT_EQ(0, g_mkdir_with_parents(flag_dir.c_str(), 0700));
    const std::string flag = flag_dir + "/file-manager-extension-disabled";
    testsupport::write_file(flag, "");
    iterateFor(100); // lets a batch under way finish
    host->clearRequests();
    size_t emblems = rec_a.emblems.size();
    update(provider, file_a);
    files = g_list_append(nullptr, file_a);
    EXPECT_EQ(nullptr,
              nautilus_menu_provider_get_file_items(NAUTILUS_MENU_PROVIDER(provider), files));
    g_list_free(files);
    iterateFor(300);
    EXPECT_TRUE(host->requests().empty());
    EXPECT_EQ(emblems, rec_a.emblems.size());
    unlink(flag.c_str());
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "a.txt") >= 1; }));

    // The client goes: the watch set empties and the emblem is cleared.
    int invalidations = rec_a.invalidations;
    host.reset();
    ASSERT_TRUE(iterateUntil([&] { return rec_a.invalidations > invalidations; }));
    emblems = rec_a.emblems.size();
    update(provider, file_a);
    EXPECT_EQ(emblems, rec_a.emblems.size());

    // Back: the item, shown anew, gets its emblem again.
    host = std::make_unique<FakeHost>();
    host->setRepos({{kId, w, true, 4}});
    host->setStatus("a.txt", 4);
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "/") >= 1; }));
    invalidations = rec_a.invalidations;
    update(provider, file_a);
    ASSERT_TRUE(iterateUntil([&] { return rec_a.invalidations > invalidations; }));
    update(provider, file_a);
    EXPECT_EQ("emblem-amberstrand-synced", rec_a.emblems.back());

    // Shutting down with infos still alive leaves no reference behind.
    shutdown_();
    shutdown_ = nullptr;
    g_object_unref(file_a);
    g_object_unref(dir_d);
    g_object_unref(outside);
    g_object_unref(provider);
}
