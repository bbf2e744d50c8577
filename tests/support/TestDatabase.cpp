/*
 * Prepares per-name databases on the shared test server, hands out tags that are unique across
 * processes, and runs SQL either as the server's administrator through the tamo-db tool or as a
 * plain client through the MySQL C API. Where the server is and how to reach it is read from files
 * in the server directory (port, address, tamo-db-server) on each call. A file lock plus a
 * ".ready" marker makes the create step run once per database across all processes.
 * TestConnection::Run drains every result of a statement, and Login is built on Run and Escape.
 */
#include "TestDatabase.h"

#include <fcntl.h>
#include <mysql.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tamo::testing {

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RunCommand(const std::string& command) {
    // Standard error is folded into the output so a failure message shows it; pclose as deleter
    // closes the pipe if anything throws before the explicit pclose.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
    // The pipe is released first so the deleter does not close it a second time; a non-zero status
    // includes a non-zero exit of the command.
    int status = pclose(pipe.release());
    if (status != 0) throw std::runtime_error(command + " failed:\n" + output);
    return output;
}

// Serialises the creation of one database across the processes of a test run.
class FileLock {
public:
    // flock blocks until every other process has released the file; if open or flock fails the
    // constructor throws and the destructor never runs.
    explicit FileLock(const std::string& path) : fd_(open(path.c_str(), O_CREAT | O_RDWR, 0600)) {
        if (fd_ < 0 || flock(fd_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + path);
    }
    ~FileLock() {
        flock(fd_, LOCK_UN);
        close(fd_);
    }

private:
    int fd_;
};

// The next number of the counter kept in the directory.
long long DrawNumber(const std::string& directory) {
    std::filesystem::create_directories(directory);
    FileLock lock(directory + "/unique-tags.lock");
    long long number = 0;
    // A missing or empty counter file leaves number at 0, so the first draw in a fresh directory
    // returns 1.
    std::ifstream(directory + "/unique-tags") >> number;
    ++number;
    // Rewritten while the lock is still held, so no other process can read the old value in
    // between.
    std::ofstream out(directory + "/unique-tags", std::ios::trunc);
    if (!(out << number << '\n' << std::flush)) throw std::runtime_error("cannot count in " + directory);
    return number;
}

// The number this process drew from the directory's counter, drawn on the first call.
long long ProcessNumberIn(const std::string& directory) {
    static std::mutex mutex;
    static std::map<std::string, long long> numbers;
    // The draw happens under the mutex, so two threads of one process never draw two numbers for
    // the same directory.
    std::lock_guard<std::mutex> guard(mutex);
    auto found = numbers.find(directory);
    if (found == numbers.end()) found = numbers.emplace(directory, DrawNumber(directory)).first;
    return found->second;
}

}  // namespace

std::string UniqueTagIn(const std::string& directory) {
    // One count for the process, shared across directories: the third tag of process 12 is "12_3".
    static std::atomic<long long> count{0};
    return std::to_string(ProcessNumberIn(directory)) + "_" + std::to_string(++count);
}

std::string UniqueTag() { return UniqueTagIn(TestDatabase::ServerDir()); }

int ProcessNumber() { return static_cast<int>(ProcessNumberIn(TestDatabase::ServerDir())); }

std::string ProcessTag() { return std::to_string(ProcessNumber()); }

bool WaitsForRowLock(const std::string& database, const std::string& connection, const std::atomic<bool>& answered) {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // Read before the query: a false result needs a query that ran after the call had already
        // answered, and a wait seen in any query still counts.
        const bool over = answered;
        const std::string waits = TestDatabase::AdminQuery(
            database, "SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_state = 'LOCK WAIT' "
                      "AND trx_mysql_thread_id = " + connection);
        // Only the first output line is compared, which drops the trailing newline.
        if (waits.substr(0, waits.find('\n')) == "1") return true;
        if (over) return false;
    }
}

std::string TestDatabase::ServerDir() {
    // The environment variable overrides the directory built in at compile time.
    if (const char* dir = std::getenv("TAMO_TEST_SERVER_DIR")) return dir;
    return TAMO_TEST_SERVER_DIR;
}

std::string TestDatabase::Tool() { return TAMO_DB_TOOL; }

int TestDatabase::ServerPort() {
    std::string port = ReadFile(ServerDir() + "/port");
    if (port.empty()) throw std::runtime_error("the test server is not running in " + ServerDir());
    // std::stoi ignores the trailing newline and throws on text that is not a number.
    return std::stoi(port);
}

std::string TestDatabase::ServerAddress() {
    std::string address = ReadFile(ServerDir() + "/address");
    while (!address.empty() && (address.back() == '\n' || address.back() == ' ')) address.pop_back();
    return address.empty() ? "127.0.0.1" : address;
}

// True when the fixture wrote no tamo-db-server file, i.e. no external server arguments exist.
bool TestDatabase::ServerIsTamoDbs() { return access((ServerDir() + "/tamo-db-server").c_str(), F_OK) != 0; }

std::string TestDatabase::ServerArguments() {
    if (ServerIsTamoDbs()) return std::string("'").append(ServerDir()).append("'");
    std::string arguments = ReadFile(ServerDir() + "/tamo-db-server");
    while (!arguments.empty() && arguments.back() == '\n') arguments.pop_back();
    return arguments;
}

std::string TestDatabase::AdminQuery(const std::string& database, const std::string& sql) {
    std::string command = "'";
    command.append(Tool()).append("' sql ").append(ServerArguments()).append(" ").append(database).append(" -N -e \"");
    for (char c : sql) {
        // The SQL sits inside a double-quoted shell word, where these four characters are special:
        // `db`.`p` is sent as \`db\`.\`p\`.
        if (c == '"' || c == '\\' || c == '$' || c == '`') command += '\\';
        command += c;
    }
    command += '"';
    return RunCommand(command);
}

