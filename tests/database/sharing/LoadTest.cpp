// Sixteen sessions of the shared account reading and changing one design for a few seconds, as a team does
// on a busy day. Afterwards the design must still hold together, and no session may have seen a raw error of
// the server: every failure is a refusal in the usual form.

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

#include "SharingTestSupport.h"

using namespace tamo::testing;
using namespace tamo::testing::sharing;

namespace {

// Sets the number of accounts, workers and connections, and bounds the account that case 14 picks,
// so the sessions only ever target each other's accounts.
constexpr int kSessions = 16;
// Each worker stops only once this time has passed and it has made more than kCallsPerSession
// calls, or once kSlowMachineGrace more has passed. For example, a session with 4 calls after 3 s
// keeps going until its 11th call or until 63 s.
constexpr auto kDuration = std::chrono::seconds(3);
constexpr auto kSlowMachineGrace = std::chrono::seconds(60);
constexpr int kCallsPerSession = 10;

// Every run prepares the same database name, so RunName keeps the new domains and accounts of
// different runs apart.
ConnectionValues Design() { return TestDatabase::Prepare("sharing_load", true); }

// Names of this test process, so that a second run on the same database meets none of the first's.
std::string RunName(const std::string& stem) {
    // The static local is computed once per process, so every name of one run carries the same
    // tag. SessionAccount(3) is then "load", the tag and "_s3" for every caller in this process.
    static const std::string run = UniqueTag();
    return stem + run;
}
std::string SessionAccount(int session) { return RunName("load") + "_s" + std::to_string(session); }

// The rows of an administrator's query, each split at its tabs.
std::vector<std::vector<std::string>> Rows(const std::string& database, const std::string& sql) {
    // An empty query output gives no rows. std::getline drops an empty cell after a final tab, so
    // such a row is one cell short and row.at then throws.
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(TestDatabase::AdminQuery(database, sql));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Whether following the edges from any node comes back to it.
bool HasCycle(const std::multimap<std::string, std::string>& edges) {
    // This is a depth-first search with three states. operator[] starts an unseen node at 0, and
    // reaching a node that is still on the current path closes a cycle. With a→b and b→a: a
    // becomes 1, b becomes 1, then a is met at 1, so the answer is true. A self-edge such as a
    // domain above itself is caught the same way.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        if (state[node] == 1) return true;
        if (state[node] == 2) return false;
        state[node] = 1;
        for (auto [edge, end] = edges.equal_range(node); edge != end; ++edge)
            if (visit(edge->second)) return true;
        state[node] = 2;
        return false;
    };
    // Only keys start a search. A node that is only a target, such as "0", is reached through its
    // edges, and a finished node returns at once, so repeated multimap keys cost little.
    for (const auto& [node, next] : edges)
        if (visit(node)) return true;
    return false;
}

// The domains the sessions work in: the root and its eight domains made before, then those the sessions made.
class Pool {
public:
    // The mutex guards domains_ against workers that add and pick at the same time. Deleted
    // domains are never removed, so later picks may name domains that are gone, and those calls
    // are meant to be refused.
    void AddDomain(int id) {
        std::lock_guard lock(mutex_);
        domains_.push_back(id);
    }
    int AnyDomain(std::mt19937& random) { return Any(random, 0); }
    // One that a session made (not the root and the domains made before the sessions began), or 0.
    int AnyMadeDomain(std::mt19937& random) { return Any(random, kFirstMade); }

    // Index 0 is the root and indexes 1 to 8 are L0 to L7, which the test adds before the sessions
    // start, so session-made domains begin at 9.
    static constexpr size_t kFirstMade = 9;

private:
    // Draws uniformly from [first, size-1], or returns 0 when nothing lies there. With 12 domains
    // and first 9, the pick is one of indexes 9, 10 and 11. Once the root is added, AnyDomain
    // never yields 0.
    int Any(std::mt19937& random, size_t first) {
        std::lock_guard lock(mutex_);
        if (domains_.size() <= first) return 0;
        return domains_[std::uniform_int_distribution<size_t>(first, domains_.size() - 1)(random)];
    }

