// The lengths the client refuses a call's texts above: its tables are the server's columns and parameters, every
// text parameter of every procedure the programs call has its field, and a call is refused exactly when one of
// its texts is longer than that field.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ResultCells.h"
#include "SchemaTables.h"
#include "TestDatabase.h"
#include "TextFieldLimits.h"

namespace {

using tamo::database::FieldColumns;
using tamo::database::RefuseOverlongTexts;
using tamo::database::TEXT_LIMIT_BYTES;
using tamo::database::TextFieldLimit;
using tamo::testing::ConnectionValues;
using tamo::testing::TestDatabase;
namespace schema = tamo::database::schema;

// Each test gets its connection values through this one call, which always names the database
// client_limits.
ConnectionValues Server() { return TestDatabase::Prepare("client_limits", false); }

// Splits text at line breaks into a set, so row order and repeated rows drop out and query output
// compares with the generated tables as sets; an empty text gives an empty set.
std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
}

// Joins the listed procedure names into an SQL list of quoted names, skipping empty lines and
// lines starting with '#': the lines "a", "#b" and "c" give 'a','c'.
std::string ProgramProcedureList() {
    std::ifstream file(std::string(TAMO_SOURCE_DIR) + "/database/program-procedures");
    std::string names;
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') names += (names.empty() ? "'" : ",'") + line + "'";
    return names;
}

// The tables of the schema's steps; tamo-db's own table of the steps applied (schema_history) takes no call's
// text.
TEST(TextFieldLimits, TheColumnsAreTheServersColumns) {
    // Each server column becomes "table.column N characters" for varchar and char, which are
    // bounded in characters, and "table.column N bytes" for the text types; this is the same form
    // the generated table is written in below, so the two sets compare line for line.
    const ConnectionValues server = Server();
    const std::set<std::string> onServer = Lines(TestDatabase::AdminQuery(
        server.database,
        "SELECT CONCAT(TABLE_NAME, '.', COLUMN_NAME, ' ', IF(DATA_TYPE IN ('varchar', 'char'), "
        "CONCAT(CHARACTER_MAXIMUM_LENGTH, ' characters'), CONCAT(CHARACTER_OCTET_LENGTH, ' bytes'))) "
        "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
        "AND DATA_TYPE IN ('varchar', 'char', 'tinytext', 'text', 'mediumtext') AND TABLE_NAME IN "
        "(SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
        "AND TABLE_TYPE = 'BASE TABLE' AND TABLE_NAME <> 'schema_history')"));
    std::set<std::string> generated;
    for (const schema::TextColumn& column : schema::TextColumns())
        generated.insert(std::string(column.table) + "." + std::string(column.column) + " " +
                         std::to_string(column.length) + (column.characters ? " characters" : " bytes"));
    // Guards against an empty generated table passing only because the query also returned
    // nothing.
    EXPECT_FALSE(generated.empty());
    EXPECT_EQ(generated, onServer);
}

TEST(TextFieldLimits, TheParametersAreTheServersParameters) {
    const ConnectionValues server = Server();
    // ORDINAL_POSITION counts from 1, so subtracting 1 gives the zero-based position the generated
    // table holds. A length of 0 stands for every type that is not varchar or char, which matches
    // a parameter whose length is not declared in characters.
    const std::set<std::string> onServer = Lines(TestDatabase::AdminQuery(
        server.database,
        "SELECT CONCAT(SPECIFIC_NAME, ' ', ORDINAL_POSITION - 1, ' ', PARAMETER_NAME, ' ', "
        "IF(DATA_TYPE IN ('varchar', 'char'), CHARACTER_MAXIMUM_LENGTH, 0)) "
        "FROM information_schema.PARAMETERS WHERE SPECIFIC_SCHEMA = DATABASE() AND ROUTINE_TYPE = 'PROCEDURE' "
        "AND DATA_TYPE IN ('varchar', 'char', 'tinytext', 'text', 'mediumtext', 'longtext', 'tinyblob', 'blob', "
        "'mediumblob', 'longblob', 'varbinary', 'binary') AND SPECIFIC_NAME IN (" +
            ProgramProcedureList() + ")"));
    std::set<std::string> generated;
    for (const schema::TextParameter& parameter : schema::TextParameters())
        generated.insert(std::string(parameter.procedure) + " " + std::to_string(parameter.position) + " " +
                         std::string(parameter.name) + " " +
                         std::to_string(parameter.declared_characters ? parameter.declared_length : 0));
    // A lower bound, so that a generated table that lost most of its entries fails here even if
    // the server query lost them too.
    EXPECT_GT(generated.size(), 100u);
    EXPECT_EQ(generated, onServer);
}

