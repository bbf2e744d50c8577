// Upgrading a design database in place. A database made as the project's commit 3a872a3 made one (before the
// schema history) and then worked on by a team is upgraded: every row stays, ids too, the programs write the same
// documents byte for byte, edits and the check against a colleague's change work, and its schema equals that of
// a database created afresh. A new step of the schema is applied once; a step changed after it was applied stops
// the upgrade before anything changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "AdminTestSupport.h"
#include "ExportFiles.h"

using namespace tamo::testing;
using namespace tamo::testing::admin;

namespace {

std::string Tag() { return UniqueTag(); }

// A copy of database/ in a scratch folder, whose steps a test may change.
class SourcesCopy {
public:
    SourcesCopy() : root_(folder_.path() + "/database") {
        std::filesystem::copy(std::filesystem::path(TestDatabase::Tool()).parent_path(), root_,
                              std::filesystem::copy_options::recursive);
    }
    std::string Tool() const { return root_ + "/tamo-db"; }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(root_ + "/" + file) << text; }
    void Append(const std::string& file, const std::string& text) const {
        std::ofstream(root_ + "/" + file, std::ios::app) << text;
    }
    // Runs this copy's tamo-db on the test server.
    ShellRun Run(const std::string& command, const std::string& database) const {
        return Shell(Quoted(Tool()) + " " + command + " " + TestDatabase::ServerArguments() + " " + database);
    }

private:
    tamo::exporters::testing::ScratchFolder folder_;
    std::string root_;
};

TEST(Upgrade, ATeamsDesignFromBeforeTheSchemaHistoryKeepsEveryRowAndEqualsAFreshDatabase) {
    const std::string old = "up_old_" + Tag(), fresh = "up_fresh_" + Tag();
    MakeDesignOf3a872a3(old, true);
    TeamWork work(DesignOnTestServer(old));
    work.Do();
    const auto shape = ShapeOf(old);
    const std::string rows = RowsOf(old, shape);
    const auto documents = DocumentsOf(DesignOnTestServer(old));
    ASSERT_GE(documents.size(), 20u);

    const ShellRun upgrade = TamoDb("upgrade " + TestDatabase::ServerArguments() + " " + old);
    ASSERT_EQ(upgrade.status, 0) << upgrade.output;
    EXPECT_NE(upgrade.output.find("adopted"), std::string::npos) << upgrade.output;
    EXPECT_EQ(RowsOf(old, shape), rows);
    const auto after = DocumentsOf(DesignOnTestServer(old));
    for (const auto& [document, text] : documents) {
        EXPECT_EQ(after.at(document), text) << document;
        EXPECT_EQ(text.rfind("failed", 0), std::string::npos) << document << ": " << text;
    }
    ASSERT_EQ(TamoDb("create " + TestDatabase::ServerArguments() + " " + fresh).status, 0);
    EXPECT_EQ(SchemaOf(old), SchemaOf(fresh));

    ExpectTheStaleEditCheck(work);

    // Upgraded again, it has nothing to apply and keeps every row.
    const auto again = ShapeOf(old);
    const std::string now = RowsOf(old, again);
    const ShellRun second = TamoDb("upgrade " + TestDatabase::ServerArguments() + " " + old);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("up to date"), std::string::npos) << second.output;
    EXPECT_EQ(RowsOf(old, again), now);
}

TEST(Upgrade, ANewStepIsAppliedOnceAndAChangedStepStopsTheUpgrade) {
    SourcesCopy sources;
    const std::string design = "up_steps_" + Tag(), fresh = "up_steps_fresh_" + Tag();
    ASSERT_EQ(sources.Run("create", design).status, 0);

    // Another engineer's change of the schema: a new numbered file.
    sources.Write("schema/900-notes.sql", "ALTER TABLE account ADD COLUMN note VARCHAR(16) NOT NULL DEFAULT '';\n");
    const ShellRun upgrade = sources.Run("upgrade", design);
    ASSERT_EQ(upgrade.status, 0) << upgrade.output;
    EXPECT_NE(upgrade.output.find("applied 900-notes.sql"), std::string::npos) << upgrade.output;
    EXPECT_EQ(TestDatabase::AdminQuery(design, "SELECT how FROM schema_history WHERE step = '900'"), "upgraded\n");
    ASSERT_EQ(sources.Run("create", fresh).status, 0);
    EXPECT_EQ(SchemaOf(design), SchemaOf(fresh));
    EXPECT_EQ(sources.Run("upgrade", design).status, 0);

    // The same step edited after it was applied: the schema changed without a step of its own.
    sources.Append("schema/900-notes.sql", "ALTER TABLE account ADD COLUMN more VARCHAR(16) NULL;\n");
    sources.Write("procedures/999-changed.sql", "CREATE PROCEDURE must_not_load() SELECT 1;\n");
    const std::string before = SchemaOf(design);
    const ShellRun refused = sources.Run("upgrade", design);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("900-notes.sql"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("needs a step of its own"), std::string::npos) << refused.output;
    EXPECT_EQ(SchemaOf(design), before);
}

// A design database from before the schema history holds the steps as they were: a step among them that was
// edited since is refused before the database is adopted.
TEST(Upgrade, AnEditedStepOfTheOldSchemaStopsTheAdoption) {
    SourcesCopy sources;
    const std::string old = "up_edited_" + Tag();
    MakeDesignOf3a872a3(old, false);
    sources.Append("schema/030-data.sql", "ALTER TABLE data_item ADD COLUMN unit VARCHAR(16) NULL;\n");
    const std::string before = SchemaOf(old);
    const ShellRun refused = sources.Run("upgrade", old);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("030"), std::string::npos) << refused.output;
    EXPECT_EQ(SchemaOf(old), before);
}

}  // namespace
