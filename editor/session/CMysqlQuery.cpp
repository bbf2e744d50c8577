/*
 * Holds the editor's single database session: one MariaDB connection, the login that opened it,
 * the calls that run statements and stored procedures through it, and the session's transaction
 * and loss state. A call goes through Query, which refuses overlong texts and calls inside an
 * undone transaction and reopens a lost connection, then Send, then the steps that read a
 * procedure's answer: usually a status set whose first value must be at least 1, then a data set.
 * Every leftover result is drained before the next send. Most runners wrap these steps in
 * Resending and return -1 with m_strLastError set; ShowLastError shows that text, and shows a
 * given loss once. Read-ahead packs many calls into batched multi-statement queries and keeps each
 * call's sets for its loader to take by text.
 */
#include "CMysqlQuery.h"

#include <poll.h>

#include <random>
#include <thread>

#include "CrtCompat.h"
#include "DatabaseClient.h"
#include "SessionMessageBox.h"
#include "TextFieldLimits.h"

namespace {

// CLIENT_FOUND_ROWS | CLIENT_INTERACTIVE | CLIENT_MULTI_STATEMENTS | CLIENT_MULTI_RESULTS
constexpr unsigned long CONNECT_FLAGS = 0x30402;
// mysql_affected_rows answers this all-bits-set value when the last statement failed.
constexpr my_ulonglong AFFECTED_ROWS_ERROR = static_cast<my_ulonglong>(-1);

constexpr const char* LOGIN_REFUSED_TEXT = "보안 통과 실패";
// The texts of failures that the server does not describe itself.
constexpr const char* NOT_CONNECTED_TEXT = "서버에 연결되어 있지 않습니다.";
constexpr const char* NO_ROW_TEXT = "서버의 응답에 결과 행이 없습니다.";
constexpr const char* CHANGE_REFUSED_TEXT = "서버가 변경을 거부했습니다.";
// A lost connection, and what the session does about it.
constexpr const char* SERVER_CLOSED_TEXT = "서버가 연결을 닫았습니다";
constexpr const char* REOPEN_NEXT_TEXT = " 다음 호출 때 다시 연결합니다.";
constexpr const char* TRANSACTION_UNDONE_TEXT = " 진행 중이던 작업의 변경은 서버가 모두 되돌렸습니다.";
// The commit reached the server, but its answer did not come back: the server may have kept the work or not.
constexpr const char* COMMIT_UNKNOWN_TEXT =
    " 저장하던 중이어서 진행 중이던 작업이 저장되었는지 알 수 없습니다. 새로 고침으로 확인해 주세요.";
constexpr const char* REOPEN_FAILED_TEXT = "서버와의 연결이 끊어져 다시 연결하지 못했습니다: ";
constexpr const char* REOPENED_TEXT = "서버와의 연결이 끊어져 다시 연결하고 로그인했습니다.";
// A failed attempt to open the connection again is not repeated sooner than this: the calls that follow at
// once (the rest of a tree level) fail with its text instead of waiting for the server each.
constexpr std::chrono::seconds REOPEN_PAUSE{1};
// The pause before a call that lost a conflict is sent again grows with each attempt, and varies, so that the
// sessions that met do not meet again at once.
constexpr std::chrono::milliseconds RESEND_PAUSE{20};

}  // namespace

// The single instance is created on the first call, and a connection block is made again whenever
// a CloseBlock left none; callers get an instance with a block, which need not be connected.
CMysqlQuery* CMysqlQuery::GetInstance() {
    static const std::unique_ptr<CMysqlQuery> instance(new CMysqlQuery);
    if (!instance->m_pConnection) instance->PrepareConnectionBlock();
    return instance.get();
}

CMysqlQuery::~CMysqlQuery() { Close(); }

// A fresh block: nothing is connected yet and no result is owed by the server.
void CMysqlQuery::PrepareConnectionBlock() {
    m_pConnection = new CMysqlConnection;
    m_bResultPending = false;
    m_strStatementError.clear();
}

// Drops only the connection and keeps the login and loss state, which Reopen needs in order to log
// in again; Close below forgets those as well.
void CMysqlQuery::CloseBlock() {
    if (!m_pConnection) return;
    m_pConnection->Close();
    delete m_pConnection;
    m_pConnection = nullptr;
    m_bResultPending = false;
}

// Forgetting m_login also stops NoteLostConnection and Reopen from treating later failures as a
// lost connection.
void CMysqlQuery::Close() {
    CloseBlock();
    m_login.reset();
    m_bLost = false;
    m_bInTransaction = false;
    m_bTransactionUndone = false;
    m_bLossTold = false;
}

// A loss text is shown once: the same text with no send in between is skipped, so a run of calls
// failing on one loss shows a single box. Every other error is shown each time.
void CMysqlQuery::ShowLastError() {
    if (m_bLastFailureLost) {
        if (m_strLastError == m_strShownLoss && m_nSends == m_nShownLossSends) return;
        m_strShownLoss = m_strLastError;
        m_nShownLossSends = m_nSends;
    }
    SessionMessageBox(m_strLastError.c_str(), MB_OK);
}

