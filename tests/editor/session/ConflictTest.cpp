// A call that loses a conflict with another session's change: the user reads the conflict refusal, never the
// server's words; a call that the server undid whole outside the caller's transaction is sent again a few times
// first, one that it interrupted without saying so is not (what it did may have been kept); inside a transaction
// the whole unit is refused, and no call of it is sent any more until it ends.
//
// The server answers here as a cluster answers a change that lost: conflictedChange fails the way the plan says
// as long as failures remain, else makes its change. The plan and its count of sends are kept in a table that no
// rollback undoes. A connection listed in stuck_connection gets a lost conflict for every call, the login's check
// included, as a cluster node has answered a connection after aborting one of its procedures at an unlucky moment.

#include <string>
#include <vector>

#include "DatabaseClient.h"
#include "SessionTestSupport.h"

namespace {

using tamo::testing::ConnectionValues;

const std::string kConflict = "다른 사용자의 변경과 겹쳐 처리하지 못했습니다. 다시 해 주세요.";
const std::string kUnitUndone = " 진행 중이던 작업의 변경은 서버가 모두 되돌렸습니다.";
const std::string kWholeUnitUndone = kConflict + kUnitUndone;

ConnectionValues Server(const std::string& name) {
    return session_test::ChangedDatabase(name, R"(CREATE TABLE conflict_plan (how VARCHAR(16) NOT NULL,
  failures INT NOT NULL, sends INT NOT NULL DEFAULT 0) ENGINE=MyISAM;
INSERT INTO conflict_plan (how, failures) VALUES ('none', 0);
CREATE TABLE conflict_rows (id INT AUTO_INCREMENT PRIMARY KEY);
CREATE TABLE stuck_connection (id BIGINT NOT NULL PRIMARY KEY) ENGINE=MyISAM;
DELIMITER $$
CREATE PROCEDURE refuse_stuck_connection()
BEGIN
  IF EXISTS (SELECT 1 FROM stuck_connection WHERE id = CONNECTION_ID()) THEN
    SIGNAL SQLSTATE '40001'
      SET MYSQL_ERRNO = 1213, MESSAGE_TEXT = 'Deadlock found when trying to get lock; try restarting transaction';
  END IF;
END$$
CREATE OR REPLACE PROCEDURE loginResult()
BEGIN
  CALL refuse_stuck_connection();
  SELECT session_is_authenticated() AS test;
END$$
CREATE PROCEDURE conflictedChange(p_new_id TINYINT)
BEGIN
  DECLARE v_how VARCHAR(16);
  DECLARE v_failures INT;
  UPDATE conflict_plan SET sends = sends + 1;
  CALL refuse_stuck_connection();
  SELECT how, failures INTO v_how, v_failures FROM conflict_plan;
  IF v_failures > 0 THEN
    UPDATE conflict_plan SET failures = failures - 1;
    CASE v_how
      -- What the client meets when the cluster replaces the call's whole answer.
      WHEN 'deadlock' THEN SIGNAL SQLSTATE '40001'
        SET MYSQL_ERRNO = 1213, MESSAGE_TEXT = 'Deadlock found when trying to get lock; try restarting transaction';
      WHEN 'interrupted' THEN SIGNAL SQLSTATE '70100'
        SET MYSQL_ERRNO = 1317, MESSAGE_TEXT = 'Query execution was interrupted';
      WHEN 'lock wait' THEN SIGNAL SQLSTATE 'HY000'
        SET MYSQL_ERRNO = 1205, MESSAGE_TEXT = 'Lock wait timeout exceeded; try restarting transaction';
      -- What a procedure's handler answers for such a loss.
      ELSE CALL refuse_conflict(0);
    END CASE;
  END IF;
  INSERT INTO conflict_rows VALUES ();
  SELECT 1 AS test;
  IF p_new_id THEN
    SELECT LAST_INSERT_ID() AS id;
  END IF;
END$$
DELIMITER ;
GRANT EXECUTE ON PROCEDURE t_)" + name + R"(.conflictedChange TO 'tamo'@'%';
GRANT EXECUTE ON PROCEDURE t_)" + name + R"(.loginResult TO 'tamo'@'%';)");
}

class ConflictTest : public ::testing::Test {
protected:
    void Open(const std::string& name) {
        server = Server(name);
        session_test::ConnectAsAdmin(server, db);
    }
    void TearDown() override {
        if (db) db->Close();
    }

    void Plan(const std::string& how, int failures) {
        Admin("UPDATE conflict_plan SET how = '" + how + "', failures = " + std::to_string(failures) + ", sends = 0");
    }
    int Sends() { return std::stoi(Admin("SELECT sends FROM conflict_plan")); }
    int Rows() { return std::stoi(Admin("SELECT COUNT(*) FROM conflict_rows")); }
    std::string Admin(const std::string& sql) { return session_test::AdminValue(server, sql); }

    ConnectionValues server;
    CMysqlQuery* db = nullptr;
    session_test::MessageBoxRecorder boxes;
};

