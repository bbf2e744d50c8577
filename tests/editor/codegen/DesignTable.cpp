/*
 * Drives a design database through the same stored procedures the editor dialogs call, regenerates
 * the design's files and judges each test case. SetUp connects to the database and keeps the query
 * singleton in db, so every helper needs SetUp to have run first. Each step formats one procedure
 * call, and Outcome turns its result into an empty string or the server's error text. Design
 * records the domains and component classes that were taken, and Files regenerates headers and
 * proxy/stub sources from what is stored. RunDesigns takes a snapshot of those files before each
 * step, then either compares it with the files afterwards or compiles and runs them.
 */
#include "DesignTable.h"

#include <unistd.h>

#include <cstdlib>

#include "CompileCheck.h"
#include "DomainHeader.h"
#include "DomainPaths.h"
#include "GoldenFile.h"
#include "InterfaceInfoCollection.h"
#include "SessionRows.h"
#include "class_sourceFile.h"

using namespace tamo::codegen::testing;

namespace design_table {

void DesignTable::SetUp() {
    server = tamo::testing::TestDatabase::Prepare("codegen_designs", false);
    // The connection text must be empty; a fatal failure here stops the test before any step runs.
    ASSERT_EQ(ConnectSession(server), "");
    db = CMysqlQuery::GetInstance();
}

void DesignTable::TearDown() { db->Close(); }

std::string DesignTable::Fresh(const std::string& name) { return name + "_" + tamo::testing::UniqueTag(); }

// A zero result counts as taken. Any other result reads the connection's last error text, so this
// must be called straight after the call it reports on.
std::string DesignTable::Outcome(int result) { return result == 0 ? std::string() : db->GetLastErrorText(); }

int DesignTable::NewDomain(Design& design, const std::string& kind, int upper, const std::string& name) {
    const int id = db->QueryNewId(
        db->FormatCall("call domainViewNewDomain('%s',%d,'%s',%d,'%s','%s')", kind, upper, name, 0, "Y", ""));
    // Only a domain the server created goes into the design, so only that domain's header is
    // regenerated by Files.
    if (id > 0) design.domains.push_back({kind, id});
    return id;
}

std::string DesignTable::TryNewDomain(const std::string& kind, int upper, const std::string& name) {
    // The new id is mapped to 0 or -1 so that Outcome can report it. The domain is never added to
    // a design, so its header is never part of Files.
    return Outcome(db->QueryNewId(db->FormatCall("call domainViewNewDomain('%s',%d,'%s',%d,'%s','%s')", kind, upper,
                                                 name, 0, "Y", "")) > 0
                       ? 0
                       : -1);
}

std::string DesignTable::RenameDomain(int id, const std::string& kind, const std::string& name) {
    // As the domain dialog does: the domain read first.
    std::vector<class_domain_info> records;
    // The loaded records and the return value are thrown away; only the read itself is needed
    // before the edit.
    tamo::codegen::LoadDomainRecord(*db, id, kind, records);
    return Run(db->FormatCall("call domainViewEditDomain(%d,'%s','%s',%d,'%s','%s')", id, kind, name, 0, "1", ""));
}

std::string DesignTable::MoveDomain(int id, const std::string& kind, int upper) {
    return Run(db->FormatCall("call domainViewEditUpperIDDomain(%d,%d,'%s')", id, upper, kind));
}

std::string DesignTable::Data(int domain, const std::string& name, const std::string& type, const std::string& min,
                              const std::string& max, int realDataId) {
    return Outcome(db->ExecuteProc(db->FormatCall("call metadataViewNewMetadata(%d,'%s','%s',%d,'%s','%s','%s')",
                                                  domain, name, type, realDataId, min, max, "")));
}

std::string DesignTable::EditData(int domain, const std::string& name, const std::string& newName,
                                  const std::string& type, int realDataId, const std::string& min,
                                  const std::string& max, const std::string& description) {
    // The pane reads the item before its dialog opens.
    DataId(domain, name);
    return Outcome(db->ExecuteProc(db->FormatCall("call metadataViewEditMetadata(%d,'%s','%s','%s',%d,'%s','%s','%s')",
                                                  domain, name, newName, type, realDataId, min, max, description)));
}

int DesignTable::DataId(int domain, const std::string& name) {
    std::vector<class_metadata_info> items;
    // Gives 0 when the query fails or finds nothing, and the first item when several match.
    if (db->SelectMetadataList(domain, name.c_str(), items) != 0 || items.empty()) return 0;
    return items.front().id;
}

std::string DesignTable::Alias(int domain, const std::string& name, int realDomain, const std::string& realName) {
    // For Alias(5, "Speed", 3, "Velocity") this looks up the id of Velocity in domain 3, then
    // stores Speed in domain 5 with type "alias", that id and empty limits. A missing real item
    // gives id 0, and the server judges the result.
    return Data(domain, name, "alias", "", "", DataId(realDomain, realName));
}

std::string DesignTable::Field(int domain, const std::string& owner, const std::string& name, const std::string& type,
                               int bits, const std::string& arrayKind, int arraySize, const std::string& min,
                               const std::string& max, int realDomain, const std::string& realName) {
    // The placeholders follow the procedure's parameter order, not this method's: bits comes
    // before type, and min, max and the array kind come after the real domain and name.
    return Outcome(db->ExecuteProc(
        db->FormatCall("call metadataViewNewMetafield(%d,'%s','%s',%d,'%s',%d,'%s','%s','%s','%s',%d,'%s')", domain,
                       owner, name, bits, type, realDomain, realName, min, max, arrayKind, arraySize, "")));
}

std::string DesignTable::EditField(int domain, const std::string& owner, const std::string& name,
                                   const std::string& newName, const std::string& type, int bits,
                                   const std::string& arrayKind, int arraySize, const std::string& min,
                                   const std::string& max, int realDomain, const std::string& realName,
                                   const std::string& description) {
    // The field dialog lists the fields before a change.
    Run(db->FormatCall("call metadataViewMetafieldList(%d,'%s','data')", domain, owner));
    return Outcome(db->ExecuteProc(db->FormatCall(
        "call metadataViewEditMetafield(%d,'%s','%s','%s',%d,'%s',%d,'%s','%s','%s','%s',%d,'%s')", domain, owner, name,
        newName, bits, type, realDomain, realName, min, max, arrayKind, arraySize, description)));
}

std::string DesignTable::Constant(int domain, const std::string& owner, const std::string& name,
                                  const std::string& value) {
    // A constant is a field of type "const" with no bits and no array, and its value goes in the
    // min slot while max stays empty.
    return Field(domain, owner, name, "const", 0, "NO", 0, value);
}

std::string DesignTable::Link(int domain, const char* kind, int parent, int flag) {
    return Outcome(
        db->ExecuteProc(db->FormatCall("call domainViewNewParentDomain(%d,'%s',%d,%d)", domain, kind, parent, flag)));
}

std::string DesignTable::Unlink(int domain, const char* kind, int parent, int flag) {
    return Outcome(db->ExecuteProc(
        db->FormatCall("call domainViewDeleteParentDomain(%d,'%s',%d,%d)", domain, kind, parent, flag)));
}

std::string DesignTable::Method(int domain, const std::string& type, int code, const std::string& name, int inDomain,
                                const std::string& inName, int outDomain, const std::string& outName) {
    return Outcome(db->ExecuteProc(db->FormatCall("call methodViewNewMethod(%d,'%s','%u','%s',%d,'%s',%d,'%s','%s')",
                                                  domain, type, code, name, inDomain, inName, outDomain, outName, "")));
}

std::string DesignTable::EditMethod(int domain, const std::string& name, const std::string& type, int code,
                                    const std::string& newName) {
    // The listing's outcome is ignored. The edit then sends zero domains and empty names for input
    // and output.
    Run(db->FormatCall("call methodViewMethodList(%d,'method','ALL','','%s')", domain, name));
    return Outcome(
        db->ExecuteProc(db->FormatCall("call methodViewEditMethod(%d,'%s','%s',%d,'%s',%d,'%s',%d,'%s','%s')", domain,
                                       name, type, code, newName, 0, "", 0, "", "")));
}

std::string DesignTable::Interface(int domain, const std::string& name, const std::vector<std::string>& members) {
    std::string outcome = Outcome(db->ExecuteProc(
        db->FormatCall("call interfaceViewNewInterface(%d,'%s','%s','%s')", domain, "method", name, "")));
    // Members are added from the interface's own domain, one at a time. The first refusal stops
    // the loop and is returned, and any members added before it stay stored. If creating the
    // interface is refused, no member is tried at all.
    for (const std::string& member : members) {
        if (!outcome.empty()) break;
        outcome = Outcome(db->ExecuteProc(db->FormatCall("call interfaceViewNewMemberMethod(%d,'%s',%d,'%s','%s')",
                                                         domain, name, domain, member, "")));
    }
    return outcome;
}

std::string DesignTable::ComponentClass(Design& design, const std::string& side, int methodDomain,
                                        const std::string& interfaceName, const std::string& className) {
    // The system domain and the component are made once per design. The system domain is not added
    // to design.domains, so no header is generated for it. On failure no id is stored, and the
    // next call tries again.
    if (design.ids.count("Component") == 0) {
        const int system = db->QueryNewId(db->FormatCall("call domainViewNewDomain('%s',%d,'%s',%d,'%s','%s')",
                                                         "system", 0, Fresh("시스템"), 0, "Y", ""));
        if (system <= 0) return db->GetLastErrorText();
        const int component =
            db->QueryNewId(db->FormatCall("call componentsNewcomponent(%d,'%s','%s')", system, Fresh("부품"), ""));
        if (component <= 0) return db->GetLastErrorText();
        design.ids["System"] = system;
        design.ids["Component"] = component;
    }
    // Any side other than "Proxy" uses the stub procedure. The object name is the class name with
    // "obj_" in front.
    const CString call =
        side == "Proxy"
            ? db->FormatCall("call insertProxyInserfaceRelation(%d,%d,%d,'%s','%s','%s')", design.ids["System"],
                             design.ids["Component"], methodDomain, interfaceName, className, "obj_" + className)
            : db->FormatCall("call insertStubInserfaceRelation(%d,%d,%d,'%s','%s','%s')", design.ids["System"],
                             design.ids["Component"], methodDomain, interfaceName, className, "obj_" + className);
    const std::string outcome = Run(call);
    // Only a class the server took is recorded, so Files compiles only accepted classes.
    if (outcome.empty()) design.classes.push_back({side, methodDomain, interfaceName, className});
    return outcome;
}

std::string DesignTable::ImportData(int domain, const std::string& name, const std::string& type,
                                    const std::string& min, const std::string& max, const std::string& description) {
    // The slots this import does not set are sent as empty strings and 0.
    return Run(db->FormatCall("call xmldocumentViewimportData(%d,'%s','%s','%s',%d,'%s','%s','%s','%s')", domain, name,
                              type, "", 0, "", min, max, description));
}

// The key of each header is its saved path plus the domain name plus ".h". Times are replaced in
// the text, so two generations of an unchanged design compare equal. Two domains that give the
// same key keep only the later text.
std::map<std::string, std::string> DesignTable::Files(const Design& design) {
    std::map<std::string, std::string> files;
    for (const DomainRef& ref : design.domains) {
        std::vector<class_domain_info> records;
        EXPECT_EQ(tamo::codegen::LoadDomainRecord(*db, ref.id, ref.kind, records), 0);
        // A domain whose record cannot be loaded gets no files at all, beyond the failed
        // expectation above.
        if (records.empty()) continue;
        std::string path = HeaderPath(*db, ref.kind, ref.id);
        ReplaceAll(path, "/");
        std::string header;
        MakeDomainHeader(header, ref.kind, *db, records.front());
        files[path + records.front().name + ".h"] = WithoutTimes(header);
        if (ref.kind == "method") AddClassFiles(records.front(), files);
    }
    for (const ClassRef& ref : design.classes) AddComponentClassFiles(ref, files);
    return files;
}

namespace {

// The header and source of one proxy or stub class, as the source code dialog writes them.
void AddSourceFiles(class_sourceFile& file, InterfaceInfoMap& map, std::map<std::string, std::string>& files) {
    // Both files go under "classes/" and are keyed by the class name, so a later class with the
    // same name replaces an earlier one.
    std::string header;
    std::string source;
    if (file.side == "Proxy") {
        file.make_proxy_header(map, header);
        file.make_proxy_source(map, source);
    } else {
        file.make_stub_header(map, header);
        file.make_stub_source(map, source);
    }
    files["classes/" + file.class_name + ".h"] = header;
    files["classes/" + file.class_name + ".cpp"] = source;
}

}  // namespace

void DesignTable::AddClassFiles(const class_domain_info& domain, std::map<std::string, std::string>& files) {
    std::vector<class_interface_info> interfaces;
    // The doubled percent sign reaches the procedure as a single one.
    EXPECT_EQ(db->SelectInterfaceList(db->FormatCall("call interfaceViewInterfaceList(%d,'method','%%')", domain.id),
                                      interfaces),
              0);
    for (const class_interface_info& iface : interfaces) {
        InterfaceInfoMap map;
        EXPECT_EQ(LoadInterfaceInfoMap(*db, domain.id, iface.name, map), 0);
        for (const char* side : {"Proxy", "Stub"}) {
            class_sourceFile file;
            file.class_name = iface.name + "_" + side;
            file.header_name = domain.name;
            file.interface_name = iface.name;
            file.side = side;
            file.domain_path = HeaderPath(*db, "method", domain.id);
            AddSourceFiles(file, map, files);
        }
    }
}

void DesignTable::AddComponentClassFiles(const ClassRef& ref, std::map<std::string, std::string>& files) {
    std::vector<class_domain_info> records;
    // The class name is the one chosen in ComponentClass, and the header name comes from the
    // method domain's record. If that record is missing, the class is skipped.
    EXPECT_EQ(tamo::codegen::LoadDomainRecord(*db, ref.methodDomainId, "method", records), 0);
    if (records.empty()) return;
    InterfaceInfoMap map;
    EXPECT_EQ(LoadInterfaceInfoMap(*db, ref.methodDomainId, ref.interfaceName, map), 0);
    class_sourceFile file;
    file.class_name = ref.className;
    file.header_name = records.front().name;
    file.interface_name = ref.interfaceName;
    file.side = ref.side;
    file.domain_path = HeaderPath(*db, "method", ref.methodDomainId);
    AddSourceFiles(file, map, files);
}

std::string DesignTable::Run(const CString& call) { return Outcome(db->ExecuteProc(call)); }

std::string DesignTable::Admin(const std::string& sql) {
    // The query goes through the server's administrative path on the test database, not through
    // the session's connection.
    return tamo::testing::TestDatabase::AdminQuery(server.database, sql);
}

namespace {

bool HoldsHangul(const std::string& text) {
    // True when the text contains any one of the four listed bytes anywhere in it.
    return text.find("\xEC") != std::string::npos || text.find("\xEB") != std::string::npos ||
           text.find("\xEA") != std::string::npos || text.find("\xED") != std::string::npos;
}

// Compiles every source of the design (each header through a file that includes it, each class source) with
// each test compiler and each standard, and runs the check program.
void ExpectCompiles(const std::string& what, const std::map<std::string, std::string>& files, const std::string& check,
                    const std::string& standard) {
    // A folder of its own: the tests of the table may run at the same time.
    static int designs = 0;
    // The process id plus a call counter give every compilation in the process a folder of its
    // own.
    const std::string folder = FreshFolder("design_" + std::to_string(::getpid()) + "_" + std::to_string(++designs));
    std::string includes;
    std::vector<std::string> sources;
    for (const auto& [path, text] : files) {
        WriteFile(folder + "/" + path, text);
        // Only headers outside "classes/" are included into main.cpp; class headers are reached
        // through their sources. For example, data/Nav.h is included while classes/Nav_Proxy.h is
        // not.
        if (path.size() > 2 && path.compare(path.size() - 2, 2, ".h") == 0 && path.rfind("classes/", 0) != 0) {
            includes += "#include <" + path + ">\n";
        }
        // Every .cpp file, meaning every class source, is compiled and linked together with
        // main.cpp.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".cpp") == 0) sources.push_back(folder + "/" + path);
    }
    // With no check, main simply returns 0, so the design only has to compile and link.
    WriteFile(folder + "/main.cpp", includes + "int main() {\n" + (check.empty() ? "return 0;" : check) + "\n}\n");
    sources.push_back(folder + "/main.cpp");
    // The empty entry means the fixed c++17 default. The extra flag comes later on the command
    // line and wins. With standard "c++20", each of the two compilers builds twice, four builds in
    // all.
    std::vector<std::string> standards = {""};
    if (!standard.empty()) standards.push_back("-std=" + standard);
    for (const std::string& compiler : TestCompilers()) {
        for (const std::string& flag : standards) {
            std::vector<std::string> arguments = sources;
            if (!flag.empty()) arguments.push_back(flag);
            const std::string program = folder + "/check";
            arguments.insert(arguments.end(), {"-o", program});
            // Both folders are on the include path, so angle-bracket includes resolve against the
            // design's layout and the class sources find their headers.
            const CompileResult build = RunCompilerNamed(compiler, arguments, {folder, folder + "/classes"});
            EXPECT_TRUE(build.ok) << what << " (" << compiler << " " << flag << ")\n" << build.output;
            if (build.ok) {
                // The program runs only after a passing build. Each build writes to the same
                // output path and replaces the previous program.
                EXPECT_EQ(std::system(program.c_str()), 0) << what << " (" << compiler << " " << flag << ")";
            }
        }
    }
}

// A refused step leaves every file of the design as it was.
void ExpectSameFiles(const std::map<std::string, std::string>& before,
                     const std::map<std::string, std::string>& after) {
    // The count catches any added or removed file. The loop below catches changed texts and skips
    // paths that are gone, because the count has already reported them.
    EXPECT_EQ(before.size(), after.size()) << "a refused step changed the design's files";
    for (const auto& [path, text] : before) {
        const auto now = after.find(path);
        if (now == after.end()) continue;
        EXPECT_EQ(now->second, text) << "a refused step changed " << path << ":\n"
                                     << FirstDifference(text, now->second);
    }
}

}  // namespace

void RunDesigns(DesignTable& table, const std::vector<DesignCase>& cases) {
    for (const DesignCase& c : cases) {
        // All cases run in one test and share one database; the trace labels each failure with its
        // case.
        SCOPED_TRACE(c.what);
        Design design;
        c.setup(table, design);
        // A fatal failure in any setup ends every remaining case, because the flag stays set for
        // the whole test.
        if (::testing::Test::HasFatalFailure()) return;
        // The snapshot is taken for every case, even though it is only compared when the step is
        // refused.
        const std::map<std::string, std::string> before = table.Files(design);
        const std::string refusal = c.step(table, design);
        if (c.expect == Expect::refused) {
            EXPECT_NE(refusal, "") << "taken";
            // A refusal must be a nonempty text that contains one of the bytes HoldsHangul looks
            // for.
            EXPECT_TRUE(HoldsHangul(refusal)) << refusal;
            ExpectSameFiles(before, table.Files(design));
        } else {
            EXPECT_EQ(refusal, "");
            if (c.expect == Expect::compiles) ExpectCompiles(c.what, table.Files(design), c.check, c.standard);
        }
    }
}

void DataDomain(DesignTable& t, Design& d, const std::string& key, int upperId, const std::string& name) {
    // With no name given, the key picks up a unique tag, so key Nav becomes Nav_ followed by the
    // tag.
    const int id = t.NewDomain(d, "data", upperId, name.empty() ? t.Fresh(key) : name);
    // On failure this assertion returns from the helper only, and RunDesigns then sees the fatal
    // failure once setup returns. The key is stored only for a domain that was created.
    ASSERT_GT(id, 0) << t.db->GetLastErrorText();
    d.ids[key] = id;
}

void MethodDomain(DesignTable& t, Design& d, const std::string& key, int upperId, const std::string& name) {
    const int id = t.NewDomain(d, "method", upperId, name.empty() ? t.Fresh(key) : name);
    ASSERT_GT(id, 0) << t.db->GetLastErrorText();
    d.ids[key] = id;
}

// A failed assertion ends only the setup or step function that called it.
void Ok(const std::string& outcome) { ASSERT_EQ(outcome, ""); }

}  // namespace design_table
