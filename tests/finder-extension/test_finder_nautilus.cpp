// The built Nautilus module, loaded as Nautilus loads it and driven as
// Nautilus drives it, against a host on the real socket: each item is asked
// for once when shown and again only after an invalidation (the fake file
// infos do what Nautilus does with one), never by the test. Badges for items
// shown before the first watch set and after the client comes back, no
// request loop, observed folders, menus only inside libraries and without a
// lasting effect, a renamed and then finalised item, the switch's flag.
// Timers are shortened; no desktop session is needed.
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

// What Nautilus did with one item; `emblems` are those of its last update.
struct Record {
    std::vector<std::string> emblems;
    int updates = 0;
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

// The provider Nautilus asks; set while a test runs.
GObject *g_provider = nullptr;

// Nautilus's request for an item's extension info: its extension emblems
// start over, and the provider completes at once.
void askProvider(NautilusFileInfo *info)
{
    Record *record = reinterpret_cast<FakeInfo *>(info)->record;
    record->emblems.clear();
    ++record->updates;
    if (!g_provider)
        return;
    NautilusOperationHandle *handle = nullptr;
    // Nautilus's completion callback; the module completes at once and
    // never calls it.
    GClosure *done = g_cclosure_new(G_CALLBACK(+[] {}), nullptr, nullptr);
    g_closure_ref(done);
    g_closure_sink(done);
    EXPECT_EQ(NAUTILUS_OPERATION_COMPLETE,
              nautilus_info_provider_update_file_info(NAUTILUS_INFO_PROVIDER(g_provider), info,
                                                      done, &handle));
    g_closure_unref(done);
}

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
// An item on show is asked again on the next turn of the main loop; the
// pending request holds the item, as Nautilus's queue does.
void fakeInvalidate(NautilusFileInfo *info)
{
    ++reinterpret_cast<FakeInfo *>(info)->record->invalidations;
    g_idle_add_full(
        G_PRIORITY_DEFAULT_IDLE,
        [](gpointer data) -> gboolean {
            askProvider(NAUTILUS_FILE_INFO(data));
            return G_SOURCE_REMOVE;
        },
        g_object_ref(info), g_object_unref);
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

// The labels of the menu Nautilus gets for `files`, with the menu itself
// (null when the module adds nothing).
GList *menuFor(std::initializer_list<NautilusFileInfo *> files, Menu *menu)
{
    GList *list = nullptr;
    for (NautilusFileInfo *f : files)
        list = g_list_append(list, f);
    GList *items = nautilus_menu_provider_get_file_items(NAUTILUS_MENU_PROVIDER(g_provider), list);
    g_list_free(list);
    *menu = readMenu(items);
    return items;
}

std::vector<std::string> labelsFor(std::initializer_list<NautilusFileInfo *> files)
{
    Menu menu;
    GList *items = menuFor(files, &menu);
    freeMenu(items);
    return menu.labels;
}

const std::vector<std::string> kNone;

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
        // One type module for the process, as Nautilus has one per module
        // file: the types registered with it live on.
        static GTypeModule *type_module = [] {
            auto *m = G_TYPE_MODULE(g_object_new(test_module_get_type(), nullptr));
            g_type_module_use(m);
            return m;
        }();
        type_module_ = type_module;
        w_ = dir_.sub("Lib");
    }
    void TearDown() override
    {
        if (shutdown_)
            shutdown_();
        if (g_provider)
            g_object_unref(g_provider);
        g_provider = nullptr;
        for (NautilusFileInfo *info : shown_)
            g_object_unref(info);
        // Requests still queued end here, while their records live.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        // The module stays loaded, as Nautilus keeps it: its types live on.
        ExtTest::TearDown();
        unsetenv("AMBERSTRAND_FM_EXTENSION_INTERVALS_MS");
    }

    void start()
    {
        initialize_(type_module_);
        const GType *types = nullptr;
        int n = 0;
        list_types_(&types, &n);
        EXPECT_EQ(1, n);
        EXPECT_TRUE(g_type_is_a(types[0], NAUTILUS_TYPE_INFO_PROVIDER));
        EXPECT_TRUE(g_type_is_a(types[0], NAUTILUS_TYPE_MENU_PROVIDER));
        g_provider = G_OBJECT(g_object_new(types[0], nullptr));
    }

    // Nautilus shows an item: it asks for its extension info once. The
    // fixture holds it until the end unless the test lets it go (`release`).
    NautilusFileInfo *show(const std::string &path, bool dir, Record **record)
    {
        records_.emplace_back();
        *record = &records_.back();
        auto *info = static_cast<FakeInfo *>(g_object_new(fake_info_get_type(), nullptr));
        info->path = new std::string(path);
        info->dir = dir;
        info->record = *record;
        shown_.push_back(NAUTILUS_FILE_INFO(info));
        askProvider(NAUTILUS_FILE_INFO(info));
        return NAUTILUS_FILE_INFO(info);
    }
    void release(NautilusFileInfo *info)
    {
        shown_.erase(std::find(shown_.begin(), shown_.end(), info));
        g_object_unref(info);
    }

