// Upgrading a design database in place. A database made as the project's commit 3a872a3 made one (before the
// schema history) and then worked on by a team is upgraded: every row stays, ids too, the programs write the same
// documents byte for byte, edits and the check against a colleague's change work, and its schema equals that of
// a database created afresh. A new step of the schema is applied once; a step changed after it was applied stops
// the upgrade before anything changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "AdminTestSupport.h"
#include "ExportFiles.h"
#include "ResultCells.h"

using namespace tamo::testing;
using namespace tamo::testing::admin;

namespace {

const char kChangedFirst[] = "다른 사용자가 이 항목을 먼저 변경했습니다. 바뀐 내용을 확인하고 다시 해 주세요.";

// The team's work on a design database, through the program account as the editor sends it: "{name}" in a call
// stands for an id kept under that name.
class TeamWork {
public:
    explicit TeamWork(const std::string& database) : database_(database), admin_(DesignOnTestServer(database)) {
        EXPECT_TRUE(admin_.connected()) << admin_.connectError();
        EXPECT_TRUE(admin_.Login("admin", "admin"));
    }

    void Done(const std::string& call) { Done(admin_, call); }
    void Done(TestConnection& session, const std::string& call) {
        const RunResult run = session.Run(Expand(call));
        EXPECT_TRUE(run.ok && !run.sets.empty() && Cell(run.sets[0], 0, 0) == "1") << Expand(call) << ": " << run.error;
    }
    void Keep(const std::string& name, const std::string& sql) {
        std::string id = TestDatabase::AdminQuery(database_, Expand(sql));
        while (!id.empty() && id.back() == '\n') id.pop_back();
        ASSERT_FALSE(id.empty()) << sql;
        ids_[name] = id;
    }
    std::string Expand(std::string text) const {
        for (const auto& [name, id] : ids_) text = std::regex_replace(text, std::regex("\\{" + name + "\\}"), id);
        return text;
    }
    void Admin(const std::string& sql) { TestDatabase::AdminQuery(database_, Expand(sql)); }

