// The rules of the generated names that compare two items hold when two sessions make the two items at the same
// moment: for each pair of scopes that a rule compares, both sides take a common guard, so that the second waits
// for the first and then sees it. Each race is tried a bounded number of times: without the guards a good share
// of the tries make both items, with them none may.

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SharingTestSupport.h"

using namespace tamo::testing;
using namespace tamo::testing::sharing;

namespace {

std::string Number(int value) { return std::to_string(value); }

// A design of the admin's: a data domain D with an enumeration E and a structure S, a method domain M that uses
// D with an interface I, and a component of a system domain.
class CodeNameRaces : public ::testing::Test {
protected:
    explicit CodeNameRaces(std::string database = "sharing_code_name_races") : database_(std::move(database)) {}

    void SetUp() override {
        server_ = TestDatabase::Prepare(database_, false);
        admin_ = std::make_unique<Sessions>(server_, std::vector<std::string>{"admin"});
        pair_ = std::make_unique<Sessions>(server_, std::vector<std::string>{"admin", "admin"});
        // A tag of the test's own: the tests of the program run one after the other in its whole run.
        const std::string tag = UniqueTag();
        d_ = NewDomain("data", 0, "D" + tag);
        m_ = NewDomain("method", 0, "M" + tag);
        system_ = NewDomain("system", 0, "Sys" + tag);
        Done("call metadataViewNewMetadata(" + Number(d_) + ", 'E', 'enum8_t', 0, '', '', '')");
        Done("call metadataViewNewMetadata(" + Number(d_) + ", 'S', 'struct', 0, '', '', '')");
        Done("call domainViewNewParentDomain(" + Number(m_) + ", 'method', " + Number(d_) + ", 1)");
        NewInterface(m_);
        const RunResult component =
            Admin().Run("call componentsNewcomponent(" + Number(system_) + ", 'Comp" + tag + "', '')");
        ASSERT_TRUE(Succeeded(component));
        component_ = std::stoi(CellText(component, 1, 0, 0));
    }

    TestConnection& Admin() { return (*admin_)[0]; }
    void Done(const std::string& call) {
        const RunResult run = Admin().Run(call);
        ASSERT_TRUE(Succeeded(run)) << call << ": " << run.error;
    }
    int NewDomain(const std::string& kind, int parent, const std::string& name) {
        const int id = NewDomainId(Admin().Run("call domainViewNewDomain('" + kind + "', " + Number(parent) + ", '" +
                                               name + "', 0, '1', '')"));
        EXPECT_GT(id, 0) << name;
        return id;
    }
    // A method Go of the method domain in an interface I.
    void NewInterface(int methodDomain) {
        Done("call methodViewNewMethod(" + Number(methodDomain) + ", 'SIGNAL', 1, 'Go', 0, '', 0, '', '')");
        Done("call interfaceViewNewInterface(" + Number(methodDomain) + ", 'method', 'I', '')");
        Done("call interfaceViewNewMemberMethod(" + Number(methodDomain) + ", 'I', " + Number(methodDomain) +
             ", 'Go', '')");
    }
    std::string NewItem(const std::string& name) {
        return "call metadataViewNewMetadata(" + Number(d_) + ", '" + name + "', 'int32_t', 0, '', '', '')";
    }
    std::string NewClass(int methodDomain, const std::string& name) {
        return "call insertProxyInserfaceRelation(" + Number(system_) + ", " + Number(component_) + ", " +
               Number(methodDomain) + ", 'I', '" + name + "', 'o_" + name + "')";
    }

    // Runs the two calls of each try at once (`prepare` makes what a try needs and answers its calls): every
    // answer is done or refused properly, and never both are done.
    void Race(const char* what, int tries, const std::function<std::vector<std::string>(int)>& prepare) {
        int both = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            const std::vector<std::string> calls = prepare(attempt);
            if (::testing::Test::HasFatalFailure()) return;
            const std::vector<RunResult> answers = pair_->Race(calls);
            for (const RunResult& answer : answers) EXPECT_TRUE(DoneOrRefused(answer)) << what << ", try " << attempt;
            if (answers[0].ok && answers[1].ok) ++both;
        }
        EXPECT_EQ(both, 0) << what << ": both were made in " << both << " of " << tries << " tries";
    }

    std::string database_;
    ConnectionValues server_;
    std::unique_ptr<Sessions> admin_;
    std::unique_ptr<Sessions> pair_;
    int d_ = 0, m_ = 0, system_ = 0, component_ = 0;
};

}  // namespace

// A data domain's name space stands beside the data items of its parent.
TEST_F(CodeNameRaces, ADataItemAndASubDomainOfOneName) {
    Race("a new sub-domain and a new item", 40, [this](int attempt) {
        const std::string name = Unique("X", attempt);
        return std::vector<std::string>{
            "call domainViewNewDomain('data', " + Number(d_) + ", '" + name + "', 0, '1', '')", NewItem(name)};
    });
    Race("a sub-domain renamed and a new item", 40, [this](int attempt) {
        const int sub = NewDomain("data", d_, Unique("Sub", attempt));
        const std::string name = Unique("Y", attempt);
        return std::vector<std::string>{
            "call domainViewEditDomain(" + Number(sub) + ", 'data', '" + name + "', 0, '1', '')", NewItem(name)};
    });
}

