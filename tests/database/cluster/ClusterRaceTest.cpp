// Two clients writing through two nodes of a three-node Galera cluster at the same moment. The editor's session
// writes through the first node, a plain client through the second, both as the program account. What holds:
// no duplicate name, no cycle of domains, always an administrator; the session's refusals are Korean texts,
// never the server's words; a commit of the session that loses is refused as a whole unit undone; changes of
// unrelated items of different domains do not refuse each other; and every node holds the same rows afterwards.

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CMysqlQuery.h"
#include "SessionLogin.h"
#include "SessionMessageBox.h"
#include "TestDatabase.h"

namespace {

using tamo::testing::ConnectionValues;
using tamo::testing::RunResult;
using tamo::testing::TestConnection;

const std::string kConflict = "다른 사용자의 변경과 겹쳐 처리하지 못했습니다. 다시 해 주세요.";
const std::string kUnitUndone = kConflict + " 진행 중이던 작업의 변경은 서버가 모두 되돌렸습니다.";
const std::string kDatabase = "tamo_cluster";
constexpr int kRounds = 20;
std::string ClusterDir() {
    const char* dir = std::getenv("TAMO_TEST_CLUSTER_DIR");
    return dir ? dir : "";
}

// Names made by this run, so that a second run on the same cluster meets none of the first's.
const std::string& RunTag() {
    static const std::string tag = tamo::testing::UniqueTagIn(ClusterDir()) + "_";
    return tag;
}

// Each node's address and client port, as the fixture wrote them (none without a Galera provider).
struct NodeAddress {
    std::string address;
    int port = 0;
};
std::vector<NodeAddress> Nodes() {
    std::ifstream file(ClusterDir() + "/nodes");
    std::vector<NodeAddress> nodes;
    NodeAddress node;
    while (file >> node.address >> node.port) nodes.push_back(node);
    return nodes;
}

ConnectionValues Node(int index) {
    ConnectionValues values;
    values.host = Nodes().at(static_cast<size_t>(index)).address;
    values.port = Nodes().at(static_cast<size_t>(index)).port;
    values.user = "tamo";
    values.password = "tamo";
    values.database = kDatabase;
    return values;
}

// SQL as the server's administrator on one node (tab-separated rows).
std::string AdminOn(int index, const std::string& sql) {
    const std::string dir = ClusterDir() + "/n" + std::to_string(index + 1);
    const std::string file = dir + "/query.sql";
    std::ofstream(file) << sql;
    const std::string command = std::string(TAMO_DB_TOOL) + " sql " + dir + " " + kDatabase + " -N -B <" + file;
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, read);
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// The answer of the plain client: its status, and its refusal text (the server's, when no status row came).
struct Answer {
    bool ok = false;
    std::string text;
};

Answer Call(TestConnection& client, const std::string& sql) {
    const RunResult run = client.Run(sql);
    Answer answer;
    answer.ok = run.ok && !run.sets.empty() && !run.sets[0].rows.empty() && run.sets[0].rows[0][0] == "1";
    answer.text = run.error;
    return answer;
}

// Logs the plain client in, again after a conflict as the programs do. (A node that reused its server threads
// for new connections answered every statement that waits for the cluster's commits, even "SET @tamouser = ...",
// with "Deadlock found" for seconds on end, once it had aborted connections for other nodes' changes: tamo-db
// starts cluster nodes without a thread cache.)
bool LogInPlain(TestConnection& client, const std::string& user) {
    const std::string name = client.Escape(user);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const RunResult login =
            client.Run("SET @tamouser = '" + name + "'; SET @tamopassword = '" + name + "'; call loginResult()");
        if (login.ok) return !login.sets.empty() && !login.sets[0].rows.empty() && login.sets[0].rows[0][0] == "1";
        std::printf("login of %s through the other node, try %d: %s\n", user.c_str(), attempt + 1,
                    login.error.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(50 * (attempt + 1)));
    }
    return false;
}