    std::mutex mutex_;
    std::vector<int> domains_;
};

// One session's work: a random mix of the reads and changes of the trees, until the time is up.
class Worker {
public:
    // Seeds differ per session (1000 + i), so the mixes differ, but the interleaving of sessions
    // is still left to timing.
    Worker(TestConnection& db, Pool& pool, int method_domain, unsigned seed)
        : db_(db), pool_(pool), method_domain_(method_domain), random_(seed) {}

    // Until the time is up and the session made its share of calls (a busy machine gets more time, up to a
    // limit), so that the load is a load also where the sessions run slowly.
    void Run(std::chrono::steady_clock::time_point until) {
        const auto limit = until + kSlowMachineGrace;
        for (auto now = std::chrono::steady_clock::now(); now < limit; now = std::chrono::steady_clock::now()) {
            if (now >= until && calls_ > kCallsPerSession) break;
            Step();
        }
    }
    const std::vector<std::string>& Faults() const { return faults_; }
    int Calls() const { return calls_; }

private:
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    std::string Name() { return 'w' + std::to_string(random_() % 100000); }

    // Every call counts, including the list calls that AnyItem and ItemName make. A result that
    // DoneOrRefused rejects is kept with its text and error as a fault and reported only after all
    // sessions end.
    RunResult Call(const std::string& text) {
        RunResult result = db_.Run(text);
        ++calls_;
        if (!DoneOrRefused(result)) faults_.push_back(text + ": " + result.error);
        return result;
    }

    // An item of a domain, by the id the list gives, or 0.
    int AnyItem(int domain) {
        // Takes the id from column 0 of the second result set. A failed or empty list gives 0,
        // which the alias calls then name on purpose.
        RunResult list = Call("call metadataViewMetadataList(" + std::to_string(domain) + ", '%%', 'data')");
        if (!list.ok || list.sets.size() < 2 || list.sets[1].rows.empty()) return 0;
        const auto& rows = list.sets[1].rows;
        return std::stoi(rows[static_cast<size_t>(Pick(static_cast<int>(rows.size())))][0].value_or("0"));
    }
    std::string ItemName(int domain) {
        RunResult list = Call("call metadataViewMetadataList(" + std::to_string(domain) + ", '%%', 'data')");
        // Returns "none", and later the name from column 2, so that a call still goes out when the
        // domain has no items.
        if (!list.ok || list.sets.size() < 2 || list.sets[1].rows.empty()) return "none";
        return list.sets[1].rows[static_cast<size_t>(Pick(static_cast<int>(list.sets[1].rows.size())))][2].value_or("");
    }

