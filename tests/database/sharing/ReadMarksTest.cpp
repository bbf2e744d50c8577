// What a session read is known per list: a list read vouches for every row it holds as of that read, a read of
// one row for that row alone. So a colleague's change of one row of a list refuses the user's edit of that row
// and of no other, and reading another row of the list alone does not make the changed one pass.

#include "EditKindsTest.h"

using namespace tamo::testing;
using namespace tamo::testing::sharing;

namespace {

const char kChangedFirst[] = "다른 사용자가 이 항목을 먼저 변경했습니다. 바뀐 내용을 확인하고 다시 해 주세요.";

// A list with two rows: the colleague changes the first, the user edits the second and then the first, having
// read the second alone in between; the first passes once the user has read it alone.
struct ListOfTwo {
    const char* kind;
    std::string list;
    std::string readSecondAlone;
    std::string readFirstAlone;
    std::string colleagueChangesFirst;
    std::string userEditsSecond;
    std::string userEditsFirst;
};

class ReadMarksTest : public EditKindsTest {
protected:
    ReadMarksTest() : EditKindsTest("sharing_read_marks", "rm") {}

    void Play(const ListOfTwo& rows) {
        SCOPED_TRACE(rows.kind);
        Done(user_, rows.list);
        TestConnection colleague(server_);
        LoginAs(colleague, "admin");
        Done(colleague, rows.list);
        Done(colleague, rows.colleagueChangesFirst);
        Done(user_, rows.userEditsSecond);
        Done(user_, rows.readSecondAlone);
        EXPECT_TRUE(Refused(user_.Run(Expand(rows.userEditsFirst)), kChangedFirst));
        Done(user_, rows.readFirstAlone);
        Done(user_, rows.userEditsFirst);
        // Its own change leaves the user's view of the row as it is now.
        Done(user_, rows.userEditsFirst);
    }
};

TEST_F(ReadMarksTest, AChangeOfOneRowRefusesTheEditsOfThatRowAloneUntilItIsReadAgain) {
    MakeDesign();
    const std::vector<ListOfTwo> lists = {
        {"data items", "call metadataViewMetadataList({D}, '%%', 'data')",
         "call metadataViewMetadataList({D}, 'S', 'data')", "call metadataViewMetadataList({D}, 'T', 'data')",
         "call metadataViewEditMetadata({D}, 'T', 'T', 'scaled8_t', 0, '-5', '50', 'colleague')",
         "call metadataViewEditMetadata({D}, 'S', 'S', 'struct', 0, '', '', 'user')",
         "call metadataViewEditMetadata({D}, 'T', 'T', 'scaled8_t', 0, '-5', '50', 'user')"},
        {"interfaces", "call interfaceViewInterfaceList({M}, 'method', '%')",
         "call interfaceViewInterfaceList({M}, 'method', 'I2')", "call interfaceViewInterfaceList({M}, 'method', 'I')",
         "call interfaceViewEditInterface({M}, 'I', 'I', 'colleague')",
         "call interfaceViewEditInterface({M}, 'I2', 'I2', 'user')",
         "call interfaceViewEditInterface({M}, 'I', 'I', 'user')"},
        {"nodes", "call nodeViewList({Y})", "call nodeViewListnodeKey({n2})", "call nodeViewListnodeKey({n1})",
         "call NodeViewEditNode({n1}, {Y}, 'n1', 'computer', 'colleague', NULL, 0)",
         "call NodeViewEditNode({n2}, {Y}, 'n2', 'computer', 'user', NULL, 0)",
         "call NodeViewEditNode({n1}, {Y}, 'n1', 'computer', 'user', NULL, 0)"},
        {"domains", "call mainViewDomainList(0, 'data')", "call domainDataInfo({D2}, 'data')",
         "call domainDataInfo({D}, 'data')", "call domainViewEditDomain({D}, 'data', '{P}D', 0, '1', 'colleague')",
         "call domainViewEditDomain({D2}, 'data', '{P}D2', 0, '1', 'user')",
         "call domainViewEditDomain({D}, 'data', '{P}D', 0, '1', 'user')"},
    };
    for (const ListOfTwo& rows : lists) Play(rows);
}

// The system tree reads a whole level at once: its nodes, components, their classes and the entries installed
// on its nodes. A colleague's change of a row of another domain does not touch what the level vouches for.
TEST_F(ReadMarksTest, ALevelOfTheSystemTreeVouchesForEachOfItsDomainsApart) {
    MakeDesign();
    NewId("Y2", "call domainViewNewDomain('system', 0, '{P}Y2', 0, '1', '')");
    NewId("far", "call nodeNewNodes({Y2}, 'far', 'computer', '', NULL)");
    Done(user_, "call systemDomainViewLevelLists('[{Y}, {Y2}]')");
    TestConnection colleague(server_);
    LoginAs(colleague, "admin");
    Done(colleague, "call nodeViewList({Y2})");
    Done(colleague, "call NodeViewEditNode({far}, {Y2}, 'far', 'computer', 'colleague', NULL, 0)");
    Done(user_, "call NodeViewEditNode({n1}, {Y}, 'n1', 'computer', 'user', NULL, 0)");
    Done(user_, "call ComponentViewEditComponent({C}, {Y}, 'C', 'user')");
    EXPECT_TRUE(Refused(user_.Run(Expand("call NodeViewEditNode({far}, {Y2}, 'far', 'computer', 'user', NULL, 0)")),
                        kChangedFirst));
    Done(user_, "call systemDomainViewLevelLists('[{Y2}]')");
    Done(user_, "call NodeViewEditNode({far}, {Y2}, 'far', 'computer', 'user', NULL, 0)");
}

// A change holds its scope's counter until it ends, and no other. On a design database just made, whose
// counters are few, a lookup of a counter that scanned them would wait for every open change.
class CountersOfANewDesignTest : public EditKindsTest {
protected:
    CountersOfANewDesignTest() : EditKindsTest(("sharing_new_counters_" + UniqueTag()).c_str(), "nc") {}
};

TEST_F(CountersOfANewDesignTest, AnOpenChangeOfOneDomainHoldsNoChangeOfAnother) {
    MakeDesign();
    Done(user_, "call componentViewList({Y})");
    ASSERT_TRUE(user_.Run("START TRANSACTION").ok);
    Done(user_, "call ComponentViewEditComponent({C}, {Y}, 'C', 'open')");
    TestConnection colleague(server_);
    ASSERT_TRUE(colleague.Run("SET SESSION innodb_lock_wait_timeout = 2").ok);
    LoginAs(colleague, "admin");
    for (const char* change : {"call domainViewEditDomain({D2}, 'data', '{P}D2', 0, '1', 'colleague')",
                               "call metadataViewEditMetadata({D}, 'T', 'T', 'scaled8_t', 0, '0', '10', 'colleague')",
                               "call interfaceViewEditInterface({M}, 'J', 'J', 'colleague')",
                               "call acountlistViewToggleNewDomain('{P}acct')"})
        Done(colleague, change);
    EXPECT_TRUE(user_.Run("COMMIT").ok);
}

}  // namespace
