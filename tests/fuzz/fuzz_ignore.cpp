/* The ignore file of a library, which anyone sharing it can write, and the
 * names the walk of a work tree meets, also inside folders whose names are
 * not UTF-8: loading and matching must never abort. Input: the file's bytes,
 * then "\0" and names separated by "\n"; a name with "/" is also asked as
 * its last element inside the folder before it. */
#include "fuzz-support.h"

#include "repo-ignore.h"
#include "repo-mgr.h"

#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static NimbRepoManager *mgr = [] {
        NimbrelSession *s = fuzz::session();
        g_mkdir_with_parents((fuzz::data_dir() + "/wt/sub").c_str(), 0700);
        /* Creating the manager compiles the default name patterns. */
        return nimb_repo_manager_new(s);
    }();
    (void) mgr;
    fuzz::session();
    const std::string wt = fuzz::data_dir() + "/wt";
    fuzz::Input in(data, size);
    std::string file = in.field('\0');
    FUZZ_CHECK(g_file_set_contents((wt + "/" NIMB_IGNORE_FILE).c_str(), file.data(),
                                   (gssize) file.size(), nullptr));
    GList *list = nimb_repo_load_ignore_files(wt.c_str());
    for (GList *p = list; p; p = p->next)
        FUZZ_CHECK(g_utf8_validate(static_cast<const char *>(p->data), -1, nullptr));

    const char *fixed[] = {"sub", "a.txt", "sub/x.log", "~$doc.docx"};
    for (const char *name : fixed) {
        should_ignore(wt.c_str(), name, list);
        check_full_path_ignore(wt.c_str(), name, list);
    }
    while (!in.empty()) {
        std::string name = in.field();
        should_ignore_reason(wt.c_str(), name.c_str(), list);
        size_t slash = name.rfind('/');
        if (slash != std::string::npos) {
            const std::string folder = wt + "/" + name.substr(0, slash);
            should_ignore_reason(folder.c_str(), name.c_str() + slash + 1, list);
            nimb_repo_check_ignore_file(list, (wt + "/" + name).c_str());
        }
        check_full_path_ignore(wt.c_str(), name.c_str(), list);
        check_path_ignore_on_windows(name.c_str());
        char *office = nullptr;
        if (is_office_lock_file(wt.c_str(), name.c_str(), &office))
            g_free(office);
        do_check_file_locked(name.c_str(), wt.c_str(), FALSE);
    }
    nimb_repo_free_ignore_files(list);
    return 0;
}
