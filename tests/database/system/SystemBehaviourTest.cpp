// What the system procedures do, walked through as the system tree's commands run them. Every test builds
// its own system domains (named after the test), so the tests can run side by side on one database; each
// changing call is also checked for its one status set.
#include <gtest/gtest.h>

#include <set>

#include "SystemCalls.h"

using namespace tamo::testing;
using namespace tamo::testing::system;

namespace {

// Every connection in this file, the fixture's own and the second ones opened for `member` and
// `user`, is built from this call, so all of them reach the one prepared `system_behaviour`
// database.
ConnectionValues Sample() { return TestDatabase::Prepare("system_behaviour", true); }
// The function-local static is built on first use and then shared by every test, so the raw SQL of
// Scalar and the name lookups of the diagram test all go through this one object.
const SampleIds& Ids() {
    static SampleIds ids("t_system_behaviour_sample");
    return ids;
}

// Puts the text between single quotes as it stands, so names passed here must not themselves hold
// a quote character.
std::string Q(const std::string& text) { return "'" + text + "'"; }
// Turns an id or port number into call text, e.g. N(12) gives "12"; the -1 that NewId answers on
// an empty set also passes through as "-1".
std::string N(long value) { return std::to_string(value); }

// Each test gets its own admin connection and a name prefix; the helpers below only build call
// strings and route them through db_.
class SystemTest : public ::testing::Test {
protected:
    // A fatal assertion here stops the test before its body, so no test runs on an unconnected or
    // anonymous session.
    void SetUp() override {
        ASSERT_TRUE(db_.connected()) << db_.connectError();
        // The admin account reads every domain, which the visibility tests compare against the
        // `user` account.
        ASSERT_TRUE(db_.Login("admin", "admin"));
        // Unique per run too, so that a run repeated against the same server starts afresh.
        prefix_ = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + UniqueTag() +
                  "_";
    }

    // Answers the raw result without checking it; used where a refusal is expected or the sets are
    // read by hand.
    RunResult Run(const std::string& call) { return db_.Run(call); }
    // SCOPED_TRACE adds the call text to any failure ExpectDone reports, so a failing step can be
    // told apart among the many calls of a test.
    void Done(const std::string& call) {
        SCOPED_TRACE(call);
        ExpectDone(db_.Run(call));
    }
    // Same trace as Done; DataOf picks out the data set of the answer, which the tests then read
    // with Cell and Column.
    ResultSet Data(const std::string& call) {
        SCOPED_TRACE(call);
        return DataOf(db_.Run(call));
    }
    // A procedure that answers a new id in its data set.
    long NewId(const std::string& call) {
        // The procedure is expected to answer exactly one row whose first cell is the new id.
        ResultSet set = Data(call);
        EXPECT_EQ(set.rows.size(), 1u) << call;
        // An empty set gives -1 instead of reading a missing row; a one-row answer "57" gives 57,
        // and std::stol throws if the cell is not a number.
        return set.rows.empty() ? -1 : std::stol(Cell(set, 0, 0));
    }
    // With upper left at 0 the domain is made at the top; the name gets prefix_, so the same short
    // name such as "상위" in two tests still makes two distinct domains.
    long NewSystemDomain(const std::string& name, long upper = 0) {
        return NewId("call domainViewNewDomain('system'," + N(upper) + "," + Q(prefix_ + name) + ", 0,'1','')");
    }
    // portDomain names the system domain whose ports the new node takes, and 0 gives the node none
    // (the router and the deployment PC are made that way); the name is not prefixed here, so
    // callers add prefix_ themselves when the node goes into a shared domain.
    long NewNode(long domain, const std::string& name, const std::string& type, long portDomain) {
        return NewId("call nodeNewNodes(" + N(domain) + "," + Q(name) + "," + Q(type) + ",''," + N(portDomain) + ")");
    }
    // Each port number is passed both as the port and as its group, with an empty description, so
    // {1, 2} makes port 1 in group 1 and port 2 in group 2.
    void NewPorts(long domain, std::initializer_list<int> ports) {
        for (int port : ports) Done("call domainPortViewNewPort(" + N(domain) + ", " + N(port) + ", " + N(port) + ", '')");
    }
    // Goes through the shared Ids() object rather than db_, and is also used for an UPDATE whose
    // answer is ignored.
    std::string Scalar(const std::string& sql) { return Ids().Query(sql); }
    // Column 2 of the node's port info holds the port numbers, compared in the order the procedure
    // answers them.
    std::vector<std::string> NodePorts(long node) {
        return Column(Data("call nodeportViewNodeportInfo(" + N(node) + ")"), 2);
    }

