// The servers tamo-db starts: on the address colleagues reach (here 127.0.0.8 stands for the machine's address on
// the team's network), durable unless --fast, and keeping the error log of their earlier runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AdminTestSupport.h"
#include "ExportFiles.h"

using namespace tamo::testing;
using namespace tamo::testing::admin;

namespace {

const char kColleaguesAddress[] = "127.0.0.8";

TEST(ServerStart, AServerStartedOnAnAddressIsReachedThereAndNowhereElse) {
    OwnServer server;
    ConnectionValues values;
    values.port = server.Start(std::string("--fast --address ") + kColleaguesAddress);
    ASSERT_NE(values.port, 0);
    ASSERT_EQ(TamoDb("create " + Quoted(server.dir()) + " team").status, 0);
    values.user = values.password = "tamo";
    values.database = "team";

    values.host = kColleaguesAddress;
    TestConnection colleague(values);
    ASSERT_TRUE(colleague.connected()) << colleague.connectError();
    EXPECT_TRUE(colleague.Login("admin", "admin"));
    values.host = "127.0.0.1";
    EXPECT_FALSE(TestConnection(values).connected()) << "the server answered on 127.0.0.1 too";
}

// How a server writes to disk, and the error log it keeps, across the starts of one data directory.
TEST(ServerStart, ItCommitsToDiskUnlessFastAndKeepsItsEarlierErrorLog) {
    OwnServer server;
    struct Case {
        const char* options;
        const char* settings;  // flush at commit, doublewrite, sync of the binary log
    };
    const Case cases[] = {
        {"", "1\t1\t0"},
        {"--log-bin", "1\t1\t1"},
        {"--fast --log-bin", "2\t0\t0"},
        {"--fast", "2\t0\t0"},
    };
    int starts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        ASSERT_NE(server.Start(c.options), 0);
        ++starts;
        EXPECT_EQ(server.Sql("SELECT @@innodb_flush_log_at_trx_commit, @@innodb_doublewrite, @@sync_binlog"),
                  std::string(c.settings) + "\n");
        server.Stop();
    }
    const std::string log = tamo::exporters::testing::ReadFile(server.dir() + "/error.log");
    size_t ready = 0;
    for (size_t at = log.find("ready for connections"); at != std::string::npos;
         at = log.find("ready for connections", at + 1))
        ++ready;
    EXPECT_EQ(ready, static_cast<size_t>(starts)) << log;
}

}  // namespace