// What each node shows of itself and of the transactions and statements it runs, for a failure's message.
std::string WhatTheNodesShow() {
    std::string shown;
    for (int node = 0; node < 3; ++node) {
        shown += "node " + std::to_string(node + 1) + ":\n" +
                 AdminOn(node, "SELECT VARIABLE_NAME, VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                               "WHERE VARIABLE_NAME IN ('WSREP_LOCAL_STATE_COMMENT', 'WSREP_CLUSTER_SIZE', "
                               "'WSREP_FLOW_CONTROL_PAUSED', 'WSREP_LOCAL_RECV_QUEUE', 'WSREP_LOCAL_SEND_QUEUE', "
                               "'WSREP_LOCAL_CERT_FAILURES', 'WSREP_LOCAL_BF_ABORTS'); "
                               "SELECT 'transaction', trx_mysql_thread_id, trx_state, trx_started, "
                               "LEFT(trx_query, 160) FROM information_schema.INNODB_TRX; "
                               "SELECT 'session', ID, USER, COMMAND, TIME, STATE, LEFT(INFO, 160) "
                               "FROM information_schema.PROCESSLIST") +
                 "\n";
    }
    return shown;
}

// A domain the race needs before it starts. Its creation takes the design-wide domain guard, which the cluster
// may still be applying from the round before (on a loaded machine for seconds): such a loss is sent again, for
// up to a minute, until the domain stands.
int NewDomainForTheRace(CMysqlQuery& session, const char* kind, const std::string& name) {
    const auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::seconds(60)) {
        const int id =
            session.QueryNewId(session.FormatCall("call domainViewNewDomain('%s', 0, '%s', 0, '1', '')", kind, name));
        if (id > 0 || session.GetLastErrorText() != kConflict) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The same call from a plain client through the same node, for the server's own words.
    TestConnection plain(Node(0));
    std::string answered = "no login";
    if (LogInPlain(plain, "admin")) {
        const RunResult run = plain.Run("call domainViewNewDomain('" + std::string(kind) + "', 0, '" + name +
                                        "_plain', 0, '1', '')");
        answered = run.ok ? "done" : "error " + std::to_string(run.errorNumber) + ": " + run.error;
    }
    ADD_FAILURE() << "every creation of " << name << " lost a conflict for a minute; a plain client's try: "
                  << answered << "; the nodes show:\n" << WhatTheNodesShow();
    return -1;
}

// Runs both at the same moment, each on its own thread.
void AtOnce(const std::function<void()>& first, const std::function<void()>& second) {
    std::atomic<int> ready{0};
    auto start = [&ready] {
        ready.fetch_add(1);
        while (ready.load() < 2) std::this_thread::yield();
    };
    std::thread other([&] {
        start();
        second();
    });
    start();
    first();
    other.join();
}

std::string Id(const std::string& sql) { return AdminOn(0, sql); }

class ClusterRaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Nodes().size() != 3) GTEST_SKIP() << "no test cluster (no Galera provider installed)";
        SetSessionMessageBoxHandler([](const char* text, unsigned) {
            ADD_FAILURE() << "message box: " << text;
            return 1;
        });
        db = CMysqlQuery::GetInstance();
        db->Close();
        db = CMysqlQuery::GetInstance();
        ASSERT_EQ(db->Connect(tamo::testing::LoginFor(Node(0), "admin", "admin")), "");
        other = std::make_unique<TestConnection>(Node(1));
        ASSERT_TRUE(other->connected()) << other->connectError();
        ASSERT_TRUE(LogInPlain(*other, "admin"));
    }
    void TearDown() override {
        if (db) db->Close();
        SetSessionMessageBoxHandler(nullptr);
    }

    // Logs the session in afresh through the first node; the sample's and the tests' accounts have their name as
    // password.
    void LogIn(const std::string& user) {
        db->Close();
        db = CMysqlQuery::GetInstance();
        ASSERT_EQ(db->Connect(tamo::testing::LoginFor(Node(0), user, user)), "") << user;
    }

    // A refusal of the session must be one of the Korean texts the race may give.
    void ExpectKoreanRefusal(const std::set<std::string>& allowed) {
        const std::string& text = db->GetLastErrorText();
        EXPECT_TRUE(allowed.count(text)) << text;
    }

    CMysqlQuery* db = nullptr;
    std::unique_ptr<TestConnection> other;
};

