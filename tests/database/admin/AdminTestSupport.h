#pragma once

// What the tests of the administrator's tool share: running tamo-db and the fixture scripts as an administrator
// would, making a design database as the project's commit 3a872a3 made one, and reading a design database past
// its procedures: its schema as one text to compare, its rows, and the documents the programs write from it.

#include <map>
#include <string>
#include <vector>

#include "ExportFiles.h"
#include "TestDatabase.h"

namespace tamo::testing::admin {

struct ShellRun {
    int status = -1;     // the exit status
    std::string output;  // standard output and standard error
};

// Runs a shell command and waits for it.
ShellRun Shell(const std::string& command);
// Runs tamo-db with these arguments (words as the shell reads them).
ShellRun TamoDb(const std::string& arguments);
// Text in single quotes for the shell.
std::string Quoted(const std::string& text);

// A data directory of the test's own, in a scratch folder; its server is stopped when the object goes.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    // Starts it with these tamo-db start options; its port (0 when it did not start).
    int Start(const std::string& options);
    void Stop();
    // The answer of SQL run as its root (tab-separated, no headings).
    std::string Sql(const std::string& sql) const;
    const std::string& dir() const { return dir_; }

private:
    tamo::exporters::testing::ScratchFolder folder_;
    std::string dir_;
};

// The connection values of a design database of the test server, through the program account tamo/tamo.
ConnectionValues DesignOnTestServer(const std::string& database);

// Makes the design database NAME on the test server as commit 3a872a3 made one (tests/database/admin/fixtures).
void MakeDesignOf3a872a3(const std::string& database, bool withSample);

// The schema of a design database as one text: its tables with their columns, indexes and constraints, its
// routines with their parameters and settings, its triggers, views and the grants on its routines. The
// database's name is left out, so that two databases compare.
std::string SchemaOf(const std::string& database);

// The tables of a database: each table's columns and its primary key, as lists for a SELECT.
struct TableShape {
    std::string columns;
    std::string key;
};
std::map<std::string, TableShape> ShapeOf(const std::string& database);

// Every row of the tables of `shape`, of the columns they had there, read from `database` and ordered by the
// primary key: the rows of a database before and after a change of its schema compare.
std::string RowsOf(const std::string& database, const std::map<std::string, TableShape>& shape);

// Every document the programs write from the design: pelvane of each data domain, quorrin of each system domain,
// skarrow of each component and the editor's document of each method domain, keyed by program and id.
std::map<std::string, std::string> DocumentsOf(const ConnectionValues& design);

}  // namespace tamo::testing::admin