void CMysqlQuery::SetLoginPassword(std::string_view password) {
    if (m_login) m_login->SetField(LOGIN_USER_PASSWORD, password);
}

std::string CMysqlQuery::EscapeText(std::string_view text) {
    // The library writes at most twice the input length plus a terminator, which is why the buffer
    // has this size.
    std::string escaped(text.size() * 2 + 1, '\0');
    MYSQL* mysql = Handle();
    // The connection's character set is used when connected; without a connection, the escape that
    // needs no connection is used.
    const unsigned long length =
        mysql && IsConnected()
            ? mysql_real_escape_string(mysql, escaped.data(), text.data(), static_cast<unsigned long>(text.size()))
            : mysql_escape_string(escaped.data(), text.data(), static_cast<unsigned long>(text.size()));
    // A length not below the buffer size, which is the library's error value, yields an empty
    // string.
    escaped.resize(length < escaped.size() ? length : 0);
    return escaped;
}

// ---- Connection --------------------------------------------------------------------------------------------

CString CMysqlQuery::Connect(const CLoginValues& login) {
    return ConnectAs(login, tamo::database::LoginConnection::first);
}

CString CMysqlQuery::ConnectAs(const CLoginValues& login, tamo::database::LoginConnection connection) {
    if (!m_pConnection) PrepareConnectionBlock();
    int port = 0;
    // A port text that does not parse leaves 0, which tells the library to use its default port.
    sscanf_s(login.Port(), "%d", &port);
    MYSQL* mysql = Handle();
    tamo::database::SetConnectionTimeouts(mysql, m_nWaitBoundSeconds);
    if (!mysql_real_connect(mysql, login.ServerAddress(), login.DatabaseId(), login.DatabasePassword(),
                            login.DatabaseName(), static_cast<unsigned>(port), nullptr, CONNECT_FLAGS)) {
        m_pConnection->m_bConnected = false;
        return CString(mysql_error(mysql));
    }
    m_pConnection->m_bConnected = true;
    // The character set is set on the connection once it is open.
    mysql_set_character_set(mysql, "utf8mb4");

    // While this flag is set NoteLostConnection returns false, so a failure during login comes
    // back as error text and no reopen starts from inside a reopen.
    m_bLoggingIn = true;
    if (SendLogin(login, connection) != 0) {
        m_bLoggingIn = false;
        const CString error(m_strLastError);
        CloseBlock();
        return error;
    }
    m_bLoggingIn = false;
    CMysqlResult answer(StoreCurrent());
    // The login call's first set must hold exactly 1 in the first column of its first row; any
    // other value, or no row, is a refusal and closes the block.
    const bool accepted = answer.FetchRow() && answer.GetInt(0) == 1;
    if (!accepted) {
        answer.Reset();
        CloseBlock();
        return CString(LOGIN_REFUSED_TEXT);
    }
    // Moves past the login's status set to the rest of the call's results, which DrainResults
    // below reads off.
    NextResult();
    m_strLoginUser = login.UserId();
    // The login is kept only once accepted, so Reopen logs in again with exactly these values.
    m_login = login;
    m_bLost = false;
    m_bInTransaction = false;
    m_bTransactionUndone = false;
    answer.Reset();
    DrainResults();
    return CString();
}

int CMysqlQuery::SendLogin(const CLoginValues& login, tamo::database::LoginConnection connection) {
    // On a cluster even these have been seen to lose a conflict (the node answers a deadlock while it catches
    // up with the others' changes): they are sent again as any call would be.
    for (unsigned resent = 0;; ++resent) {
        // Cleared on each attempt, so only this attempt's failure can mark it resendable; Send can
        // also set the flag through NoteConflict.
        m_bLastFailureResendable = false;
        m_strLastError =
            tamo::database::SetLoginVariables(Handle(), login.UserId(), login.UserPassword(), connection);
        if (m_strLastError.empty()) {
            if (Send("call loginResult()") == 0) return 0;
        } else if (m_strLastError == tamo::database::CONFLICT_TEXT) {
            m_bLastFailureResendable = true;
        }
        // Ends with -1 when the failure is not resendable or when the attempt that failed came
        // after CONFLICT_RESENDS repeats.
        if (!m_bLastFailureResendable || resent == CONFLICT_RESENDS) return -1;
        PauseBeforeResend(resent);
    }
}

bool CMysqlQuery::ServerHungUp() {
    const my_socket socket = mysql_get_socket(Handle());
    // A handle without a socket counts as hung up.
    if (socket == MARIADB_INVALID_SOCKET) return true;
    pollfd watched{socket, POLLIN | POLLRDHUP, 0};
    // The poll returns at once. Readable data, a hang-up or a poll error (-1) each count as hung
    // up, because the server owes nothing between calls.
    return poll(&watched, 1, 0) != 0;
}

