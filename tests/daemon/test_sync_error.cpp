/*
 * Checks a table of sync errors in which an id is also the index of its entry, each entry holding
 * that id, a message and a level. The first test walks the whole table, the second pins some
 * message texts, and the last two tell an id outside the table, which is logged, from one inside
 * it that has the same text.
 */
#include <gtest/gtest.h>

#include "sync-error.h"
#include "test-support.h"

using testsupport::LogCapture;

TEST(SyncError, TableIsIndexedByIdWithLevels)
{
    const int file_ids[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 27, 30, 31, 35, 37, 40};
    const int network_ids[] = {13, 14, 15, 16, 17, 18, 19, 20};
    // Ids in neither list, such as 10 to 12 or 28, keep the library level set here.
    int expected[N_SYNC_ERROR_ID];
    for (int &l : expected)
        l = SYNC_ERROR_LEVEL_REPO;
    for (int id : file_ids)
        expected[id] = SYNC_ERROR_LEVEL_FILE;
    for (int id : network_ids)
        expected[id] = SYNC_ERROR_LEVEL_NETWORK;

    ASSERT_EQ(N_SYNC_ERROR_ID, 41);
    for (int id = 0; id < N_SYNC_ERROR_ID; id++) {
        EXPECT_EQ(sync_error_info_tbl[id].id, id);
        EXPECT_EQ(sync_error_level(id), expected[id]) << "id " << id;
        EXPECT_STREQ(sync_error_id_to_str(id), sync_error_info_tbl[id].message);
    }
}

TEST(SyncError, ExactMessages)
{
    const struct {
        int id;
        const char *message;
    } cases[] = {
        {0, "File is locked by another application"},
        {6, "Path contains invalid characters like '|' or ':'"},
        {17, "Failed to establish secure connection. Please check server SSL certificate"},
        {20, "Unhandled http redirect from server. Please check server cofiguration"},
        {29, "No error"},
        {30, "A folder that may contain not-yet-uploaded files is moved to nimbrel-recycle-bin "
             "folder"},
        {40, "Failed to monitor local folder changes. Please check Linux inotify limits or ignore "
             "rules"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(sync_error_id_to_str(c.id), c.message) << "id " << c.id;
    EXPECT_EQ(SYNC_ERROR_ID_NO_ERROR, 29);
}

TEST(SyncError, OutOfRangeIdsWarnAndFallBack)
{
    LogCapture log;
    EXPECT_STREQ(sync_error_id_to_str(41), "Unknown error");
    EXPECT_STREQ(sync_error_id_to_str(-1), "Unknown error");
    EXPECT_EQ(sync_error_level(41), -1);
    EXPECT_EQ(sync_error_level(-1), -1);
    // Four bad calls log the failed condition once each, two from either function.
    EXPECT_EQ(log.count("(error >= 0 && error < N_SYNC_ERROR_ID)"), 4);
    EXPECT_EQ(log.count("sync_error_id_to_str"), 2);
    EXPECT_EQ(log.count("sync_error_level"), 2);
}

TEST(SyncError, GeneralErrorIsNotAWarning)
{
    LogCapture log;
    // Id 28 is inside the table, so this text is the entry's own message and no range check logs.
    EXPECT_STREQ(sync_error_id_to_str(28), "Unknown error");
    EXPECT_TRUE(log.lines().empty());
}