    void Step() {
        // The two domains are drawn independently and may be the same one, so case 4 can place a
        // domain under itself and case 5 can link it to itself. The final tree and cycle checks
        // must hold anyway.
        const std::string domain = std::to_string(pool_.AnyDomain(random_));
        const std::string other = std::to_string(pool_.AnyDomain(random_));
        // Pick(16) gives 0 to 15: cases 0 to 14 each have a one-in-sixteen share, and 15 falls to
        // the path query.
        switch (Pick(16)) {
            case 0: Call("call mainViewDomainList(0, 'data')"); break;
            case 1: Call("call select_search_data_name('w')"); break;
            case 2: Call("call methodViewMethodList(" + std::to_string(method_domain_) + ", 'method', 'ALL', '%', '%')"); break;
            case 3: {
                const int id = NewDomainId(Call("call domainViewNewDomain('data', " + domain + ", '" + Name() +
                                                "', 0, '1', '')"));
                if (id > 0) pool_.AddDomain(id);
                break;
            }
            case 4: Call("call domainViewEditUpperIDDomain(" + domain + ", " + other + ", 'data')"); break;
            case 5: Call("call domainViewNewParentDomain(" + domain + ", 'data', " + other + ", 0)"); break;
            // Before any session has made a domain, AnyMadeDomain gives 0, so the delete names
            // domain 0 rather than the root or L0 to L7.
            case 6: Call("call domainViewDeleteDomain(" + std::to_string(pool_.AnyMadeDomain(random_)) + ", 'data')"); break;
            case 7: Call("call metadataViewNewMetadata(" + domain + ", '" + Name() + "', 'struct', 0, '', '', '')"); break;
            case 8:
                Call("call metadataViewNewMetadata(" + domain + ", '" + Name() + "', 'alias', " +
                     std::to_string(AnyItem(std::stoi(other))) + ", '', '', '')");
                break;
            case 9: {
                const std::string name = ItemName(std::stoi(domain));
                Call("call metadataViewEditMetadata(" + domain + ", '" + name + "', '" + name + "', 'alias', " +
                     std::to_string(AnyItem(std::stoi(other))) + ", '', '', '')");
                break;
            }
            case 10: Call("call metadataViewDeleteMetadata(" + domain + ", '" + ItemName(std::stoi(domain)) + "')"); break;
            case 11:
                Call("call metadataViewNewMetafield(" + domain + ", '" + ItemName(std::stoi(domain)) + "', '" + Name() +
                     "', 0, 'alias', " + other + ", '" + ItemName(std::stoi(other)) + "', '', '', 'NO', 0, '')");
                break;
            case 12:
                Call("call metadataViewNewMetafield(" + domain + ", '" + ItemName(std::stoi(domain)) + "', '" + Name() +
                     "', 0, 'int32_t', 0, '', '', '', 'NO', 0, '')");
                break;
            case 13:
                Call("call methodViewNewMethod(" + std::to_string(method_domain_) + ", 'CALL', " +
                     std::to_string(Pick(60000)) + ", '" + Name() + "', " + domain + ", '" +
                     ItemName(std::stoi(domain)) + "', 0, '', '')");
                break;
            case 14: {
                // The sessions take each other's administrator right.
                const std::string target = SessionAccount(Pick(kSessions));
                Call(Pick(2) ? "call acountlistViewToggleSupermanager('" + target + "')"
                             : "call acountlistViewDeleteAcount('" + target + "')");
                break;
            }
            default: Call("call get_domain_path(" + domain + ", 'data')"); break;
        }
    }

    TestConnection& db_;
    Pool& pool_;
    int method_domain_;
    std::mt19937 random_;
    std::vector<std::string> faults_;
    int calls_ = 0;
};

TEST(Load, SixteenSessionsLeaveADesignThatHoldsTogether) {
    const ConnectionValues server = Design();
    TestConnection admin(server);
    ASSERT_TRUE(admin.Login("admin", "admin"));
    Pool pool;
    // RunName keeps the root apart from roots that earlier runs left in the same database.
    const int root = NewDomainId(admin.Run("call domainViewNewDomain('data', 0, '" + RunName("LoadRoot") +
                                           "', 0, '1', '')"));
    ASSERT_GT(root, 0);
    pool.AddDomain(root);
    // Each of L0 to L7 gets a struct 'S', so the item lists of the first domains are not empty.
    for (int i = 0; i < 8; ++i) {
        const int id = NewDomainId(admin.Run("call domainViewNewDomain('data', " + std::to_string(root) + ", 'L" +
                                             std::to_string(i) + "', 0, '1', '')"));
        ASSERT_GT(id, 0);
        pool.AddDomain(id);
        ASSERT_TRUE(Succeeded(admin.Run("call metadataViewNewMetadata(" + std::to_string(id) +
                                        ", 'S', 'struct', 0, '', '', '')")));
    }
    const int methods = NewDomainId(admin.Run("call domainViewNewDomain('method', 0, '" + RunName("LoadService") +
                                              "', 0, '1', '')"));
    ASSERT_GT(methods, 0);
    std::vector<std::string> accounts;
    for (int i = 0; i < kSessions; ++i) {
        accounts.push_back(SessionAccount(i));
        ASSERT_TRUE(Succeeded(admin.Run("call acountlistViewNewAcount('" + accounts.back() + "','" + accounts.back() +
                                        "','')")));
        // Each new account is toggled once, so every session starts out able to make administrator
        // changes.
        ASSERT_TRUE(Succeeded(admin.Run("call acountlistViewToggleSupermanager('" + accounts.back() + "')")));
    }

    Sessions sessions(server, accounts);
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < kSessions; ++i)
        workers.push_back(std::make_unique<Worker>(sessions[static_cast<size_t>(i)], pool, methods, 1000u + i));
    const auto until = std::chrono::steady_clock::now() + kDuration;
    sessions.RunTogether([&](size_t session, TestConnection&) { workers[session]->Run(until); });