void CMysqlQuery::MarkLost(const std::string& text) {
    m_bLost = true;
    // The suffix tells what the loss did to the work: a COMMIT already sent leaves its outcome
    // unknown, an open transaction was undone, and otherwise the next call reconnects.
    const char* outcome = m_bCommitSent ? COMMIT_UNKNOWN_TEXT
                          : m_bInTransaction ? TRANSACTION_UNDONE_TEXT
                                             : REOPEN_NEXT_TEXT;
    m_strLossText = text + outcome;
}

bool CMysqlQuery::NoteLostConnection() {
    MYSQL* mysql = Handle();
    // Only a lost-connection error counts, and only for a logged-in session outside login; the
    // first report fixes the loss text, and later failures on the same loss repeat it.
    if (m_bLoggingIn || !m_login || !mysql || !tamo::database::IsConnectionLost(mysql_errno(mysql))) return false;
    if (!m_bLost) {
        // Tells LostConnectionText whether the call waited at least the whole bound since it was
        // sent.
        const bool waitedTheBound =
            std::chrono::steady_clock::now() - m_callStarted >= std::chrono::seconds(m_nWaitBoundSeconds);
        MarkLost(tamo::database::LostConnectionText(waitedTheBound, m_nWaitBoundSeconds, mysql_error(mysql)));
    }
    m_strLastError = m_strLossText;
    m_bLossTold = true;
    m_bLastFailureLost = true;
    return true;
}

// Runs before each statement: it finds a connection that the server closed while idle, and
// replaces a lost connection with a new one logged in with the kept login.
bool CMysqlQuery::Reopen() {
    if (!m_bLost && m_login && IsConnected() && ServerHungUp())
        MarkLost(tamo::database::LostConnectionText(false, m_nWaitBoundSeconds, SERVER_CLOSED_TEXT));
    if (!m_bLost) return true;
    m_bLastFailureLost = true;
    // Inside a transaction nothing is reopened, because later calls would run outside the undone
    // work; each call fails with the loss text until Commit or Rollback clears m_bInTransaction.
    if (m_bInTransaction) {
        m_strLastError = m_strLossText;
        m_bLossTold = true;
        return false;
    }
    // Within REOPEN_PAUSE of a failed attempt, the call fails at once with that attempt's text.
    if (std::chrono::steady_clock::now() - m_reopenFailed < REOPEN_PAUSE) {
        m_strLastError = m_strLossText;
        return false;
    }
    // Each attempt counts as a send, so ShowLastError shows this attempt's failure even when its
    // text matches the one already shown.
    ++m_nSends;
    const CLoginValues login = *m_login;
    CloseBlock();
    PrepareConnectionBlock();
    // What the trees and dialogs show was read through the connection that is gone, which the server does not
    // know on this one: it refuses an edit of a row until this connection has read it.
    const CString error = ConnectAs(login, tamo::database::LoginConnection::reopened);
    if (!error.IsEmpty()) {
        m_reopenFailed = std::chrono::steady_clock::now();
        m_strLossText = REOPEN_FAILED_TEXT + error.str();
        m_strLastError = m_strLossText;
        m_bLossTold = true;
        return false;
    }
    // The user hears of the reconnect only when no failure text has already told them of the loss.
    if (!m_bLossTold) SessionMessageBox(REOPENED_TEXT, MB_OK);
    m_bLossTold = false;
    m_bLastFailureLost = false;
    return true;
}

// ---- Transactions -----------------------------------------------------------------------------------------

int CMysqlQuery::BeginTransaction() {
    // The transaction flags change only when START TRANSACTION succeeds.
    if (Execute("START TRANSACTION") != 0) return -1;
    m_bInTransaction = true;
    m_bTransactionUndone = false;
    return 0;
}

int CMysqlQuery::CommitTransaction() {
    m_bCommitOutcomeUnknown = false;
    // A transaction the server already undid is not committed: its refusal stays the error and -1
    // is returned.
    if (m_bTransactionUndone) {
        EndUndoneTransaction();
        return -1;
    }
    // A loss found before the COMMIT goes out has undone the work; once it is out, the answer alone can say.
    m_bCommitting = true;
    const int result = Execute("COMMIT");
    // The outcome is unknown when the loss came after the COMMIT was sent (m_bCommitSent, set by
    // Send) or when the server reported the COMMIT interrupted.
    m_bCommitOutcomeUnknown = result != 0 && ((m_bCommitSent && m_bLastFailureLost) || m_bLastFailureInterrupted);
    m_bCommitting = false;
    m_bCommitSent = false;
    m_bInTransaction = false;
    m_bTransactionUndone = false;
    return result;
}

