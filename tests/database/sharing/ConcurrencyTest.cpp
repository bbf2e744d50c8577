// Sessions that change the same part of the design at the same moment. Each race is tried a bounded number of
// times: without the locks of the procedures most tries break the design, with them none may.

#include <set>
#include <sstream>

#include "SharingTestSupport.h"

using namespace tamo::testing;
using namespace tamo::testing::sharing;

namespace {

// Each test opens the same design database, so the names every test makes are built with Unique to
// keep them apart from the other tests' names.
ConnectionValues Design() { return TestDatabase::Prepare("sharing_races", true); }

// Makes a domain as admin; its id.
int NewDomain(TestConnection& admin, const std::string& kind, int parent, const std::string& name) {
    // Builds the domainViewNewDomain call with the kind quoted and the parent as a bare number,
    // and passes its answer to NewDomainId.
    return NewDomainId(admin.Run("call domainViewNewDomain('" + kind + "', " + std::to_string(parent) + ", '" + name +
                                 "', 0, '1', '')"));
}

// Each try makes a fresh pair of supermanager accounts, logs each pair member into its own
// session, and has each session take the other's right at the same moment. At the end, exactly one
// account of every pair may still be an administrator.
TEST(Races, TwoAdministratorsTakingEachOthersRightLeaveOne) {
    constexpr int kTries = 60;
    const ConnectionValues server = Design();
    Sessions admin(server, {"admin"});
    std::string setup;
    // All 120 accounts of the 60 tries are made and raised to supermanager in one multi-statement
    // batch, so the timed part of each try runs only the race itself.
    for (int attempt = 0; attempt < kTries; ++attempt)
        for (const std::string& name : {Unique("ra", attempt), Unique("rb", attempt)})
            setup += "call acountlistViewNewAcount('" + name + "','" + name + "',''); call acountlistViewToggleSupermanager('" +
                     name + "');";
    ASSERT_TRUE(admin[0].Run(setup).ok);

    Sessions pair(server, {"admin", "admin"});
    // The tries cycle through the variants by attempt % 3: both delete, both toggle, and delete
    // against toggle. For example, try 4 uses variant 1, both toggle.
    const std::string variants[][2] = {{"call acountlistViewDeleteAcount", "call acountlistViewDeleteAcount"},
                                       {"call acountlistViewToggleSupermanager", "call acountlistViewToggleSupermanager"},
                                       {"call acountlistViewDeleteAcount", "call acountlistViewToggleSupermanager"}};
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string a = Unique("ra", attempt), b = Unique("rb", attempt);
        // Session 0 acts as a and session 1 as b, so each call is made by the account that the
        // other call targets.
        ASSERT_TRUE(pair[0].Login(a, a) && pair[1].Login(b, b));
        const auto& variant = variants[attempt % 3];
        const auto answers = pair.Race({variant[0] + "('" + b + "')", variant[1] + "('" + a + "')"});
        for (const RunResult& answer : answers) EXPECT_TRUE(DoneOrRefused(answer)) << attempt;
        EXPECT_FALSE(answers[0].ok && answers[1].ok) << "both took the other's right in try " << attempt;
    }
    // The comma on each side of the list lets the search at the next loop match a name only as a
    // whole entry, not as part of a longer id.
    const std::string administrators = TestDatabase::AdminQuery(
        server.database, "SELECT CONCAT(',', GROUP_CONCAT(user_id), ',') FROM account WHERE is_administrator = 1");
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const bool a = administrators.find("," + Unique("ra", attempt) + ",") != std::string::npos;
        const bool b = administrators.find("," + Unique("rb", attempt) + ",") != std::string::npos;
        // When a equals b, the message reads "both" if a is set and "none" otherwise.
        EXPECT_TRUE(a != b) << "try " << attempt << " left " << (a ? "both" : "none");
    }
}