    // Constructed with the fixture, before SetUp runs, which is why SetUp only has to check that
    // it connected.
    TestConnection db_{Sample()};
    std::string prefix_;
};

// The sub-system node and the computer both start from the sub-domain's ports, then the domain's
// ports and groups change and only the standing node is expected to follow.
TEST_F(SystemTest, DomainPortsAndGroupsFollowIntoTheNodesStandingForTheDomain) {
    long parent = NewSystemDomain("상위");
    long sub = NewSystemDomain("하위", parent);
    NewPorts(sub, {1, 2});
    long standing = NewNode(parent, "서브", "sub_system", sub);
    long lending = NewNode(parent, "PC", "computer", sub);
    EXPECT_EQ(NodePorts(standing), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(NodePorts(lending), (std::vector<std::string>{"1", "2"}));

    // Group 7 is made on the domain side and then on the node side before any port is put into it.
    Done("call domainLogicalPortViewNewPortGroup(" + N(sub) + ", 7)");
    Done("call nodeportViewNewPortGroup(" + N(sub) + ",7)");
    Done("call domainPortViewNewPort(" + N(sub) + ", 3, 7, '예비')");
    // Port 2 becomes port 4 in group 7, which leaves group 2 with no port, so the next call can
    // drop it.
    Done("call domainPortViewEditPort(" + N(sub) + ", 2, 4, 7, '바뀐 포트')");
    Done("call domainLogicalPortViewDeletePort(" + N(sub) + ", 2)");
    // The sub-system node follows; the computer only borrowed the ports when it was made.
    ResultSet ports = Data("call nodeportViewNodeportInfo(" + N(standing) + ")");
    // Port 1 stays from NewPorts, 3 was added and 4 is the edited 2; the groups column reads 1, 7,
    // 7 accordingly.
    EXPECT_EQ(Column(ports, 2), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(Column(ports, 3), (std::vector<std::string>{"1", "7", "7"}));
    // The computer still shows the 1 and 2 it took when it was made, untouched by the edits above.
    EXPECT_EQ(NodePorts(lending), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Column(Data("call nodeViewNetworkPort(" + N(sub) + "," + N(standing) + ")"), 1),
              (std::vector<std::string>{"그룹 1", "예비", "바뀐 포트"}));

    // A group is dropped only when no port uses it any more.
    Done("call domainLogicalPortViewDeletePort(" + N(sub) + ", 7)");
    EXPECT_EQ(Column(Data("call domainLogicalViewlist(" + N(sub) + ")"), 0), (std::vector<std::string>{"1", "7"}));
    // Only once both ports of group 7 are gone does deleting the group remove it.
    Done("call domainPortViewDeletePort(" + N(sub) + ", 3)");
    Done("call domainPortViewDeletePort(" + N(sub) + ", 4)");
    Done("call domainLogicalPortViewDeletePort(" + N(sub) + ", 7)");
    EXPECT_EQ(Column(Data("call domainLogicalViewlist(" + N(sub) + ")"), 0), (std::vector<std::string>{"1"}));
    EXPECT_EQ(NodePorts(standing), (std::vector<std::string>{"1"}));

    // Asking again for ports the node has changes nothing; a copy takes exactly the old node's ports, not those
    // its domain has now.
    Done("call nodeportViewNewNode(" + N(standing) + ", " + N(parent) + ", " + N(sub) + ")");
    EXPECT_EQ(NodePorts(standing), (std::vector<std::string>{"1"}));
    // The sub-domain now has 1 and 9, so a node made now takes 1 and 9, which the copy below must
    // replace.
    NewPorts(sub, {9});
    long copy = NewNode(parent, "복사", "computer", sub);
    EXPECT_EQ(NodePorts(copy), (std::vector<std::string>{"1", "9"}));
    // Arguments are the old node and its domain, the port domain, then the new node and its
    // domain; the copy gets the lending node's 1 and 2 rather than the sub-domain's present 1 and
    // 9.
    Done("call copy_node_port_talble(" + N(lending) + ", " + N(parent) + ", " + N(sub) + ", " + N(copy) + ", " +
         N(parent) + ")");
    EXPECT_EQ(NodePorts(copy), (std::vector<std::string>{"1", "2"}));
    // A node that carries something on its ports keeps them.
    Done("call networkNewip(" + N(copy) + ", '10.0.0.9','255.0.0.0','10.X.X.X','0.0.0.0','0.0.0.0','1','')");
    ExpectRefusal(Run("call copy_node_port_talble(" + N(standing) + ", " + N(parent) + ", " + N(sub) + ", " + N(copy) +
                      ", " + N(parent) + ")"),
                  "링크나 IP, 설치된 컴포넌트가 있는 노드는 포트를 바꿀 수 없습니다.");
    // The refusal leaves the ports of the earlier copy in place instead of taking the standing
    // node's single port 1.
    EXPECT_EQ(NodePorts(copy), (std::vector<std::string>{"1", "2"}));
}

// A copy whose old node is gone (another session deleted it) or lies in a domain the account may not read is
// refused before the new node's ports change, both answered alike, as a missing node.
TEST_F(SystemTest, ACopyFromANodeThatIsGoneOrHiddenIsRefusedAndKeepsThePorts) {
    // Made under the shared kShip domain rather than a fresh top domain, so the `user` account is
    // able to act on it.
    long sub = NewSystemDomain("포트", kShip);
    NewPorts(sub, {1, 2});
    // Nodes in kShip are shared by all tests, hence the prefix_ on their names.
    long copy = NewNode(kShip, prefix_ + "사본", "computer", sub);
    // Made and deleted at once so that its id is known while no node with that id exists.
    long gone = NewNode(kShip, prefix_ + "지운 PC", "computer", sub);
    Done("call nodeDeleteNodes(" + N(gone) + ")");
    const std::string console = Scalar("SELECT id FROM node WHERE domain_id = " + N(kConsole) + " AND name = '콘솔 PC'");
    // The test relies on the sample holding that console node; without it the hidden case below
    // would test nothing.
    ASSERT_FALSE(console.empty());

    TestConnection member(Sample());  // `user` changes Ship and does not see the Operator's Console
    ASSERT_TRUE(member.Login("user", "user"));
    // Only the old node and its domain vary between the two refused cases; the new node, its
    // domain and the port domain stay fixed.
    const auto copyFrom = [&](const std::string& oldNode, long oldDomain) {
        return member.Run("call copy_node_port_talble(" + oldNode + ", " + N(oldDomain) + ", " + N(sub) + ", " +
                          N(copy) + ", " + N(kShip) + ")");
    };
    const RunResult missing = copyFrom(N(gone), kShip);
    const RunResult hidden = copyFrom(console, kConsole);
    ExpectRefusal(missing, "노드가 없습니다.");
    ExpectRefusal(hidden, "노드가 없습니다.");
    // Equal error numbers mean a caller cannot tell a hidden node from a deleted one by the
    // answer.
    EXPECT_EQ(hidden.errorNumber, missing.errorNumber);
    EXPECT_EQ(NodePorts(copy), (std::vector<std::string>{"1", "2"}));

    // The administrator reads the console's domain: its node lends its ports.
    Done("call copy_node_port_talble(" + console + ", " + N(kConsole) + ", " + N(sub) + ", " + N(copy) + ", " +
         N(kShip) + ")");
    // The console node's four ports replace the 1 and 2 the copy held.
    EXPECT_EQ(NodePorts(copy), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(SystemTest, NodesKeepTheStoredTypeWordAndOnlySubsystemsStandForADomainOrLock) {
    long domain = NewSystemDomain("시스템");
    long sub = NewSystemDomain("서브시스템", domain);
    // A router made with port domain 0 takes no ports.
    long router = NewNode(domain, "라우터", "router", 0);
    long computer = NewNode(domain, "PC", "computer", sub);
    long subsystem = NewNode(domain, "서브", "sub_system", sub);

    // Column 3 holds the stored type word, which reads "urouter" although the call passed
    // "router".
    ResultSet row = Data("call nodeViewListnodeKey(" + N(router) + ")");
    EXPECT_EQ(Cell(row, 0, 3), "urouter");
    // The arguments after the description are the port domain and the lock request; a router given
    // 1 still ends with lock flag "N" below.
    Done("call NodeViewEditNode(" + N(router) + ", " + N(domain) + ",'라우터 2','router','설명', 0, 1)");
    row = Data("call nodeViewnodeinfo(" + N(router) + ")");
    // The edit changes name and description but the type column keeps "urouter".
    EXPECT_EQ((std::vector<std::string>{Cell(row, 0, 2), Cell(row, 0, 3), Cell(row, 0, 4), Cell(row, 0, 7)}),
              (std::vector<std::string>{"라우터 2", "urouter", "설명", "N"}));

    // A computer borrows the ports of the domain it was made with but stands for none and keeps no lock.
    NewPorts(sub, {1, 2});
    long pc2 = NewNode(domain, "PC 2", "computer", sub);
    EXPECT_EQ(NodePorts(pc2), (std::vector<std::string>{"1", "2"}));
    // Columns 5 and 6 are the domain a node stands for and that domain's name; both computers
    // answer NULL there though both were made with the sub-domain's ports.
    for (long node : {computer, pc2}) {
        row = Data("call nodeViewListnodeKey(" + N(node) + ")");
        EXPECT_EQ((std::vector<std::string>{Cell(row, 0, 5), Cell(row, 0, 6)}),
                  (std::vector<std::string>{"NULL", "NULL"}));
    }
    // Even asked for the sub-domain and the lock, a computer keeps both columns NULL and column 7,
    // the lock flag, at "N".
    Done("call NodeViewEditNode(" + N(computer) + ", " + N(domain) + ",'PC','computer','', " + N(sub) + ", 1)");
    row = Data("call nodeViewListnodeKey(" + N(computer) + ")");
    EXPECT_EQ((std::vector<std::string>{Cell(row, 0, 5), Cell(row, 0, 6), Cell(row, 0, 7)}),
              (std::vector<std::string>{"NULL", "NULL", "N"}));

    // A computer that an earlier server stored with its ports' domain (and a lock) stands for nothing: it does
    // not lock the domain nor follow its ports, and its next edit clears the domain and keeps its own ports.
    Scalar("UPDATE node SET sub_system_domain_id = " + N(sub) + ", lock_flag = 'Y' WHERE id = " + N(pc2));
    // Despite lock_flag 'Y' on pc2, the lock check for the sub-domain answers "0" because pc2 is a
    // computer.
    EXPECT_EQ(LockAnswer(Run("call check_system_lock_domain(" + N(sub) + ")")), "0");
    NewPorts(sub, {3});
    // Port 3 was added to the sub-domain but pc2 keeps only 1 and 2.
    EXPECT_EQ(NodePorts(pc2), (std::vector<std::string>{"1", "2"}));
    Data("call nodeViewListnodeKey(" + N(pc2) + ")");  // read again, as the tree shows it before its edit
    // The lock argument 0 here, and the stored domain and flag from the UPDATE are expected to be
    // cleared by this edit.
    Done("call NodeViewEditNode(" + N(pc2) + ", " + N(domain) + ",'PC 2','computer','', " + N(sub) + ", 0)");
    row = Data("call nodeViewListnodeKey(" + N(pc2) + ")");
    EXPECT_EQ((std::vector<std::string>{Cell(row, 0, 5), Cell(row, 0, 6), Cell(row, 0, 7)}),
              (std::vector<std::string>{"NULL", "NULL", "N"}));
    EXPECT_EQ(NodePorts(pc2), (std::vector<std::string>{"1", "2"}));

    EXPECT_EQ(LockAnswer(Run("call check_system_lock_domain(" + N(sub) + ")")), "0");
    // A sub_system node edited with the sub-domain and lock 1 is the case that fills all three
    // columns.
    Done("call NodeViewEditNode(" + N(subsystem) + ", " + N(domain) + ",'서브','sub_system','', " + N(sub) + ", 1)");
    row = Data("call nodeViewListnodeKey(" + N(subsystem) + ")");
    EXPECT_EQ((std::vector<std::string>{Cell(row, 0, 5), Cell(row, 0, 6), Cell(row, 0, 7)}),
              (std::vector<std::string>{N(sub), prefix_ + "서브시스템", "Y"}));
    // Only now, with a sub-system node holding the lock, does the check answer "1".
    EXPECT_EQ(LockAnswer(Run("call check_system_lock_domain(" + N(sub) + ")")), "1");
    // The same edit with lock 0 releases it.
    Done("call NodeViewEditNode(" + N(subsystem) + ", " + N(domain) + ",'서브','sub_system','', " + N(sub) + ", 0)");
    EXPECT_EQ(LockAnswer(Run("call check_system_lock_domain(" + N(sub) + ")")), "0");

    Done("call nodeDeleteNodes(" + N(computer) + ")");
    // Router, pc2 and the sub-system node remain of the four nodes made in this test.
    EXPECT_EQ(Data("call nodeViewList(" + N(domain) + ")").rows.size(), 3u);
}

TEST_F(SystemTest, LinksJoinNodePortsAndLeaveThroughTheDomainsOwnPorts) {
    long domain = NewSystemDomain("망");
    long ports = NewSystemDomain("포트", domain);
    // The `ports` domain lends ports 1 to 3 to both nodes, while port 9 belongs to the network
    // domain itself.
    NewPorts(ports, {1, 2, 3});
    NewPorts(domain, {9});
    long pc = NewNode(domain, "PC", "computer", ports);
    long hub = NewNode(domain, "스위치", "switch", ports);
    Done("call networkNewip(" + N(pc) + ", '10.1.2.3','255.255.240.0','10.1.0000xxxxn.X','0.0.0.0','0.0.0.0','1','')");

    // Arguments are the source node, domain and port, then the destination node, domain and port;
    // node-to-node links pass 0 for the domains.
    Done("call NetworklinkViewNewNetworkink(" + N(pc) + ", 0, 1, " + N(hub) + ", 0, 1)");
    // Destination node 0 with a domain and its port 9 makes a link that leaves through the
    // domain's own port.
    Done("call NetworklinkViewNewNetworkink(" + N(hub) + ", 0, 2, 0, " + N(domain) + ", 9)");
    ResultSet links = Data("call NetworklinkViewNetworkinkList(" + N(domain) + ")");
    ASSERT_EQ(links.rows.size(), 2u);
    // The second row is the hub's outward link: source hub and port 2, destination node column 0
    // and port 9.
    EXPECT_EQ((std::vector<std::string>{Cell(links, 1, 0), Cell(links, 1, 2), Cell(links, 1, 3), Cell(links, 1, 4),
                                        Cell(links, 1, 5)}),
              (std::vector<std::string>{N(hub), "2", "0", "", "9"}));
    ResultSet connected = Data("call networkLinkViewConnectSwitch(" + N(hub) + ")");
    ASSERT_EQ(connected.rows.size(), 1u);
    // The switch reports the linked PC with its IP and mask; the "1" is the port the IP row was
    // entered for, the same port the link starts from.
    EXPECT_EQ(connected.rows[0], (std::vector<std::optional<std::string>>{N(pc), "10.1.2.3", "255.255.240.0", "1", "PC"}));

    // The link is found by its old source port and may move to another one.
    Done("call NetworklinkViewEditNetworkink(" + N(pc) + ", 1, " + N(pc) + ", 0, 3, " + N(hub) + ", 0, 3)");
    links = Data("call NetworklinkViewNetworkinkList(" + N(domain) + ")");
    // After the edit the first row's source and destination ports both read 3.
    EXPECT_EQ((std::vector<std::string>{Cell(links, 0, 2), Cell(links, 0, 5)}), (std::vector<std::string>{"3", "3"}));
    Done("call netWorkLinkViewDeleteNetWorkLink(" + N(pc) + ", 3)");
    EXPECT_EQ(Data("call NetworklinkViewNetworkinkList(" + N(domain) + ")").rows.size(), 1u);
    // A link is found by source node and port, so a second delete of pc port 3 has nothing to
    // remove and is refused.
    ExpectRefusal(Run("call netWorkLinkViewDeleteNetWorkLink(" + N(pc) + ", 3)"), "지울 링크가 없습니다.");
}

TEST_F(SystemTest, IpRowsOfASubsystemNodeAreRebuiltFromTheLinksToItsDomainsPorts) {
    long parent = NewSystemDomain("상위");
    long sub = NewSystemDomain("하위", parent);
    long ports = NewSystemDomain("포트", parent);
    NewPorts(ports, {1, 2});
    NewPorts(sub, {5, 6});
    // The inner computer lives in the sub-domain but takes its ports 1 and 2 from the `ports`
    // domain.
    long inner = NewNode(sub, "내부 PC", "computer", ports);
    // The IP on port 2 has a gateway and the description '내부'; the next IP on port 1 has neither.
    Done("call networkNewip(" + N(inner) + ", '192.168.7.2','255.255.255.0','192.168.7.X','192.168.7.1','0.0.0.0','2','내부')");
    Done("call networkNewip(" + N(inner) + ", '192.168.8.2','255.255.255.0','192.168.8.X','0.0.0.0','0.0.0.0','1','')");
    // Only inner port 2 links out to the sub-domain's port 6, so only the port 2 IP row can reach
    // the standing node.
    Done("call NetworklinkViewNewNetworkink(" + N(inner) + ", 0, 2, 0, " + N(sub) + ", 6)");
    // A sensor made with the sub-domain as its port domain plays the standing node here.
    long standing = NewNode(parent, "서브", "sensor", sub);
    // Run rather than Done, since this row on port 5 only exists to be wiped by the rebuild below.
    Run("call networkNewip(" + N(standing) + ", '1.1.1.1','255.0.0.0','1.X.X.X','0.0.0.0','0.0.0.0','5','지워질 줄')");

    // The rebuild answers no data set; its effect is read through networkViewList.
    auto result = Run("call select_network(" + N(standing) + ")");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.sets.empty());
    ResultSet rows = Data("call networkViewList(" + N(standing) + ")");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0], (std::vector<std::optional<std::string>>{
                                "192.168.7.2", "255.255.255.0", "192.168.7.1", "0.0.0.0", "6", "내부", "서브",
                                prefix_ + "하위", "내부 PC", "2", "192.168.7.X"}));

    // The same address elsewhere in the parent domain is reported, not one in another domain.
    long pc = NewNode(parent, "PC", "computer", ports);
    Done("call networkNewip(" + N(pc) + ", '192.168.7.2','255.255.255.0','192.168.7.X','0.0.0.0','0.0.0.0','1','겹침')");
    // The answer's first set is read directly rather than through DataOf, and the last argument 1
    // is the port of the PC's IP row.
    ResultSet overlap = db_.Run("call check_overlap_ip(" + N(parent) + ", " + N(pc) + ", 1)").sets.at(0);
    ASSERT_EQ(overlap.rows.size(), 1u);
    // The clash found is the standing node's rebuilt row on port 6, since the standing node lies
    // in the parent domain.
    EXPECT_EQ(overlap.rows[0], (std::vector<std::optional<std::string>>{"서브", "6", "192.168.7.2", "255.255.255.0", "내부"}));
    // Asked in the `ports` domain, which holds no such address, the check finds nothing.
    EXPECT_TRUE(db_.Run("call check_overlap_ip(" + N(ports) + ", " + N(pc) + ", 1)").sets.at(0).rows.empty());

    // The old address locates the row; the new address, mask, pattern, gateway, the old port 1 and
    // the new port 2 and description follow.
    Done("call networkViewEditip(" + N(pc) + ", '192.168.7.2','192.168.9.9','255.255.255.0','192.168.9.X',"
         "'0.0.0.0','0.0.0.0','1','2','옮김')");
    EXPECT_EQ(Column(Data("call networkViewList(" + N(pc) + ")"), 4), (std::vector<std::string>{"2"}));
    Done("call networkViewDeleteip(" + N(pc) + ",'192.168.9.9')");
    // The row is deleted by node and address, leaving the PC with no IP rows.
    EXPECT_TRUE(Data("call networkViewList(" + N(pc) + ")").rows.empty());
}

TEST_F(SystemTest, ClassesBindInterfacesByKeyAndKeepTheirObjects) {
    long domain = NewSystemDomain("컴포넌트");
    const std::string interface = prefix_ + "IFace";
    // The interface name is prefixed because interfaces are not kept inside a test domain, and 6
    // is passed again as the first key of each relation below.
    Done("call interfaceViewNewInterface('6','method'," + Q(interface) + ",'')");
    long component = NewId("call componentsNewcomponent(" + N(domain) + ",'부품','설명')");
    Done("call ComponentViewEditComponent(" + N(component) + "," + N(domain) + ",'부품 2','새 설명')");
    ResultSet info = Data("call componentEntityViewcomponentinfoList(" + N(component) + ")");
    EXPECT_EQ((std::vector<std::string>{Cell(info, 0, 2), Cell(info, 0, 4)}),
              (std::vector<std::string>{"부품 2", "새 설명"}));

    long proxy = NewId("call proxyInterfaceRalationViewNewInterface(" + N(component) + ", 6," + Q(interface) + ",'class_a')");
    // Component, interface and class match the relation made just above, so object_1 joins that
    // class rather than making a second one; the lists below show a single proxy id.
    Done("call insertProxyInserfaceRelation(" + N(domain) + ", " + N(component) + ", 6," + Q(interface) +
         ",'class_a', 'object_1')");
    Done("call insertStubInserfaceRelation(" + N(domain) + ", " + N(component) + ", 6," + Q(interface) +
         ",'class_s', 'object_s')");
    // The component id is passed here quoted as text, unlike the edit call after it.
    Done("call proxyInterfaceObjectViewNewObjectName(" + N(proxy) + ", 'object_2','" + N(component) + "')");
    Done("call proxyInterfaceObjectViewEditObjectName(" + N(proxy) + ", 'object_2', " + N(component) + ", 'object_3')");
    EXPECT_EQ(Column(Data("call proxyInterfaceObjectViewList(" + N(proxy) + ")"), 1),
              (std::vector<std::string>{"object_1", "object_3"}));
    EXPECT_EQ(Column(Data("call proxyInterfaceViewList(" + N(component) + ")"), 0), (std::vector<std::string>{N(proxy)}));
    EXPECT_EQ(Column(Data("call proxyInterfaceRelationViewClassNameList(" + N(component) + ", 6, " + Q(interface) + ")"), 0),
              (std::vector<std::string>{"class_a"}));

    // A renamed interface carries its classes along; one in use cannot be deleted.
    Done("call interfaceViewEditInterface('6'," + Q(interface) + "," + Q(interface + "2") + ",'')");
    // Column 3 of the stub list shows the renamed interface, so the stub made at the top follows
    // the rename.
    EXPECT_EQ(Column(Data("call stubInterfaceViewList(" + N(component) + ")"), 3),
              (std::vector<std::string>{interface + "2"}));
    // The interface is still used by the proxy and stub classes, so its deletion is refused.
    ExpectRefusal(Run("call interfaceViewDeleteInterface(6," + Q(interface + "2") + ")"),
                  "다른 곳에서 사용하고 있어 지우거나 바꿀 수 없습니다.");

    // A second stub class on another interface, used to walk the stub-side edit, object and delete
    // calls.
    long stub = NewId("call stubInterfaceRalationViewNewInterface(" + N(component) + ", 6,'IHeartbeat','class_s2')");
    Done("call stubInterfaceRalationViewEditInterface(" + N(stub) + ", 6,'IWaypoint','class_wp')");
    Done("call stubInterfaceObjectViewNewObjectName(" + N(stub) + ", 'wp_1','" + N(component) + "')");
    Done("call stubInterfaceObjectViewEditObjectName(" + N(stub) + ", 'wp_1', " + N(component) + ", 'wp_2')");
    EXPECT_EQ(Column(Data("call stubInterfaceObjectViewList(" + N(stub) + ")"), 1), (std::vector<std::string>{"wp_2"}));
    EXPECT_EQ(Column(Data("call stubInterfaceRelationViewClassNameList(" + N(component) + ", 6, 'IWaypoint')"), 0),
              (std::vector<std::string>{"class_wp"}));
    Done("call stubInterfaceObjectViewDelete(" + N(stub) + ", 'wp_2', " + N(component) + ")");
    EXPECT_TRUE(Data("call stubInterfaceObjectViewList(" + N(stub) + ")").rows.empty());
    Done("call stubInterfaceRalationDeleteInterface(" + N(stub) + ")");

    Done("call proxyInterfaceRalationViewEditInterface(" + N(proxy) + ", 6,'IHeartbeat','class_hb')");
    EXPECT_EQ(Data("call proxyInterfaceViewList(" + N(component) + ")").rows[0],
              (std::vector<std::optional<std::string>>{N(proxy), "6", N(component), "IHeartbeat", "NavService", "class_hb"}));
    // The proxy's object and then the class are removed before the interface can go.
    Done("call proxyInterfaceObjectViewDelete(" + N(proxy) + ", 'object_1', " + N(component) + ")");
    Done("call proxyInterfaceRalationDeleteInterface(" + N(proxy) + ")");
    // The stub made by insertStubInserfaceRelation at the top is still the only one left, so its
    // id is read from the list.
    Done("call stubInterfaceRalationDeleteInterface(" +
         Cell(Data("call stubInterfaceViewList(" + N(component) + ")"), 0, 0) + ")");
    // With no class left using it, the renamed interface can now be deleted.
    Done("call interfaceViewDeleteInterface(6," + Q(interface + "2") + ")");
    Done("call componentViewDeletecomponent(" + N(component) + "," + N(domain) + ")");
    EXPECT_TRUE(Data("call componentViewList(" + N(domain) + ")").rows.empty());
}

TEST_F(SystemTest, InstalledComponentsGetAnEntryPerObjectWithObjectIdsAndStubs) {
    long domain = NewSystemDomain("배치");
    // A PC with no port domain is enough here, since installing needs no ports.
    long pc = NewNode(domain, "PC", "computer", 0);
    long component = NewId("call componentsNewcomponent(" + N(domain) + ",'부품','')");
    Done("call insertProxyInserfaceRelation(" + N(domain) + ", " + N(component) + ", 6,'INavigation','class_nav', 'p1')");

    EXPECT_EQ(Column(Data("call nodeDeploymentViewComponentList(" + N(domain) + ", " + N(pc) + ")"), 0),
              (std::vector<std::string>{N(component)}));
    // The last argument 0 gives the new deployment no earlier deployment to copy values from; the
    // whole-domain copy passes one there.
    Done("call nodeDeploymentViewNewcomponent(" + N(pc) + ", " + N(component) + ", " + N(domain) + ", 0)");
    // Once installed, the component drops out of the list of components the PC can still take.
    EXPECT_TRUE(Data("call nodeDeploymentViewComponentList(" + N(domain) + ", " + N(pc) + ")").rows.empty());
    ResultSet installed = Data("call nodeDeploymentViewInstallList(" + N(domain) + ", " + N(pc) + ")");
    ASSERT_EQ(installed.rows.size(), 1u);
    const std::string deployment = Cell(installed, 0, 0);
    EXPECT_EQ(Cell(installed, 0, 1), N(component));

    // A new object reaches the installed copies through the editor's two steps; a class with an object
    // entered in the class dialog reaches them at once.
    long klass = std::stol(Cell(Data("call proxyInterfaceViewList(" + N(component) + ")"), 0, 0));
    Done("call proxyInterfaceObjectViewNewObjectName(" + N(klass) + ", 'p2','" + N(component) + "')");
    // The second step: each deployment of the component in the domain gets its own entry for the
    // new object p2.
    for (const std::string& id : Column(Data("call deploymentsViewDeploymentslist(" + N(domain) + ", " + N(component) + ")"), 0))
        Done("call coustum_proxyViewNewobjectid(" + id + ", " + N(klass) + ", NULL, 'p2')");
    // Unlike the proxy object above, s1 entered with its class reaches the installed copy without
    // the second step.
    Done("call insertStubInserfaceRelation(" + N(domain) + ", " + N(component) + ", 6,'IWaypoint','class_wp', 's1')");
    long stub = std::stol(Cell(Data("call stubInterfaceViewList(" + N(component) + ")"), 0, 0));
    Done("call stubInterfaceObjectViewNewObjectName(" + N(stub) + ", 's2','" + N(component) + "')");
    // The stub entry for s2 is added by hand with object id 12.
    Done("call coustum_stubViewNewobjectid(" + deployment + ", " + N(stub) + ", 12, 's2')");
    ResultSet proxies = Data("call coustim_proxyViewlistinfo(" + N(pc) + ", " + N(component) + ")");
    // Column 11 is the object name and column 5 the object id; both proxy entries start at 0.
    EXPECT_EQ(Column(proxies, 11), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(Column(proxies, 5), (std::vector<std::string>{"0", "0"}));
    ResultSet stubs = Data("call coustim_stubViewlistinfo(" + N(pc) + ", " + N(component) + ")");
    EXPECT_EQ(Column(stubs, 9), (std::vector<std::string>{"s1", "s2"}));
    // s1 reached the entry with id 0, while s2 was given 12 in the call above.
    EXPECT_EQ(Column(stubs, 3), (std::vector<std::string>{"0", "12"}));
    EXPECT_EQ(Column(stubs, 8), (std::vector<std::string>{"10000", "10000"}));

    const std::string entry = Cell(proxies, 0, 0);
    // The two trailing zeros leave the entry out of the sub-system copying exercised in the next
    // test.
    Done("call coustum_ViewEditobjectid(" + entry + ", 17, 0, 0)");
    // Sets the entry's stub object id 5 and stub IP, read back as columns 6 and 7.
    Done("call nodeproxyViewNewstubinfo(" + entry + ", 5, '192.168.0.9')");
    proxies = Data("call coustim_proxyViewlistinfo(" + N(pc) + ", " + N(component) + ")");
    // The test expects the edited entry to be read from the second row after its edit.
    EXPECT_EQ((std::vector<std::string>{Cell(proxies, 1, 0), Cell(proxies, 1, 5), Cell(proxies, 1, 6), Cell(proxies, 1, 7)}),
              (std::vector<std::string>{entry, "17", "5", "192.168.0.9"}));

    Done("call nodeDeploymentViewDeleteComponent(" + deployment + ")");
    EXPECT_TRUE(Data("call nodeDeploymentViewInstallList(" + N(domain) + ", " + N(pc) + ")").rows.empty());
    // Deleting the deployment also removes its custom_entry rows, checked straight in the table.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM custom_entry WHERE deployment_id = " + deployment), "0");
}

TEST_F(SystemTest, PublicEntriesAreClonedOntoTheNodesStandingForTheirDomain) {
    long parent = NewSystemDomain("상위");
    long sub = NewSystemDomain("하위", parent);
    // The sub-system node is made before anything is public in the sub-domain, so it must receive
    // the clones when the entry is edited.
    long first = NewNode(parent, "서브 1", "sub_system", sub);
    long inner = NewNode(sub, "내부", "computer", 0);
    long component = NewId("call componentsNewcomponent(" + N(sub) + ",'서버','')");
    Done("call insertStubInserfaceRelation(" + N(sub) + ", " + N(component) + ", 6,'IHeartbeat','class_hb', 'hb')");
    Done("call insertProxyInserfaceRelation(" + N(sub) + ", " + N(component) + ", 6,'INavigation','class_nav', 'nav')");
    Done("call nodeDeploymentViewNewcomponent(" + N(inner) + ", " + N(component) + ", " + N(sub) + ", 0)");
    // The first row's first two cells are the stub entry id and the id of its deployment.
    ResultSet stubs = Data("call coustim_stubViewlistinfo(" + N(inner) + ", " + N(component) + ")");
    const std::string entry = Cell(stubs, 0, 0), deployment = Cell(stubs, 0, 1);

    // The two trailing 1s make the entry public, which clones it at once onto the node standing
    // for the sub-domain.
    Done("call coustum_ViewEditobjectid(" + entry + ", 42, 1, 1)");
    ResultSet clones = Data("call coustim_stubViewlistinfo(" + N(first) + ", " + N(component) + ")");
    ASSERT_EQ(clones.rows.size(), 1u);
    // The clone carries object id 42 and object name hb; column 10 reads "0" on the clone.
    EXPECT_EQ((std::vector<std::string>{Cell(clones, 0, 3), Cell(clones, 0, 9), Cell(clones, 0, 10)}),
              (std::vector<std::string>{"42", "hb", "0"}));
    // Only the stub entry is public, so no proxy entry is cloned.
    EXPECT_TRUE(Data("call coustim_proxyViewlistinfo(" + N(first) + ", " + N(component) + ")").rows.empty());
    EXPECT_EQ(Column(Data("call switchSubComponentInfo(" + N(first) + ")"), 0), (std::vector<std::string>{N(component)}));

    // A node that comes later gets the domain's public entries with the loops; the object id follows.
    long second = NewNode(parent, "서브 2", "sensor", sub);
    ResultSet pending = Data("call setup_public_interface_to_subsystem(" + N(second) + ", 1)");
    // The pending row names the entry and its deployment, and its third cell "1" marks it as not
    // yet cloned for this node.
    EXPECT_EQ(pending.rows, (std::vector<std::vector<std::optional<std::string>>>{{entry, deployment, "1"}}));
    Done("call insert_subsystem_public_proxy_interface_loop(" + N(sub) + ")");
    Done("call insert_subsystem_public_stub_interface_loop(" + N(sub) + ")");
    // The arguments come from the pending row above, with 0 as the last value.
    Done("call insert_subsystem_custum_interface_loop(" + entry + ", " + deployment + ", 0)");
    // After the loops the same entry is no longer pending for the second node.
    EXPECT_EQ(Cell(Data("call setup_public_interface_to_subsystem(" + N(second) + ", 1)"), 0, 2), "0");
    // Editing the source entry again is expected to reach the clone on the second node.
    Done("call coustum_ViewEditobjectid(" + entry + ", 43, 1, 1)");
    EXPECT_EQ(Column(Data("call coustim_stubViewlistinfo(" + N(second) + ", " + N(component) + ")"), 3),
              (std::vector<std::string>{"43"}));

    // While cloned, the deployment stays; clearing Public takes the clones and their deployments away.
    std::set<std::string> places;
    RunResult clones_of = db_.Run("call check_clone_component(" + N(sub) + ", " + N(component) + ")");
    ASSERT_EQ(clones_of.sets.size(), 1u) << clones_of.error;
    // Each clone place is keyed as domain name/node name; dereferencing assumes both cells are
    // non-null.
    for (const auto& row : clones_of.sets[0].rows) places.insert(*row.at(0) + "/" + *row.at(1));
    EXPECT_EQ(places, (std::set<std::string>{prefix_ + "상위/서브 1", prefix_ + "상위/서브 2"}));
    // The deployment cannot be deleted while any clone of its entries remains.
    ExpectRefusal(Run("call nodeDeploymentViewDeleteComponent(" + deployment + ")"),
                  "Subsystem에 설치된 항목이 있습니다. 삭제 후 변경하세요");
    // Clearing the entry's public state takes the clones and the deployments they sat in.
    Done("call delete_subsystem_object(" + entry + ", " + deployment + ", 1)");
    EXPECT_TRUE(db_.Run("call check_clone_component(" + N(sub) + ", " + N(component) + ")").sets.at(0).rows.empty());
    EXPECT_TRUE(Data("call nodeDeploymentViewInstallList(" + N(parent) + ", " + N(first) + ")").rows.empty());
    // Column 10 of the source entry reads "0" once it is no longer public.
    EXPECT_EQ(Cell(Data("call coustim_stubViewlistinfo(" + N(inner) + ", " + N(component) + ")"), 0, 10), "0");
    // With no clone left, the same delete that was refused above now succeeds.
    Done("call nodeDeploymentViewDeleteComponent(" + deployment + ")");
}

TEST_F(SystemTest, DeletingASystemDomainTakesItsContentAndReleasesTheNodesStandingForIt) {
    long parent = NewSystemDomain("상위");
    long sub = NewSystemDomain("하위", parent);
    NewPorts(sub, {1});
    long standing = NewNode(parent, "서브", "sub_system", sub);
    // The inner node both lives in and takes its ports from the sub-domain, so a link to the
    // sub-domain's port and a public entry exist when the domain is deleted.
    long inner = NewNode(sub, "내부", "computer", sub);
    Done("call NetworklinkViewNewNetworkink(" + N(inner) + ", 0, 1, 0, " + N(sub) + ", 1)");
    Done("call networkNewip(" + N(inner) + ", '10.0.0.2','255.0.0.0','10.X.X.X','0.0.0.0','0.0.0.0','1','')");
    long component = NewId("call componentsNewcomponent(" + N(sub) + ",'서버','')");
    Done("call insertStubInserfaceRelation(" + N(sub) + ", " + N(component) + ", 6,'IHeartbeat','class_hb', 'hb')");
    Done("call nodeDeploymentViewNewcomponent(" + N(inner) + ", " + N(component) + ", " + N(sub) + ", 0)");
    const std::string entry = Cell(Data("call coustim_stubViewlistinfo(" + N(inner) + ", " + N(component) + ")"), 0, 0);
    // Making the entry public puts a clone deployment on the standing node, which the count below
    // expects to be gone.
    Done("call coustum_ViewEditobjectid(" + entry + ", 1, 1, 1)");

    Done("call domainViewDeleteDomain(" + N(sub) + ",'system')");
    // The four counts are joined into one string, nodes, components and ports of the sub-domain
    // and deployments on the standing node, so one comparison checks them all.
    EXPECT_EQ(Scalar("SELECT CONCAT_WS(',', (SELECT COUNT(*) FROM node WHERE domain_id = " + N(sub) +
                     "), (SELECT COUNT(*) FROM component WHERE systemdomain_id = " + N(sub) +
                     "), (SELECT COUNT(*) FROM domain_system_port WHERE domain_id = " + N(sub) +
                     "), (SELECT COUNT(*) FROM deployment WHERE node_id = " + N(standing) + "))"),
              "0,0,0,0");
    ResultSet row = Data("call nodeViewListnodeKey(" + N(standing) + ")");
    // The standing node itself survives but no longer stands for any domain.
    EXPECT_EQ((std::vector<std::string>{Cell(row, 0, 5), Cell(row, 0, 6)}), (std::vector<std::string>{"NULL", "NULL"}));
}

// The whole-domain copy, as the copy command sends it: the new nodes take the old ones' ports and IP rows,
// the deployments lend their entries' values to the copies, and the sub-system node gets the public entries
// of the domain it stands for.
TEST_F(SystemTest, AWholeDomainCopyRebuildsNodesDeploymentsAndSubsystemEntries) {
    long source = NewSystemDomain("원본");
    long sub = NewSystemDomain("하위", source);
    NewPorts(sub, {1});
    long pc = NewNode(source, "PC", "computer", sub);
    Done("call networkNewip(" + N(pc) + ", '10.0.0.2','255.0.0.0','10.X.X.X','0.0.0.0','0.0.0.0','1','원본 IP')");
    // Inner lives in the sub-domain and holds a deployment whose public entry must reach the
    // copied sub-system node.
    long inner = NewNode(sub, "내부", "computer", sub);
    long component = NewId("call componentsNewcomponent(" + N(source) + ",'부품','')");
    Done("call insertProxyInserfaceRelation(" + N(source) + ", " + N(component) + ", 6,'INavigation','class_nav', 'p')");
    Done("call nodeDeploymentViewNewcomponent(" + N(pc) + ", " + N(component) + ", " + N(source) + ", 0)");
    const std::string old_deployment = Cell(Data("call nodeDeploymentViewInstallList(" + N(source) + ", " + N(pc) + ")"), 0, 0);
    // The PC's proxy entry gets stub object id 9 and stub IP, which the copied deployment must
    // take over.
    Done("call nodeproxyViewNewstubinfo(" + Cell(Data("call coustim_proxyViewlistinfo(" + N(pc) + ", " + N(component) + ")"), 0, 0) +
         ", 9, '10.0.0.9')");
    long served = NewId("call componentsNewcomponent(" + N(sub) + ",'서버','')");
    Done("call insertStubInserfaceRelation(" + N(sub) + ", " + N(served) + ", 6,'IHeartbeat','class_hb', 'hb')");
    Done("call nodeDeploymentViewNewcomponent(" + N(inner) + ", " + N(served) + ", " + N(sub) + ", 0)");
    // Object id 7 and the two 1s make the served stub entry public.
    Done("call coustum_ViewEditobjectid(" + Cell(Data("call coustim_stubViewlistinfo(" + N(inner) + ", " + N(served) + ")"), 0, 0) +
         ", 7, 1, 1)");

    // The copy of the sub-domain first (domains are A's), then ports, components, nodes, deployments.
    long target = NewSystemDomain("사본");
    long sub_copy = NewSystemDomain("하위 사본", target);
    // Columns 1 to 3 of each port row are port, group and description, passed on as they stand.
    for (const auto& row : Data("call systemDomainPortViewList(" + N(sub) + ")").rows)
        Done("call domainPortViewNewPort(" + N(sub_copy) + ", " + *row[1] + ", " + *row[2] + ", '" + *row[3] + "')");
    long component_copy = NewId("call componentsNewcomponent(" + N(target) + ",'부품','')");
    // The old component's proxy class is read so that its object names can be copied onto the new
    // class.
    long klass = std::stol(Cell(Data("call proxyInterfaceViewList(" + N(component) + ")"), 0, 0));
    long klass_copy = NewId("call proxyInterfaceRalationViewNewInterface(" + N(component_copy) + ", 6,'INavigation','class_nav')");
    for (const std::string& name : Column(Data("call proxyInterfaceObjectViewList(" + N(klass) + ")"), 1))
        Done("call proxyInterfaceObjectViewNewObjectName(" + N(klass_copy) + ", '" + name + "','" + N(component_copy) + "')");
    // Made with port domain 0 because its ports come from the old PC in the next call, whose port
    // domain argument is also 0.
    long pc_copy = NewNode(target, "PC", "computer", 0);
    Done("call copy_node_port_talble(" + N(pc) + ", " + N(source) + ", 0, " + N(pc_copy) + ", " + N(target) + ")");
    // networkViewList columns are address, mask, gateway, second address, port, description, ...,
    // pattern at 10, reordered here into networkNewip's argument order.
    for (const auto& row : Data("call networkViewList(" + N(pc) + ")").rows)
        Done("call networkNewip(" + N(pc_copy) + ", '" + *row[0] + "','" + *row[1] + "','" + *row[10] + "','" + *row[2] +
             "','" + *row[3] + "','" + *row[4] + "','" + *row[5] + "')");
    // Passing the old deployment id makes the new deployment take its entries' values.
    Done("call nodeDeploymentViewNewcomponent(" + N(pc_copy) + ", " + N(component_copy) + ", " + N(target) + ", " +
         old_deployment + ")");
    // The copied sub-system node stands for the original sub-domain, so it gets that domain's
    // public entries.
    long subsystem_copy = NewNode(target, "서브", "sub_system", sub);
    EXPECT_TRUE(Run("call select_network(" + N(subsystem_copy) + ")").sets.empty());
    // Pass 0 and then pass 1; only rows whose third cell is "1" still need their entry cloned.
    for (int pass : {0, 1})
        for (const auto& row : Data("call setup_public_interface_to_subsystem(" + N(subsystem_copy) + ", " + N(pass) + ")").rows)
            if (row[2] == std::optional<std::string>("1"))
                Done("call insert_subsystem_custum_interface_loop(" + *row[0] + ", " + *row[1] + ", 0)");

    EXPECT_EQ(NodePorts(pc_copy), NodePorts(pc));
    EXPECT_EQ(Column(Data("call networkViewList(" + N(pc_copy) + ")"), 5), (std::vector<std::string>{"원본 IP"}));
    ResultSet copied = Data("call coustim_proxyViewlistinfo(" + N(pc_copy) + ", " + N(component_copy) + ")");
    ASSERT_EQ(copied.rows.size(), 1u);
    // Columns 6, 7 and 11 of the copied entry show the stub object id, stub IP and object name
    // taken from the old deployment.
    EXPECT_EQ((std::vector<std::string>{Cell(copied, 0, 6), Cell(copied, 0, 7), Cell(copied, 0, 11)}),
              (std::vector<std::string>{"9", "10.0.0.9", "p"}));
    // The public stub entry of the served component reached the copied sub-system node with object
    // id 7.
    EXPECT_EQ(Column(Data("call coustim_stubViewlistinfo(" + N(subsystem_copy) + ", " + N(served) + ")"), 3),
              (std::vector<std::string>{"7"}));
}

// The deployment diagrams follow a proxy entry to the stub entry with its stub object id on a node with its
// stub IP (the sample's 위치 표시기 calls 항법 관리자 and, through Ship's sub-system node, 조타 제어기).
TEST_F(SystemTest, DiagramReadsFollowProxyEntriesToTheStubsTheyCall) {
    // The arguments are fixed values from the sample data; the data set holds one match whose
    // component and node are checked by name through Ids().
    ResultSet served = Data("call nodecomponentViewstubcomponentlist(301, '192.168.1.30', 9)");
    ASSERT_EQ(served.rows.size(), 1u);
    EXPECT_EQ((std::vector<std::string>{Cell(served, 0, 4), Cell(served, 0, 6), Cell(served, 0, 10)}),
              (std::vector<std::string>{Ids().Lookup("component", "조타 제어기"), "조타 제어기",
                                        Ids().Lookup("node", "조타실 시스템")}));
    // The same call with another IP finds nothing, so the IP has to match as well.
    EXPECT_TRUE(Data("call nodecomponentViewstubcomponentlist(301, '192.168.1.31', 9)").rows.empty());

    // Expand fills the {kind:name} markers with the sample's ids before the call is run.
    ResultSet callers = Data(Ids().Expand("call nodeComponentViewProxyComponentList({node:항해 컴퓨터}, 201, "
                                          "'IWaypoint', 9, {component:항법 관리자})"));
    ASSERT_EQ(callers.rows.size(), 1u);
    EXPECT_EQ((std::vector<std::string>{Cell(callers, 0, 2), Cell(callers, 0, 5), Cell(callers, 0, 6), Cell(callers, 0, 8)}),
              (std::vector<std::string>{"위치 표시기", "192.168.1.10", "201", Ids().Lookup("node", "Captain's PC")}));

    EXPECT_EQ(Column(Data("call select_all_deploy_component_only_proxy(9)"), 3), (std::vector<std::string>{"위치 표시기"}));
    // The stubs the sample component calls, one on each node, in the order the procedure answers
    // them.
    ResultSet called = Data(Ids().Expand("call select_all_deploy_stub_component(9, {component:위치 표시기})"));
    EXPECT_EQ(Column(called, 3), (std::vector<std::string>{"항법 관리자", "조타 제어기"}));
    EXPECT_EQ(Column(called, 0), (std::vector<std::string>{Ids().Lookup("node", "항해 컴퓨터"),
                                                           Ids().Lookup("node", "조타실 시스템")}));
}

// The lists of a tree level at once: a domain the account may not read is left out (its own list calls then
// answer the refusal), an unknown one lists nothing, and every set keys its rows by the call they answer.
TEST_F(SystemTest, LevelListsLeaveOutTheDomainsTheAccountMayNotRead) {
    // Reads the domain keys from the first list set only when all ten sets are there, so a short
    // answer compares as an empty set instead of being indexed out of range.
    const auto domainsListed = [](const RunResult& result) {
        std::set<std::string> keys;
        if (result.sets.size() == 10)
            for (const auto& row : result.sets[1].rows) keys.insert(row[0].value_or("NULL"));
        return keys;
    };
    // Two known domain ids and one that no domain has, sent as a JSON-style array.
    const std::string call = "call systemDomainViewLevelLists('[9, 12, 999999]')";
    const RunResult asAdmin = Run(call);
    ASSERT_TRUE(asAdmin.ok) << asAdmin.error;
    ASSERT_EQ(asAdmin.sets.size(), 10u) << "the status set and one set per list";
    // The status set comes first and reads "1" for a completed call.
    EXPECT_EQ(Cell(asAdmin.sets[0], 0, 0), "1");
    // The admin gets a row for each asked domain, the unknown one included.
    EXPECT_EQ(domainsListed(asAdmin), (std::set<std::string>{"9", "12", "999999"}));
    // The unknown domain's single row marks an empty list.
    for (const auto& row : asAdmin.sets[1].rows)
        if (row[0] == "999999") {
            EXPECT_FALSE(row[1].has_value());
        }

    TestConnection user(Sample());
    ASSERT_TRUE(user.Login("user", "user"));
    // The `user` account gets rows for domain 9 only; both 12 and the unknown id are left out.
    EXPECT_EQ(domainsListed(user.Run(call)), (std::set<std::string>{"9"}));
}

}  // namespace