int CMysqlQuery::RollbackTransaction() {
    if (m_bTransactionUndone) {
        EndUndoneTransaction();
        return 0;
    }
    const int result = Execute("ROLLBACK");
    m_bInTransaction = false;
    // A lost connection counts as rolled back, because the server undid the open work when the
    // connection dropped.
    return result == 0 || m_bLost ? 0 : -1;
}

void CMysqlQuery::EndUndoneTransaction() {
    // The refusal is kept across the ROLLBACK, whose own result would otherwise replace it.
    const std::string refusal = m_strLastError;
    m_bTransactionUndone = false;
    // The server has undone the transaction already; what a refused call might have left of it after a
    // conflict goes as well.
    Execute("ROLLBACK");
    m_bInTransaction = false;
    m_strLastError = refusal;
}

// ---- Statement steps -------------------------------------------------------------------------------------

void CMysqlQuery::TakeError() {
    // A lost connection takes precedence over whatever the library's error says.
    if (NoteLostConnection()) return;
    MYSQL* mysql = Handle();
    const char* text = mysql ? mysql_error(mysql) : NOT_CONNECTED_TEXT;
    // Advancing clears the library's error text, so an error that an earlier advance of the same statement
    // met is kept until the statement ends.
    if (*text) {
        m_strLastError = text;
        NoteConflict(mysql_errno(mysql), mysql_sqlstate(mysql));
    } else {
        m_strLastError = m_strStatementError;
        NoteConflict(m_nStatementErrno, m_strStatementState.c_str());
    }
}

// Sorts a server error: no conflict leaves the text as it is, an interruption goes to
// NoteInterruption, and any other conflict sets CONFLICT_TEXT; an undone conflict then either
// undoes the open transaction or, outside one, marks the call resendable.
void CMysqlQuery::NoteConflict(unsigned errorNumber, const char* sqlState) {
    const tamo::database::Conflict conflict = tamo::database::ConflictOf(errorNumber, sqlState);
    if (conflict == tamo::database::Conflict::none) return;
    if (conflict == tamo::database::Conflict::interrupted) {
        NoteInterruption();
        return;
    }
    m_strLastError = tamo::database::CONFLICT_TEXT;
    if (conflict != tamo::database::Conflict::undone) return;
    if (m_bInTransaction) {
        UndoTransaction(tamo::database::CONFLICT_TEXT);
    } else {
        m_bLastFailureResendable = true;
    }
}

void CMysqlQuery::NoteInterruption() {
    m_bLastFailureInterrupted = true;
    // An interrupted COMMIT leaves its outcome unknown, an interruption inside a transaction
    // undoes the work, and outside one the plain interruption text is used.
    if (m_bCommitting) {
        m_strLastError = std::string(tamo::database::INTERRUPTED_HEAD) + COMMIT_UNKNOWN_TEXT;
    } else if (m_bInTransaction) {
        UndoTransaction(tamo::database::INTERRUPTED_HEAD);
    } else {
        m_strLastError = tamo::database::INTERRUPTED_TEXT;
    }
}

void CMysqlQuery::UndoTransaction(const char* reason) {
    // From here on, every Query inside the transaction fails with this refusal until Commit or
    // Rollback ends the transaction.
    m_bTransactionUndone = true;
    m_strTransactionRefusal = std::string(reason) + TRANSACTION_UNDONE_TEXT;
    m_strLastError = m_strTransactionRefusal;
}

// A cluster node that aborted a procedure of a connection for another node's change at an unlucky moment has
// been seen to refuse every later call of that connection as a lost conflict, for as long as it stays open,
// while new connections work (MariaDB 10.11 with Galera 4): sending the call again on it would lose forever.
// What the server undid whole may be sent on a new connection, which the server then judges as one opened anew.
void CMysqlQuery::LeaveConnectionRefusingEverything() {
    const std::string failure = m_strLastError;
    m_bLastFailureResendable = false;
    // Probes the connection with the login check call; the connection is dropped and marked lost
    // only when the probe also fails as a resendable conflict, so that the next Query's Reopen
    // logs in on a new one.
    const bool refused = Send("call loginResult()") != 0 && m_bLastFailureResendable;
    DrainResults();
    m_strLastError = failure;
    // The original failure is restored for the caller and stays resendable whatever the probe did.
    m_bLastFailureResendable = true;
    m_bLastFailureInterrupted = false;
    if (!refused) return;
    CloseBlock();
    m_bLost = true;
    m_strLossText = failure;
    // The call goes on on the new connection; nothing was lost that the user needs to hear of.
    m_bLossTold = true;
}

void CMysqlQuery::PauseBeforeResend(unsigned resent) {
    // One generator per thread, seeded once.
    static thread_local std::minstd_rand jitter(std::random_device{}());
    const auto step = RESEND_PAUSE * (resent + 1);
    // Example: with RESEND_PAUSE at 20 ms and resent at 2, the step is 60 ms and the pause is 60
    // to 119 ms.
    std::this_thread::sleep_for(step + std::chrono::milliseconds(jitter() % step.count()));
}

