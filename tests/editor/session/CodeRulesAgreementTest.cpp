// The rules of the generated code stand twice: on the server, which refuses for every client, and in the editor's
// rule units, which the dialogs ask before they send. Over one table of names and values each, both sides answer
// the same: the same refusal text, or none.

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CodeNameRules.h"
#include "CodeValueRules.h"
#include "SessionTestSupport.h"

namespace {

using session_test::AdminValue;

// SQL text of a string literal (the cases hold no quote or backslash).
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The server's answers to the expressions, one per case, in the sample database ("" for NULL).
std::vector<std::string> ServerAnswers(const std::vector<std::string>& expressions) {
    // Builds one query with a row per expression, "SELECT i, COALESCE(e, '')", joined by UNION
    // ALL, so all cases need a single round trip. For two expressions this gives "SELECT 0,
    // COALESCE(e0, '') UNION ALL SELECT 1, COALESCE(e1, '')". COALESCE turns NULL, meaning no
    // fault, into "", which matches the empty refusal the client functions return.
    std::string sql;
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        sql += (i == 0 ? "" : " UNION ALL ") + std::string("SELECT ") + std::to_string(i) + ", COALESCE(" +
               expressions[i] + ", '')";
    }
    // Rows are ordered by index and read as one line per row, with the index and the answer split
    // at the first tab.
    std::istringstream rows(AdminValue(session_test::SampleDatabase(), "SELECT * FROM (" + sql + ") a ORDER BY 1"));
    std::vector<std::string> answers(expressions.size());
    for (std::string row; std::getline(rows, row);) {
        const std::size_t tab = row.find('\t');
        // at() throws if the server returns an index outside the expressions. A row with no tab
        // counts as an empty answer.
        answers.at(std::stoul(row.substr(0, tab))) = tab == std::string::npos ? "" : row.substr(tab + 1);
    }
    return answers;
}

// Maps each scope to the word the server's code_name_fault takes; any other value yields "".
const char* ScopeWord(CodeNameScope scope) {
    switch (scope) {
        case CodeNameScope::Domain:
            return "domain";
        case CodeNameScope::Data:
            return "data";
        case CodeNameScope::Field:
            return "field";
        case CodeNameScope::Method:
            return "method";
        case CodeNameScope::Interface:
            return "interface";
        case CodeNameScope::Class:
            return "class";
    }
    return "";
}

}  // namespace

TEST(CodeRulesAgreement, NamesAreJudgedAlikeOnBothSides) {
    const CodeNameScope scopes[] = {CodeNameScope::Domain, CodeNameScope::Data,      CodeNameScope::Field,
                                    CodeNameScope::Method, CodeNameScope::Interface, CodeNameScope::Class};
    // Each "가" is 3 bytes in UTF-8, so 84 of them make 252 bytes, one past the 251 bytes a domain
    // or class name may have.
    std::string longName;
    for (int i = 0; i < 84; ++i) longName += "가";
    const std::vector<std::string> names = {"위치",  "Pos_2$",    "gps-fix",  "1st",           "__x",        "_X",
                                            "class", "final",     "override", "import",        "module",     "export",
                                            "NULL",  "UINT8_MAX", "Tamo",     "client_addr_t", "get_sizeof", "cancel",
                                            longName};
    // Parallel vectors: expected[i] is the client's answer to expressions[i].
    std::vector<std::string> expressions;
    std::vector<std::string> expected;
    for (CodeNameScope scope : scopes) {
        for (const std::string& name : names) {
            // Quoted does no escaping, which is only valid because none of these names contains a
            // quote or backslash.
            expressions.push_back("code_name_fault(" + Quoted(ScopeWord(scope)) + ", " + Quoted(name) + ")");
            expected.push_back(CodeNameRefusal(scope, name));
        }
    }
    // 6 scopes × 19 names give 114 name checks, and 8 types × 16 methods give 128 method checks,
    // all in one query.
    const char* types[] = {"CALL", "SIGNAL", "BROADCAST", "EVENT", "INFORMATION", "COMMAND", "CALLBACK", "SIGNALBACK"};
    const std::vector<std::string> methods = {
        "get",   "read",       "cancel",       "call",        "call_cancel", "signal",    "signal_cancel", "event",
        "async", "disconnect", "disconnected", "on_shutdown", "on_connect",  "broadcast", "sync",          "Go"};
    for (const char* type : types) {
        for (const std::string& name : methods) {
            expressions.push_back("method_name_fault(" + Quoted(type) + ", " + Quoted(name) + ")");
            expected.push_back(MethodNameRefusal(name, type));
        }
    }
    const std::vector<std::string> answers = ServerAnswers(expressions);
    // The expression is printed with a failure so the disagreeing call and scope can be found.
    for (std::size_t i = 0; i < expressions.size(); ++i) EXPECT_EQ(answers[i], expected[i]) << expressions[i];
}