// In one domain's name space the items and the constants of its enumerations; in a structure the fields and the
// members each declares.
TEST_F(CodeNameRaces, NamesOfOneDomainAndOfOneStructure) {
    Race("a new item and a new constant", 20, [this](int attempt) {
        const std::string name = Unique("C", attempt);
        return std::vector<std::string>{NewItem(name), "call metadataViewNewMetafield(" + Number(d_) + ", 'E', '" +
                                                           name + "', 0, 'const', 0, '', '1', '', 'NO', 0, '')"};
    });
    Race("a variable array and a field named like its accessor", 20, [this](int attempt) {
        const std::string name = Unique("v", attempt);
        const std::string field = "call metadataViewNewMetafield(" + Number(d_) + ", 'S', '";
        return std::vector<std::string>{field + name + "', 0, 'int8_t', 0, '', '', '', 'VARIABLE', 2, '')",
                                        field + name + "_size', 0, 'int8_t', 0, '', '', '', 'NO', 0, '')"};
    });
}

// A proxy or stub class against what its sources see: a data item, its method domain's name, and the headers a
// link adds.
TEST_F(CodeNameRaces, AClassAndWhatItsSourcesSee) {
    Race("a new class and a data item of its name", 25, [this](int attempt) {
        const std::string name = Unique("K", attempt);
        return std::vector<std::string>{NewClass(m_, name), NewItem(name)};
    });
    Race("a new class and its method domain renamed to its name", 20, [this](int attempt) {
        const int methods = NewDomain("method", 0, Unique("N", attempt));
        NewInterface(methods);
        const std::string name = Unique("L", attempt);
        return std::vector<std::string>{NewClass(methods, name), "call domainViewEditDomain(" + Number(methods) +
                                                                     ", 'method', '" + name + "', 0, '1', '')"};
    });
    Race("a new class and a link that brings data of its name", 20, [this](int attempt) {
        const int linked = NewDomain("data", 0, Unique("Linked", attempt));
        const std::string name = Unique("Q", attempt);
        Done("call metadataViewNewMetadata(" + Number(linked) + ", '" + name + "', 'int8_t', 0, '', '', '')");
        return std::vector<std::string>{NewClass(m_, name), "call domainViewNewParentDomain(" + Number(m_) +
                                                                ", 'method', " + Number(linked) + ", 1)"};
    });
}


// A change that waits for a guard holds no row that the colleague who holds the guard goes on to write: the
// colleague's first change takes the guard of the method domain M; the user's change waits for it; the colleague's
// second change writes what the user's change reads (or reads what it writes) and commits, and then the user's
// change is made. Taking its guard after a row (a new class reading M's interfaces in its unit; a rename holding
// its row from its check on), one of the two was undone as the other's deadlock. A database of its own, so that no
// other test's changes wait in between.
class GuardWaits : public CodeNameRaces {
protected:
    GuardWaits() : CodeNameRaces("sharing_guard_waits") {}

    // `read`: what the user's view of the row came from (a rename holds the row it checks).
    void Play(const std::string& colleaguesFirst, const std::string& read, const std::string& users,
              const std::string& colleaguesSecond) {
        SCOPED_TRACE(users);
        TestConnection& colleague = (*pair_)[0];
        TestConnection& user = (*pair_)[1];
        if (!read.empty()) {
            ASSERT_TRUE(user.Run(read).ok) << read;
        }
        const std::string connection = CellText(user.Run("SELECT CONNECTION_ID()"), 0, 0, 0);
        ASSERT_TRUE(colleague.Run("START TRANSACTION").ok);
        const RunResult first = colleague.Run(colleaguesFirst);
        ASSERT_TRUE(Succeeded(first)) << first.error;

        RunResult made;
        std::atomic<bool> answered{false};
        std::thread making([&] {
            made = user.Run(users);
            answered = true;
        });
        EXPECT_TRUE(WaitsForRowLock(server_.database, connection, answered)) << "the user's change did not wait";
        const RunResult second = colleague.Run(colleaguesSecond);
        const RunResult committed = colleague.Run("COMMIT");
        making.join();
        EXPECT_TRUE(Succeeded(second)) << second.error;
        EXPECT_TRUE(committed.ok) << committed.error;
        EXPECT_TRUE(Succeeded(made)) << made.error;
    }
    // An interface of M with the member method Go, as the classes' sources see it.
    void NewSeenInterface(const std::string& name) {
        Done("call interfaceViewNewInterface(" + Number(m_) + ", 'method', '" + name + "', '')");
        Done("call interfaceViewNewMemberMethod(" + Number(m_) + ", '" + name + "', " + Number(m_) + ", 'Go', '')");
    }
    std::string Rename(const std::string& name, const std::string& to) {
        return "call interfaceViewEditInterface(" + Number(m_) + ", '" + name + "', '" + to + "', '')";
    }
};

TEST_F(GuardWaits, ANewClassAndTheRenamesOfItsDomain) {
    for (const char* name : {"A", "B", "J"}) NewSeenInterface(name);
    const std::string interfaces = "call interfaceViewInterfaceList(" + Number(m_) + ", 'method', '')";
    Play(Rename("J", "J1"), "", NewClass(m_, "K1"), Rename("A", "A1"));
    Play(Rename("J1", "J2"), interfaces, Rename("B", "B1"), NewClass(m_, "K2"));
    Play(Rename("J2", "J3"), "call domainMethodInfo(" + Number(m_) + ", 'method')",
         "call domainViewEditDomain(" + Number(m_) + ", 'method', 'M" + UniqueTag() + "', 0, '1', '')",
         NewClass(m_, "K3"));
}