int CMysqlQuery::Query(const CString& text) {
    // These flags describe only this call, so they are cleared before any step can set them.
    m_bLastFailureLost = false;
    m_bLastFailureResendable = false;
    m_bLastFailureInterrupted = false;
    // A refusal from RefuseOverlongTexts stops the call before any connection work.
    const std::string refusal = tamo::database::RefuseOverlongTexts(text.str());
    if (!refusal.empty()) {
        m_strLastError = refusal;
        return -1;
    }
    if (m_bInTransaction && m_bTransactionUndone) {
        m_strLastError = m_strTransactionRefusal;
        return -1;
    }
    if (!Reopen()) return -1;
    return Send(text);
}

int CMysqlQuery::Send(const CString& text) {
    MYSQL* mysql = Handle();
    // With no handle (a closed block), the call fails with the not-connected text.
    if (!mysql) {
        SetError(NOT_CONNECTED_TEXT);
        return -1;
    }
    // Results left over from an earlier call must be read off first, or the library refuses the
    // new query as out of sync.
    DrainResults();
    m_strStatementError.clear();
    m_nStatementErrno = 0;
    m_strStatementState.clear();
    m_callStarted = std::chrono::steady_clock::now();
    ++m_nSends;
    // True only for the send made while committing, so a loss found before that send still counts
    // as an undone transaction.
    m_bCommitSent = m_bCommitting;
    if (mysql_real_query(mysql, text.GetString(), static_cast<unsigned long>(text.GetLength())) != 0) {
        m_bResultPending = false;
        TakeError();
        return -1;
    }
    // A statement with columns has a set waiting to be stored; for a CALL this is its first set.
    m_bResultPending = mysql_field_count(mysql) != 0;
    return 0;
}

MYSQL_RES* CMysqlQuery::StoreCurrent() {
    // Each set is stored at most once; with no pending set this answers null and the caller's next
    // step records the error.
    if (!m_bResultPending) return nullptr;
    m_bResultPending = false;
    return mysql_store_result(Handle());
}

int CMysqlQuery::NextResult() {
    MYSQL* mysql = Handle();
    if (!mysql) return -1;
    // A pending set must be read off before advancing.
    if (m_bResultPending) mysql_free_result(StoreCurrent());
    const int status = mysql_next_result(mysql);
    // mysql_next_result answers 0 when it moved to another result, -1 when none is left, and above
    // 0 on an error.
    m_bResultPending = status == 0 && mysql_field_count(mysql) != 0;
    if (status > 0) {
        // Kept because a later advance clears the library's text, and TakeError falls back on this
        // copy.
        m_strStatementError = NoteLostConnection() ? m_strLossText : mysql_error(mysql);
        m_nStatementErrno = mysql_errno(mysql);
        m_strStatementState = mysql_sqlstate(mysql);
    }
    return status;
}

void CMysqlQuery::DrainResults() {
    MYSQL* mysql = Handle();
    if (!mysql) return;
    if (m_bResultPending) mysql_free_result(StoreCurrent());
    while (mysql_more_results(mysql)) {
        // Draining stops at the first error, and that error stays recorded for TakeError.
        if (NextResult() != 0) break;
        if (m_bResultPending) mysql_free_result(StoreCurrent());
    }
}

// The status set passes when the first column of its first row is at least 1; for example, a
// procedure answering 0 fails, and TakeError reports the server's text or the error kept from the
// advance.
bool CMysqlQuery::CheckResult() {
    CMysqlResult status(StoreCurrent());
    if (!status.HasResult()) {
        // The advance comes before TakeError so that an error on the call's next result is caught.
        NextResult();
        TakeError();
        return false;
    }
    const int value = status.FetchRow() ? status.GetInt(0) : 0;
    NextResult();
    if (value < 1) {
        TakeError();
        return false;
    }
    return true;
}

int CMysqlQuery::StoreResult(MYSQL_RES** result) {
    *result = StoreCurrent();
    if (*result) return 0;
    // When no set came, advancing may bring up the server's error for TakeError.
    NextResult();
    TakeError();
    return -1;
}

// ---- Statement runners ------------------------------------------------------------------------------------

int CMysqlQuery::ExecuteProc(const CString& text) {
    return Resending([&] {
        int result = -1;
        if (Query(text) == 0 && CheckResult()) {
            // After the status set passes, a failed statement shows only as the affected-row error
            // value.
            if (mysql_affected_rows(Handle()) == AFFECTED_ROWS_ERROR) TakeError();
            else result = 0;
        }
        DrainResults();
        return result;
    });
}

