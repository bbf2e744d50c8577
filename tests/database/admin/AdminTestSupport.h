#pragma once

// What the tests of the administrator's tool share: running tamo-db and the fixture scripts as an administrator
// would, making a design database as the project's commit 3a872a3 made one, and reading a design database past
// its procedures: its schema as one text to compare, its rows, and the documents the programs write from it.

#include <functional>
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
// Runs tamo-db with these arguments (words as the shell reads them), and variables of its environment
// ("NAME=value ...").
ShellRun TamoDb(const std::string& arguments, const std::string& environment = "");
// Text in single quotes for the shell.
std::string Quoted(const std::string& text);

// How a test reads a server past the procedures, as its administrator: SQL run in a database ("" for none),
// answered as tab-separated rows without headings.
using AdminQuery = std::function<std::string(const std::string& database, const std::string& sql)>;
// The test server's administrator (TestDatabase::AdminQuery).
AdminQuery TestServerAdmin();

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
    AdminQuery Admin() const;
    const std::string& dir() const { return dir_; }
    // A design database of it, through the program account tamo/tamo, on the address it was started on.
    ConnectionValues Design(const std::string& database) const;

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
std::string SchemaOf(const std::string& database, const AdminQuery& admin = TestServerAdmin());

// The tables of a database: each table's columns and its primary key, as lists for a SELECT.
struct TableShape {
    std::string columns;
    std::string key;
};
std::map<std::string, TableShape> ShapeOf(const std::string& database, const AdminQuery& admin = TestServerAdmin());

// Every row of the tables of `shape`, of the columns they had there, read from `database` and ordered by the
// primary key: the rows of a database before and after a change of its schema compare.
std::string RowsOf(const std::string& database, const std::map<std::string, TableShape>& shape,
                   const AdminQuery& admin = TestServerAdmin());

// Every document the programs write from the design: pelvane of each data domain, quorrin of each system domain,
// skarrow of each component and the editor's document of each method domain, keyed by program and id.
std::map<std::string, std::string> DocumentsOf(const ConnectionValues& design,
                                               const AdminQuery& admin = TestServerAdmin());

// A team's work on a design database, through the program account as the editor sends it: "{name}" in a call
// stands for an id kept under that name.
class TeamWork {
public:
    TeamWork(const ConnectionValues& design, const AdminQuery& admin = TestServerAdmin());
    // The same work, found in a copy of its design database elsewhere (a restored dump).
    TeamWork(const TeamWork& done, const ConnectionValues& copy, const AdminQuery& admin);

    // Rows of every kind, then changes of every kind: edits, renames carried into references, swaps, moves,
    // links, memberships, locks, deletes; and, written past the procedures, names that the server refuses today
    // but that stand from before.
    void Do();
    // A call that must succeed, through the administrator's session or another one.
    void Done(const std::string& call);
    void Done(TestConnection& session, const std::string& call);
    std::string Expand(std::string text) const;
    const ConnectionValues& design() const { return design_; }

private:
    void Keep(const std::string& name, const std::string& sql);
    void Admin(const std::string& sql);

    ConnectionValues design_;
    AdminQuery admin_;
    TestConnection session_;
    std::map<std::string, std::string> ids_;
};

// The check against a colleague's change works on the design: an edit from a view older than a colleague's
// change is refused, the same edit from the row read again passes, and so does an edit of a row that TeamWork
// changed and nobody changed since (the design of TeamWork::Do, the colleague logged in as upuser).
void ExpectTheStaleEditCheck(TeamWork& work);

}  // namespace tamo::testing::admin