    std::unique_ptr<FakeHost> newHost(std::map<std::string, uint32_t> statuses)
    {
        auto host = std::make_unique<FakeHost>();
        host->setRepos({{kId, w_, true, 4}});
        for (const auto &s : statuses)
            host->setStatus(s.first, s.second);
        return host;
    }

    // Two whole status rounds after `host`'s requests were cleared, as told
    // by the polls of `witness`, a key that stays; a batch queued before may
    // end in the first.
    bool twoRounds(FakeHost *host, const std::string &witness)
    {
        for (int round = 0; round < 2; ++round) {
            host->clearRequests();
            if (!iterateUntil([&] { return host->count(2, witness) >= 2; }))
                return false;
        }
        return true;
    }

    const std::vector<std::string> synced{"emblem-amberstrand-synced"};
    std::string w_;
    std::deque<Record> records_;
    std::vector<NautilusFileInfo *> shown_;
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

TEST_F(NautilusModuleTest, BadgesForItemsShownBeforeTheWatchSetAndAfterTheClientReturns)
{
    auto host = newHost({{"/", 4}, {"a.txt", 4}, {"d/", 4}});
    start();
    // Shown at once, before the first watch set: nothing to add yet.
    Record *rec_a, *rec_d, *rec_out;
    NautilusFileInfo *file_a = show(w_ + "/a.txt", false, &rec_a);
    show(w_ + "/d", true, &rec_d);
    show(dir_.sub("elsewhere.txt"), false, &rec_out);
    EXPECT_TRUE(rec_a->emblems.empty());
    EXPECT_EQ(0u, host->count(2, "a.txt"));

    // The watch set makes Nautilus ask again, and the answers bring the
    // emblems; the item outside is left alone.
    ASSERT_TRUE(iterateUntil([&] { return rec_a->emblems == synced && rec_d->emblems == synced; }));
    EXPECT_GE(host->count(2, "a.txt"), 1u);
    EXPECT_EQ(0, rec_out->invalidations);
    EXPECT_EQ(1, rec_out->updates);

    // Polls with the same status invalidate nothing more: no loop.
    int updates = rec_a->updates;
    size_t asked = host->count(2, "a.txt");
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "a.txt") >= asked + 3; }));
    EXPECT_EQ(updates, rec_a->updates);

    // A change does.
    host->setStatus("a.txt", 8);
    ASSERT_TRUE(iterateUntil([&] {
        return rec_a->emblems == std::vector<std::string>{"emblem-amberstrand-locked_by_me"};
    }));

    // The client goes: the watch set empties and the emblems go.
    host.reset();
    ASSERT_TRUE(iterateUntil([&] { return rec_a->emblems.empty() && rec_d->emblems.empty(); }));

    // It comes back: the items on show are asked again and get their badges.
    host = newHost({{"/", 4}, {"a.txt", 4}, {"d/", 4}});
    ASSERT_TRUE(iterateUntil([&] { return rec_a->emblems == synced && rec_d->emblems == synced; }));

    // Shutting down with items still on show leaves no reference behind.
    shutdown_();
    shutdown_ = nullptr;
    release(file_a);
    EXPECT_TRUE(rec_a->finalized);
}

TEST_F(NautilusModuleTest, ObservedFolders)
{
    auto host = newHost({{"/", 4}, {"a.txt", 4}});
    start();
    Record *rec_a, *rec_x;
    show(w_ + "/a.txt", false, &rec_a);
    ASSERT_TRUE(iterateUntil([&] { return rec_a->emblems == synced; }));

    // The first item shown in a folder makes it observed; once its last
    // item is gone, the folder and its items are polled no more.
    NautilusFileInfo *file_x = show(w_ + "/d/x.txt", false, &rec_x);
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "d/") >= 1; }));
    iterateFor(50);
    release(file_x);
    ASSERT_TRUE(rec_x->finalized);
    ASSERT_TRUE(twoRounds(host.get(), "a.txt"));
    EXPECT_EQ(0u, host->count(2, "d/"));
    EXPECT_EQ(0u, host->count(2, "d/x.txt"));
    EXPECT_GE(host->count(2, "a.txt"), 1u);
}