int CMysqlQuery::ExecuteProcStatus(const CString& text) {
    return Resending([&] {
        int result = -1;
        if (Query(text) == 0 && CheckResult()) {
            CMysqlResult second(StoreCurrent());
            if (second.HasResult()) {
                const int value = second.FetchRow() ? second.GetInt(0) : 0;
                NextResult();
                // A second set answering 2 means the server refused the change; any other value
                // counts as success.
                if (value == 2) SetError(CHANGE_REFUSED_TEXT);
                else result = 0;
            } else if (mysql_affected_rows(Handle()) == AFFECTED_ROWS_ERROR) {
                TakeError();
            } else {
                result = 0;
            }
        }
        DrainResults();
        return result;
    });
}

int CMysqlQuery::ExecuteUpdate(const CString& text) {
    return Resending([&] {
        int result = -1;
        if (Query(text) == 0 && CheckResult()) {
            if (mysql_affected_rows(Handle()) == AFFECTED_ROWS_ERROR) {
                TakeError();
            } else {
                // Unlike ExecuteProc, this advances past the next result before draining.
                NextResult();
                result = 0;
            }
        }
        DrainResults();
        return result;
    });
}

int CMysqlQuery::Execute(const CString& text) {
    return Resending([&] {
        if (Query(text) != 0) return -1;
        // Read before DrainResults, which would move the handle on to later results.
        const my_ulonglong rows = mysql_affected_rows(Handle());
        DrainResults();
        return rows == AFFECTED_ROWS_ERROR ? -1 : 0;
    });
}

int CMysqlQuery::ExecuteStatus(const CString& text) {
    return Resending([&] {
        if (Query(text) != 0) return -1;
        CMysqlResult first(StoreCurrent());
        // Success here means no result set came back; a statement that answers a set counts as
        // failed, and the error is taken from the server.
        if (!first.HasResult()) {
            DrainResults();
            return 0;
        }
        DrainResults();
        TakeError();
        return -1;
    });
}

// A failure is shown at once. On success the stored set is handed to `result` and the call's later
// results are advanced past, and the caller drains the rest after reading.
int CMysqlQuery::OpenShownDataSet(const CString& text, CMysqlResult& result) {
    MYSQL_RES* stored = nullptr;
    const bool opened = Resending([&] {
        if (Query(text) == 0 && CheckResult() && StoreResult(&stored) == 0) return true;
        DrainResults();
        return false;
    });
    if (!opened) {
        ShowLastError();
        return -1;
    }
    result.Reset(stored);
    NextResult();
    return 0;
}

void CMysqlQuery::QueryReferenceList(const CString& text, std::vector<std::string>& lines) {
    CMysqlResult rows;
    if (OpenShownDataSet(text, rows) != 0) return;
    while (rows.FetchRow())
        lines.push_back("[타입]" + rows.GetText(1) + " [이름]" + rows.GetText(2) + " [경로]" + rows.GetText(3));
    rows.Reset();
    DrainResults();
}

int CMysqlQuery::CountResultRows(const CString& text) {
    CMysqlResult rows;
    if (OpenShownDataSet(text, rows) != 0) return -1;
    // A stored set's row count is known before any row is read; the loop only walks the rows.
    const int count = static_cast<int>(rows.RowCount());
    while (rows.FetchRow()) {
    }
    rows.Reset();
    DrainResults();
    return count;
}

int CMysqlQuery::QueryFirstInt(const CString& text) {
    return Resending([&] {
        int value = -1;
        MYSQL_RES* stored = nullptr;
        // -1 on failure; a set without rows sets NO_ROW_TEXT.
        if (Query(text) == 0 && CheckResult() && StoreResult(&stored) == 0) {
            CMysqlResult rows(stored);
            NextResult();
            if (rows.FetchRow()) value = rows.GetInt(0);
            else SetError(NO_ROW_TEXT);
        }
        DrainResults();
        return value;
    });
}

int CMysqlQuery::QueryNewId(const CString& text) { return QueryFirstInt(text); }

int CMysqlQuery::QueryInt(const CString& text) { return QueryFirstInt(text); }

// ---- Checks -----------------------------------------------------------------------------------------------

// The shape shared by the checks that answer a status set: the status, then the data set read whole, one call
// of `readRow` per row of it; the row count, -1 on failure (nothing is read then).
template <typename ReadRow>
int CMysqlQuery::CountCheckRows(const CString& text, ReadRow&& readRow) {
    return Resending([&] {
        int count = -1;
        MYSQL_RES* stored = nullptr;
        if (Query(text) == 0 && CheckResult() && StoreResult(&stored) == 0) {
            CMysqlResult rows(stored);
            // The count is taken before reading, and readRow sees each row once, in order.
            count = static_cast<int>(rows.RowCount());
            while (rows.FetchRow()) readRow(rows);
            NextResult();
        }
        DrainResults();
        return count;
    });
}

int CMysqlQuery::CheckMethodCode(const CString& text, CString& report) {
    // Each row's first column goes on its own line under the heading; the report is set only when
    // the check ran, even when no row came back.
    CString found = "* Codde 중복 *\n";
    const int count = CountCheckRows(text, [&](CMysqlResult& rows) {
        found += rows.GetText(0);
        found += "\n";
    });
    if (count >= 0) report = found;
    return count;
}

