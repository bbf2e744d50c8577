// Creating a design database: a name that stands is refused with nothing changed, and replaced only when asked,
// saying what went; the first administrator's and the database account's passwords come from files, and
// without them create says that the sample's passwords stand.

#include <gtest/gtest.h>

#include <fstream>

#include "AdminTestSupport.h"

using namespace tamo::testing;
using namespace tamo::testing::admin;

namespace {

// The sample's rows are recorded first so that the refused create can be shown to leave them
// unchanged. Both the refusal and the replace report the sample's counts. The replacing create has
// no --sample, so afterwards the domain table is empty.
TEST(Create, ADatabaseThatStandsIsKeptUnlessReplaceIsAsked) {
    const std::string name = "cr_" + UniqueTag();
    ASSERT_EQ(TamoDb("create " + TestDatabase::ServerArguments() + " " + name + " --sample").status, 0);
    const auto shape = ShapeOf(name);
    const std::string rows = RowsOf(name, shape);

    const ShellRun again = TamoDb("create " + TestDatabase::ServerArguments() + " " + name);
    EXPECT_NE(again.status, 0);
    EXPECT_NE(again.output.find("13 domains, 43 data items"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("nothing was changed"), std::string::npos) << again.output;
    EXPECT_EQ(RowsOf(name, shape), rows);

    const ShellRun replaced = TamoDb("create " + TestDatabase::ServerArguments() + " " + name + " --replace");
    ASSERT_EQ(replaced.status, 0) << replaced.output;
    EXPECT_NE(replaced.output.find("removed the database " + name), std::string::npos) << replaced.output;
    EXPECT_NE(replaced.output.find("13 domains, 43 data items"), std::string::npos) << replaced.output;
    // The answer is the raw text: one row followed by its newline.
    EXPECT_EQ(TestDatabase::AdminQuery(name, "SELECT COUNT(*) FROM domain"), "0\n");
}

// The sample's accounts are made logged in as admin/admin: an administrator's password of a file follows them.
TEST(Create, ThePasswordsComeFromFilesAndTheSamplesPasswordsAreNamedWhenTheyStand) {
    tamo::exporters::testing::ScratchFolder folder;
    std::ofstream(folder.file("admin")) << "first admin's pass\n";
    std::ofstream(folder.file("account")) << "account's pass\n";
    const std::string account = "acct" + UniqueTag();

    const std::string chosen = "pw_" + UniqueTag();
    // TAMO_DB_ACCOUNT, passed as environment, names the account to create. The files end in
    // newlines, yet the logins below succeed with the text without them.
    const ShellRun withFiles = TamoDb("create " + TestDatabase::ServerArguments() + " " + chosen + " --sample" +
                                      " --admin-password-file " + Quoted(folder.file("admin")) +
                                      " --account-password-file " + Quoted(folder.file("account")),
                                      "TAMO_DB_ACCOUNT=" + account);
    ASSERT_EQ(withFiles.status, 0) << withFiles.output;
    EXPECT_EQ(withFiles.output.find("admin with the password admin"), std::string::npos) << withFiles.output;
    EXPECT_EQ(withFiles.output.find("has the password tamo"), std::string::npos) << withFiles.output;
    EXPECT_NE(withFiles.output.find("the sample's accounts user, kim and park"), std::string::npos)
        << withFiles.output;
    // The program connects as the new account with its file password. admin's old password is
    // refused, while the sample account kim keeps its own password.
    ConnectionValues values = DesignOnTestServer(chosen);
    values.user = account;
    values.password = "account's pass";
    TestConnection program(values);
    ASSERT_TRUE(program.connected()) << program.connectError();
    EXPECT_TRUE(program.Login("admin", "first admin's pass"));
    EXPECT_FALSE(program.Login("admin", "admin"));
    EXPECT_TRUE(program.Login("kim", "kim"));

    const std::string sample = "pw_" + UniqueTag();
    // Without password files and without --sample, create names admin/admin and the password tamo
    // as standing. The "new" prefix keeps the account apart from the one made above.
    const ShellRun without = TamoDb("create " + TestDatabase::ServerArguments() + " " + sample,
                                    "TAMO_DB_ACCOUNT=new" + account);
    ASSERT_EQ(without.status, 0) << without.output;
    EXPECT_NE(without.output.find("admin with the password admin"), std::string::npos) << without.output;
    EXPECT_NE(without.output.find("new" + account + " has the password tamo"), std::string::npos) << without.output;
    EXPECT_NE(without.output.find("before colleagues can reach the server"), std::string::npos) << without.output;
}

}  // namespace
