// The rights rules as one table: account right x domain grade x visibility x operation -> allowed or refused,
// over the procedures of every area that decide by them.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "DomainTestSupport.h"

namespace tamo::testing {
namespace {

// The order fixes what each letter of a GradeRule string means and what index g picks in AllCases.
// "none" is the one grade for which r_plain never joins the domain.
const char* const kGrades[] = {"manager", "member", "guest", "applicant", "none"};
const char* const kVisibilities[] = {"public", "private"};
const char* const kKinds[] = {"data", "method", "system"};

// For example, DomainName("private", "guest") gives "권한_private_guest". Every kind reuses the same
// names, so domains_ puts the kind in front of each key.
std::string DomainName(const std::string& visibility, const std::string& grade) {
    return "권한_" + visibility + "_" + grade;
}

// The fixture design, made once per test run (the tests run as parallel processes on one database):
//   accounts  r_plain (no right), r_creator (may create domains), r_accounts (may create accounts),
//             r_admin (administrator), r_target (a member whose grade the commands change), r_doomed
//   domains   of each kind (data, method, system), one per visibility and grade, in which r_plain holds that
//             grade ("none": no membership; r_target is a guest of each); the public data domain "권한_부모"
//             as a link target.
class RightsDesign {
public:
    // A function-local static, so each test process builds the design on its first call. If the
    // constructor throws, C++ runs it again on the next call.
    static RightsDesign& Get() {
        static RightsDesign design;
        return design;
    }
    const ConnectionValues& values() const { return values_; }
    // The key is "kind name", as filled in the constructor. at() throws std::out_of_range when the
    // listing had no such domain.
    int domain(const std::string& kind, const std::string& visibility, const std::string& grade) const {
        return domains_.at(kind + " " + DomainName(visibility, grade));
    }
    // The listing's pattern '권한%' also returns 권한_부모, which is how this key gets its id.
    int parent() const { return domains_.at("data 권한_부모"); }

private:
    // Parallel processes share one database, so an exclusive flock on a file in the server
    // directory lets one process in at a time. The first process to find no marker file builds the
    // design and then creates the marker. The others wait on the lock and then only read the ids
    // back. The lock is held until the ids are read, so no process lists a half-built design.
    RightsDesign() : values_(TestDatabase::Prepare("domain_rights", false)) {
        const std::string lockPath = TestDatabase::ServerDir() + "/domain_rights.design.lock";
        const std::string marker = TestDatabase::ServerDir() + "/domain_rights.design.ready";
        int fd = open(lockPath.c_str(), O_CREAT | O_RDWR, 0600);
        flock(fd, LOCK_EX);
        TestConnection db(values_);
        if (access(marker.c_str(), F_OK) != 0) {
            Make(db);
            // Creates an empty marker file. Only whether it exists is ever checked.
            close(open(marker.c_str(), O_CREAT | O_WRONLY, 0600));
        }
        // When Make was skipped this connection has not logged in yet, and the listing below needs
        // an account that sees private domains too.
        db.Login("admin", "admin");
        for (const char* kind : kKinds) {
            // Set 0 is the status set and set 1 holds the domains, with the id in column 0 and the
            // name in column 1.
            RunResult all = db.Run(std::string("call mainViewDomainAllList('권한%','") + kind + "')");
            for (const auto& row : all.sets.at(1).rows)
                domains_[std::string(kind) + " " + row[1].value_or("")] = std::stoi(row[0].value_or("0"));
        }
        flock(fd, LOCK_UN);
        close(fd);
    }

    // Throws so that a failed step of the design stops construction, instead of leaving a
    // half-built fixture that later cases would misread.
    static void Must(TestConnection& db, const std::string& call) {
        RunResult run = db.Run(call);
        if (!Succeeded(run)) throw std::runtime_error(call + ": " + run.error);
    }

