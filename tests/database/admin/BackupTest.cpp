// Backing a design database up and bringing it back. A dump taken while a colleague's change stands open comes
// back on a fresh server (one that tamo-db started on a colleague's address, which has no database account
// yet) with every row, the same schema and grants, the documents the programs write byte for byte, working
// logins and the check against a colleague's change; restore refuses a name that stands unless --replace, and a
// dump that ends early replaces nothing.

#include <gtest/gtest.h>

#include "AdminTestSupport.h"

using namespace tamo::testing;
using namespace tamo::testing::admin;

namespace {

TEST(Backup, ADumpComesBackOnAFreshServerAsTheDesignItWas) {
    const std::string source = "bk_" + UniqueTag();
    ASSERT_EQ(TamoDb("create " + TestDatabase::ServerArguments() + " " + source + " --sample").status, 0);
    TeamWork work(DesignOnTestServer(source));
    work.Do();

    tamo::exporters::testing::ScratchFolder folder;
    const std::string file = folder.file("design.sql");
    {
        TestConnection colleague(DesignOnTestServer(source));
        ASSERT_TRUE(colleague.Login("admin", "admin"));
        ASSERT_TRUE(colleague.Run("START TRANSACTION").ok);
        work.Done(colleague, "call metadataViewEditMetadata({D}, 'T2', 'T2', 'scaled8_t', 0, '-5', '50', 'open')");
        const ShellRun dump = TamoDb("dump " + TestDatabase::ServerArguments() + " " + source + " >" + Quoted(file));
        ASSERT_EQ(dump.status, 0) << dump.output;
        ASSERT_TRUE(colleague.Run("ROLLBACK").ok);
    }
    const auto shape = ShapeOf(source);
    const std::string rows = RowsOf(source, shape);
    const auto documents = DocumentsOf(DesignOnTestServer(source));

    OwnServer fresh;
    ASSERT_NE(fresh.Start("--fast --address 127.0.0.8"), 0);
    const ShellRun restore = TamoDb("restore " + Quoted(fresh.dir()) + " team <" + Quoted(file));
    ASSERT_EQ(restore.status, 0) << restore.output;
    EXPECT_EQ(RowsOf("team", shape, fresh.Admin()), rows);
    EXPECT_EQ(SchemaOf("team", fresh.Admin()), SchemaOf(source));
    const auto restored = DocumentsOf(fresh.Design("team"), fresh.Admin());
    for (const auto& [document, text] : documents) EXPECT_EQ(restored.at(document), text) << document;
    TeamWork again(work, fresh.Design("team"), fresh.Admin());
    ExpectTheStaleEditCheck(again);

    // A name that stands is refused, and replaced only when asked to; a dump that ends early replaces nothing.
    const std::string now = RowsOf("team", shape, fresh.Admin());
    const ShellRun refused = TamoDb("restore " + Quoted(fresh.dir()) + " team <" + Quoted(file));
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("holds a database team already"), std::string::npos) << refused.output;
    const ShellRun truncated =
        Shell("head -n -1 " + Quoted(file) + " | " + Quoted(TestDatabase::Tool()) + " restore " +
              Quoted(fresh.dir()) + " team --replace");
    EXPECT_NE(truncated.status, 0);
    EXPECT_NE(truncated.output.find("incomplete"), std::string::npos) << truncated.output;
    EXPECT_EQ(RowsOf("team", shape, fresh.Admin()), now);
    const ShellRun replaced = TamoDb("restore " + Quoted(fresh.dir()) + " team --replace <" + Quoted(file));
    ASSERT_EQ(replaced.status, 0) << replaced.output;
    EXPECT_NE(replaced.output.find("removed the database team"), std::string::npos) << replaced.output;
    EXPECT_EQ(RowsOf("team", shape, fresh.Admin()), rows);
    EXPECT_EQ(SchemaOf("team", fresh.Admin()), SchemaOf(source));
}

}  // namespace