// A new text parameter needs a decision about its field; a column or procedure that went away leaves no entry.
TEST(TextFieldLimits, EveryTextParameterHasItsFieldAndEveryFieldItsColumn) {
    // Parameter names may carry a "b_" or "p_" prefix that their field lacks: "p_name" gives
    // "name", and a name with neither prefix stays as it is.
    const auto field = [](std::string_view name) {
        return name.starts_with("b_") || name.starts_with("p_") ? name.substr(2) : name;
    };
    for (const schema::TextParameter& parameter : schema::TextParameters()) {
        bool named = false;
        // An entry serves a parameter when the field matches and the entry either names no
        // procedure, which makes it apply to every procedure, or names that parameter's procedure.
        for (const auto& entry : FieldColumns())
            named |= entry.field == field(parameter.name) &&
                     (entry.procedure.empty() || entry.procedure == parameter.procedure);
        EXPECT_TRUE(named) << parameter.procedure << " " << parameter.name << ": no entry in TextFieldLimits.cpp";
    }
    // Checks the other direction: an entry's column must still exist as table.column, and an entry
    // tied to a procedure must match a text parameter of that procedure.
    for (const auto& entry : FieldColumns()) {
        if (!entry.column.empty()) {
            bool exists = false;
            for (const schema::TextColumn& column : schema::TextColumns())
                exists |= std::string(column.table) + "." + std::string(column.column) == entry.column;
            EXPECT_TRUE(exists) << entry.field << ": no column " << entry.column;
        }
        if (!entry.procedure.empty()) {
            bool exists = false;
            for (const schema::TextParameter& parameter : schema::TextParameters())
                exists |= parameter.procedure == entry.procedure && field(parameter.name) == entry.field;
            EXPECT_TRUE(exists) << entry.procedure << " has no text parameter " << entry.field;
        }
    }
}

// What the client lets through of a text that goes into no column is what the server's text rule takes: a
// password, which the server keeps only as its hash.
TEST(TextFieldLimits, TheLimitOfTextsWithoutAColumnIsTheServersTextRule) {
    tamo::testing::TestConnection connection(Server());
    ASSERT_TRUE(connection.connected()) << connection.connectError();
    ASSERT_TRUE(connection.Login("admin", "admin"));
    // A tag unique to this run keeps the new account's name clear of the accounts earlier runs
    // left behind.
    const std::string account = "limit" + tamo::testing::UniqueTag();
    // The second text is the password, which is stored in no column, so only the server's general
    // text rule bounds it.
    const auto call = [&](size_t length) {
        return "call acountlistViewNewAcount('" + account + "','" + std::string(length, 'w') + "','')";
    };
    // The expected refusal below shows a TEXT_LIMIT_BYTES of 65535: exactly that many bytes pass
    // both the client and the server, and one byte more is refused.
    EXPECT_EQ(RefuseOverlongTexts(call(TEXT_LIMIT_BYTES)), "");
    const tamo::testing::RunResult fitting = connection.Run(call(TEXT_LIMIT_BYTES));
    EXPECT_TRUE(fitting.ok) << fitting.error;
    EXPECT_EQ(RefuseOverlongTexts(call(TEXT_LIMIT_BYTES + 1)),
              "입력한 값이 너무 깁니다: password 항목은 65535바이트까지 쓸 수 있는데 65536바이트입니다.");
    // Sent over the connection anyway, the overlong call is expected to be refused with the
    // message's first sentence.
    tamo::testing::ExpectRefusal(connection.Run(call(TEXT_LIMIT_BYTES + 1)), "입력한 값이 너무 깁니다.");
}

// Concatenates piece count times; a count of 0 gives an empty string.
std::string Repeated(const std::string& piece, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += piece;
    return text;
}

