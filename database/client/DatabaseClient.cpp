/*
 * Shared connection helpers for the design database. SetConnectionTimeouts must run before the
 * handle connects. SetLoginVariables prepares a one-row SET statement, binds the user and password
 * as text parameters and executes it. ConflictOf sorts a failed statement's error number and
 * SQLSTATE into a Conflict. StatementErrorText and SetLoginVariables turn any conflict into the
 * fixed refusal text through ConflictText. Every other failure keeps the server's or the client
 * library's own text.
 */
#include "DatabaseClient.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <array>
#include <memory>

namespace tamo::database {

namespace {

// The process list shows a prepared statement with its placeholders. (Only while the server's general or slow
// query log is on does it write the values into the text, for the log. A compound statement would keep its
// placeholders even then, but its inner statements show the bound value in the list while they are cleaned up.)
constexpr std::string_view LOGIN_STATEMENT = "SET @tamouser = ?, @tamopassword = ?";
// The reopened variant sets the extra flag as a literal, so it binds the same two parameters as
// LOGIN_STATEMENT.
constexpr std::string_view REOPENED_LOGIN_STATEMENT = "SET @tamouser = ?, @tamopassword = ?, @tamoreconnected = 1";

// Lets unique_ptr close the prepared statement on every return path of SetLoginVariables, the
// error returns included.
struct StatementClose {
    void operator()(MYSQL_STMT* statement) const { mysql_stmt_close(statement); }
};

// The bind points into `text` and at `length` without copying either, so both must outlive the
// statement's execute. The const_cast only satisfies MYSQL_BIND's non-const buffer; an input
// parameter is read, not written.
MYSQL_BIND TextParameter(std::string_view text, unsigned long& length) {
    MYSQL_BIND bind{};
    length = static_cast<unsigned long>(text.size());
    bind.buffer_type = MYSQL_TYPE_STRING;
    bind.buffer = const_cast<char*>(text.data());
    bind.buffer_length = length;
    bind.length = &length;
    return bind;
}

}  // namespace

void SetConnectionTimeouts(MYSQL* mysql, unsigned waitSeconds) {
    // mysql_options reads the value at the call, so passing the address of the constant and of the
    // by-value argument is enough.
    mysql_options(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &CONNECT_TIMEOUT_SECONDS);
    mysql_options(mysql, MYSQL_OPT_READ_TIMEOUT, &waitSeconds);
    mysql_options(mysql, MYSQL_OPT_WRITE_TIMEOUT, &waitSeconds);
}

Conflict ConflictOf(unsigned errorNumber, const char* sqlState) {
    // SQLSTATE 40001 is checked beside the deadlock number, so a procedure's own 40001 signal also
    // counts as undone.
    if (errorNumber == ER_LOCK_DEADLOCK || (sqlState && std::string_view(sqlState) == "40001")) return Conflict::undone;
    if (errorNumber == ER_QUERY_INTERRUPTED) return Conflict::interrupted;
    // An auto-increment lock that could not be read is treated like a row lock wait: only the
    // statement was undone.
    if (errorNumber == ER_LOCK_WAIT_TIMEOUT || errorNumber == ER_AUTOINC_READ_FAILED) return Conflict::waited;
    return Conflict::none;
}

const char* ConflictText(Conflict conflict) {
    return conflict == Conflict::interrupted ? INTERRUPTED_TEXT : CONFLICT_TEXT;
}

const char* StatementErrorText(MYSQL* mysql) {
    const Conflict conflict = ConflictOf(mysql_errno(mysql), mysql_sqlstate(mysql));
    if (conflict != Conflict::none) return ConflictText(conflict);
    return mysql_error(mysql);
}

bool IsConnectionLost(unsigned errorNumber) {
    return errorNumber == CR_SERVER_GONE_ERROR || errorNumber == CR_SERVER_LOST ||
           errorNumber == CR_SERVER_LOST_EXTENDED;
}

std::string LostConnectionText(bool waitedTheBound, unsigned waitSeconds, const std::string& libraryText) {
    // Example: waitSeconds 60 gives a text naming 60 seconds; otherwise the library's text is put
    // in parentheses.
    if (waitedTheBound) return "서버가 " + std::to_string(waitSeconds) + "초 동안 응답하지 않아 호출을 멈췄습니다.";
    return "서버와의 연결이 끊어졌습니다 (" + libraryText + ").";
}

std::string SetLoginVariables(MYSQL* mysql, std::string_view user, std::string_view password,
                              LoginConnection connection) {
    // A failed init has no statement handle, so the error is read from the connection.
    std::unique_ptr<MYSQL_STMT, StatementClose> statement(mysql_stmt_init(mysql));
    if (!statement) return mysql_error(mysql);
    std::array<unsigned long, 2> lengths{};
    std::array<MYSQL_BIND, 2> parameters{TextParameter(user, lengths[0]), TextParameter(password, lengths[1])};
    const std::string_view text =
        connection == LoginConnection::reopened ? REOPENED_LOGIN_STATEMENT : LOGIN_STATEMENT;
    // The errors are read from the statement handle, because prepare, bind and execute report
    // their failures there rather than on the connection.
    if (mysql_stmt_prepare(statement.get(), text.data(), text.size()) != 0 ||
        mysql_stmt_bind_param(statement.get(), parameters.data()) ||
        mysql_stmt_execute(statement.get()) != 0) {
        const Conflict conflict = ConflictOf(mysql_stmt_errno(statement.get()), mysql_stmt_sqlstate(statement.get()));
        if (conflict != Conflict::none) return ConflictText(conflict);
        return mysql_stmt_error(statement.get());
    }
    // An empty string means success; callers test for emptiness.
    return {};
}

}  // namespace tamo::database
