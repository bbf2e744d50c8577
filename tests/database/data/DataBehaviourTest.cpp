// What the data, method and interface procedures answer and keep: orders, NULL rules, qualifiers, renames that
// carry their references along, copies, and the merge of a document.
#include <gtest/gtest.h>

#include <algorithm>

#include "DataCalls.h"

using namespace tamo::testing;
using namespace tamo::testing::data;

namespace {

// Each Design test builds its own connection from these values, so every test starts from the
// database that TestDatabase::Prepare sets up under the name data_behaviour.
ConnectionValues Sample() { return TestDatabase::Prepare("data_behaviour", true); }

// Fixture whose helpers put procedure calls together as text; failures inside Change are traced
// back to the call text that caused them.
class Design : public ::testing::Test {
protected:
    // A fixture ASSERT in SetUp ends the test before its body runs, so no test runs unconnected or
    // as anyone but admin. Tests that need another account log in again on the same connection.
    void SetUp() override {
        ASSERT_TRUE(db_.connected()) << db_.connectError();
        ASSERT_TRUE(db_.Login("admin", "admin"));
    }
    // Only the data set of the answer is kept. Cell and Column then index it by row and column,
    // with columns in the order of the key lists that DataContractTest checks.
    ResultSet Read(const std::string& call) { return DataOf(db_.Run(call)); }
    // SCOPED_TRACE puts the call text into any failure that ExpectDone reports.
    void Change(const std::string& call) {
        SCOPED_TRACE(call);
        ExpectDone(db_.Run(call));
    }
    // The kind and name go into the call between quotes as they are. The new domain's id is read
    // from the first cell, and an answer without rows gives 0.
    int NewDomain(const std::string& kind, const std::string& name) {
        auto made = Read("call domainViewNewDomain('" + kind + "', 0, '" + name + "', 0, '1', '')");
        return made.rows.empty() ? 0 : std::stoi(Cell(made, 0, 0));
    }
    // The name is escaped and matched exactly. Exactly one row gives its id (column 0); no row or
    // several rows give "0", which tests compare against to show that an item is absent.
    std::string DataId(int domain, const std::string& name) {
        auto item = Read("call metadataViewMetadataList(" + std::to_string(domain) + ",'" + db_.Escape(name) +
                         "', 'data')");
        return item.rows.size() == 1 ? Cell(item, 0, 0) : "0";
    }
    // Initialised per test object, so each test gets a fresh connection.
    TestConnection db_{Sample()};
};

// A name that is absent gives names.size(). That value compares greater than every present index,
// and tests use it as "not found".
size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

TEST_F(Design, DataComeAfterTheDataOfTheirDomainThatTheyUse) {
    // Course was made an alias of CourseOverGround, which was created after it.
    auto names = Column(Read("call metadataViewMetadataList(2,'%%', 'data')"), 2);
    // Domain 2 of the sample holds exactly seven data items. Column 2 is the name (a.name).
    ASSERT_EQ(names.size(), 7u);
    // Course is an alias of CourseOverGround, which was created after it, so the list orders an
    // item by what it uses and not by when it was made.
    EXPECT_LT(IndexOf(names, "CourseOverGround"), IndexOf(names, "Course"));
    EXPECT_LT(IndexOf(names, "Latitude"), IndexOf(names, "SafeLatitude"));
    for (const char* used : {"Latitude", "Longitude", "PosTime"}) EXPECT_LT(IndexOf(names, used), IndexOf(names, "위치"));

    // Column 4 is a.type. For domain 3, 33 items are expected, beginning with enum8_t and ending
    // with packed_server_addr_t.
    auto byType = Column(Read("call metadataViewMetadataListByTypeSort(3,'%%', 'data')"), 4);
    ASSERT_EQ(byType.size(), 33u);
    EXPECT_EQ(byType.front(), "enum8_t");
    EXPECT_EQ(byType.back(), "packed_server_addr_t");
}

TEST_F(Design, TheFirstItemIsTheFirstRowOfTheWholeList) {
    // In domain 610 the item made first uses the second, so the whole list starts with the second; 999 does not
    // exist.
    Change("call xmldocumentViewimportDomain(610, 0, 'data', 'beh_first_item', 0, 1,'')");
    Change("call xmldocumentViewimportData(610,'made_first','alias','',610,'made_second','','','')");
    Change("call xmldocumentViewimportData(610,'made_second','struct','',0,'NULL','','','')");
    for (int domain : {1, 2, 3, 5, 610, 999}) {
        SCOPED_TRACE(domain);
        auto whole = Read("call metadataViewMetadataList(" + std::to_string(domain) + ",'%%', 'data')");
        auto first = Read("call metadataViewFirstMetadata(" + std::to_string(domain) + ")");
        // A list of, say, 7 rows expects exactly one first row; the empty list of domain 999
        // expects none.
        ASSERT_EQ(first.rows.size(), std::min<size_t>(whole.rows.size(), 1));
        if (!whole.rows.empty()) {
            EXPECT_EQ(first.rows[0], whole.rows[0]);
        }
    }
    // Because made_first uses made_second, made_second heads the list even though it was made
    // second.
    EXPECT_EQ(Cell(Read("call metadataViewFirstMetadata(610)"), 0, 2), "made_second");
}

TEST_F(Design, MissingReferencesAreNullAndMemberTextsEmpty) {
    auto ping = Read("call methodViewMethodList(6,'method','ALL','%','Ping')");
    ASSERT_EQ(ping.rows.size(), 1u);
    // By the method keys, columns 3, 4 and 10 describe the input data (domain id, data name,
    // domain name) and 5, 6 and 11 the output. Ping has neither, so all six read NULL.
    for (size_t column : {3, 4, 5, 6, 10, 11}) EXPECT_EQ(Cell(ping, 0, column), "NULL") << column;
    auto get = Read("call methodViewMethodList(6,'method','ALL','%','GetPosition')");
    ASSERT_EQ(get.rows.size(), 1u);
    // Values are grouped as code, then input (domain 1, Waypoint, domain Nav), then output (domain
    // 2, 위치, domain Pos).
    EXPECT_EQ((std::vector<std::string>{Cell(get, 0, 1), Cell(get, 0, 3), Cell(get, 0, 4), Cell(get, 0, 10),
                                        Cell(get, 0, 5), Cell(get, 0, 6), Cell(get, 0, 11)}),
              (std::vector<std::string>{"1", "1", "Waypoint", "Nav", "2", "위치", "Pos"}));

    auto members = Read("call interfaceViewMemberMethodList(6,'method','IHeartbeat')");
    // Column 1 is a.method_name. Row 1 is Ping, whose reference columns 4 and 7 read NULL while
    // columns 5, 6, 8 and 9 read an empty string.
    ASSERT_EQ(Column(members, 1), (std::vector<std::string>{"Heartbeat", "Ping"}));
    EXPECT_EQ(Cell(members, 1, 4), "NULL");
    EXPECT_EQ(Cell(members, 1, 7), "NULL");
    for (size_t column : {5, 6, 8, 9}) EXPECT_EQ(Cell(members, 1, column), "") << column;

    auto position = Read("call metadataViewMetadataList(2,'위치', 'data')");
    // Columns 5, 6, 10 and 11 are the referenced domain id, data name, domain name and data id. 위치
    // refers to nothing, so all four are NULL.
    for (size_t column : {5, 6, 10, 11}) EXPECT_EQ(Cell(position, 0, column), "NULL") << column;
    auto latitude = Read("call metadataViewMetadataList(2,'Latitude', 'data')");
    EXPECT_EQ(Cell(latitude, 0, 5), "3");
    EXPECT_EQ(Cell(latitude, 0, 6), "각도");
    EXPECT_EQ(Cell(latitude, 0, 10), "기본형");
    // Column 11 (r.real_data_id) must equal the id that an exact lookup of 각도 in domain 3 returns.
    EXPECT_EQ(Cell(latitude, 0, 11), DataId(3, "각도"));
}

TEST_F(Design, FieldsAndConstantsComeInMemberOrder) {
    auto fields = Read("call metadataViewMetafieldList(2,'위치','data')");
    // Fields come in member order, not in name order.
    EXPECT_EQ(Column(fields, 2), (std::vector<std::string>{"lat", "lon", "고도", "history", "samples", "flags",
                                                           "quality", "speed", "status", "time"}));
    // By the field keys, the field lat refers to Latitude in domain 2, named Pos.
    EXPECT_EQ((std::vector<std::string>{Cell(fields, 0, 3), Cell(fields, 0, 4), Cell(fields, 0, 5)}),
              (std::vector<std::string>{"2", "Pos", "Latitude"}));
    // The third field, 고도, refers to no data, so its domain id, domain name and data name are
    // NULL.
    for (size_t column : {3, 4, 5}) EXPECT_EQ(Cell(fields, 2, column), "NULL") << column;
    // Column 11 is the array type and column 12 the array size: history is a fixed array of 8, and
    // samples is variable. Column 8 gives flags a bit size of 4.
    EXPECT_EQ((std::vector<std::string>{Cell(fields, 3, 11), Cell(fields, 3, 12)}),
              (std::vector<std::string>{"FIX", "8"}));
    EXPECT_EQ(Cell(fields, 4, 11), "VARIABLE");
    EXPECT_EQ(Cell(fields, 5, 8), "4");

    // The sample moved NONE below FIRE.
    auto constants = Read("call metadataViewMetafieldList(3,'Alarm32','data')");
    EXPECT_EQ(Column(constants, 2), (std::vector<std::string>{"FIRE", "NONE", "FLOOD"}));
    // Column 9 (a.scimin) holds the constants' values. 0 sits between 65536 and 131072, so the
    // list follows member order, not value.
    EXPECT_EQ(Column(constants, 9), (std::vector<std::string>{"65536", "0", "131072"}));

    // UniqueTag keeps the item's name apart from the names of other runs on the same database.
    const std::string item = "beh_fields" + UniqueTag();
    Change("call metadataViewNewMetadata(1,'" + item + "','struct',0,'','','')");
    for (const char* name : {"a", "b", "c"}) {
        Change("call metadataViewNewMetafield(1,'" + item + "','" + name + "',0,'int8_t',0,'','','','NO',0,'')");
    }
    // The edit renames b to b2 and changes its type, and b2 keeps its second place.
    Change("call metadataViewEditMetafield(1,'" + item + "','b','b2', 0,'int32_t',0,'','','','NO',0,'')");
    // Starting from a, b2, c, this call leaves c, b2, a: c and a exchange places rather than c
    // moving in front of a.
    Change("call metadataViewEditMetafieldSeq(1,'data','" + item + "','c','a')");
    EXPECT_EQ(Column(Read("call metadataViewMetafieldList(1,'" + item + "','data')"), 2),
              (std::vector<std::string>{"c", "b2", "a"}));
}

TEST_F(Design, MembersAndParentsCarryTheQualifierOfTheirDomain) {
    auto members = Read("call interfaceViewMemberMethodList(6,'method','INavigation')");
    EXPECT_EQ(Column(members, 1),
              (std::vector<std::string>{"GetPosition", "PositionChanged", "NavInfo", "CourseChanged"}));
    // Column 0 is the qualifier of the member's domain, the same for all four members of domain 6.
    EXPECT_EQ(Column(members, 0), std::vector<std::string>(4, "::Tamo::Method::NavService"));
    // Column 3 of CourseChanged holds its code 4097, which is 0x1001 as check_method_code prints
    // it below.
    EXPECT_EQ(Cell(members, 3, 3), "4097");
    // The qualifier of domain 7 extends the qualifier of domain 6 by one level.
    EXPECT_EQ(Column(Read("call interfaceViewMemberMethodList(7,'method','I위치')"), 0),
              std::vector<std::string>(2, "::Tamo::Method::NavService::위치서비스"));

    auto parents = Read("call interfaceViewParentInterfaceList(7,'method','I위치')");
    ASSERT_EQ(parents.rows.size(), 1u);
    // A parent row gives the parent's qualifier, name and domain id.
    EXPECT_EQ(parents.rows[0], (std::vector<std::optional<std::string>>{"::Tamo::Method::NavService", "INavigation", "6"}));
    // Other tests add methods to NavService: look only at the sample's methods.
    auto candidates = Column(Read("call interfaceViewNewMemberMethodRealmethodList(6,6,'IHeartbeat')"), 1);
    // The current members of IHeartbeat must not be offered as candidates; IndexOf returns the
    // size for a name that is absent.
    for (const char* member : {"Heartbeat", "Ping"}) EXPECT_EQ(IndexOf(candidates, member), candidates.size());
    ASSERT_GE(candidates.size(), 8u);
    // The sample's eight methods are expected, in this order, as the first eight candidates; any
    // methods added by other tests follow them.
    EXPECT_EQ(std::vector<std::string>(candidates.begin(), candidates.begin() + 8),
              (std::vector<std::string>{"AckWaypoint", "CourseChanged", "GetPosition", "NavInfo",
                                        "PositionCallback", "PositionChanged", "ResetNav", "SetWaypoint"}));
}

TEST_F(Design, RenamesCarryTheirReferencesAlong) {
    // Data of the sample's domain 1 under names of this run, used by methods of a method domain of this run.
    const std::string tag = UniqueTag(), target = "beh_target" + tag, renamed = "beh_renamed" + tag;
    const std::string alias = "beh_alias" + tag, structure = "beh_struct" + tag;
    // The id is kept as text because it is only ever pasted into calls. NewDomain gives 0 when no
    // row comes back.
    const std::string m = std::to_string(NewDomain("method", "beh_renames" + tag));
    Change("call metadataViewNewMetadata(1,'" + target + "','int8_t',0,'','','')");
    // The alias refers to the target by the id that DataId looks up.
    Change("call metadataViewNewMetadata(1,'" + alias + "','alias'," + DataId(1, target) + ",'','','')");
    Change("call metadataViewNewMetadata(1,'" + structure + "','struct',0,'','','')");
    // The field refers to the target of domain 1 through its referenced domain and name arguments.
    Change("call metadataViewNewMetafield(1,'" + structure + "','f',0,'alias',1,'" + target + "','','','NO',0,'')");
    // A SIGNAL with code 900 whose input is the target of domain 1.
    Change("call methodViewNewMethod(" + m + ",'SIGNAL','900','beh_method',1,'" + target + "',0,'','')");
    Change("call interfaceViewNewInterface('" + m + "','method','beh_if','')");
    Change("call interfaceViewNewMemberMethod(" + m + ",'beh_if'," + m + ",'beh_method','')");

    Change("call metadataViewEditMetadata(1,'" + target + "','" + renamed + "','int8_t',0,'','','')");
    // After the rename, each reference shows the new name: the alias's referenced name (column 6),
    // the field's referenced data name (column 5) and the method's input data name (column 4).
    EXPECT_EQ(Cell(Read("call metadataViewMetadataList(1,'" + alias + "', 'data')"), 0, 6), renamed);
    EXPECT_EQ(Cell(Read("call metadataViewMetafieldList(1,'" + structure + "','data')"), 0, 5), renamed);
    EXPECT_EQ(Cell(Read("call methodViewMethodList(" + m + ",'method','ALL','%','beh_method')"), 0, 4), renamed);

    // The method gets a new code and a new name while its input stays the renamed target. Then the
    // interface is renamed, and its member link follows both renames.
    Change("call methodViewEditMethod(" + m + ",'beh_method','SIGNAL','901','beh_method2',1,'" + renamed +
           "',0,'','')");
    Change("call interfaceViewEditInterface('" + m + "','beh_if','beh_if2','')");
    EXPECT_EQ(Column(Read("call interfaceViewMemberMethodList(" + m + ",'method','beh_if2')"), 1),
              std::vector<std::string>{"beh_method2"});

    // Deleting the interface takes its member links with it; the method stays.
    Change("call interfaceViewDeleteInterface(" + m + ",'beh_if2')");
    // No member rows remain under the deleted interface's name, while the method itself still
    // answers one row.
    EXPECT_EQ(Read("call interfaceViewMemberMethodList(" + m + ",'method','beh_if2')").rows.size(), 0u);
    EXPECT_EQ(Read("call methodViewMethodList(" + m + ",'method','ALL','%','beh_method2')").rows.size(), 1u);
}

TEST_F(Design, ACopyTakesTheFieldsInTheirOrder) {
    // The copy goes into a fresh data domain, so 위치 can keep its name there without clashing.
    const std::string target = std::to_string(NewDomain("data", "beh_copies" + UniqueTag()));
    Change("call metadataViewCopyData(" + DataId(2, "위치") + ", " + target + ")");
    auto original = Read("call metadataViewMetafieldList(2,'위치','data')");
    auto copy = Read("call metadataViewMetafieldList(" + target + ",'위치','data')");
    ASSERT_EQ(copy.rows.size(), original.rows.size());
    for (size_t row = 0; row < copy.rows.size(); ++row) {
        // Columns 2 to 12 run from member name to array size. Columns 0 and 1 name the domain and
        // differ by construction, and last_update and description are not compared.
        for (size_t column = 2; column < 13; ++column) EXPECT_EQ(Cell(copy, row, column), Cell(original, row, column));
    }
}

TEST_F(Design, TheCodeCheckNamesTheOtherMethodsOfTheCode) {
    // Code 4097 is EVENT 0x1001 in domain 6. With no method excluded, the check names
    // CourseChanged in the form "name (type, 0x code)".
    EXPECT_EQ(Column(Read("call check_method_code(6, 4097,'EVENT' , '')"), 0),
              std::vector<std::string>{"CourseChanged (EVENT, 0x1001)"});
    // When the method being checked is CourseChanged itself, it is left out, and no other method
    // uses the code.
    EXPECT_EQ(Read("call check_method_code(6, 4097,'EVENT' , 'CourseChanged')").rows.size(), 0u);
    // No method of domain 6 uses 4098, so the answer has no rows.
    EXPECT_EQ(Read("call check_method_code(6, 4098,'EVENT' , '')").rows.size(), 0u);
}

TEST_F(Design, RealDomainsAreTheDomainAndItsParentsOrTheUsedDataDomains) {
    // Column 3 is the domain name: data domain 4 offers itself, 센서, then Pos.
    EXPECT_EQ(Column(Read("call metadataViewNewMetadataRealdomainList(4)"), 3),
              (std::vector<std::string>{"센서", "Pos"}));
    // Method domain 7 offers the data domains Pos and 기본형.
    EXPECT_EQ(Column(Read("call methodViewNewMethodRealdomainList(7)"), 3),
              (std::vector<std::string>{"Pos", "기본형"}));
    // user is a guest of Control but not admitted to the private Secret that Control uses.
    ASSERT_TRUE(db_.Login("user", "user"));
    // The guest sees Control's one method in domain 8, yet is offered no domain to take data from.
    EXPECT_EQ(Read("call methodViewMethodList(8,'method','ALL','%','%')").rows.size(), 1u);
    EXPECT_EQ(Read("call methodViewNewMethodRealdomainList(8)").rows.size(), 0u);
}

TEST_F(Design, MembersChangeWhatTheirGradeAllows) {
    ASSERT_TRUE(db_.Login("user", "user"));
    // A code of this run among the methods that the runs leave in the sample's NavService.
    const std::string name = "beh_by_user" + UniqueTag(), code = std::to_string(40000 + ProcessNumber() % 20000);
    Change("call metadataViewNewMetadata(1,'" + name + "','int8_t',0,'','','')");
    Change("call methodViewNewMethod(6,'SIGNAL','" + code + "','" + name + "',1,'" + name + "',0,'','')");
    // Column 7 is a.user_id: the method is recorded as made by user.
    EXPECT_EQ(Cell(Read("call methodViewMethodList(6,'method','ALL','%','" + name + "')"), 0, 7), "user");
}

TEST_F(Design, ADocumentMergesByItsKeys) {
    Change("call xmldocumentViewimportDomain(600, 6, 'method', 'beh_doc', 12345, 1,'문서')");
    // The second import of id 600 merges into the first domain instead of making another one.
    Change("call xmldocumentViewimportDomain(600, 0, 'method', 'beh_doc2', 12346, 0,'문서 2')");
    auto domain = Read("call domainMethodInfo(600,'method')");
    ASSERT_EQ(domain.rows.size(), 1u);
    // The name, the number 12346 and the last flag 0 come from the second import, while column 1
    // keeps the parent 6 of the first import, although the second passed 0.
    EXPECT_EQ((std::vector<std::string>{Cell(domain, 0, 1), Cell(domain, 0, 2), Cell(domain, 0, 4),
                                        Cell(domain, 0, 5)}),
              (std::vector<std::string>{"6", "beh_doc2", "0", "12346"}));
    // A parent that the database does not hold: the domain goes to the top level.
    Change("call xmldocumentViewimportDomain(601, 999, 'data', 'beh_doc_data', 0, 1,'')");
    // Column 1 reads 0, meaning the domain was put at the top level.
    EXPECT_EQ(Cell(Read("call domainDataInfo(601,'data')"), 0, 1), "0");

    // An alias may name data that the document brings later.
    Change("call xmldocumentViewimportData(601,'first','alias','',601,'second','','','')");
    // second is imported twice; the later description replaces the earlier one, and no second row
    // appears.
    Change("call xmldocumentViewimportData(601,'second','struct','',0,'NULL','','','둘째')");
    Change("call xmldocumentViewimportData(601,'second','struct','',0,'NULL','','','둘째 수정')");
    auto data = Read("call metadataViewMetadataList(601,'%%', 'data')");
    // Although first came in first, it uses second, so second heads the list.
    EXPECT_EQ(Column(data, 2), (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(Cell(data, 0, 9), "둘째 수정");
    // The forward reference is resolved: first's referenced data id (column 11) equals second's id
    // (column 0).
    EXPECT_EQ(Cell(data, 1, 11), Cell(data, 0, 0));

    Change("call xmldocumentViewimportDatafield(601,'second','x',0,'int8_t','',0,'NULL','','','NO',0,'')");
    Change("call xmldocumentViewimportDatafield(601,'second','y',0,'int8_t','',0,'NULL','','','NO',0,'')");
    // Importing x again keeps its first place and one row per name, but takes the new type
    // u_int8_t in column 7.
    Change("call xmldocumentViewimportDatafield(601,'second','x',3,'u_int8_t','',0,'NULL','','','FIX',2,'')");
    auto fields = Read("call metadataViewMetafieldList(601,'second','data')");
    EXPECT_EQ(Column(fields, 2), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Cell(fields, 0, 7), "u_int8_t");

    Change("call xmldocumentViewimportMethod(600,'m','CALL','10',601,'second',0,'','')");
    // The second import of m adds the output first of 601 to the same method, and the member
    // imported twice stays a single link.
    Change("call xmldocumentViewimportMethod(600,'m','CALL','10',601,'second',601,'first','다시')");
    Change("call xmldocumentViewimportInterface(600,'i','')");
    Change("call xmldocumentViewimportInterfacemembermethod(600,'i','m','')");
    Change("call xmldocumentViewimportInterfacemembermethod(600,'i','m','')");
    auto methods = Read("call methodViewMethodList(600,'method','ALL','%','%')");
    ASSERT_EQ(methods.rows.size(), 1u);
    EXPECT_EQ(Cell(methods, 0, 6), "first");
    EXPECT_EQ(Column(Read("call interfaceViewMemberMethodList(600,'method','i')"), 1), std::vector<std::string>{"m"});
}

// A member's text is kept whole up to its column's 128 characters (of any width) and refused beyond, from the
// member dialog and from a document alike.
TEST_F(Design, AMemberTextIsKeptWholeOrRefused) {
    // A method domain of its own per run, so the direct table query below sees only this test's
    // members.
    const std::string d = std::to_string(NewDomain("method", "beh_member_text" + UniqueTag()));
    int code = 0;
    // Each of the four EVENT methods gets its own code, 1 to 4, from ++code.
    for (const char* method : {"wide", "lengthy", "longer", "doc"})
        Change("call xmldocumentViewimportMethod(" + d + ",'" + method + "','EVENT','" + std::to_string(++code) +
               "',0,'',0,'','')");
    Change("call xmldocumentViewimportInterface(" + d + ",'i','')");
    std::string wide;
    // 128 characters of three bytes each in UTF-8, 384 bytes in all, are still accepted, so the
    // limit counts characters, not bytes.
    for (int i = 0; i < 128; ++i) wide += "가";
    Change("call interfaceViewNewMemberMethod(" + d + ", 'i', " + d + ", 'wide', '" + wide + "')");
    // 129 and 300 characters exceed the limit by one or more. The document path is checked at 129
    // just like the dialog.
    for (const auto& [call, length] : std::vector<std::pair<std::string, std::size_t>>{
             {"call interfaceViewNewMemberMethod(" + d + ", 'i', " + d + ", 'lengthy', '", 129},
             {"call interfaceViewNewMemberMethod(" + d + ", 'i', " + d + ", 'longer', '", 300},
             {"call xmldocumentViewimportInterfacemembermethod(" + d + ", 'i', 'doc', '", 129}}) {
        SCOPED_TRACE(call);
        ExpectRefusal(db_.Run(call + std::string(length, 't') + "')"), "입력한 값이 너무 깁니다.");
    }
    // Only the wide member's row exists, with its text whole, so each refused call left no partial
    // row behind.
    EXPECT_EQ(TestDatabase::AdminQuery(Sample().database,
                                       "SELECT CONCAT(m.name, ':', x.member_text) FROM interface_member x "
                                       "JOIN method m ON m.id = x.method_id WHERE m.domain_id = " + d),
              "wide:" + wide + "\n");
}

TEST_F(Design, AnImportInsideATransactionCommitsNothingOfItsOwn) {
    // The procedures run inside a transaction that the test opens itself.
    ASSERT_TRUE(db_.Run("START TRANSACTION").ok);
    Change("call xmldocumentViewimportData(1,'beh_rolled_back','int8_t','',0,'NULL','','','')");
    Change("call metadataViewEditMetadata(1,'beh_rolled_back','beh_rolled_back2','int8_t',0,'','','')");
    // After the rollback, neither the import nor the rename remains, so neither procedure
    // committed on its own.
    ASSERT_TRUE(db_.Run("ROLLBACK").ok);
    EXPECT_EQ(DataId(1, "beh_rolled_back2"), "0");

    // A refusal inside the transaction takes back only its own change.
    ASSERT_TRUE(db_.Run("START TRANSACTION").ok);
    Change("call xmldocumentViewimportData(1,'beh_kept','int8_t','',0,'NULL','','','')");
    // Waypoint already exists in domain 1, so the rename is refused. The refusal must not undo the
    // import made before it in the same transaction.
    ExpectRefusal(db_.Run("call metadataViewEditMetadata(1,'beh_kept','Waypoint','int8_t',0,'','','')"),
                  "같은 이름의 데이타가 이미 있습니다.");
    ASSERT_TRUE(db_.Run("COMMIT").ok);
    // The commit keeps beh_kept, which shows that the refusal took back only its own change.
    EXPECT_NE(DataId(1, "beh_kept"), "0");
}

}  // namespace