ConnectionValues TestDatabase::Prepare(const std::string& name, bool withSample) {
    return PrepareWithAccount(name, withSample, "tamo", "tamo");
}

ConnectionValues TestDatabase::PrepareWithAccount(const std::string& name, bool withSample,
                                                  const std::string& account, const std::string& password) {
    // For example, name "orders" with the sample gives database "t_orders_sample".
    const std::string database = "t_" + name + (withSample ? "_sample" : "");
    const std::string marker = ServerDir() + "/" + database + ".ready";
    {
        FileLock lock(ServerDir() + "/" + database + ".lock");
        // Checked under the lock: the first process runs create, and later ones wait on the lock,
        // then find the marker.
        if (access(marker.c_str(), F_OK) != 0) {
            // The account's password goes to tamo-db in a file, never on a command line.
            const std::string passwordFile = ServerDir() + "/" + database + ".account-password";
            {
                std::ofstream file(passwordFile, std::ios::trunc);
                file << password << '\n';
            }
            RunCommand("TAMO_DB_ACCOUNT='" + account + "' '" + Tool() + "' create " + ServerArguments() + " " +
                       database + (withSample ? " --sample" : "") + " --account-password-file '" + passwordFile + "'");
            // Written only after create succeeded; when RunCommand throws there is no marker, so
            // the next caller tries again.
            std::ofstream(marker) << "ready\n";
        }
    }
    ConnectionValues values;
    values.host = ServerAddress();
    values.port = ServerPort();
    values.user = account;
    values.password = password;
    values.database = database;
    return values;
}

void TestDatabase::GrantExecute(const std::string& database, const std::string& procedure) {
    AdminQuery(database, "GRANT EXECUTE ON PROCEDURE `" + database + "`.`" + procedure + "` TO 'tamo'@'%'");
}

std::string TestDatabase::RunTool(const std::string& arguments) { return RunCommand("'" + Tool() + "' " + arguments); }

TestConnection::TestConnection(const ConnectionValues& values) : mysql_(mysql_init(nullptr)) {
    // CLIENT_FOUND_ROWS makes affected-row counts report matched rows rather than changed ones.
    const unsigned long flags = CLIENT_FOUND_ROWS | CLIENT_MULTI_STATEMENTS | CLIENT_MULTI_RESULTS;
    if (!mysql_real_connect(mysql_, values.host.c_str(), values.user.c_str(), values.password.c_str(),
                            values.database.c_str(), values.port, nullptr, flags)) {
        // connected_ stays false; the handle is still owned and closed by the destructor.
        connectError_ = mysql_error(mysql_);
        return;
    }
    mysql_set_character_set(mysql_, "utf8mb4");
    connected_ = true;
}

TestConnection::~TestConnection() { mysql_close(mysql_); }

namespace {

ResultSet ReadSet(MYSQL_RES* result) {
    ResultSet set;
    const unsigned columns = mysql_num_fields(result);
    MYSQL_FIELD* fields = mysql_fetch_fields(result);
    for (unsigned i = 0; i < columns; ++i) {
        // A null or empty table name, as for an expression, gives the bare field name as key.
        std::string table = fields[i].table ? fields[i].table : "";
        set.keys.push_back(table.empty() ? fields[i].name : table + "." + fields[i].name);
    }
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        unsigned long* lengths = mysql_fetch_lengths(result);
        std::vector<std::optional<std::string>> cells;
        for (unsigned i = 0; i < columns; ++i) {
            // The length is used so cells that hold NUL bytes keep their full content.
            if (row[i]) cells.emplace_back(std::string(row[i], lengths[i]));
            else cells.emplace_back(std::nullopt);
        }
        set.rows.push_back(std::move(cells));
    }
    return set;
}

}  // namespace

RunResult TestConnection::Run(const std::string& sql) {
    RunResult run;
    auto fail = [&] {
        run.ok = false;
        run.errorNumber = mysql_errno(mysql_);
        run.error = mysql_error(mysql_);
    };
    if (mysql_real_query(mysql_, sql.data(), sql.size()) != 0) {
        fail();
        return run;
    }
    for (;;) {
        if (MYSQL_RES* result = mysql_store_result(mysql_)) {
            run.sets.push_back(ReadSet(result));
            mysql_free_result(result);
        } else if (mysql_field_count(mysql_) != 0) {
            fail();
            return run;
        }
        // 0 means another result follows, -1 means none is left, and a positive value is an error
        // in a later statement.
        int next = mysql_next_result(mysql_);
        if (next > 0) {
            fail();
            return run;
        }
        if (next < 0) return run;
    }
}

std::string TestConnection::Escape(const std::string& text) {
    // 2n+1 bytes is the worst case the escape call can write; the string is then cut to the length
    // it returns.
    std::string escaped(text.size() * 2 + 1, '\0');
    escaped.resize(mysql_real_escape_string(mysql_, escaped.data(), text.data(), text.size()));
    return escaped;
}

bool TestConnection::Login(const std::string& user, const std::string& password) {
    RunResult result = Run("Set @tamouser='" + Escape(user) + "'; Set @tamopassword='" + Escape(password) +
                           "'; call loginResult()");
    // The two SET statements answer no set, so the first set is loginResult's, and its first cell
    // must be exactly "1".
    return result.ok && !result.sets.empty() && !result.sets[0].rows.empty() &&
           result.sets[0].rows[0][0] == std::optional<std::string>("1");
}

}  // namespace tamo::testing