    // Each account gets its own name as password, which is what LoginAs expects. That makes 3
    // kinds × 2 visibilities × 5 grades = 30 graded domains, plus the link target. To join, the
    // connection logs in as the account and then logs back in as admin, because the grading calls
    // that follow need admin.
    void Make(TestConnection& db) {
        db.Login("admin", "admin");
        for (const char* account : {"r_plain", "r_creator", "r_accounts", "r_admin", "r_target", "r_doomed"})
            Must(db, std::string("call acountlistViewNewAcount('") + account + "','" + account + "','')");
        Must(db, "call acountlistViewToggleNewDomain('r_creator')");
        Must(db, "call acountlistViewToggleNewAcount('r_accounts')");
        Must(db, "call acountlistViewToggleSupermanager('r_admin')");
        Must(db, "call domainViewNewDomain('data',0,'권한_부모', 0,'1','')");
        for (const std::string kind : kKinds) {
            for (const std::string visibility : kVisibilities) {
                for (const std::string grade : kGrades) {
                    const std::string name = DomainName(visibility, grade);
                    // Public domains pass '1' in the visibility position and private ones pass
                    // '0'.
                    RunResult made = db.Run("call domainViewNewDomain('" + kind + "',0,'" + name + "', 0,'" +
                                            (visibility == "public" ? "1" : "0") + "','')");
                    // NewDomainId reads the id from the answer's second set. It gives -1 if the
                    // creation did not succeed.
                    const std::string id = std::to_string(NewDomainId(made));
                    for (const std::string account : {"r_target", "r_plain"}) {
                        // For "none", r_plain stays outside the domain. For "applicant", it joins,
                        // but none of the grading calls below follows, so it keeps the grade the
                        // join leaves.
                        if (account == "r_plain" && grade == "none") continue;
                        db.Login(account, account);
                        Must(db, "call domainAccountViewJoinPrivateDomain('" + name + "',0,'" + kind + "')");
                        db.Login("admin", "admin");
                    }
                    // The shared prefix "(id,'kind','" that the grading calls complete with an
                    // account name and a closing quote and parenthesis.
                    const std::string target = "(" + id + ",'" + kind + "','";
                    // r_target becomes a guest of every domain, so the "grade a member" operation
                    // always has a member to grade.
                    Must(db, "call userViewEditDomainUserGuest" + target + "r_target')");
                    if (grade == "manager") Must(db, "call userViewEditDomainUserManager" + target + "r_plain')");
                    if (grade == "member") Must(db, "call userViewEditDomainUserMember" + target + "r_plain')");
                    if (grade == "guest") Must(db, "call userViewEditDomainUserGuest" + target + "r_plain')");
                }
            }
        }
    }