TEST_F(ConflictTest, ACallUndoneWholeIsSentAgainBeforeItIsRefusedInKorean) {
    Open("session_conflict");
    const int resends = static_cast<int>(CMysqlQuery::CONFLICT_RESENDS);
    const struct {
        const char* how;
        int failures;
        bool succeeds;
        int sends;
        std::string text;  // of a call that fails
    } cases[] = {
        {"deadlock", 1, true, 2, ""},
        {"deadlock", resends, true, resends + 1, ""},
        {"deadlock", resends + 1, false, resends + 1, kConflict},
        {"refusal", 1, true, 2, ""},
        {"refusal", 50, false, resends + 1, kConflict},
        // The other session's transaction still holds the row after the whole lock wait: not sent again.
        {"lock wait", 1, false, 1, kConflict},
        // Interrupted without a procedure's word: what the call did may have been kept, so not sent again.
        {"interrupted", 1, false, 1, tamo::database::INTERRUPTED_TEXT},
    };
    const struct {
        const char* runner;
        bool (*run)(CMysqlQuery&);
    } runners[] = {
        {"ExecuteProc", [](CMysqlQuery& db) { return db.ExecuteProc("call conflictedChange(0)") == 0; }},
        {"QueryNewId", [](CMysqlQuery& db) { return db.QueryNewId("call conflictedChange(1)") > 0; }},
    };
    for (const auto& runner : runners) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(runner.runner) + ", " + c.how + " " + std::to_string(c.failures));
            Plan(c.how, c.failures);
            const int rowsBefore = Rows();
            EXPECT_EQ(runner.run(*db), c.succeeds);
            EXPECT_EQ(Sends(), c.sends);
            EXPECT_EQ(Rows(), rowsBefore + (c.succeeds ? 1 : 0));
            if (!c.succeeds) {
                EXPECT_EQ(db->GetLastErrorText(), c.text);
            }
        }
    }
    // The session goes on as before.
    Plan("none", 0);
    EXPECT_EQ(db->ExecuteProc("call conflictedChange(0)"), 0);
    EXPECT_EQ(Sends(), 1);
    EXPECT_TRUE(boxes.Texts().empty());
}

// A connection that loses every call, even the login's check, which conflicts with nothing, is left for a new one
// while the call is sent again; a connection that is only outrun keeps its calls, and its read bookkeeping.
TEST_F(ConflictTest, ACallIsSentAgainOnANewConnectionWhenItsOwnRefusesEverything) {
    Open("session_conflict_stuck");
    Plan("none", 0);
    const std::string stuck = session_test::ConnectionId(*db);
    Admin("INSERT INTO stuck_connection VALUES (" + stuck + ")");
    const int rowsBefore = Rows();
    EXPECT_EQ(db->ExecuteProc("call conflictedChange(0)"), 0) << db->GetLastErrorText();
    EXPECT_EQ(Sends(), 3);  // the first send and the second on the stuck connection, the third on the new one
    EXPECT_EQ(Rows(), rowsBefore + 1);
    const std::string fresh = session_test::ConnectionId(*db);
    EXPECT_NE(fresh, stuck);
    EXPECT_TRUE(boxes.Texts().empty());

    Plan("deadlock", static_cast<int>(CMysqlQuery::CONFLICT_RESENDS) + 1);
    EXPECT_NE(db->ExecuteProc("call conflictedChange(0)"), 0);
    EXPECT_EQ(db->GetLastErrorText(), kConflict);
    EXPECT_EQ(session_test::ConnectionId(*db), fresh);
}

TEST_F(ConflictTest, InsideATransactionTheWholeUnitIsRefusedAndNothingMoreOfItIsSent) {
    Open("session_conflict_unit");
    const std::pair<const char*, std::string> losses[] = {
        {"deadlock", kWholeUnitUndone},
        {"refusal", kWholeUnitUndone},
        // The session ends the transaction itself (ROLLBACK), so that nothing of the unit is kept.
        {"interrupted", tamo::database::INTERRUPTED_HEAD + kUnitUndone},
    };
    for (const auto& [how, refusal] : losses) {
        SCOPED_TRACE(how);
        const int rowsBefore = Rows();
        Plan("none", 0);
        ASSERT_EQ(db->BeginTransaction(), 0);
        ASSERT_EQ(db->ExecuteProc("call conflictedChange(0)"), 0);
        Plan(how, 1);
        EXPECT_NE(db->ExecuteProc("call conflictedChange(0)"), 0);
        EXPECT_EQ(db->GetLastErrorText(), refusal);
        EXPECT_EQ(Sends(), 1);
        // The rest of the unit is refused without being sent, and so is its commit.
        EXPECT_EQ(db->QueryNewId("call conflictedChange(1)"), -1);
        EXPECT_EQ(db->GetLastErrorText(), refusal);
        EXPECT_EQ(Sends(), 1);
        EXPECT_NE(db->CommitTransaction(), 0);
        EXPECT_EQ(db->GetLastErrorText(), refusal);
        EXPECT_EQ(Rows(), rowsBefore);
        // After the unit the session works as before.
        Plan("none", 0);
        EXPECT_EQ(db->ExecuteProc("call conflictedChange(0)"), 0);
        EXPECT_EQ(Rows(), rowsBefore + 1);
    }
    // A rollback ends a refused unit as well, and succeeds.
    Plan("deadlock", 1);
    ASSERT_EQ(db->BeginTransaction(), 0);
    EXPECT_NE(db->ExecuteProc("call conflictedChange(0)"), 0);
    EXPECT_EQ(db->RollbackTransaction(), 0);
    EXPECT_EQ(db->ExecuteProc("call conflictedChange(0)"), 0);
}

}  // namespace
