/*
 * Helpers for the administrator-tool tests: they drive tamo-db and fixture scripts through a shell
 * and read a design database from outside its procedures. Shell is the base, and TamoDb, OwnServer
 * and MakeDesignOf3a872a3 build command lines for it from Quoted pieces. An AdminQuery is a
 * callable that runs SQL as an administrator; SchemaOf, ShapeOf and RowsOf turn its tab-separated
 * answers into texts that compare across databases. TeamWork keeps ids from its queries and
 * substitutes them into later calls as {name}, so a Keep must run before any call that names its
 * id.
 */
#include "AdminTestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "CMysqlQuery.h"
#include "DesignFixture.h"
#include "ExportFiles.h"
#include "ResultCells.h"
#include "SessionLogin.h"
#include "class_xmldocumentdata.h"

namespace tamo::testing::admin {

namespace {

// Splits at newlines. A final newline adds no empty entry, and an empty answer gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits one row at tabs: "t\t`a`,`b`" gives "t" and "`a`,`b`". An empty field after the last tab
// is dropped by getline.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}


// The search resumes after the inserted text, so a replacement that contains from is not scanned
// again: replacing ' with '\'' in it's gives it'\''s and then stops.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Standard error is folded into the output, which is read until fread returns 0. The unique_ptr
// closes the pipe if appending throws; release hands the stream to the explicit pclose so that its
// status can be read. A command ended by a signal gets 128.
ShellRun Shell(const std::string& command) {
    ShellRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) run.output.append(buffer, n);
    const int status = pclose(pipe.release());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return run;
}

// Inside single quotes only the quote itself is special, so each ' becomes '\'' (close, escaped
// quote, reopen): a b'c becomes 'a b'\''c'.
std::string Quoted(const std::string& text) { return "'" + ReplaceAll(text, "'", "'\\''") + "'"; }

// The environment assignments come before the tool so the shell sets them for this one command.
// The arguments are not quoted here, so callers quote paths and SQL themselves and may add
// redirections such as >file.
ShellRun TamoDb(const std::string& arguments, const std::string& environment) {
    return Shell(environment + (environment.empty() ? "" : " ") + Quoted(TestDatabase::Tool()) + " " + arguments);
}

// dir_ is declared after folder_, so it is initialised from the scratch folder's path. A failed
// init throws with tamo-db's output.
OwnServer::OwnServer() : dir_(folder_.path() + "/server") {
    const ShellRun init = TamoDb("init " + Quoted(dir_));
    if (init.status != 0) throw std::runtime_error("tamo-db init failed:\n" + init.output);
}

// The stop runs whether or not Start or Stop ran, and its status is not checked.
OwnServer::~OwnServer() { TamoDb("stop " + Quoted(dir_)); }

// tamo-db start prints the port, and stoi reads the leading number of that output. A failed start
// is recorded as a test failure and gives 0.
int OwnServer::Start(const std::string& options) {
    const ShellRun start = TamoDb("start " + Quoted(dir_) + " " + options);
    EXPECT_EQ(start.status, 0) << start.output;
    return start.status == 0 ? std::stoi(start.output) : 0;
}

void OwnServer::Stop() { EXPECT_EQ(TamoDb("stop " + Quoted(dir_)).status, 0); }

std::string OwnServer::Sql(const std::string& sql) const { return Admin()("", sql); }

// The lambda captures a copy of the directory rather than this. -N -B give rows without headings,
// tab-separated. The database goes in unquoted, and "" selects none. A nonzero status throws with
// the SQL and the output.
AdminQuery OwnServer::Admin() const {
    const std::string dir = dir_;
    return [dir](const std::string& database, const std::string& sql) {
        const ShellRun run = TamoDb("sql " + Quoted(dir) + " " + database + " -N -B -e " + Quoted(sql));
        if (run.status != 0) throw std::runtime_error(sql + "\n  failed: " + run.output);
        return run.output;
    };
}

// Reads the address and port files from the server directory. Trailing newlines are trimmed from
// the address; stoi stops at the newline after the port.
ConnectionValues OwnServer::Design(const std::string& database) const {
    ConnectionValues values;
    values.host = tamo::exporters::testing::ReadFile(dir_ + "/address");
    while (!values.host.empty() && values.host.back() == '\n') values.host.pop_back();
    values.port = std::stoi(tamo::exporters::testing::ReadFile(dir_ + "/port"));
    values.user = values.password = "tamo";
    values.database = database;
    return values;
}

ConnectionValues DesignOnTestServer(const std::string& database) {
    ConnectionValues values;
    values.host = TestDatabase::ServerAddress();
    values.port = TestDatabase::ServerPort();
    values.user = "tamo";
    values.password = "tamo";
    values.database = database;
    return values;
}

// The script is run with the name, an optional --sample, then -- and the test server's connection
// arguments.
void MakeDesignOf3a872a3(const std::string& database, bool withSample) {
    const ShellRun made = Shell(Quoted(std::string(TAMO_ADMIN_FIXTURES) + "/make-design-3a872a3") + " " + database +
                                (withSample ? " --sample" : "") + " -- " + TestDatabase::ServerArguments());
    if (made.status != 0) throw std::runtime_error("make-design-3a872a3 failed:\n" + made.output);
}

// Sends one request of several SELECTs. Each SELECT tags its rows with a kind word and has an
// ORDER BY, so the concatenated answer is stable between runs. Nullable columns are COALESCEd to
// fixed text. Occurrences of `name` inside definitions become `DATABASE`, so copies under
// different names compare equal.
std::string SchemaOf(const std::string& database, const AdminQuery& admin) {
    const std::string in = "'" + database + "'";
    const std::string schema = admin(
        "",
        "SELECT 'table', TABLE_NAME, TABLE_TYPE, ENGINE, TABLE_COLLATION, CREATE_OPTIONS, TABLE_COMMENT "
        "FROM information_schema.TABLES WHERE TABLE_SCHEMA = " + in + " ORDER BY 2;"
        "SELECT 'column', TABLE_NAME, ORDINAL_POSITION, COLUMN_NAME, COALESCE(COLUMN_DEFAULT, '(none)'), IS_NULLABLE, "
        "COLUMN_TYPE, COALESCE(COLLATION_NAME, ''), EXTRA, COLUMN_COMMENT "
        "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = " + in + " ORDER BY 2, 3;"
        "SELECT 'index', TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME, NON_UNIQUE, COALESCE(SUB_PART, ''), "
        "INDEX_TYPE FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = " + in + " ORDER BY 2, 3, 4;"
        "SELECT 'constraint', TABLE_NAME, CONSTRAINT_NAME, CONSTRAINT_TYPE "
        "FROM information_schema.TABLE_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = " + in + " ORDER BY 2, 3;"
        "SELECT 'foreign key', k.TABLE_NAME, k.CONSTRAINT_NAME, k.ORDINAL_POSITION, k.COLUMN_NAME, "
        "k.REFERENCED_TABLE_NAME, k.REFERENCED_COLUMN_NAME, r.UPDATE_RULE, r.DELETE_RULE "
        "FROM information_schema.KEY_COLUMN_USAGE k JOIN information_schema.REFERENTIAL_CONSTRAINTS r "
        "ON r.CONSTRAINT_SCHEMA = k.CONSTRAINT_SCHEMA AND r.CONSTRAINT_NAME = k.CONSTRAINT_NAME "
        "AND r.TABLE_NAME = k.TABLE_NAME WHERE k.CONSTRAINT_SCHEMA = " + in + " ORDER BY 2, 3, 4;"
        "SELECT 'check', TABLE_NAME, CONSTRAINT_NAME, CHECK_CLAUSE "
        "FROM information_schema.CHECK_CONSTRAINTS WHERE CONSTRAINT_SCHEMA = " + in + " ORDER BY 2, 3;"
        "SELECT 'routine', ROUTINE_NAME, ROUTINE_TYPE, COALESCE(DTD_IDENTIFIER, ''), ROUTINE_DEFINITION, "
        "IS_DETERMINISTIC, SQL_DATA_ACCESS, SECURITY_TYPE, SQL_MODE, CHARACTER_SET_CLIENT, COLLATION_CONNECTION, "
        "DATABASE_COLLATION FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = " + in + " ORDER BY 2, 3;"
        "SELECT 'parameter', SPECIFIC_NAME, ROUTINE_TYPE, ORDINAL_POSITION, COALESCE(PARAMETER_MODE, ''), "
        "COALESCE(PARAMETER_NAME, ''), DTD_IDENTIFIER "
        "FROM information_schema.PARAMETERS WHERE SPECIFIC_SCHEMA = " + in + " ORDER BY 2, 3, 4;"
        "SELECT 'trigger', TRIGGER_NAME, EVENT_MANIPULATION, EVENT_OBJECT_TABLE, ACTION_ORDER, ACTION_TIMING, "
        "ACTION_STATEMENT, SQL_MODE, CHARACTER_SET_CLIENT, COLLATION_CONNECTION, DATABASE_COLLATION "
        "FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = " + in + " ORDER BY 2;"
        "SELECT 'view', TABLE_NAME, VIEW_DEFINITION, SECURITY_TYPE, CHARACTER_SET_CLIENT, COLLATION_CONNECTION "
        "FROM information_schema.VIEWS WHERE TABLE_SCHEMA = " + in + " ORDER BY 2;"
        "SELECT 'grant', User, Host, Routine_type, Routine_name, Proc_priv "
        "FROM mysql.procs_priv WHERE Db = " + in + " ORDER BY 2, 3, 4, 5;"
        "SELECT 'database grant', User, Host FROM mysql.db WHERE Db = " + in + " ORDER BY 2, 3;"
        "SELECT 'table grant', User, Host, Table_name, Table_priv "
        "FROM mysql.tables_priv WHERE Db = " + in + " ORDER BY 2, 3, 4;");
    return ReplaceAll(schema, "`" + database + "`", "`DATABASE`");
}

// The first query gives each base table (the subquery leaves out views) its backtick-quoted
// columns, comma-joined in ordinal order. The second query gives the columns of the PRIMARY index
// in key order. For a table with columns a and b and key a, this yields "`a`,`b`" and "`a`". A
// table without a primary key keeps an empty key.
std::map<std::string, TableShape> ShapeOf(const std::string& database, const AdminQuery& admin) {
    const std::string in = "'" + database + "'";
    std::map<std::string, TableShape> shape;
    for (const std::string& line : Lines(admin("", "SELECT TABLE_NAME, GROUP_CONCAT(CONCAT('`', COLUMN_NAME, '`') "
                                                    "ORDER BY ORDINAL_POSITION) FROM information_schema.COLUMNS "
                                                    "WHERE TABLE_SCHEMA = " + in + " AND TABLE_NAME IN (SELECT "
                                                    "TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = " +
                                                    in + " AND TABLE_TYPE = 'BASE TABLE') GROUP BY TABLE_NAME")))
        shape[Cells(line).at(0)].columns = Cells(line).at(1);
    for (const std::string& line : Lines(admin("", "SELECT TABLE_NAME, GROUP_CONCAT(CONCAT('`', COLUMN_NAME, '`') "
                                                    "ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                                                    "WHERE TABLE_SCHEMA = " + in + " AND INDEX_NAME = 'PRIMARY' "
                                                    "GROUP BY TABLE_NAME")))
        shape[Cells(line).at(0)].key = Cells(line).at(1);
    return shape;
}

// Builds one SELECT per table, in map order, with the table name as the first literal column, and
// sends them all as one request. The columns come from shape, so a database after a schema change
// is read with the columns it had before. An empty key throws, because unordered rows would not
// compare.
std::string RowsOf(const std::string& database, const std::map<std::string, TableShape>& shape,
                   const AdminQuery& admin) {
    std::string sql;
    for (const auto& [table, of] : shape) {
        if (of.key.empty()) throw std::runtime_error(table + " has no primary key");
        sql += "SELECT '" + table + "', " + of.columns + " FROM `" + table + "` ORDER BY " + of.key + ";";
    }
    return admin(database, sql);
}

// Exports into one scratch folder: each of the three programs runs once for every id its query
// returns, and the editor's classes write each method domain. A failed export is stored as text
// rather than thrown, so the comparison names the document. Keys read, for example, "pelvane 7" or
// "method domain 7".
std::map<std::string, std::string> DocumentsOf(const ConnectionValues& design, const AdminQuery& admin) {
    using tamo::exporters::testing::ExporterArguments;
    using tamo::exporters::testing::ReadFile;
    using tamo::exporters::testing::RunTool;
    tamo::exporters::testing::ScratchFolder folder;
    std::map<std::string, std::string> documents;
    auto exportWith = [&](const std::string& program, const std::string& sql) {
        for (const std::string& id : Lines(admin(design.database, sql))) {
            const std::string file = folder.file(program + "-" + id + ".xml");
            const auto run = RunTool(program, ExporterArguments(design, "admin", "admin", id, file));
            documents[program + " " + id] = run.exit_code == 0 ? ReadFile(file) : "failed: " + run.output;
        }
    };
    exportWith("pelvane", "SELECT id FROM domain WHERE kind = 'data' ORDER BY id");
    exportWith("quorrin", "SELECT id FROM domain WHERE kind = 'system' ORDER BY id");
    exportWith("skarrow", "SELECT id FROM component ORDER BY id");

    // The editor's classes write through the shared CMysqlQuery session. It is closed and fetched
    // again before Connect logs in with this design. Any text in Connect's answer is a refusal and
    // throws.
    CMysqlQuery* session = CMysqlQuery::GetInstance();
    session->Close();
    session = CMysqlQuery::GetInstance();
    const std::string refused = static_cast<const char*>(session->Connect(LoginFor(design, "admin", "admin")));
    if (!refused.empty()) throw std::runtime_error("the editor's session cannot log in: " + refused);
    // Each id gets its own class_xmldocumentdata and output file, and a nonzero export result is
    // kept as failed.
    for (const std::string& id : Lines(admin(design.database, "SELECT id FROM domain WHERE kind = 'method' ORDER BY id"))) {
        class_xmldocumentdata data;
        data.m_strExportPath = folder.file("method-" + id + ".xml");
        data.load_methoddomain(std::stoi(id));
        const int result = data.export_xmldocument();
        data.clear_export_lists();
        documents["method domain " + id] = result == 0 ? ReadFile(data.m_strExportPath) : "failed";
    }
    session->Close();
    return documents;
}

AdminQuery TestServerAdmin() {
    return [](const std::string& database, const std::string& sql) { return TestDatabase::AdminQuery(database, sql); };
}

// Logs in as admin/admin. Failures are only EXPECTed, so the object is still built and later calls
// report their own failures.
TeamWork::TeamWork(const ConnectionValues& design, const AdminQuery& admin)
    : design_(design), admin_(admin), session_(design) {
    EXPECT_TRUE(session_.connected()) << session_.connectError();
    EXPECT_TRUE(session_.Login("admin", "admin"));
}

// Opens a new session on the copy, then takes over the kept ids, so {name} in later calls finds
// the same rows provided the copy keeps the ids.
TeamWork::TeamWork(const TeamWork& done, const ConnectionValues& copy, const AdminQuery& admin)
    : TeamWork(copy, admin) {
    ids_ = done.ids_;
}

void TeamWork::Done(const std::string& call) { Done(session_, call); }

// A call counts as done only when it ran, returned at least one result set, and the first cell of
// that set is 1.
void TeamWork::Done(TestConnection& session, const std::string& call) {
    const RunResult run = session.Run(Expand(call));
    EXPECT_TRUE(run.ok && !run.sets.empty() && Cell(run.sets[0], 0, 0) == "1") << Expand(call) << ": " << run.error;
}

// Runs the query as administrator, trims trailing newlines and keeps the id. ASSERT_FALSE returns
// from Keep before storing, so on an empty answer a later {name} stays unexpanded.
void TeamWork::Keep(const std::string& name, const std::string& sql) {
    std::string id = admin_(design_.database, Expand(sql));
    while (!id.empty() && id.back() == '\n') id.pop_back();
    ASSERT_FALSE(id.empty()) << sql;
    ids_[name] = id;
}

// Uses one regex per kept name, with the name as pattern text; the names kept in Do hold only
// letters and digits. With D kept as 14, "x({D}, {T})" becomes "x(14, {T})" until T is kept.
std::string TeamWork::Expand(std::string text) const {
    for (const auto& [name, id] : ids_) text = std::regex_replace(text, std::regex("\\{" + name + "\\}"), id);
    return text;
}

void TeamWork::Admin(const std::string& sql) { admin_(design_.database, Expand(sql)); }

// Order matters: every Keep reads a row made by the Done before it. The method section uses {D}
// for its types, and the system section uses {M} for the proxy relation.
void TeamWork::Do() {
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

    // upuser exists before D is edited. userViewJoinDomain runs from upuser's own session, and
    // ExpectTheStaleEditCheck logs in with this account later.
    Done("call acountlistViewNewAcount('upuser', 'upuser', '')");
    Done("call acountlistViewToggleNewDomain('upuser')");
    Done("call domainViewEditDomain({D}, 'data', 'UpData', 0, '0', 'private now')");
    TestConnection user(design_);
    EXPECT_TRUE(user.Login("upuser", "upuser"));
    Done(user, "call userViewJoinDomain({D}, 'data')");
    Done("call userViewEditDomainUserMember({D}, 'data', 'upuser')");
    Done("call domainViewNewDomain('data', 0, 'UpMoved', 0, '1', '')");
    Keep("Dmoved", "SELECT id FROM domain WHERE kind = 'data' AND name = 'UpMoved'");
    Done("call domainViewEditUpperIDDomain({Dmoved}, {D}, 'data')");
    Done("call domainViewNewDomain('data', 0, 'UpGone', 0, '1', '')");
    Keep("Dgone", "SELECT id FROM domain WHERE kind = 'data' AND name = 'UpGone'");
    Done("call domainViewDeleteDomain({Dgone}, 'data')");

    // These rows are written by INSERT as administrator rather than through the procedures, so
    // names such as gps-fix, class and n% stand in the design.
    Admin("INSERT INTO data_item (domain_id, name, user_id, type, description) "
          "VALUES ({D}, 'gps-fix', 'admin', 'int8_t', 'a name from before the rules'), "
          "({D}, 'class', 'admin', 'int16_t', ''), ({D}, 'n%', 'admin', 'int8_t', '')");
    Admin("INSERT INTO domain (kind, upper_id, name, user_id, description) VALUES ('data', 0, 'Old%Names', 'admin', '')");
}

// Both sessions read D's list, and the colleague edits T2 first, so the user's edit from the older
// read is refused with changedFirst. After the user reads the list again, the same edit passes.
void ExpectTheStaleEditCheck(TeamWork& work) {
    const char changedFirst[] = "다른 사용자가 이 항목을 먼저 변경했습니다. 바뀐 내용을 확인하고 다시 해 주세요.";
    TestConnection user(work.design()), colleague(work.design());
    ASSERT_TRUE(user.Login("admin", "admin") && colleague.Login("upuser", "upuser"));
    work.Done(user, "call metadataViewMetadataList({D}, '%%', 'data')");
    work.Done(colleague, "call metadataViewMetadataList({D}, '%%', 'data')");
    work.Done(colleague, "call metadataViewEditMetadata({D}, 'T2', 'T2', 'scaled8_t', 0, '-5', '50', 'colleague')");
    ExpectRefusal(user.Run(work.Expand("call metadataViewEditMetadata({D}, 'T2', 'T3', 'scaled8_t', 0, '-5', '50', "
                                       "'renamed')")),
                  changedFirst);
    work.Done(user, "call metadataViewMetadataList({D}, '%%', 'data')");
    work.Done(user, "call metadataViewEditMetadata({D}, 'T2', 'T3', 'scaled8_t', 0, '-5', '50', 'colleague')");
    work.Done(user, "call metadataViewEditMetadata({D}, 'gps-fix', 'gps-fix', 'int8_t', 0, '', '', 'kept its name')");
    work.Done(user, "call metadataViewNewMetadata({D}, 'After', 'int8_t', 0, '', '', 'made afterwards')");
    // A row changed before the upgrade and not since passes an edit from a list read after it.
    work.Done(user, "call methodViewMethodList({M}, 'method', 'ALL', '', '%')");
    work.Done(user, "call methodViewEditMethod({M}, 'm', 'CALL', 2, 'm', {D}, 'S', 0, '', 'after the upgrade')");
}

}  // namespace tamo::testing::admin