    int calls = 0;
    for (const auto& worker : workers) {
        calls += worker->Calls();
        for (const std::string& fault : worker->Faults()) ADD_FAILURE() << fault;
    }
    // The bar is more than 16 × 10 = 160 calls in all, which every worker passes when it leaves
    // through the kCallsPerSession condition.
    EXPECT_GT(calls, kSessions * kCallsPerSession);

    const std::string& db = server.database;
    EXPECT_NE(AdminValue(db, "SELECT COUNT(*) FROM account WHERE is_administrator = 1"), "0");

    // "0" counts as a known upper id because top-level domains are made with upper 0.
    std::set<std::string> domains = {"0"};
    std::multimap<std::string, std::string> tree, links, aliases;
    for (const auto& row : Rows(db, "SELECT id, upper_id FROM domain")) {
        domains.insert(row.at(0));
        tree.emplace(row.at(0), row.at(1));
    }
    // Every upper id must name a domain that still stands, or 0, so a delete must not orphan a
    // child.
    for (const auto& [id, upper] : tree) EXPECT_TRUE(domains.count(upper)) << "domain " << id << " under " << upper;
    EXPECT_FALSE(HasCycle(tree)) << "the domain tree has a cycle";
    // Only links with flag 0 go into the cycle check.
    for (const auto& row : Rows(db, "SELECT domain_id, parent_id FROM domain_parent WHERE flag = 0"))
        links.emplace(row.at(0), row.at(1));
    EXPECT_FALSE(HasCycle(links)) << "the parent links have a cycle";

    // COUNT(*) equals the distinct (data_id, seq) count only when no item has two fields with one
    // seq, and then the query prints 1.
    EXPECT_EQ(AdminValue(db, "SELECT COUNT(*) = COUNT(DISTINCT data_id, seq) FROM data_field"), "1");
    // Lists each item, field or method whose domain-and-name reference names no existing item. An
    // empty output means every reference still resolves.
    const char* unresolved =
        "SELECT CONCAT('item ', d.id) FROM data_item d WHERE d.real_domain_id IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM data_item r WHERE r.domain_id = d.real_domain_id AND r.name = d.real_data_name) "
        "UNION ALL SELECT CONCAT('field ', f.id) FROM data_field f WHERE f.real_domain_id IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM data_item r WHERE r.domain_id = f.real_domain_id AND r.name = f.real_data_name) "
        "UNION ALL SELECT CONCAT('method ', m.id) FROM method m WHERE (m.in_domain_id IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM data_item r WHERE r.domain_id = m.in_domain_id AND r.name = m.in_data_name)) OR "
        "(m.out_domain_id IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM data_item r WHERE r.domain_id = m.out_domain_id AND r.name = m.out_data_name))";
    EXPECT_EQ(TestDatabase::AdminQuery(db, unresolved), "");

    // The edge runs from an item, or from a field's owning item, to the item it refers to, so a
    // cycle means the data refer to each other in a loop.
    for (const auto& row : Rows(db, "SELECT d.id, r.id FROM data_item d JOIN data_item r ON r.domain_id = "
                                    "d.real_domain_id AND r.name = d.real_data_name UNION ALL SELECT f.data_id, r.id "
                                    "FROM data_field f JOIN data_item r ON r.domain_id = f.real_domain_id AND "
                                    "r.name = f.real_data_name"))
        aliases.emplace(row.at(0), row.at(1));
    EXPECT_FALSE(HasCycle(aliases)) << "the data refer to each other in a cycle";
}

}  // namespace