TEST(CodeRulesAgreement, ValuesAreJudgedAlikeOnBothSides) {
    const std::vector<std::string> numbers = {"-180.0",
                                              "1.5e3",
                                              "1e100",
                                              ".5",
                                              "5.",
                                              "+2",
                                              "0",
                                              "0x10",
                                              "0X1f",
                                              "-0x7FFFFFFF",
                                              "-0x80000000",
                                              "-0x100000000",
                                              "-0x8000000000000000",
                                              "0x10000000000000000",
                                              "010",
                                              "-08",
                                              "00",
                                              "9223372036854775807",
                                              "9223372036854775808",
                                              "1e400",
                                              "-1.7976931348623159e308",
                                              "1.7976931348623158e308",
                                              "1e-400",
                                              "2e-324",
                                              "2.5e-324",
                                              "",
                                              "abc",
                                              "-1,5",
                                              "1e",
                                              "0x",
                                              "0x1.8p3",
                                              "1f",
                                              "1e0000000000000000000000001"};
    // Each number adds two expressions: its fault, and its value cast to text only when there is
    // no fault, otherwise ''. The answers therefore come in pairs.
    std::vector<std::string> expressions;
    for (const std::string& number : numbers) {
        expressions.push_back("code_number_fault(" + Quoted(number) + ")");
        expressions.push_back("IF(code_number_fault(" + Quoted(number) + ") IS NULL, CAST(code_number_value(" +
                              Quoted(number) + ") AS CHAR), '')");
    }
    const struct {
        int bits;
        const char* type;
        const char* base;
    } bits[] = {{8, "u_int8_t", "u_int8_t"},    {9, "u_int8_t", "u_int8_t"},    {4, "alias", "enum8_t"},
                {9, "alias", "enum8_t"},        {3, "alias", "struct"},         {3, "ieee754_32_t", "ieee754_32_t"},
                {64, "psecond_t", "psecond_t"}, {65, "psecond_t", "psecond_t"}, {3, "scaled8_t", "scaled8_t"}};
    for (const auto& b : bits) {
        expressions.push_back("bit_size_fault(" + std::to_string(b.bits) + ", " + Quoted(b.type) + ", " +
                              Quoted(b.base) + ")");
    }
    // at walks the answers in push order: two per number, then one per bit-size case.
    const std::vector<std::string> answers = ServerAnswers(expressions);
    std::size_t at = 0;
    for (const std::string& number : numbers) {
        SCOPED_TRACE(number);
        EXPECT_EQ(answers[at++], CodeNumberRefusal(number));
        const std::string value = answers[at++];
        const std::optional<double> ours = CodeNumberValue(number);
        // The server yields a value exactly when the client parses one. The values are compared as
        // numbers after strtod rather than as text, so only the value must agree, not how the
        // server prints it.
        EXPECT_EQ(value.empty(), !ours.has_value());
        if (ours && !value.empty()) {
            EXPECT_EQ(std::strtod(value.c_str(), nullptr), *ours) << value;
        }
    }
    // These answers follow all the number pairs, in the order of the bits table.
    for (const auto& b : bits) EXPECT_EQ(answers[at++], BitSizeRefusal(b.bits, b.type, b.base)) << b.type << b.bits;
}
