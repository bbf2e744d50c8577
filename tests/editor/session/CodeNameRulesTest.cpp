#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CodeNameRules.h"

namespace {

struct NameCase {
    CodeNameScope scope;
    std::string name;
    std::string refusalPart;  // empty: the name passes
};

std::string Repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

void ExpectRefusal(const std::string& refusal, const std::string& part) {
    if (part.empty()) {
        EXPECT_EQ(refusal, "");
    } else {
        EXPECT_NE(refusal.find(part), std::string::npos) << refusal;
    }
}

}  // namespace

TEST(CodeNameRules, NamesTheRuleThatANameBreaks) {
    const std::string form = "글자(한글 포함), 숫자, _ 와 $ 만";
    const std::string keyword = "C++ 예약어";
    const std::string used = "이미 쓰는 이름";
    const std::vector<NameCase> cases = {
        // what passes: letters of any script, digits after the first, "_" and "$"
        {CodeNameScope::Data, "위치", ""},
        {CodeNameScope::Data, "Pos_2$", ""},
        {CodeNameScope::Data, "_lower", ""},
        {CodeNameScope::Method, "GetPosition", ""},
        {CodeNameScope::Domain, Repeated("가", 83), ""},  // 249 bytes
        {CodeNameScope::Data, Repeated("가", 128), ""},   // no file
        // identifiers with a special meaning in a few places only
        {CodeNameScope::Field, "final", ""},
        {CodeNameScope::Data, "override", ""},
        {CodeNameScope::Field, "import", ""},
        {CodeNameScope::Data, "module", ""},
        // the form
        {CodeNameScope::Domain, "gps-fix", form},
        {CodeNameScope::Domain, "my domain", form},
        {CodeNameScope::Data, "v1.2", form},
        {CodeNameScope::Field, "1st", form},
        {CodeNameScope::Interface, "", form},
        {CodeNameScope::Class, "a:b", form},
        // what the compiler keeps
        {CodeNameScope::Data, "__x", "C++ 컴파일러"},
        {CodeNameScope::Data, "_X", "C++ 컴파일러"},
        {CodeNameScope::Data, "class", keyword},
        {CodeNameScope::Field, "int", keyword},
        {CodeNameScope::Method, "new", keyword},
        {CodeNameScope::Interface, "delete", keyword},
        {CodeNameScope::Class, "default", keyword},
        {CodeNameScope::Data, "export", keyword},
        {CodeNameScope::Data, "NULL", keyword},
        {CodeNameScope::Data, "UINT8_MAX", keyword},
        {CodeNameScope::Data, "INT_LEAST16_C", keyword},
        {CodeNameScope::Data, "INT8", ""},
        // what the SDK and the generator use everywhere
        {CodeNameScope::Data, "client_addr_t", used},
        {CodeNameScope::Domain, "Tamo", used},
        {CodeNameScope::Class, "tamo_sizeof", used},
        // file names
        {CodeNameScope::Domain, Repeated("가", 84), "251바이트까지 쓸 수 있는데 252바이트"},
        {CodeNameScope::Class, Repeated("가", 128), "251바이트까지 쓸 수 있는데 384바이트"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal(CodeNameRefusal(c.scope, c.name), c.refusalPart);
    }
    // A name that stands passes unchanged; another one is judged.
    EXPECT_EQ(CodeNameRefusal(CodeNameScope::Data, "old name", "old name"), "");
    EXPECT_NE(CodeNameRefusal(CodeNameScope::Data, "old name", "older name"), "");
}

// A method's name meets the members of its own type's SDK bases: what one of its classes would declare under a
// name the base has already. Ordinary names pass for the types whose bases do not have them.
TEST(CodeNameRules, AMethodNameMeetsTheMembersOfItsOwnTypesBases) {
    const struct {
        const char* type;
        const char* name;
        const char* member;  // the member that clashes; nullptr: the name passes
    } cases[] = {
        {"CALL", "get", nullptr},
        {"CALL", "read", nullptr},
        {"CALL", "write", nullptr},
        {"CALL", "connect", nullptr},
        {"CALL", "post", nullptr},
        {"CALL", "event", nullptr},
        {"CALL", "signal", nullptr},
        {"CALL", "broadcast", nullptr},
        {"CALL", "shutdown", nullptr},
        {"CALL", "disconnect", nullptr},
        {"CALL", "sync", nullptr},
        {"CALL", "on_call", nullptr},
        {"CALL", "call_cancel", nullptr},  // on_call_cancel overloads the handler with other parameters
        {"CALL", "cancel", "cancel"},
        {"CALL", "async_call", "async_call"},
        {"CALL", "call", "on_call_cancel"},  // redeclares the handler with its own parameters
        {"SIGNAL", "call", nullptr},
        {"SIGNAL", "signal", "signal"},
        {"SIGNAL", "signal_cancel", nullptr},
        {"BROADCAST", "broadcast", nullptr},
        {"BROADCAST", "cancel", nullptr},
        {"EVENT", "get", nullptr},
        {"EVENT", "event", "event"},
        {"EVENT", "disconnect", "disconnect"},
        {"EVENT", "disconnected", nullptr},
        {"EVENT", "on_connect", nullptr},
        {"EVENT", "on_shutdown", nullptr},
        // async_connect would call itself
        {"EVENT", "async", "async_connect"},
        {"INFORMATION", "async", "async_connect"},
        {"INFORMATION", "get", nullptr},
        {"INFORMATION", "read", nullptr},
        {"COMMAND", "sync", nullptr},
        {"COMMAND", "async", "async_connect"},
        {"CALLBACK", "cancel", nullptr},
        {"SIGNALBACK", "event", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.name);
        const std::string refusal = MethodNameRefusal(c.name, c.type);
        if (c.member == nullptr) {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_EQ(refusal, std::string(c.name) + " 는 " + c.type +
                                   " 메서드의 이름으로 쓸 수 없습니다: 생성되는 클래스의 " + c.member +
                                   " 가 Tamo SDK가 그 클래스에 이미 둔 같은 이름의 멤버를 가립니다.");
        }
    }
    // The name's own rules first; a standing method is judged again when its type changes.
    EXPECT_NE(MethodNameRefusal("new", "CALL").find("C++ 예약어"), std::string::npos);
    EXPECT_EQ(MethodNameRefusal("event", "EVENT", "event", "EVENT"), "");
    EXPECT_NE(MethodNameRefusal("event", "EVENT", "event", "CALL"), "");
    EXPECT_EQ(MethodNameRefusal("gps-fix", "CALL", "gps-fix", "SIGNAL"), "");
}

// A field's members meet those of the other fields and the structure's own, which depend on whether the
// structure has a variable array; the structure's name is none of the member functions.
TEST(CodeNameRules, AFieldMeetsTheMembersItsStructureActuallyGets) {
    const std::vector<StructField> plain = {{"a", "NO", "int8_t"}, {"gain", "NO", "scaled8_t"}};
    const std::vector<StructField> withArray = {{"pts", "VARIABLE", "int16_t"}};
    const std::string taken = " 는 생성되는 코드나 Tamo SDK가 그 범위에서 이미 쓰는 이름이라서 쓸 수 없습니다.";
    const struct {
        const char* what;
        const std::vector<StructField>& others;
        StructField field;
        std::string refusal;
    } cases[] = {
        {"the buffer's members without a variable array", plain, {"dynamicsize", "NO", "int8_t"}, ""},
        {"", plain, {"dynamicbuffer", "FIX", "int8_t"}, ""},
        {"", plain, {"_maxDynamicSize", "NO", "int8_t"}, ""},
        {"", plain, {"init_daynamic_buffer", "NO", "int8_t"}, ""},
        {"a data member named like the structure", plain, {"S", "NO", "int8_t"}, ""},
        {"", plain, {"S", "FIX", "int8_t"}, ""},
        {"the keywords' neighbours", plain, {"final", "NO", "int8_t"}, ""},
        {"the buffer's members beside a variable array",
         withArray,
         {"dynamicsize", "NO", "int8_t"},
         "dynamicsize" + taken},
        {"", withArray, {"init_daynamic_buffer", "NO", "int8_t"}, "init_daynamic_buffer" + taken},
        {"get_sizeof always", plain, {"get_sizeof", "NO", "int8_t"}, "get_sizeof" + taken},
        {"a variable array that brings the buffer",
         {{{"dynamicsize", "NO", "int8_t"}}},
         {"x", "VARIABLE", "int8_t"},
         "x 는 가변 배열이라 구조체 S에 가변 데이터 버퍼를 만드는데, 필드 dynamicsize의 이름이 그 버퍼의 멤버 "
         "이름입니다."},
        {"an accessor of another field",
         withArray,
         {"pts_size", "NO", "int8_t"},
         "pts_size 는 생성되는 구조체 S에서 필드 pts의 멤버와 같은 이름이 됩니다."},
        {"accessors over another field",
         {{{"x_alloc", "NO", "int8_t"}}},
         {"x", "VARIABLE", "int8_t"},
         "x_alloc 는 생성되는 구조체 S에서 필드 x_alloc의 멤버와 같은 이름이 됩니다."},
        {"a variable array whose accessor overloads another's X_alloc(int)",
         withArray,
         {"pts_alloc", "VARIABLE", "int8_t"},
         ""},
        {"a scaled field's limit",
         plain,
         {"min_gain", "NO", "int8_t"},
         "min_gain 는 생성되는 구조체 S에서 필드 gain의 멤버와 같은 이름이 됩니다."},
        {"a variable array named like the structure",
         plain,
         {"S", "VARIABLE", "int8_t"},
         "S 는 구조체의 이름이라서 필드 S가 만드는 멤버 함수의 이름이 될 수 없습니다."},
        {"a scaled field whose limit is the structure's name", plain, {"S", "NO", "scaled8_t"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.field.name);
        EXPECT_EQ(StructFieldRefusal("S", c.others, c.field, nullptr), c.refusal);
    }
    // A structure named like a scaled field's limit function.
    EXPECT_EQ(StructFieldRefusal("min_g", plain, {"g", "NO", "scaled8_t"}, nullptr),
              "min_g 는 구조체의 이름이라서 필드 g가 만드는 멤버 함수의 이름이 될 수 없습니다.");
    // A standing field is judged again when it becomes a variable array or a scaled type, else not.
    const StructField standing = {"dynamicsize", "NO", "int8_t"};
    EXPECT_EQ(StructFieldRefusal("S", withArray, standing, &standing), "");
    EXPECT_NE(StructFieldRefusal("S", plain, {"dynamicsize", "VARIABLE", "int8_t"}, &standing), "");
}
