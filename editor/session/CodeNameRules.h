#pragma once

// The rules for names that become C++ names of the generated code, without windows: the dialogs ask before
// they send, the server (database/procedures/048-code-names.sql) refuses the same names with the same texts.
// Characters beyond ASCII are the server's to judge by their Unicode class (letters and marks pass there);
// everything else is judged here as there. A name is judged where the code puts it, and when a change makes it:
// the name that stands already (the item's name before the change) keeps working.
//
// What a name meets only on the server (other items of its scope, the classes of components that see a header)
// is the server's to judge; the dialogs judge what they hold themselves.

#include <cstddef>
#include <string>
#include <vector>

// Where a name stands in the generated code.
enum class CodeNameScope {
    Domain,     // a data or method domain: a name space, a folder and a header file
    Data,       // a data item or an enumeration's constant, in its domain's name space
    Field,      // a field of a structure
    Method,     // a method: the proxy and stub classes of its type
    Interface,  // an interface of a method domain
    Class,      // a proxy or stub class of a component: a class and its two files
};

// Empty when the name can be written into the code in that scope as far as the name itself goes (its form, the
// names of C++ and of the SDK, the length of a file name); otherwise the refusal to show, which names the rule
// that it breaks.
std::string CodeNameRefusal(CodeNameScope scope, const std::string& name);
// As above for a name that is made or renamed: the name that stands already (`standingName`, the item's name
// before the change; empty for a new item) keeps working.
std::string CodeNameRefusal(CodeNameScope scope, const std::string& name, const std::string& standingName);

// A method's name for its type (the method type keyword): the name's own rules, and the members that the
// method's classes would declare against those their SDK bases have. Judged when the name or the type changes
// (`standingName`, `standingType`: the method before the change; empty for a new one).
std::string MethodNameRefusal(const std::string& name, const std::string& type, const std::string& standingName = {},
                              const std::string& standingType = {});

// A field as the structure's members see it: its name, its array kind ("NO", "FIX", "VARIABLE") and its type
// keyword.
struct StructField {
    std::string name;
    std::string arrayKind;
    std::string type;
};

// A field of structure `structName` as it is after the change, beside the structure's other fields (`others`, in
// member order): the name's own rules, and the members it declares against the other fields' and the
// structure's own. Judged when the field's name changes or it becomes or stops being a variable array or a
// scaled type (`standing`: the field before the change, nullptr for a new one).
std::string StructFieldRefusal(const std::string& structName, const std::vector<StructField>& others,
                               const StructField& field, const StructField* standing);

// The longest name, in bytes, that becomes a file name with its extension.
constexpr std::size_t kCodeFileNameBytes = 251;
