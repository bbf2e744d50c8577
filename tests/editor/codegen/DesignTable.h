#pragma once

// The design table: designs as engineers make them, through the procedures that the dialogs call. Each case
// sets a design up, takes one step and expects the server to refuse it with a Korean text (the generated files
// stay as they were) or to take it; a design that is taken compiles, headers and class sources, with g++ and
// clang++ against the test SDK, and a check program that looks at sizes and values answers 0. A design that holds
// names or values stored before the rules (which the step leaves as they are) is only taken, not compiled.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CMysqlQuery.h"
#include "CodegenTestSession.h"
#include "TestDatabase.h"

namespace design_table {

struct DomainRef {
    std::string kind;
    int id = 0;
};

// A proxy or stub class of a component, compiled with the design.
struct ClassRef {
    std::string side;  // "Proxy" or "Stub"
    int methodDomainId = 0;
    std::string interfaceName;
    std::string className;
};

// The design's domains, the component classes it compiles and the ids its steps need.
struct Design {
    std::vector<DomainRef> domains;
    std::vector<ClassRef> classes;
    std::map<std::string, int> ids;
    std::map<std::string, std::string> names;  // names the setup drew (Fresh), by key
};

class DesignTable : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // A name of its own for every top-level domain: the suite's database is shared by the runs of one ctest.
    std::string Fresh(const std::string& name);
    // Each step answers "" when the server took it, else the server's text.
    std::string Outcome(int result);

    int NewDomain(Design& design, const std::string& kind, int upper, const std::string& name);
    std::string TryNewDomain(const std::string& kind, int upper, const std::string& name);
    std::string RenameDomain(int id, const std::string& kind, const std::string& name);
    std::string MoveDomain(int id, const std::string& kind, int upper);
    std::string Data(int domain, const std::string& name, const std::string& type, const std::string& min = "",
                     const std::string& max = "", int realDataId = 0);
    std::string EditData(int domain, const std::string& name, const std::string& newName, const std::string& type,
                         int realDataId = 0, const std::string& min = "", const std::string& max = "",
                         const std::string& description = "");
    int DataId(int domain, const std::string& name);
    std::string Alias(int domain, const std::string& name, int realDomain, const std::string& realName);
    std::string Field(int domain, const std::string& owner, const std::string& name, const std::string& type,
                      int bits = 0, const std::string& arrayKind = "NO", int arraySize = 0, const std::string& min = "",
                      const std::string& max = "", int realDomain = 0, const std::string& realName = "");
    std::string EditField(int domain, const std::string& owner, const std::string& name, const std::string& newName,
                          const std::string& type, int bits = 0, const std::string& arrayKind = "NO", int arraySize = 0,
                          const std::string& min = "", const std::string& max = "", int realDomain = 0,
                          const std::string& realName = "", const std::string& description = "");
    std::string Constant(int domain, const std::string& owner, const std::string& name, const std::string& value);
    std::string Link(int domain, const char* kind, int parent, int flag);
    std::string Unlink(int domain, const char* kind, int parent, int flag);
    std::string Method(int domain, const std::string& type, int code, const std::string& name, int inDomain = 0,
                       const std::string& inName = "", int outDomain = 0, const std::string& outName = "");
    std::string EditMethod(int domain, const std::string& name, const std::string& type, int code,
                           const std::string& newName);
    std::string Interface(int domain, const std::string& name, const std::vector<std::string>& members);
    // A proxy or stub class named `className` of a component of its own (made once per design), bound to the
    // interface; a class the server takes is compiled with the design.
    std::string ComponentClass(Design& design, const std::string& side, int methodDomain,
                               const std::string& interfaceName, const std::string& className);
    std::string ImportData(int domain, const std::string& name, const std::string& type, const std::string& min = "",
                           const std::string& max = "", const std::string& description = "");

    // The headers of the design's domains, laid out as they are saved, the proxy and stub classes of every
    // interface of its method domains and its component classes; the texts by file, times replaced.
    std::map<std::string, std::string> Files(const Design& design);

    std::string Run(const CString& call);
    std::string Admin(const std::string& sql);

    tamo::testing::ConnectionValues server;
    CMysqlQuery* db = nullptr;
    tamo::codegen::testing::MessageBoxRecorder boxes;

private:
    void AddClassFiles(const class_domain_info& domain, std::map<std::string, std::string>& files);
    void AddComponentClassFiles(const ClassRef& ref, std::map<std::string, std::string>& files);
};

enum class Expect {
    refused,   // the server refuses the step, the files stay as they were
    compiles,  // the server takes it and the design compiles (and its check answers 0)
    taken,     // the server takes it; the design holds what was stored before the rules, so it is not compiled
};

struct DesignCase {
    std::string what;
    std::function<void(DesignTable&, Design&)> setup;        // steps the server takes
    std::function<std::string(DesignTable&, Design&)> step;  // the step under test: "" or the refusal
    Expect expect;
    // For a design that compiles: the body of a main() that returns 0 when the values are right.
    std::string check = "";
    std::string standard = "";  // another language standard to compile with as well ("c++20"), or none
};

void RunDesigns(DesignTable& table, const std::vector<DesignCase>& cases);

// A data domain of the design whose id the steps find under the key.
void DataDomain(DesignTable& t, Design& d, const std::string& key, int upperId = 0, const std::string& name = "");
// A method domain of the design, under the key.
void MethodDomain(DesignTable& t, Design& d, const std::string& key, int upperId = 0, const std::string& name = "");
void Ok(const std::string& outcome);

}  // namespace design_table