TEST(TextFieldLimits, ACallIsRefusedExactlyWhenATextIsLongerThanItsField) {
    // "가" takes 3 bytes in UTF-8, so this name is 128 characters but 384 bytes, and a limit
    // counted in characters must still let it through.
    const std::string name128 = Repeated("가", 128);
    // Worked limits in the cases: 21846 × 3 = 65538 bytes of description, above 65535; "\'"
    // written 128 times counts as 128 characters and "''" written 129 times as 129;
    // "computer_and_more" is 17 characters against a node type's 16; the address is 16 characters
    // against 15; '%' plus 65534 w plus '%' makes 65536 bytes.
    const struct {
        const char* what;
        std::string call;
        std::string refusal;  // empty: the call may be sent
    } cases[] = {
        {"a name of 128 characters fits, however many bytes they take",
         "call domainViewNewDomain('data',0,'" + name128 + "', 0,'1','')", ""},
        {"a name of 129 characters does not",
         "call domainViewNewDomain('data',0,'" + name128 + "x', 0,'1','')",
         "입력한 값이 너무 깁니다: name 항목은 128자까지 쓸 수 있는데 129자입니다."},
        {"a description is counted in bytes",
         "call domainViewNewDomain('data',0,'D', 0,'1','" + Repeated("가", 21846) + "')",
         "입력한 값이 너무 깁니다: description 항목은 65535바이트까지 쓸 수 있는데 65538바이트입니다."},
        {"an account's description has its own column",
         "call acountlistViewNewAcount('kim','pw','" + std::string(1025, 'd') + "')",
         "입력한 값이 너무 깁니다: description 항목은 1024자까지 쓸 수 있는데 1025자입니다."},
        {"an escaped character counts once",
         "call domainViewNewDomain('data',0,'" + Repeated("\\'", 128) + "', 0,'1','')", ""},
        {"a doubled quote counts once",
         "call domainViewNewDomain('data',0,'" + Repeated("''", 129) + "', 0,'1','')",
         "입력한 값이 너무 깁니다: name 항목은 128자까지 쓸 수 있는데 129자입니다."},
        {"a node's type is shorter than a data item's",
         "call nodeNewNodes(1,'n','computer_and_more','', 0)",
         "입력한 값이 너무 깁니다: type 항목은 16자까지 쓸 수 있는데 17자입니다."},
        {"a data type is not", "call metadataViewNewMetadata(1,'n','computer_and_more',0,'','','')", ""},
        {"an IP address", "call networkNewip(1,'192.168.100.1000','','','','','','')",
         "입력한 값이 너무 깁니다: ip 항목은 15자까지 쓸 수 있는데 16자입니다."},
        {"a pattern around a word counts its percent signs",
         "call select_search_data_name('%" + std::string(TEXT_LIMIT_BYTES - 1, 'w') + "%')",
         "입력한 값이 너무 깁니다: word 항목은 65535바이트까지 쓸 수 있는데 65536바이트입니다."},
        {"an id written in quotes is no text of a field",
         "call interfaceViewInterfaceList('" + std::string(20, '1') + "','method','%')", ""},
        {"a procedure the client does not know takes the server's text rule",
         "call noSuchProcedure(1, '" + std::string(TEXT_LIMIT_BYTES + 1, 'x') + "')",
         "입력한 값이 너무 깁니다: 2번째 값 항목은 65535바이트까지 쓸 수 있는데 65536바이트입니다."},
        {"a statement that is no call is not looked at", "SELECT '" + std::string(TEXT_LIMIT_BYTES + 1, 'x') + "'",
         ""},
        {"the word call is read in any case", "CALL domainViewNewDomain('data',0,'" + name128 + "x', 0,'1','')",
         "입력한 값이 너무 깁니다: name 항목은 128자까지 쓸 수 있는데 129자입니다."},
    };
    // An empty expected refusal means the call must pass; any other text must equal, word for
    // word, what the client answers.
    for (const auto& c : cases) EXPECT_EQ(RefuseOverlongTexts(c.call), c.refusal) << c.what;
    // Looks up a field by procedure and zero-based position, so 9 is the tenth parameter of the
    // procedure.
    EXPECT_EQ(TextFieldLimit("xmldocumentViewimportDatafield", 9).field, "scmax");
    EXPECT_EQ(TextFieldLimit("xmldocumentViewimportDatafield", 9).length, 64u);
}

}  // namespace