// A parent link, or a move in the tree, that closes a cycle with one made at the same moment.
TEST(Races, LinksAndMovesMadeAtOnceCloseNoCycle) {
    // The first 40 tries race parent links and the last 20 race moves in the tree, each try on its
    // own fresh pair of domains.
    constexpr int kLinkTries = 40, kMoveTries = 20;
    const ConnectionValues server = Design();
    Sessions admin(server, {"admin"});
    std::string setup;
    for (int attempt = 0; attempt < kLinkTries + kMoveTries; ++attempt)
        for (const char* stem : {"cx", "cy"})
            setup += "call domainViewNewDomain('data', 0, '" + Unique(stem, attempt) + "', 0, '1', '');";
    const RunResult made = admin[0].Run(setup);
    ASSERT_TRUE(made.ok) << made.error;
    // Each domain call answers two result sets, so each try owns four of them. The new ids sit in
    // the second and fourth, which are read below.
    ASSERT_EQ(made.sets.size(), size_t(4 * (kLinkTries + kMoveTries)));

    Sessions pair(server, {"admin", "admin"});
    std::string pairs;
    for (int attempt = 0; attempt < kLinkTries + kMoveTries; ++attempt) {
        // For example, try 2 reads cx's id from set 9 and cy's id from set 11.
        const std::string x = CellText(made, size_t(4 * attempt + 1), 0, 0);
        const std::string y = CellText(made, size_t(4 * attempt + 3), 0, 0);
        const bool links = attempt < kLinkTries;
        // Each session makes one domain the parent of the other, or moves it under the other. If
        // both calls succeeded, x and y would sit above each other, which is a cycle.
        const auto answers = links ? pair.Race({"call domainViewNewParentDomain(" + x + ",'data'," + y + ",0)",
                                                "call domainViewNewParentDomain(" + y + ",'data'," + x + ",0)"})
                                   : pair.Race({"call domainViewEditUpperIDDomain(" + x + "," + y + ",'data')",
                                                "call domainViewEditUpperIDDomain(" + y + "," + x + ",'data')"});
        for (const RunResult& answer : answers) EXPECT_TRUE(DoneOrRefused(answer)) << attempt;
        EXPECT_FALSE(answers[0].ok && answers[1].ok) << (links ? "links" : "moves") << " made a cycle in try " << attempt;
        // Builds an inline table with one row per try, holding its two ids and its kind, so that
        // the single check query below can count the links or moves of every pair at once.
        pairs += (pairs.empty() ? "" : " UNION ALL ") + std::string("SELECT ") + x + " AS x, " + y + " AS y, " +
                 (links ? "1" : "0") + " AS links";
    }
    // Of each pair, exactly one link or one move was made.
    EXPECT_EQ(TestDatabase::AdminQuery(
                  server.database,
                  "SELECT p.x, p.y FROM (" + pairs + ") p WHERE 1 <> IF(p.links, "
                  "(SELECT COUNT(*) FROM domain_parent l WHERE l.flag = 0 AND l.domain_id IN (p.x, p.y) AND "
                  "l.parent_id IN (p.x, p.y)), "
                  "(SELECT COUNT(*) FROM domain d WHERE d.id IN (p.x, p.y) AND d.upper_id IN (p.x, p.y)))"),
              "");
}

// Sixteen sessions each append ten fields to one new structure at the same moment; the stored
// positions must still be distinct and gapless.
TEST(Races, SixteenSessionsAppendingFieldsGetDistinctPositions) {
    const ConnectionValues server = Design();
    Sessions admin(server, {"admin"});
    const std::string structure = Unique("Appended", 0);
    ASSERT_TRUE(Succeeded(admin[0].Run("call metadataViewNewMetadata(1, '" + structure + "', 'struct', 0, '', '', '')")));
    Sessions sessions(server, std::vector<std::string>(16, "admin"));
    std::vector<std::vector<RunResult>> answers(sessions.size());
    // Each session writes only its own slot of answers, which was sized before the sessions start,
    // so the sessions never grow a shared vector.
    sessions.RunTogether([&](size_t session, TestConnection& db) {
        for (int field = 0; field < 10; ++field)
            answers[session].push_back(db.Run("call metadataViewNewMetafield(1, '" + structure + "', 'f" +
                                              std::to_string(session) + "_" + std::to_string(field) +
                                              "', 0, 'int32_t', 0, '', '', '', 'NO', 0, '')"));
    });
    for (const auto& session : answers)
        for (const RunResult& answer : session) EXPECT_TRUE(Succeeded(answer));
    // The four values are the row count, the distinct count, the smallest and the largest
    // position. 160 distinct values from 1 to 160 can only be exactly 1 to 160.
    EXPECT_EQ(AdminValue(server.database, "SELECT CONCAT(COUNT(*), ' ', COUNT(DISTINCT f.seq), ' ', MIN(f.seq), ' ', "
                                          "MAX(f.seq)) FROM data_field f JOIN data_item d ON d.id = f.data_id "
                                          "WHERE d.domain_id = 1 AND d.name = '" + structure + "'"),
              "160 160 1 160");
}

