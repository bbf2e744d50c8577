// A call that the server interrupts (an administrator's KILL QUERY, or a cluster for another node's change) is
// sent again only when the server undid all of it: a change interrupted inside its unit is undone whole by the
// procedure's handler and sent again; one interrupted after its commit is not, and the user is told that it is
// not known whether the change was kept, so that a create never runs twice.
//
// The procedure below is a change as the design database writes them (one unit, the handler change_failed); it
// waits for a row that the test holds, before or after its commit, and the test interrupts it there.

#include <atomic>
#include <string>
#include <thread>

#include "DatabaseClient.h"
#include "SessionTestSupport.h"

namespace {

using session_test::AdminValue;
using tamo::testing::ConnectionValues;
using tamo::testing::TestConnection;

// A database of each test's own: the tests count the calls of one gate and may run side by side.
ConnectionValues Server(const std::string& test) {
    const std::string name = "session_interrupted_" + test;
    return session_test::ChangedDatabase(name, R"(CREATE TABLE interrupt_rows (id INT AUTO_INCREMENT PRIMARY KEY)
  ENGINE=InnoDB;
CREATE TABLE interrupt_gate (id INT PRIMARY KEY) ENGINE=InnoDB;
INSERT INTO interrupt_gate VALUES (1);
CREATE TABLE interrupt_sends (sends INT NOT NULL) ENGINE=MyISAM;
INSERT INTO interrupt_sends VALUES (0);
DELIMITER $$
CREATE PROCEDURE interruptedChange(p_wait_after_commit TINYINT)
BEGIN
  DECLARE v_own_transaction TINYINT DEFAULT @@in_transaction = 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL change_failed(v_own_transaction);
  UPDATE interrupt_sends SET sends = sends + 1;
  CALL change_begin(v_own_transaction);
  INSERT INTO interrupt_rows VALUES ();
  IF NOT p_wait_after_commit THEN
    SELECT g.id INTO @gate FROM interrupt_gate g WHERE g.id = 1 FOR UPDATE;
  END IF;
  CALL change_commit(v_own_transaction);
  IF p_wait_after_commit THEN
    SELECT g.id INTO @gate FROM interrupt_gate g WHERE g.id = 1 FOR UPDATE;
  END IF;
  SELECT 1 AS test;
END$$
CREATE PROCEDURE holdInterruptGate()
  SELECT g.id INTO @gate FROM interrupt_gate g WHERE g.id = 1 FOR UPDATE$$
DELIMITER ;
GRANT EXECUTE ON PROCEDURE t_)" + name + R"(.interruptedChange TO 'tamo'@'%';
GRANT EXECUTE ON PROCEDURE t_)" + name + R"(.holdInterruptGate TO 'tamo'@'%';)");
}

class InterruptedCallTest : public ::testing::Test {
protected:
    void Open(const std::string& test) {
        server = Server(test);
        session_test::ConnectAsAdmin(server, db);
    }
    void TearDown() override {
        if (db) db->Close();
    }

    std::string Admin(const std::string& sql) { return AdminValue(server, sql); }
    int Number(const std::string& sql) { return std::stoi(Admin(sql)); }

    // Runs the change while another session holds the gate, interrupts it where it waits, then lets the gate go.
    // The runner's answer; `waited` tells whether the change was seen waiting.
    int RunInterrupted(bool afterCommit, bool& waited) {
        const std::string connection = session_test::ConnectionId(*db);
        TestConnection holder(server);
        EXPECT_TRUE(holder.Login("admin", "admin"));
        EXPECT_TRUE(holder.Run("START TRANSACTION").ok);
        const tamo::testing::RunResult held = holder.Run("CALL holdInterruptGate()");
        EXPECT_TRUE(held.ok) << held.error;
        int result = 0;
        std::atomic<bool> answered{false};
        std::thread change([&] {
            result = db->ExecuteProc(afterCommit ? "call interruptedChange(1)" : "call interruptedChange(0)");
            answered = true;
        });
        waited = tamo::testing::WaitsForRowLock(server.database, connection, answered);
        // The server's administrator interrupts it: while a procedure runs, its thread acts for the procedure's
        // definer, which the program account may not interrupt.
        if (waited) Admin("KILL QUERY " + connection);
        EXPECT_TRUE(holder.Run("ROLLBACK").ok);
        change.join();
        return result;
    }

    ConnectionValues server;
    CMysqlQuery* db = nullptr;
    session_test::MessageBoxRecorder boxes;
};

TEST_F(InterruptedCallTest, ACallInterruptedAfterItsCommitIsNotSentAgainAndSaysSo) {
    Open("after");
    const int rowsBefore = Number("SELECT COUNT(*) FROM interrupt_rows");
    Admin("UPDATE interrupt_sends SET sends = 0");
    bool waited = false;
    EXPECT_NE(RunInterrupted(true, waited), 0);
    ASSERT_TRUE(waited) << "the change was not seen waiting for the held row";
    EXPECT_EQ(db->GetLastErrorText(), tamo::database::INTERRUPTED_TEXT);
    EXPECT_EQ(Number("SELECT sends FROM interrupt_sends"), 1);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM interrupt_rows"), rowsBefore + 1);
    // The session goes on.
    EXPECT_EQ(db->ExecuteProc("call interruptedChange(0)"), 0);
}

TEST_F(InterruptedCallTest, ACallInterruptedInsideItsUnitIsUndoneWholeAndSentAgain) {
    Open("inside");
    const int rowsBefore = Number("SELECT COUNT(*) FROM interrupt_rows");
    Admin("UPDATE interrupt_sends SET sends = 0");
    bool waited = false;
    EXPECT_EQ(RunInterrupted(false, waited), 0) << db->GetLastErrorText();
    ASSERT_TRUE(waited) << "the change was not seen waiting for the held row";
    EXPECT_EQ(Number("SELECT sends FROM interrupt_sends"), 2);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM interrupt_rows"), rowsBefore + 1);
}

}  // namespace
