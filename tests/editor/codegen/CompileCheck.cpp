/*
 * Builds and runs C++ compiler commands for the code generation tests and hands back whether the
 * build passed along with everything it printed. Each command is one shell line for std::system.
 * It always puts -std=c++17 and the SDK include folder first, then the caller's include folders,
 * then its arguments. Output and errors both go to a log file in the test temporary folder, which
 * is read back and then deleted. FreshFolder gives each caller an empty folder that is keyed by
 * name and process id.
 */
#include "CompileCheck.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "GoldenFile.h"

namespace tamo::codegen::testing {

namespace {

// Puts single quotes around the text so the shell passes it as one literal word. Each embedded
// quote closes the quoting, adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) {
        if (ch == '\'') quoted += "'\\''";
        else quoted += ch;
    }
    return quoted + "'";
}

}  // namespace

std::string FreshFolder(const std::string& name) {
    // The process id keeps the folders of test runs that share the machine's temporary folder apart.
    const std::string folder = ::testing::TempDir() + "codegen_" + name + "_" + std::to_string(::getpid());
    // Removes anything a previous run with the same name and process id left behind, so the caller
    // always starts from an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

CompileResult RunCompiler(const std::vector<std::string>& arguments, const std::vector<std::string>& includeDirs) {
    return RunCompilerNamed(TAMO_CXX_COMPILER, arguments, includeDirs);
}

// The configured compiler comes first and clang++ second; if the configured compiler is itself
// clang++, every build simply runs twice.
std::vector<std::string> TestCompilers() { return {TAMO_CXX_COMPILER, "clang++"}; }

CompileResult RunCompilerNamed(const std::string& compiler, const std::vector<std::string>& arguments,
                               const std::vector<std::string>& includeDirs) {
    const std::string log = ::testing::TempDir() + "codegen_compiler_" + std::to_string(::getpid()) + ".log";
    // The fixed -std=c++17 comes before any argument, and gcc and clang take the last -std they
    // see, so a -std flag among the arguments overrides it.
    std::string command = Quoted(compiler) + " -std=c++17 -I" + Quoted(TAMO_CODEGEN_SDK_DIR);
    for (const std::string& dir : includeDirs) command += " -I" + Quoted(dir);
    for (const std::string& argument : arguments) command += ' ' + Quoted(argument);
    command += " > ";
    command += Quoted(log);
    command += " 2>&1";
    CompileResult result;
    // Any nonzero status from the shell counts as a failed build, including a compiler that cannot
    // be started.
    result.ok = std::system(command.c_str()) == 0;
    // The log is read whether or not the build passed, so the compiler's diagnostics are available
    // to the caller.
    result.output = ReadFile(log);
    std::filesystem::remove(log);
    return result;
}

CompileResult CheckSyntax(const std::string& file, const std::vector<std::string>& includeDirs) {
    return RunCompiler({"-fsyntax-only", file}, includeDirs);
}

}  // namespace tamo::codegen::testing