    ConnectionValues values_;
    std::map<std::string, int> domains_;
};

// An operation on one domain of its kind; its result is the procedure's answer.
struct Target {
    int domain;
    std::string label;  // unique per case and run, for names the operation creates
    // The test fills this with ProcessNumber() % 65535 + 1, which stays in 1..65535. For example,
    // 65535 gives 1.
    int number;         // unique per run, for the numbers a domain holds once (a method code, a port)
};
struct Operation {
    const char* kind;  // the kind of domain it works on
    std::function<RunResult(TestConnection&, const Target&)> run;
};

// Every operation goes through this one call, which returns the procedure's whole answer for
// Succeeded or Refused to judge.
RunResult Call(TestConnection& db, const std::string& text) { return db.Run(text); }

std::string Id(const Target& t) { return std::to_string(t.domain); }

// A static map built once. Its keys must equal the operation strings of kGradeRules, because the
// test looks them up with at(), which throws on a name it lacks. Each entry names the kind of
// fixture domain it is run against.
const std::map<std::string, Operation>& Operations() {
    static const std::map<std::string, Operation> operations = {
        // Accounts and domains
        {"read the domain's row", {"data", [](TestConnection& db, const Target& t) {
             return Call(db, "call domainDataInfo(" + Id(t) + ",'data')"); }}},
        {"read its path", {"data", [](TestConnection& db, const Target& t) {
             return Call(db, "call get_domain_path(" + Id(t) + ",'data')"); }}},
        {"list its sub-domains", {"system", [](TestConnection& db, const Target& t) {
             return Call(db, "call mainViewDomainList(" + Id(t) + ",'system')"); }}},
        {"list its members", {"method", [](TestConnection& db, const Target& t) {
             return Call(db, "call userViewUserList(" + Id(t) + ",'method','%%','all')"); }}},
        {"create a sub-domain", {"data", [](TestConnection& db, const Target& t) {
             // The unique label keeps repeated or parallel runs from making two sub-domains with
             // the same name.
             return Call(db, "call domainViewNewDomain('data'," + Id(t) + ",'하위_" + t.label + "', 0,'1','')"); }}},
        {"link a parent domain", {"data", [](TestConnection& db, const Target& t) {
             return Call(db, "call domainViewNewParentDomain(" + Id(t) + ",'data', " +
                                 std::to_string(RightsDesign::Get().parent()) + ", 0)"); }}},
        {"unlink a parent domain", {"data", [](TestConnection& db, const Target& t) {
             return Call(db, "call domainViewDeleteParentDomain(" + Id(t) + ", 'data', 99999, 0)"); }}},
        {"edit the domain", {"method", [](TestConnection& db, const Target& t) {
             // Reads the domain's current row first and sends column 2 and column 4 of its set 1
             // back in the name and public positions. The edit therefore depends only on the right
             // to edit. If that read is refused, CellText gives "<missing>".
             RunResult row = Call(db, "call domainMethodInfo(" + Id(t) + ",'method')");
             return Call(db, "call domainViewEditDomain(" + Id(t) + ",'method','" + CellText(row, 1, 0, 2) + "', 0,'" +
                                 CellText(row, 1, 0, 4) + "','')"); }}},
        {"grade a member", {"system", [](TestConnection& db, const Target& t) {
             // r_target is already a guest from Make, so an allowed call changes nothing that
             // other cases read.
             return Call(db, "call userViewEditDomainUserGuest(" + Id(t) + ", 'system','r_target')"); }}},
        // Data and methods
        {"list its data items", {"data", [](TestConnection& db, const Target& t) {
             return Call(db, "call metadataViewMetadataList(" + Id(t) + ",'%%', 'data')"); }}},
        {"add a data item", {"data", [](TestConnection& db, const Target& t) {
             return Call(db, "call metadataViewNewMetadata(" + Id(t) + ",'항목_" + t.label + "','int8_t',0,'','','')"); }}},
        {"list its methods", {"method", [](TestConnection& db, const Target& t) {
             return Call(db, "call methodViewMethodList(" + Id(t) + ",'method','ALL','%','%')"); }}},
        {"add a method", {"method", [](TestConnection& db, const Target& t) {
             // The per-run number is the method's code, since a domain holds each code once.
             return Call(db, "call methodViewNewMethod(" + Id(t) + ",'SIGNAL','" + std::to_string(t.number) + "','Signal_" +
                                 t.label + "',0,'',0,'','')"); }}},
        {"add an interface", {"method", [](TestConnection& db, const Target& t) {
             // This procedure takes the domain id as a quoted string.
             return Call(db, "call interfaceViewNewInterface('" + Id(t) + "','method','IRights_" + t.label + "','')"); }}},
        // Systems
        {"list its nodes", {"system", [](TestConnection& db, const Target& t) {
             return Call(db, "call nodeViewList(" + Id(t) + ")"); }}},
        {"add a node", {"system", [](TestConnection& db, const Target& t) {
             return Call(db, "call nodeNewNodes(" + Id(t) + ",'노드_" + t.label + "','computer','', 0)"); }}},
        {"add a component", {"system", [](TestConnection& db, const Target& t) {
             return Call(db, "call componentsNewcomponent(" + Id(t) + ",'부품_" + t.label + "','')"); }}},
        {"add a domain port", {"system", [](TestConnection& db, const Target& t) {
             // The per-run number is the port, which a domain also holds once.
             return Call(db, "call domainPortViewNewPort(" + Id(t) + ", " + std::to_string(t.number) + ", 1, '')"); }}},
    };
    return operations;
}

struct RightsCase {
    std::string account;
    std::string visibility;  // "-" for an account-level operation
    std::string grade;       // "-" likewise
    std::string operation;
    bool allowed;
};

// gtest uses this to print a case in failure messages, as account / visibility / grade / operation
// -> verdict.
void PrintTo(const RightsCase& c, std::ostream* os) {
    *os << c.account << " / " << c.visibility << " / " << c.grade << " / " << c.operation << " -> "
        << (c.allowed ? "allowed" : "refused");
}

// r_plain on the domain where it holds each grade. Letters per grade in the order manager, member, guest,
// applicant, none: Y allowed, N refused.
struct GradeRule {
    // For example, "read the domain's row" with onPrivate "YYYNN": manager, member and guest may
    // read it, while an applicant and an account with no membership are refused.
    const char* operation;
    const char* onPublic;
    const char* onPrivate;
};
const GradeRule kGradeRules[] = {
    {"read the domain's row", "YYYYY", "YYYNN"},
    {"read its path", "YYYYY", "YYYNN"},
    {"list its sub-domains", "YYYYY", "YYYNN"},
    {"list its members", "YYYYY", "YYYNN"},
    {"list its data items", "YYYYY", "YYYNN"},
    {"create a sub-domain", "YYNNN", "YYNNN"},
    {"link a parent domain", "YYNNN", "YYNNN"},
    {"unlink a parent domain", "YYNNN", "YYNNN"},
    {"add a data item", "YYNNN", "YYNNN"},
    {"list its methods", "YYYYY", "YYYNN"},
    {"add a method", "YYNNN", "YYNNN"},
    {"add an interface", "YYNNN", "YYNNN"},
    {"list its nodes", "YYYYY", "YYYNN"},
    {"add a node", "YYNNN", "YYNNN"},
    {"add a component", "YYNNN", "YYNNN"},
    {"add a domain port", "YYNNN", "YYNNN"},
    {"edit the domain", "YNNNN", "YNNNN"},
    {"grade a member", "YNNNN", "YNNNN"},
};

// Account-level operations. Letters per account in the order r_plain, r_creator, r_accounts, r_admin.
const char* const kAccounts[] = {"r_plain", "r_creator", "r_accounts", "r_admin"};
// For example, "NYNY" for creating a top-level domain means only r_creator and r_admin are
// allowed.
struct AccountRule {
    const char* operation;
    const char* byAccount;
};
const AccountRule kAccountRules[] = {
    {"create a top-level domain", "NYNY"},
    {"create an account", "NNYY"},
    {"switch an account's right", "NNNY"},
    {"list the accounts", "YYYY"},
    {"read its own account", "YYYY"},
};

// Each lambda gets "account_tag" as its label, so the names it creates are new in every run.
const std::map<std::string, std::function<RunResult(TestConnection&, const std::string&)>>& AccountOperations() {
    static const std::map<std::string, std::function<RunResult(TestConnection&, const std::string&)>> operations = {
        {"create a top-level domain", [](TestConnection& db, const std::string& label) {
             return Call(db, "call domainViewNewDomain('method', 0,'권한_최상위_" + label + "', 0, '1','')"); }},
        {"create an account", [](TestConnection& db, const std::string& label) {
             return Call(db, "call acountlistViewNewAcount('new_" + label + "','x','')"); }},
        {"switch an account's right", [](TestConnection& db, const std::string&) {
             // Every allowed run toggles r_target's right once more. No case reads that right, so
             // its final state does not matter.
             return Call(db, "call acountlistViewToggleNewDomain('r_target')"); }},
        {"list the accounts", [](TestConnection& db, const std::string&) { return Call(db, "call acountlistViewAcountList('%%')"); }},
        {"read its own account", [](TestConnection& db, const std::string&) { return Call(db, "call acountViewUserinfo()"); }},
    };
    return operations;
}

// There are 18 grade rules × (5 grades × 2 visibilities + 2 account cases) = 216 cases, plus 5
// account rules × 4 accounts = 20, which makes 236.
std::vector<RightsCase> AllCases() {
    std::vector<RightsCase> cases;
    for (const GradeRule& rule : kGradeRules) {
        // The bound of 5 matches both the length of kGrades and the length of each letter string.
        for (int g = 0; g < 5; ++g) {
            cases.push_back({"r_plain", "public", kGrades[g], rule.operation, rule.onPublic[g] == 'Y'});
            cases.push_back({"r_plain", "private", kGrades[g], rule.operation, rule.onPrivate[g] == 'Y'});
        }
        // The administrator right stands in for every grade, also in a private domain it has not joined.
        cases.push_back({"r_admin", "private", "none", rule.operation, true});
        // The account right to create domains gives no right inside other people's domains.
        cases.push_back({"r_creator", "private", "none", rule.operation, false});
    }
    for (const AccountRule& rule : kAccountRules)
        for (int a = 0; a < 4; ++a) cases.push_back({kAccounts[a], "-", "-", rule.operation, rule.byAccount[a] == 'Y'});
    return cases;
}

class Rights : public ::testing::TestWithParam<RightsCase> {};

TEST_P(Rights, AreDecidedByRightGradeAndVisibility) {
    const RightsCase& c = GetParam();
    RightsDesign& design = RightsDesign::Get();
    TestConnection db(design.values());
    LoginAs(db, c.account);
    RunResult run;
    const std::string tag = UniqueTag();
    // Account-level cases carry "-" as their grade and use no domain.
    if (c.grade == "-") {
        run = AccountOperations().at(c.operation)(db, c.account + "_" + tag);
    } else {
        const Operation& operation = Operations().at(c.operation);
        const Target target{design.domain(operation.kind, c.visibility, c.grade),
                            c.account + "_" + c.visibility + "_" + c.grade + "_" + tag,
                            ProcessNumber() % 65535 + 1};
        run = operation.run(db, target);
    }
    if (c.allowed) {
        EXPECT_TRUE(Succeeded(run));
    } else {
        // Any error text matches, because std::string::find("") returns 0, so this checks only
        // that the answer is refused with the status row 0. The next line demands that the error
        // says something.
        EXPECT_TRUE(Refused(run, "")) << run.error;
        EXPECT_FALSE(run.error.empty());
    }
}

// Lists do not refuse: they leave out the private domains that the account may not read.
TEST(Rights, ListsShowPrivateDomainsToTheirMembersOnly) {
    RightsDesign& design = RightsDesign::Get();
    TestConnection db(design.values());
    LoginAs(db, "r_plain");
    // Lists are not refused like the operations are. The check is which names come back in set 1.
    RunResult all = db.Run("call mainViewDomainAllList('권한%','data')");
    ASSERT_TRUE(Succeeded(all));
    std::vector<std::string> names;
    for (const auto& row : all.sets[1].rows) names.push_back(row[1].value_or(""));
    for (const char* grade : kGrades) {
        EXPECT_NE(std::find(names.begin(), names.end(), DomainName("public", grade)), names.end()) << grade;
        // Only manager, member and guest count as members who see a private domain. Every public
        // one must be listed for every grade.
        const bool member = std::string(grade) != "applicant" && std::string(grade) != "none";
        EXPECT_EQ(std::find(names.begin(), names.end(), DomainName("private", grade)) != names.end(), member) << grade;
    }
}

// AllCases runs when the test program starts and touches no database. RightsDesign is built only
// when the first test calls Get().
INSTANTIATE_TEST_SUITE_P(Table, Rights, ::testing::ValuesIn(AllCases()));

}  // namespace
}  // namespace tamo::testing
