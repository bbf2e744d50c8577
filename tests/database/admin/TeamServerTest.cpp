// A server that tamo-db did not start, reached as a team's server is (--server HOST:PORT --admin USER): the
// design database is installed and upgraded there with the administrator's password from standard input or a
// file, and a server that lacks what the design database needs is refused with what it lacks, nothing changed.
// (The database test programs also run whole against a server with Debian's own configuration: ctest -L debian.)

#include <gtest/gtest.h>

#include <fstream>

#include "AdminTestSupport.h"

using namespace tamo::testing;
using namespace tamo::testing::admin;

namespace {

const char kAddress[] = "127.0.0.8";
// A password that an option file or a shell would take apart if it were not quoted.
const char kAdminPassword[] = "pa ss\"wo'rd\\#1";

class TeamServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        port_ = server_.Start(std::string("--fast --log-bin --address ") + kAddress);
        ASSERT_NE(port_, 0);
        // The team's administrator, as one makes it on such a server (the statement through the client's input).
        std::ofstream(passwordFile_) << kAdminPassword << '\n';
        const ShellRun made = Shell("printf '%s' " +
                                    Quoted("CREATE USER 'teamadmin'@'127.0.0.%' IDENTIFIED BY 'pa ss\"wo''rd\\\\#1';"
                                           "GRANT ALL PRIVILEGES ON *.* TO 'teamadmin'@'127.0.0.%' WITH GRANT OPTION;"
                                           "CREATE USER 'narrow'@'127.0.0.%' IDENTIFIED BY 'narrow';"
                                           "GRANT ALL PRIVILEGES ON *.* TO 'narrow'@'127.0.0.%';") +
                                    " | " + Quoted(TestDatabase::Tool()) + " sql " + Quoted(server_.dir()));
        ASSERT_EQ(made.status, 0) << made.output;
    }

    std::string Server(const std::string& admin = "teamadmin") const {
        return std::string("--server ") + kAddress + ":" + std::to_string(port_) + " --admin " + admin;
    }
    bool Exists(const std::string& name) const {
        return server_.Sql("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '" + name + "'") ==
               "1\n";
    }

    OwnServer server_;
    int port_ = 0;
    tamo::exporters::testing::ScratchFolder folder_;
    std::string passwordFile_ = folder_.file("admin-password");
};

TEST_F(TeamServerTest, TheDesignDatabaseIsInstalledAndUpgradedThereWithTheAdministratorsPassword) {
    const ShellRun created = Shell("printf '%s\\n' " + Quoted(kAdminPassword) + " | " + Quoted(TestDatabase::Tool()) +
                                   " create " + Server() + " team --sample");
    ASSERT_EQ(created.status, 0) << created.output;
    ConnectionValues values{kAddress, port_, "tamo", "tamo", "team"};
    TestConnection program(values);
    ASSERT_TRUE(program.connected()) << program.connectError();
    EXPECT_TRUE(program.Login("admin", "admin"));

    const ShellRun upgraded = TamoDb("upgrade " + Server() + " --password-file " + Quoted(passwordFile_) + " team");
    EXPECT_EQ(upgraded.status, 0) << upgraded.output;
    EXPECT_EQ(server_.Sql("SELECT COUNT(*) FROM team.domain"), "13\n");

    // A wrong password, a missing administrator: refused before anything is done.
    const ShellRun wrong = Shell("echo wrong | " + Quoted(TestDatabase::Tool()) + " create " + Server() + " other");
    EXPECT_NE(wrong.status, 0);
    EXPECT_NE(wrong.output.find("cannot log in"), std::string::npos) << wrong.output;
    const ShellRun anonymous = TamoDb(std::string("create --server ") + kAddress + ":" + std::to_string(port_) + " other");
    EXPECT_NE(anonymous.status, 0);
    EXPECT_NE(anonymous.output.find("--admin"), std::string::npos) << anonymous.output;
    EXPECT_FALSE(Exists("other"));
}

// Each requirement the server does not meet is named, and nothing is created.
TEST_F(TeamServerTest, AServerThatLacksWhatTheDesignDatabaseNeedsIsRefused) {
    struct Case {
        const char* what;
        std::string admin;
        std::string set, reset;
        std::string said;
    };
    const Case cases[] = {
        {"the general log", "teamadmin", "SET GLOBAL general_log = ON", "SET GLOBAL general_log = OFF",
         "general_log is on"},
        {"the slow query log", "teamadmin", "SET GLOBAL slow_query_log = ON", "SET GLOBAL slow_query_log = OFF",
         "slow_query_log is on"},
        {"a lock wait above the programs' bound", "teamadmin", "SET GLOBAL innodb_lock_wait_timeout = 90",
         "SET GLOBAL innodb_lock_wait_timeout = 50", "innodb_lock_wait_timeout is 90"},
        {"a small packet", "teamadmin", "SET GLOBAL max_allowed_packet = 1048576",
         "SET GLOBAL max_allowed_packet = 16777216", "max_allowed_packet is 1048576"},
        {"a statement-based binary log", "teamadmin", "SET GLOBAL binlog_format = 'STATEMENT'",
         "SET GLOBAL binlog_format = 'MIXED'", "binlog_format is STATEMENT"},
        {"an administrator without the grant option", "narrow", "", "", "with the grant option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.set.empty()) server_.Sql(c.set);
        const std::string password = c.admin == "narrow" ? "narrow" : kAdminPassword;
        const ShellRun refused = Shell("printf '%s\\n' " + Quoted(password) + " | " + Quoted(TestDatabase::Tool()) +
                                       " create " + Server(c.admin) + " refused");
        if (!c.reset.empty()) server_.Sql(c.reset);
        EXPECT_NE(refused.status, 0);
        EXPECT_NE(refused.output.find(c.said), std::string::npos) << refused.output;
        EXPECT_NE(refused.output.find("nothing was changed"), std::string::npos) << refused.output;
        EXPECT_FALSE(Exists("refused"));
    }
}

}  // namespace