int CMysqlQuery::CollectCheckReport(const CString& text, CString& report) {
    return CountCheckRows(text, [&](CMysqlResult& rows) {
        // Rows whose first column is 0 are counted but left out of the report, which is appended
        // to rather than replaced.
        if (rows.GetInt(0) == 0) return;
        report += "  " + rows.GetText(1) + " : " + rows.GetText(2) + " : " + rows.GetText(3) + "\n";
    });
}

int CMysqlQuery::CheckInstalledInSubsystem(const CString& text, CString& report) {
    return Resending([&] {
        int count = -1;
        MYSQL_RES* stored = nullptr;
        // This call has no status set: its first set is the data.
        if (Query(text) == 0 && StoreResult(&stored) == 0) {
            CMysqlResult rows(stored);
            count = static_cast<int>(rows.RowCount());
            std::string built = "Subsystem에 설치된 항목이 있습니다. 삭제 후 변경하세요\n\n ";
            while (rows.FetchRow()) built += "도메인 : " + rows.GetText(0) + " / 노드 : " + rows.GetText(1) + "\n ";
            report = built;
            NextResult();
        }
        DrainResults();
        return count;
    });
}

int CMysqlQuery::CheckSystemLock(const CString& text) {
    return Resending([&] {
        int result = -1;
        MYSQL_RES* stored = nullptr;
        if (Query(text) == 0 && StoreResult(&stored) == 0) {
            CMysqlResult rows(stored);
            // 1 only for exactly 1 in the first column, 0 for any other value, and -1 with
            // NO_ROW_TEXT when there is no row.
            if (rows.FetchRow()) result = rows.GetInt(0) == 1 ? 1 : 0;
            else SetError(NO_ROW_TEXT);
            NextResult();
        }
        DrainResults();
        return result;
    });
}

// ---- Domains ------------------------------------------------------------------------------------------------

void CMysqlQuery::SetDomainIdList(const std::map<int, std::string>& entries, LPCTSTR kind) {
    // Only the three known kinds are stored, and any other or null kind is ignored; insert keeps
    // an id that is already present, so a later name for the same id does not replace it.
    std::map<int, std::string>* list = nullptr;
    const std::string_view word = kind ? kind : "";
    if (word == "method") list = &m_mapMethodDomain;
    else if (word == "data") list = &m_mapDataDomain;
    else if (word == "system") list = &m_mapSystemDomain;
    if (list) list->insert(entries.begin(), entries.end());
}

const std::map<int, std::string>& CMysqlQuery::GetDomainIdList(LPCTSTR kind) const {
    // An unknown kind gets a shared empty map.
    static const std::map<int, std::string> none;
    const std::string_view word = kind ? kind : "";
    if (word == "method") return m_mapMethodDomain;
    if (word == "data") return m_mapDataDomain;
    if (word == "system") return m_mapSystemDomain;
    return none;
}

int CMysqlQuery::GetDomainPath(LPCTSTR kind, int domainId, std::string& path) {
    const std::string_view word = kind ? kind : "";
    // Every kind other than method, system included, gets the data prefix; the server's path is
    // appended to it, and the prefix stays even when the call fails.
    path = word == "method" ? "Tamo\\Method\\" : "Tamo\\Data\\";
    MYSQL_RES* stored = nullptr;
    // This lookup runs once, outside Resending, and its failure is shown.
    if (Query(FormatCall("call get_domain_path(%d,'%s')", domainId, kind ? kind : "")) == 0 && CheckResult() &&
        StoreResult(&stored) == 0) {
        CMysqlResult rows(stored);
        if (rows.FetchRow()) path += rows.GetText(0);
        NextResult();
        rows.Reset();
        DrainResults();
        return 0;
    }
    DrainResults();
    ShowLastError();
    return -1;
}

// ---- Read-ahead ---------------------------------------------------------------------------------------------

namespace {

// A batch stays well below the smallest packet limit a server is configured with.
constexpr size_t READ_AHEAD_BATCH_BYTES = 256 * 1024;

}  // namespace