    // Rows of every kind, then changes of every kind: edits, renames carried into references, swaps, moves,
    // links, memberships, locks, deletes; and names that the server refuses today but that stand from before.
    void Do() {
        Done("call domainViewNewDomain('data', 0, 'UpData', 0, '1', 'made before the upgrade')");
        Keep("D", "SELECT id FROM domain WHERE kind = 'data' AND name = 'UpData'");
        Done("call domainViewNewDomain('data', {D}, 'UpSub', 0, '1', '')");
        Done("call metadataViewNewMetadata({D}, 'T', 'scaled8_t', 0, '0', '10', 'limits')");
        Keep("T", "SELECT id FROM data_item WHERE domain_id = {D} AND name = 'T'");
        Done("call metadataViewNewMetadata({D}, 'A', 'alias', {T}, '', '', 'of T')");
        Done("call metadataViewNewMetadata({D}, 'S', 'struct', 0, '', '', '')");
        Done("call metadataViewNewMetafield({D}, 'S', 'f', 0, 'int8_t', 0, '', '', '', 'NO', 0, '')");
        Done("call metadataViewNewMetafield({D}, 'S', 'g', 0, 'int16_t', 0, '', '', '', 'FIX', 4, '')");
        Done("call metadataViewNewMetadata({D}, 'E', 'enum8_t', 0, '', '', '')");
        Done("call metadataViewNewMetafield({D}, 'E', 'k', 0, 'const', 0, '', '1', '', 'NO', 0, '')");
        Done("call metadataViewEditMetadata({D}, 'T', 'T2', 'scaled8_t', 0, '-5', '50', 'renamed')");
        Done("call metadataViewEditMetafieldSeq({D}, 'data', 'S', 'g', 'f')");
        Done("call metadataViewEditMetafield({D}, 'S', 'f', 'f', 0, 'int32_t', 0, '', '', '', 'VARIABLE', 8, 'grown')");
        Done("call metadataViewNewMetadata({D}, 'Gone', 'int8_t', 0, '', '', '')");
        Done("call metadataViewDeleteMetadata({D}, 'Gone')");

        Done("call domainViewNewDomain('method', 0, 'UpService', 12001, '1', '')");
        Keep("M", "SELECT id FROM domain WHERE kind = 'method' AND name = 'UpService'");
        Done("call domainViewNewParentDomain({M}, 'data', {D}, 1)");
        Done("call methodViewNewMethod({M}, 'CALL', 1, 'm', {D}, 'S', {D}, 'E', '')");
        Done("call methodViewEditMethod({M}, 'm', 'CALL', 2, 'm', {D}, 'S', 0, '', 'edited')");
        Done("call interfaceViewNewInterface({M}, 'method', 'I', '')");
        Done("call interfaceViewNewMemberMethod({M}, 'I', {M}, 'm', 'member')");
        Done("call interfaceViewNewInterface({M}, 'method', 'J', '')");
        Done("call interfaceViewEditInterface({M}, 'J', 'J2', 'renamed')");

        Done("call domainViewNewDomain('system', 0, 'UpSystem', 0, '1', '')");
        Keep("Y", "SELECT id FROM domain WHERE kind = 'system' AND name = 'UpSystem'");
        Done("call domainViewNewDomain('system', {Y}, 'UpSubsystem', 0, '1', '')");
        Keep("Ysub", "SELECT id FROM domain WHERE kind = 'system' AND name = 'UpSubsystem'");
        Done("call domainPortViewNewPort({Y}, 1, 1, '')");
        Done("call domainPortViewNewPort({Ysub}, 5, 5, '')");
        Done("call domainPortViewEditPort({Y}, 1, 1, 9, 'grouped')");
        Done("call nodeNewNodes({Y}, 'ns', 'sub_system', '', {Ysub})");
        Keep("ns", "SELECT id FROM node WHERE domain_id = {Y} AND name = 'ns'");
        Done("call nodeNewNodes({Y}, 'n1', 'computer', '', {Ysub})");
        Keep("n1", "SELECT id FROM node WHERE domain_id = {Y} AND name = 'n1'");
        Done("call nodeNewNodes({Y}, 'n2', 'computer', '', {Ysub})");
        Keep("n2", "SELECT id FROM node WHERE domain_id = {Y} AND name = 'n2'");
        Done("call networkNewip({n1}, '10.0.0.5', '255.0.0.0', '10.X.X.X', '0.0.0.0', '0.0.0.0', '5', '')");
        Done("call NetworklinkViewNewNetworkink({n1}, 0, 5, {n2}, 0, 5)");
        Done("call componentsNewcomponent({Y}, 'C', '')");
        Keep("C", "SELECT id FROM component WHERE systemdomain_id = {Y} AND name = 'C'");
        Done("call insertProxyInserfaceRelation({Y}, {C}, {M}, 'I', 'cls', 'obj')");
        Done("call nodeDeploymentViewNewcomponent({n1}, {C}, {Y}, 0)");
        Done("call NodeViewEditNode({ns}, {Y}, 'ns', 'sub_system', 'locked', {Ysub}, 1)");
        Done("call ComponentViewEditComponent({C}, {Y}, 'C2', 'renamed')");

        Done("call acountlistViewNewAcount('upuser', 'upuser', '')");
        Done("call acountlistViewToggleNewDomain('upuser')");
        Done("call domainViewEditDomain({D}, 'data', 'UpData', 0, '0', 'private now')");
        TestConnection user(DesignOnTestServer(database_));
        EXPECT_TRUE(user.Login("upuser", "upuser"));
        Done(user, "call userViewJoinDomain({D}, 'data')");
        Done("call userViewEditDomainUserMember({D}, 'data', 'upuser')");
        Done("call domainViewNewDomain('data', 0, 'UpMoved', 0, '1', '')");
        Keep("Dmoved", "SELECT id FROM domain WHERE kind = 'data' AND name = 'UpMoved'");
        Done("call domainViewEditUpperIDDomain({Dmoved}, {D}, 'data')");
        Done("call domainViewNewDomain('data', 0, 'UpGone', 0, '1', '')");
        Keep("Dgone", "SELECT id FROM domain WHERE kind = 'data' AND name = 'UpGone'");
        Done("call domainViewDeleteDomain({Dgone}, 'data')");

        Admin("INSERT INTO data_item (domain_id, name, user_id, type, description) "
              "VALUES ({D}, 'gps-fix', 'admin', 'int8_t', 'a name from before the rules'), "
              "({D}, 'class', 'admin', 'int16_t', ''), ({D}, 'n%', 'admin', 'int8_t', '')");
        Admin("INSERT INTO domain (kind, upper_id, name, user_id, description) VALUES ('data', 0, 'Old%Names', 'admin', '')");
    }

    TestConnection& admin() { return admin_; }

private:
    std::string database_;
    TestConnection admin_;
    std::map<std::string, std::string> ids_;
};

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
    TeamWork work(old);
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

    // Edits pass, and one from a view older than a colleague's change is refused.
    TestConnection user(DesignOnTestServer(old)), colleague(DesignOnTestServer(old));
    ASSERT_TRUE(user.Login("admin", "admin") && colleague.Login("upuser", "upuser"));
    work.Done(user, "call metadataViewMetadataList({D}, '%%', 'data')");
    work.Done(colleague, "call metadataViewMetadataList({D}, '%%', 'data')");
    work.Done(colleague, "call metadataViewEditMetadata({D}, 'T2', 'T2', 'scaled8_t', 0, '-5', '50', 'colleague')");
    ExpectRefusal(user.Run(work.Expand("call metadataViewEditMetadata({D}, 'T2', 'T3', 'scaled8_t', 0, '-5', '50', "
                                       "'renamed')")),
                  kChangedFirst);
    work.Done(user, "call metadataViewMetadataList({D}, '%%', 'data')");
    work.Done(user, "call metadataViewEditMetadata({D}, 'T2', 'T3', 'scaled8_t', 0, '-5', '50', 'colleague')");
    work.Done(user, "call metadataViewEditMetadata({D}, 'gps-fix', 'gps-fix', 'int8_t', 0, '', '', 'kept its name')");
    work.Done(user, "call metadataViewNewMetadata({D}, 'After', 'int8_t', 0, '', '', 'made after the upgrade')");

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
