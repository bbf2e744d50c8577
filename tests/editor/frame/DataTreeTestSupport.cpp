/*
 * Sets up and serves the data-tree tests against a prepared test database. SetUp loads the editor
 * resources, sends the session's message boxes through AfxMessageBox so the test driver records
 * and answers them, prepares the server and connects the shared query instance as admin. TearDown
 * closes that connection and removes the box handler, so SetUp must run first. The other helpers
 * issue calls over the shared connection, read results over a separate admin query, and count the
 * statements an action sends by reading the session's Questions counter before and after it.
 */
#include "DataTreeTestSupport.h"

#include <algorithm>
#include <sstream>

#include "CLoginValues.h"
#include "CMysqlResult.h"
#include "CWnd.h"
#include "Colleague.h"
#include "EditorResources.h"
#include "SessionLogin.h"
#include "SessionMessageBox.h"

namespace datatree_test {

namespace {

// The session's boxes are the application's boxes, as in the editor, so that the driver answers them.
int ApplicationBox(LPCTSTR text, UINT type) { return AfxMessageBox(text, type); }

}  // namespace

// Doubles every quote and backslash and wraps the result in single quotes, so O'Neil becomes
// 'O''Neil' and a\b becomes 'a\\b'; an empty text gives ''.
std::string SqlText(const std::string& text) {
    std::string literal = "'";
    for (const char ch : text) {
        if (ch == '\'' || ch == '\\') literal += ch;
        literal += ch;
    }
    return literal + "'";
}

void DataTreeTest::SetUp() {
    std::string error;
    ASSERT_TRUE(tamo::res::LoadEditorResources(&error)) << error;
    SetSessionMessageBoxHandler(ApplicationBox);
    m_server = tamo::testing::TestDatabase::Prepare(m_database, true);
    const CLoginValues login = tamo::testing::LoginFor(m_server, "admin", "admin");
    db = CMysqlQuery::GetInstance();
    // Closing and fetching the instance again before Connect makes this test log in with its own
    // server and account; Connect answers an empty text on success.
    db->Close();
    db = CMysqlQuery::GetInstance();
    ASSERT_EQ(db->Connect(login), "");
}

void DataTreeTest::TearDown() {
    CMysqlQuery::GetInstance()->Close();
    SetSessionMessageBoxHandler(nullptr);
}

std::string DataTreeTest::UniqueName(const std::string& suffix) const {
    // The process's tag keeps the names apart when the tests run again against the same server.
    return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           tamo::testing::ProcessTag() + suffix;
}

int DataTreeTest::NewDataDomain(const std::string& name, int parentId) {
    // Creates a data domain below parentId through the server procedure; a failed call makes the
    // test fail with the server's error text, and the id is returned either way.
    const int id = db->QueryNewId(db->FormatCall("call domainViewNewDomain('%s',%d,'%s', %d,'%s','%s')", "data",
                                                 parentId, name, 0, "1", "test"));
    EXPECT_GT(id, 0) << db->GetLastErrorText();
    return id;
}

void DataTreeTest::Call(const CString& text) {
    EXPECT_EQ(db->ExecuteProc(text), 0) << text.str() << ": " << db->GetLastErrorText();
}

std::vector<std::string> DataTreeTest::AdminRows(const std::string& sql) const {
    // The admin output is split at each newline, one row per line, so an empty answer gives no
    // rows and AdminValue then answers an empty string.
    std::istringstream text(tamo::testing::TestDatabase::AdminQuery(m_server.database, sql));
    std::vector<std::string> rows;
    for (std::string line; std::getline(text, line);) rows.push_back(line);
    return rows;
}

std::string DataTreeTest::AdminValue(const std::string& sql) const {
    const std::vector<std::string> rows = AdminRows(sql);
    return rows.empty() ? std::string() : rows.front();
}

std::vector<std::string> DataTreeTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : driver.MessageBoxes()) texts.push_back(box.text.str());
    return texts;
}

bool DataTreeTest::Shown(const std::string& text) const {
    const std::vector<std::string> boxes = BoxTexts();
    return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
}

void DataTreeTest::Colleague(const std::string& call) { tamo::testing::RunAsColleague(m_server, {call}); }

int DataTreeTest::Questions() {
    MYSQL_RES* stored = nullptr;
    int count = -1;
    // Stays -1 when the status query or its result fails. The results are drained in either case,
    // so later queries on the shared connection find no pending result.
    if (db->Query("SHOW SESSION STATUS LIKE 'Questions'") == 0 && db->StoreResult(&stored) == 0) {
        CMysqlResult rows(stored);
        if (rows.FetchRow()) count = rows.GetInt(1);
    }
    db->DrainResults();
    return count;
}

int DataTreeTest::CallsOf(const std::function<void()>& action) {
    const int before = Questions();
    action();
    // The server's counter includes the status query that reads it, so the second reading also
    // counts itself and is taken off: before=10, three statements in the action, after=14, giving
    // 14-10-1=3.
    return Questions() - before - 1;
}

}  // namespace datatree_test