// Sends many calls ahead of their loaders in as few multi-statement queries as fit, and puts the
// answers into `answers` for their loaders. Texts already read ahead or refused are left out, and
// a single text is sent only with evenOne.
void CMysqlQuery::SendReadAhead(const std::vector<CString>& all, std::vector<CMysqlReadAhead::Answer>& answers,
                                bool evenOne) {
    if (!Handle() || !IsConnected()) return;
    std::vector<CString> texts;
    // A text that is too long for its field is left to its loader, which meets the refusal.
    for (const CString& text : all)
        if (!HasReadAhead(text.str()) && tamo::database::RefuseOverlongTexts(text.str()).empty())
            texts.push_back(text);
    if (texts.empty() || (texts.size() < 2 && !evenOne)) return;
    if (!Reopen()) return;
    DrainResults();
    size_t next = 0;
    while (next < texts.size()) {
        const size_t first = next;
        std::string batch;
        // Example: texts of 200 KiB and 100 KiB go in two batches. A text longer than the limit
        // still goes alone, because an empty batch always takes the next text.
        while (next < texts.size() &&
               (batch.empty() || batch.size() + 1 + texts[next].GetLength() <= READ_AHEAD_BATCH_BYTES)) {
            if (!batch.empty()) batch += ';';
            batch.append(texts[next].GetString(), texts[next].GetLength());
            ++next;
        }
        // A failed batch ends the read-ahead; the texts after it stay for their loaders.
        if (!SendReadAheadBatch(batch, texts, first, next, answers)) break;
    }
    // Every result was read off here, so nothing is left pending for StoreCurrent.
    m_bResultPending = false;
}

// Reads a batch's results in order and gives them to the texts first to last-1. Each text's answer
// collects its sets until a result without a set ends that call; for example, two CALLs answering
// a status set and a data set each give two answers of [status, data, end].
bool CMysqlQuery::SendReadAheadBatch(const std::string& batch, const std::vector<CString>& texts, size_t first,
                                     size_t last, std::vector<CMysqlReadAhead::Answer>& answers) {
    MYSQL* mysql = Handle();
    size_t call = first;
    // The first text's answer exists before the send, so a failed send records its error against
    // that text.
    answers.push_back({std::string(texts[call].GetString(), texts[call].GetLength()), {}, {}, false});
    m_callStarted = std::chrono::steady_clock::now();
    ++m_nSends;
    if (mysql_real_query(mysql, batch.data(), static_cast<unsigned long>(batch.size())) != 0) {
        answers.back().error = ReadAheadError();
        return false;
    }
    bool callEnded = false;
    for (;;) {
        if (callEnded) {
            // The results that follow the end of a call belong to the next text of the batch.
            if (++call == last) break;
            answers.push_back({std::string(texts[call].GetString(), texts[call].GetLength()), {}, {}, false});
            callEnded = false;
        }
        if (mysql_field_count(mysql) != 0) {
            CMysqlRows rows;
            if (!rows.ReadFrom(mysql)) {
                answers.back().error = ReadAheadError();
                DrainResults();
                return false;
            }
            answers.back().results.push_back(std::move(rows));
        } else {
            // A result without a set ends a CALL (and any other statement).
            answers.back().results.emplace_back();
            callEnded = true;
        }
        if (!mysql_more_results(mysql)) break;
        const int status = mysql_next_result(mysql);
        if (status > 0) {
            // The server runs no more statements of the batch after an error; the error belongs to
            // the call that was running, which is the next text when the current one had just
            // ended.
            if (callEnded && call + 1 < last) {
                answers.push_back({std::string(texts[call + 1].GetString(), texts[call + 1].GetLength()), {}, {},
                                   false});
            }
            answers.back().error = ReadAheadError();
            return false;
        }
        // -1: no results are left.
        if (status != 0) break;
    }
    return true;
}

std::string CMysqlQuery::ReadAheadError() {
    // Gives the loss text on a lost connection, and otherwise the statement's error text.
    return NoteLostConnection() ? m_strLossText : std::string(tamo::database::StatementErrorText(Handle()));
}

CMysqlReadAhead::Answer* CMysqlQuery::TakeReadAhead(const CString& text) {
    if (m_readAheads.empty()) return nullptr;
    // Searches each registered read-ahead in order and returns the first answer found for this
    // exact text.
    for (CMysqlReadAhead* ahead : m_readAheads)
        if (CMysqlReadAhead::Answer* answer = ahead->Find(text.str(), true)) return answer;
    return nullptr;
}

bool CMysqlQuery::HasReadAhead(std::string_view text) {
    for (CMysqlReadAhead* ahead : m_readAheads)
        if (ahead->Find(text, false)) return true;
    return false;
}

// Replays a kept answer the way a live call is read: with withStatus, the first set must hold a
// first value of at least 1 and the data is the set after it. When either is missing, the answer's
// recorded error becomes the last error and null is returned.
const CMysqlRows* CMysqlQuery::OpenReadAheadRows(const CMysqlReadAhead::Answer& answer, bool withStatus) {
    const auto& results = answer.results;
    size_t next = 0;
    bool statusPassed = !results.empty();
    if (statusPassed && withStatus) {
        const std::optional<CMysqlRows>& statusSet = results[next++];
        CMysqlResult status(statusSet ? &*statusSet : nullptr);
        statusPassed = status.HasResult() && status.FetchRow() && status.GetInt(0) >= 1;
    }
    const CMysqlRows* data = statusPassed && next < results.size() && results[next] ? &*results[next] : nullptr;
    if (!data) m_strLastError = answer.error;
    return data;
}