TEST_F(ClusterRaceTest, TheSameNameCreatedThroughTwoNodesAtOnceStandsOnce) {
    int sessionWon = 0, otherWon = 0;
    std::set<std::string> otherTexts;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "Same" + RunTag() + std::to_string(round);
        bool mine = false;
        Answer theirs;
        AtOnce([&] { mine = db->QueryNewId(db->FormatCall("call domainViewNewDomain('data', 0, '%s', 0, '1', '')",
                                                          name)) > 0; },
               [&] { theirs = Call(*other, "call domainViewNewDomain('data', 0, '" + name + "', 0, '1', '')"); });
        if (!mine) ExpectKoreanRefusal({"같은 경로에 같은 이름의 도메인이 이미 있습니다.", kConflict});
        if (!theirs.ok) otherTexts.insert(theirs.text);
        sessionWon += mine;
        otherWon += theirs.ok;
        EXPECT_EQ(AdminOn(2, "SELECT COUNT(*) FROM domain WHERE kind = 'data' AND name = '" + name + "'"), "1");
    }
    EXPECT_EQ(sessionWon + otherWon, kRounds);
    std::printf("same name: the session won %d, the other client %d of %d; the other's refusals:", sessionWon,
                otherWon, kRounds);
    for (const std::string& text : otherTexts) std::printf(" [%s]", text.c_str());
    std::printf("\n");
}

TEST_F(ClusterRaceTest, CrossedMovesThroughTwoNodesLeaveNoCycle) {
    for (int round = 0; round < kRounds; ++round) {
        const std::string a = "CrossA" + RunTag() + std::to_string(round), b = "CrossB" + RunTag() + std::to_string(round);
        const int idA = NewDomainForTheRace(*db, "system", a);
        const int idB = NewDomainForTheRace(*db, "system", b);
        ASSERT_GT(idA, 0);
        ASSERT_GT(idB, 0);
        bool mine = false;
        Answer theirs;
        AtOnce([&] { mine = db->ExecuteProc(db->FormatCall("call domainViewEditUpperIDDomain(%d, %d, 'system')", idA,
                                                            idB)) == 0; },
               [&] {
                   theirs = Call(*other, "call domainViewEditUpperIDDomain(" + std::to_string(idB) + ", " +
                                             std::to_string(idA) + ", 'system')");
               });
        if (!mine)
            ExpectKoreanRefusal({kConflict, "도메인을 자기 자신이나 자신의 하위 도메인 아래로 옮길 수 없습니다."});
        EXPECT_FALSE(mine && theirs.ok);
        const std::string parents = AdminOn(2, "SELECT GROUP_CONCAT(upper_id ORDER BY id) FROM domain WHERE id IN (" +
                                                   std::to_string(idA) + ", " + std::to_string(idB) + ")");
        EXPECT_NE(parents, std::to_string(idB) + "," + std::to_string(idA));
    }
}

TEST_F(ClusterRaceTest, TwoAdministratorsWhoTakeEachOthersRightAtOnceLeaveOne) {
    const auto toggle = [](CMysqlQuery& session, const std::string& name) {
        return session.ExecuteProc(session.FormatCall("call acountlistViewToggleSupermanager('%s')", name)) == 0;
    };
    // Whatever a round leaves, admin is an administrator again afterwards.
    struct RightBack {
        ~RightBack() { AdminOn(0, "UPDATE account SET is_administrator = 1 WHERE user_id = 'admin'"); }
    } rightBack;
    for (int round = 0; round < kRounds / 2; ++round) {
        const std::string a = "boss_a" + RunTag() + std::to_string(round), b = "boss_b" + RunTag() + std::to_string(round);
        for (const std::string& name : {a, b}) {
            ASSERT_EQ(db->ExecuteProc(db->FormatCall("call acountlistViewNewAcount('%s', '%s', '')", name, name)), 0);
            ASSERT_TRUE(toggle(*db, name)) << db->GetLastErrorText();
        }
        // Only the two are administrators now.
        LogIn(a);
        ASSERT_TRUE(toggle(*db, "admin")) << db->GetLastErrorText();
        TestConnection second(Node(1));
        ASSERT_TRUE(LogInPlain(second, b));
        bool mine = false;
        Answer theirs;
        AtOnce([&] { mine = toggle(*db, b); },
               [&] { theirs = Call(second, "call acountlistViewToggleSupermanager('" + a + "')"); });
        if (!mine) ExpectKoreanRefusal({kConflict, "관리자 계정만 할 수 있습니다."});
        EXPECT_GE(std::stoi(AdminOn(2, "SELECT COUNT(*) FROM account WHERE is_administrator = 1")), 1);
        // admin gets the right back from whoever kept it, and takes it from the two.
        LogIn(AdminOn(2, "SELECT user_id FROM account WHERE is_administrator = 1 LIMIT 1"));
        ASSERT_TRUE(toggle(*db, "admin")) << db->GetLastErrorText();
        LogIn("admin");
        for (const std::string& name : {a, b}) {
            if (AdminOn(2, "SELECT is_administrator FROM account WHERE user_id = '" + name + "'") == "1") {
                ASSERT_TRUE(toggle(*db, name)) << db->GetLastErrorText();
            }
        }
    }
}