TEST_F(NautilusModuleTest, MenusOnlyInsideLibrariesAndWithoutALastingEffect)
{
    auto host = newHost({{"a.txt", 4}});
    start();
    Record *rec_a, *rec_d, *rec_out;
    NautilusFileInfo *file_a = show(w_ + "/a.txt", false, &rec_a);
    NautilusFileInfo *dir_d = show(w_ + "/d", true, &rec_d);
    NautilusFileInfo *outside = show(dir_.sub("elsewhere.txt"), false, &rec_out);

    // Before the first watch set nothing is a library's.
    EXPECT_EQ(kNone, labelsFor({file_a}));
    ASSERT_TRUE(iterateUntil([&] { return rec_a->emblems == synced; }));

    // Outside every library, alone or beside an item inside: nothing.
    EXPECT_EQ(kNone, labelsFor({outside}));
    EXPECT_EQ(kNone, labelsFor({file_a, outside}));
    EXPECT_EQ(nullptr, nautilus_menu_provider_get_background_items(
                           NAUTILUS_MENU_PROVIDER(g_provider), dir_d));

    // Nautilus builds a menu on every selection change; only the entry
    // chosen counts, for the items its menu was built for.
    Menu file_menu, dir_menu;
    GList *file_items = menuFor({file_a}, &file_menu);
    EXPECT_EQ((std::vector<std::string>{"Get Download Link", "Get Internal Link", "Lock This File",
                                        "View File History"}),
              file_menu.labels);
    GList *dir_items = menuFor({dir_d}, &dir_menu);
    EXPECT_EQ((std::vector<std::string>{"Get Download Link", "Get Internal Link", "Share to a user",
                                        "Share to a group", "Get Upload Link"}),
              dir_menu.labels);
    EXPECT_EQ(kNone, labelsFor({outside}));
    iterateFor(100);
    EXPECT_EQ(0u, host->count(6) + host->count(1) + host->count(4));
    activate(file_menu, "View File History");
    activate(dir_menu, "Get Download Link");
    activate(file_menu, "Lock This File");
    ASSERT_TRUE(host->waitFor([&](const std::vector<Request> &r) {
        return FakeHost::countOf(r, 6, w_ + "/a.txt") == 1 &&
               FakeHost::countOf(r, 1, w_ + "/d/") == 1 &&
               FakeHost::countOf(r, 4, w_ + "/a.txt") == 1;
    }));
    freeMenu(file_items);
    freeMenu(dir_items);

    // The client goes: no menu while it does not answer.
    host.reset();
    ASSERT_TRUE(iterateUntil([&] { return rec_a->emblems.empty(); }));
    EXPECT_EQ(kNone, labelsFor({file_a}));
}

TEST_F(NautilusModuleTest, ARenamedItemThenFinalised)
{
    auto host = newHost({{"a.txt", 4}, {"b.txt", 4}});
    start();
    // Shown once the library is watched (its root is polled).
    ASSERT_TRUE(iterateUntil([&] { return host->count(2, "/") >= 1; }));
    Record *rec, *rec_c;
    NautilusFileInfo *item = show(w_ + "/a.txt", false, &rec);
    show(w_ + "/c.txt", false, &rec_c);
    ASSERT_TRUE(iterateUntil([&] { return rec->emblems == synced; }));

    // Renamed in place: the same item shown again under its new name.
    *reinterpret_cast<FakeInfo *>(item)->path = w_ + "/b.txt";
    askProvider(item);
    ASSERT_TRUE(iterateUntil([&] { return rec->emblems == synced && host->count(2, "b.txt"); }));
    ASSERT_TRUE(twoRounds(host.get(), "c.txt"));
    EXPECT_EQ(0u, host->count(2, "a.txt")); // the old name is polled no more
    EXPECT_GE(host->count(2, "b.txt"), 2u);

    // Gone: its name is polled no more, and a change of its status touches
    // nothing that was freed.
    release(item);
    ASSERT_TRUE(rec->finalized);
    host->setStatus("b.txt", 8);
    host->setStatus("a.txt", 8);
    ASSERT_TRUE(twoRounds(host.get(), "c.txt"));
    EXPECT_EQ(0u, host->count(2, "b.txt"));
}

TEST_F(NautilusModuleTest, TheSwitchTurnsEverythingOff)
{
    auto host = newHost({{"a.txt", 4}, {"b.txt", 4}});
    start();
    Record *rec_a, *rec_b;
    NautilusFileInfo *file_a = show(w_ + "/a.txt", false, &rec_a);
    ASSERT_TRUE(iterateUntil([&] { return rec_a->emblems == synced; }));

    // The flag: no emblem, no menu, nothing sent.
    const std::string flag_dir = dir_.sub("config/amberstrand");
    ASSERT_EQ(0, g_mkdir_with_parents(flag_dir.c_str(), 0700));
    const std::string flag = flag_dir + "/file-manager-extension-disabled";
    testsupport::write_file(flag, "");
    iterateFor(100); // lets a batch under way finish
    host->clearRequests();
    NautilusFileInfo *file_b = show(w_ + "/b.txt", false, &rec_b);
    EXPECT_TRUE(rec_b->emblems.empty());
    EXPECT_EQ(kNone, labelsFor({file_a}));
    iterateFor(300);
    EXPECT_TRUE(host->requests().empty());

    // Turned on again: the item shown meanwhile gets its badge too.
    unlink(flag.c_str());
    ASSERT_TRUE(iterateUntil([&] { return rec_b->emblems == synced; }));
    EXPECT_FALSE(labelsFor({file_b}).empty());
}