// Two sessions give the sub-system nodes of 조타실 (10) its public entries at once: every node gets one clone of
// each entry, not one per session.
TEST(Races, PublicEntriesClonedTwiceAtOnceAreClonedOnce) {
    constexpr int kTries = 20;
    const ConnectionValues server = Design();
    Sessions admin(server, {"admin"});
    Sessions pair(server, {"admin", "admin"});
    const std::string clone = "call insert_subsystem_public_proxy_interface_loop(10)";
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::string name = Unique("clone", attempt);
        // A fresh node per try means the duplicate count below looks only at the clones of this
        // try.
        ASSERT_TRUE(Succeeded(admin[0].Run("call nodeNewNodes(12, '" + name + "', 'sub_system', '', 10)")));
        for (const RunResult& answer : pair.Race({clone, clone})) EXPECT_TRUE(DoneOrRefused(answer)) << attempt;
        // Groups this node's cloned entries by their source and counts the sources cloned more
        // than once; the count must be 0.
        EXPECT_EQ(AdminValue(server.database,
                             "SELECT COUNT(*) FROM (SELECT c.source_entry_id FROM custom_entry c "
                             "JOIN deployment d ON d.id = c.deployment_id JOIN node n ON n.id = d.node_id "
                             "WHERE n.name = '" + name + "' GROUP BY c.source_entry_id HAVING COUNT(*) > 1) twice"),
                  "0")
            << "try " << attempt;
    }
}

// Every kind of named thing, created under one name by six sessions at once: one wins, the others are refused.
TEST(Races, OneNameCreatedBySixSessionsAtOnceIsRefusedToAllButOne) {
    const ConnectionValues server = Design();
    Sessions sessions(server, std::vector<std::string>(6, "admin"));
    // In these templates, %s takes the shared name, %c a per-session method code, and %d marks the
    // join, whose domain is made per round.
    const std::vector<std::string> creations = {
        "call domainViewNewDomain('data', 1, '%s', 0, '1', '')",
        "call metadataViewNewMetadata(1, '%s', 'struct', 0, '', '', '')",
        "call methodViewNewMethod(6, 'CALL', %c, '%s', 0, '', 0, '', '')",
        "call interfaceViewNewInterface(6, 'method', '%s', '')",
        "call acountlistViewNewAcount('%s', 'pw', '')",
        "call nodeNewNodes(9, '%s', 'computer', '', 0)",
        "call componentsNewcomponent(9, '%s', '')",
        "call metadataViewNewMetafield(1, 'Fielded', '%s', 0, 'int32_t', 0, '', '', '', 'NO', 0, '')",
        // Last, as its sessions log in with accounts of their own.
        "call userViewJoinDomain(%d, 'data')",
    };
    Sessions admin(server, {"admin"});
    // Makes the structure that the field template adds its field to. It is made before the loop,
    // so every round races only on the field name.
    admin[0].Run("call metadataViewNewMetadata(1, 'Fielded', 'struct', 0, '', '', '')");
    int round = 0;
    for (const std::string& creation : creations) {
        // The round counter keeps counting across all templates, so the 9 × 15 = 135 rounds each
        // use their own name.
        for (int repeat = 0; repeat < 15; ++repeat, ++round) {
            const std::string name = Unique("same", round);
            std::vector<std::string> calls;
            // Joining: six sessions of one new account apply to one new domain.
            if (creation.find("%d") != std::string::npos) {
                const int domain = NewDomain(admin[0], "data", 0, name);
                ASSERT_TRUE(Succeeded(admin[0].Run("call acountlistViewNewAcount('" + name + "','" + name + "','')")));
                // Every session logs in as the new account, so all six join requests come from one
                // applicant.
                for (size_t session = 0; session < sessions.size(); ++session) ASSERT_TRUE(sessions[session].Login(name, name));
                calls.assign(sessions.size(), "call userViewJoinDomain(" + std::to_string(domain) + ", 'data')");
            } else {
                for (size_t session = 0; session < sessions.size(); ++session) {
                    std::string call = creation;
                    call.replace(call.find("%s"), 2, name);
                    if (const auto code = call.find("%c"); code != std::string::npos)
                        call.replace(code, 2, std::to_string(20000 + round * 8 + static_cast<int>(session)));
                    calls.push_back(call);
                }
            }
            const auto answers = sessions.Race(calls);
            int done = 0;
            for (const RunResult& answer : answers) {
                EXPECT_TRUE(DoneOrRefused(answer)) << creation;
                done += answer.ok ? 1 : 0;
            }
            // Exactly one of the six calls must succeed. Zero successes fails as well, so refusing
            // every call does not pass.
            EXPECT_EQ(done, 1) << creation << " in round " << round;
        }
    }
}

}  // namespace