TEST_F(ClusterRaceTest, AMethodNamingDataOfADomainDeletedAtTheSameMomentDoesNotStandWithoutIt) {
    const int service = std::stoi(Id("SELECT id FROM domain WHERE kind = 'method' AND name = 'NavService'"));
    int methodsKept = 0, domainsDeleted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "Gone" + RunTag() + std::to_string(round), method = "Uses" + RunTag() + std::to_string(round);
        const int domain = NewDomainForTheRace(*db, "data", name);
        ASSERT_GT(domain, 0) << db->GetLastErrorText();
        ASSERT_EQ(db->ExecuteProc(db->FormatCall("call metadataViewNewMetadata(%d, 'Payload', 'int32_t', 0, '', '', '')",
                                                 domain)), 0) << db->GetLastErrorText();
        ASSERT_EQ(db->ExecuteProc(db->FormatCall("call domainViewNewParentDomain(%d, 'data', %d, 1)", service, domain)), 0)
            << db->GetLastErrorText();
        // A code no method of the domain has yet, whatever earlier runs left there.
        const int code = std::stoi(AdminOn(0, "SELECT COALESCE(MAX(code), 29999) + 1 FROM method WHERE domain_id = " +
                                                  std::to_string(service)));
        bool made = false;
        Answer deleted;
        AtOnce([&] { made = db->ExecuteProc(db->FormatCall("call methodViewNewMethod(%d, 'SIGNAL', %d, '%s', %d, "
                                                            "'Payload', 0, '', '')", service, code, method, domain)) == 0; },
               [&] { deleted = Call(*other, "call domainViewDeleteDomain(" + std::to_string(domain) + ", 'data')"); });
        if (!made) {
            EXPECT_FALSE(db->GetLastErrorText().empty());
        }
        const bool methodStands = AdminOn(2, "SELECT COUNT(*) FROM method WHERE name = '" + method + "'") == "1";
        const bool domainStands = AdminOn(2, "SELECT COUNT(*) FROM domain WHERE id = " + std::to_string(domain)) == "1";
        EXPECT_FALSE(methodStands && !domainStands) << method;
        methodsKept += methodStands;
        domainsDeleted += !domainStands;
        if (methodStands) {
            ASSERT_EQ(db->ExecuteProc(db->FormatCall("call methodViewDeleteMethod(%d, '%s')", service, method)), 0)
                << db->GetLastErrorText();
        }
    }
    std::printf("method against domain delete: %d methods made, %d domains deleted, of %d\n", methodsKept,
                domainsDeleted, kRounds);
}

