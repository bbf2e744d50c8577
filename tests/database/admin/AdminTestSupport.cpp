#include "AdminTestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "CMysqlQuery.h"
#include "DesignFixture.h"
#include "ExportFiles.h"
#include "SessionLogin.h"
#include "class_xmldocumentdata.h"

namespace tamo::testing::admin {

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

std::string Admin(const std::string& database, const std::string& sql) {
    return TestDatabase::AdminQuery(database, sql);
}

// Each line of the query's answer: the ids of one kind of row.
std::vector<std::string> Ids(const std::string& database, const std::string& sql) { return Lines(Admin(database, sql)); }

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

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

std::string Quoted(const std::string& text) { return "'" + ReplaceAll(text, "'", "'\\''") + "'"; }

ShellRun TamoDb(const std::string& arguments) { return Shell(Quoted(TestDatabase::Tool()) + " " + arguments); }

OwnServer::OwnServer() : dir_(folder_.path() + "/server") {
    const ShellRun init = TamoDb("init " + Quoted(dir_));
    if (init.status != 0) throw std::runtime_error("tamo-db init failed:\n" + init.output);
}

OwnServer::~OwnServer() { TamoDb("stop " + Quoted(dir_)); }

int OwnServer::Start(const std::string& options) {
    const ShellRun start = TamoDb("start " + Quoted(dir_) + " " + options);
    EXPECT_EQ(start.status, 0) << start.output;
    return start.status == 0 ? std::stoi(start.output) : 0;
}

void OwnServer::Stop() { EXPECT_EQ(TamoDb("stop " + Quoted(dir_)).status, 0); }

std::string OwnServer::Sql(const std::string& sql) const {
    return TamoDb("sql " + Quoted(dir_) + " -N -B -e " + Quoted(sql)).output;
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

void MakeDesignOf3a872a3(const std::string& database, bool withSample) {
    const ShellRun made = Shell(Quoted(std::string(TAMO_ADMIN_FIXTURES) + "/make-design-3a872a3") + " " + database +
                                (withSample ? " --sample" : "") + " -- " + TestDatabase::ServerArguments());
    if (made.status != 0) throw std::runtime_error("make-design-3a872a3 failed:\n" + made.output);
}

std::string SchemaOf(const std::string& database) {
    const std::string in = "'" + database + "'";
    const std::string schema = Admin(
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

std::map<std::string, TableShape> ShapeOf(const std::string& database) {
    const std::string in = "'" + database + "'";
    std::map<std::string, TableShape> shape;
    for (const std::string& line : Lines(Admin("", "SELECT TABLE_NAME, GROUP_CONCAT(CONCAT('`', COLUMN_NAME, '`') "
                                                    "ORDER BY ORDINAL_POSITION) FROM information_schema.COLUMNS "
                                                    "WHERE TABLE_SCHEMA = " + in + " AND TABLE_NAME IN (SELECT "
                                                    "TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = " +
                                                    in + " AND TABLE_TYPE = 'BASE TABLE') GROUP BY TABLE_NAME")))
        shape[Cells(line).at(0)].columns = Cells(line).at(1);
    for (const std::string& line : Lines(Admin("", "SELECT TABLE_NAME, GROUP_CONCAT(CONCAT('`', COLUMN_NAME, '`') "
                                                    "ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
                                                    "WHERE TABLE_SCHEMA = " + in + " AND INDEX_NAME = 'PRIMARY' "
                                                    "GROUP BY TABLE_NAME")))
        shape[Cells(line).at(0)].key = Cells(line).at(1);
    return shape;
}

std::string RowsOf(const std::string& database, const std::map<std::string, TableShape>& shape) {
    std::string sql;
    for (const auto& [table, of] : shape) {
        if (of.key.empty()) throw std::runtime_error(table + " has no primary key");
        sql += "SELECT '" + table + "', " + of.columns + " FROM `" + table + "` ORDER BY " + of.key + ";";
    }
    return Admin(database, sql);
}

std::map<std::string, std::string> DocumentsOf(const ConnectionValues& design) {
    using tamo::exporters::testing::ExporterArguments;
    using tamo::exporters::testing::ReadFile;
    using tamo::exporters::testing::RunTool;
    tamo::exporters::testing::ScratchFolder folder;
    std::map<std::string, std::string> documents;
    auto exportWith = [&](const std::string& program, const std::string& sql) {
        for (const std::string& id : Ids(design.database, sql)) {
            const std::string file = folder.file(program + "-" + id + ".xml");
            const auto run = RunTool(program, ExporterArguments(design, "admin", "admin", id, file));
            documents[program + " " + id] = run.exit_code == 0 ? ReadFile(file) : "failed: " + run.output;
        }
    };
    exportWith("pelvane", "SELECT id FROM domain WHERE kind = 'data' ORDER BY id");
    exportWith("quorrin", "SELECT id FROM domain WHERE kind = 'system' ORDER BY id");
    exportWith("skarrow", "SELECT id FROM component ORDER BY id");

    CMysqlQuery* session = CMysqlQuery::GetInstance();
    session->Close();
    session = CMysqlQuery::GetInstance();
    const std::string refused = static_cast<const char*>(session->Connect(LoginFor(design, "admin", "admin")));
    if (!refused.empty()) throw std::runtime_error("the editor's session cannot log in: " + refused);
    for (const std::string& id : Ids(design.database, "SELECT id FROM domain WHERE kind = 'method' ORDER BY id")) {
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

}  // namespace tamo::testing::admin