TEST_F(ClusterRaceTest, UnrelatedItemsOfDifferentDomainsDoNotRefuseEachOther) {
    const std::string nav = Id("SELECT id FROM domain WHERE kind = 'data' AND name = 'Nav'");
    const std::string pos = Id("SELECT id FROM domain WHERE kind = 'data' AND name = 'Pos'");
    int refused = 0;
    const int tries = 50;
    for (int round = 0; round < tries; ++round) {
        const std::string name = "Unrelated" + RunTag() + std::to_string(round);
        bool mine = false;
        Answer theirs;
        AtOnce([&] { mine = db->ExecuteProc(db->FormatCall("call metadataViewNewMetadata(%d, '%s', 'int32_t', 0, '', "
                                                            "'', '')", std::stoi(nav), name)) == 0; },
               [&] { theirs = Call(*other, "call metadataViewNewMetadata(" + pos + ", '" + name +
                                               "', 'int32_t', 0, '', '', '')"); });
        if (!mine) ExpectKoreanRefusal({kConflict});
        refused += !mine + !theirs.ok;
    }
    std::printf("unrelated items of two domains through two nodes: %d of %d pairs refused\n", refused, tries);
    EXPECT_EQ(refused, 0);
}

TEST_F(ClusterRaceTest, ACommitThatLosesIsRefusedAsAWholeUnitUndone) {
    const int nav = std::stoi(Id("SELECT id FROM domain WHERE kind = 'data' AND name = 'Nav'"));
    const std::string contested = "Contested" + RunTag(), mine = "MineOnly" + RunTag();
    const auto create = [this, nav](const std::string& name) {
        return db->ExecuteProc(db->FormatCall("call metadataViewNewMetadata(%d, '%s', 'int32_t', 0, '', '', '')", nav,
                                              name));
    };
    ASSERT_EQ(create(contested), 0);
    ASSERT_EQ(db->BeginTransaction(), 0);
    ASSERT_EQ(create(mine), 0);
    // The other node deletes data of the domain that the session's unit changed, and commits first.
    ASSERT_TRUE(Call(*other, "call metadataViewDeleteMetadata(" + std::to_string(nav) + ", '" + contested + "')").ok);
    EXPECT_NE(db->CommitTransaction(), 0);
    EXPECT_EQ(db->GetLastErrorText(), kUnitUndone);
    EXPECT_EQ(AdminOn(2, "SELECT COUNT(*) FROM data_item WHERE name IN ('" + mine + "', '" + contested + "')"), "0");
    // The session goes on.
    EXPECT_EQ(create("AfterLoss" + RunTag()), 0);
}

// The nodes wait for what the cluster committed before a read (wsrep_sync_wait): the editor reads right after its
// own change, possibly through another node.
TEST_F(ClusterRaceTest, AReadThroughAnotherNodeSeesWhatWasJustCommitted) {
    const std::string pos = Id("SELECT id FROM domain WHERE kind = 'data' AND name = 'Pos'");
    int missed = 0;
    const int tries = 100;
    for (int round = 0; round < tries; ++round) {
        const std::string name = "JustMade" + RunTag() + std::to_string(round);
        ASSERT_EQ(db->ExecuteProc(db->FormatCall("call metadataViewNewMetadata(%d, '%s', 'int32_t', 0, '', '', '')",
                                                 std::stoi(pos), name)), 0) << db->GetLastErrorText();
        const RunResult read = other->Run("call metadataViewMetadataList(" + pos + ", '" + name + "', 'data')");
        missed += !(read.ok && read.sets.size() >= 2 && read.sets[1].rows.size() == 1);
    }
    std::printf("a read through another node right after a commit missed %d of %d\n", missed, tries);
    EXPECT_EQ(missed, 0);
}

// Last: every node holds the same rows as the others.
TEST_F(ClusterRaceTest, ZEveryNodeHoldsTheSameRows) {
    const std::string tables =
        AdminOn(0, "SELECT GROUP_CONCAT(table_name ORDER BY table_name) FROM information_schema.tables "
                   "WHERE table_schema = '" + kDatabase + "' AND table_type = 'BASE TABLE'");
    ASSERT_FALSE(tables.empty());
    std::string checksum = "CHECKSUM TABLE ";
    std::stringstream names(tables);
    std::string table;
    bool first = true;
    while (std::getline(names, table, ',')) {
        checksum += (first ? "" : ", ") + table;
        first = false;
    }
    const std::string one = AdminOn(0, checksum), two = AdminOn(1, checksum), three = AdminOn(2, checksum);
    EXPECT_EQ(one, two);
    EXPECT_EQ(one, three);
}

}  // namespace
