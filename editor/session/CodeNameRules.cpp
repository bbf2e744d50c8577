#include "CodeNameRules.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "CodeValueRules.h"

namespace {

// The keywords and alternative tokens of C++ (not final, override, import and module, which are identifiers
// with a special meaning in a few places only).
constexpr std::string_view kKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned",
    "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    // macros of the standard headers that the SDK includes
    "NULL", "offsetof", "SIZE_MAX", "PTRDIFF_MIN", "PTRDIFF_MAX", "SIG_ATOMIC_MIN", "SIG_ATOMIC_MAX", "WCHAR_MIN",
    "WCHAR_MAX", "WINT_MIN", "WINT_MAX"};

// The SDK's names in its name space Tamo and the names the generated headers declare or use unqualified in
// every name space of the design (the headers open every domain's name space to the global one).
constexpr std::string_view kSdkNames[] = {
    "Tamo", "std", "size_t", "tamo_sizeof", "c_standard_port", "int8_t", "int16_t", "int32_t", "int64_t", "u_int8_t",
    "u_int16_t", "u_int32_t", "u_int64_t", "char_t", "tamo_wchar_t", "ieee754_32_t", "ieee754_64_t", "ieee754_80_t",
    "ip_t", "port_t", "domain_t", "pksize_t", "second_t", "psecond_t", "packed_node_addr_t", "packed_client_addr_t",
    "packed_server_addr_t", "enum8_t", "enum16_t", "enum32_t", "enum64_t", "real", "template_history_elem",
    "template_history", "variable_array_field_dctrl_t", "tamo_err_t", "c_tamo_err_none", "c_tamo_err_not_implement",
    "struct_node_addr", "struct_server_addr", "struct_client_addr", "client_addr_t", "server_addr_t",
    "sender_sync_model_t", "letter_case_t", "return_object_t", "tamo_object", "tamo_proxy_object",
    "tamo_connecting_proxy", "tamo_connected_stub", "tamo_proxy_object_call", "tamo_object_call",
    "tamo_proxy_object_signal", "tamo_object_signal", "tamo_proxy_object_broadcast", "tamo_object_broadcast",
    "tamo_proxy_object_event", "tamo_object_event", "tamo_proxy_object_information", "tamo_object_information",
    "tamo_proxy_object_command", "tamo_object_command"};

// The connection handling that the SDK's proxies of EVENT, INFORMATION and COMMAND share, and the client
// handling that their stubs share, as far as the generated classes call them.
constexpr std::string_view kConnectingProxyCalls[] = {"is_connected", "async_connect", "async_connect_return",
                                                      "shutdown"};
constexpr std::string_view kConnectedStubCalls[] = {
    "disconnect", "disconnect_all_client_object", "disconnect_one_client_node", "disconnect_one_client_object"};

// One class that the generator writes for a method of a type: the members of its SDK base that it calls, the
// handler it overrides with the parameters of its own on_<name>_cancel (none: empty), and the members it declares
// named after the method (a pattern's * stands for the method's name). A member it declares may not take the
// name of a member it calls (the call would reach it: it would not compile, or call itself), nor redeclare the
// handler; a handler of the base that it only overrides may be overloaded.
struct MethodClass {
    std::string_view type;
    std::initializer_list<std::string_view> calledMembers;
    bool connectingProxy;
    bool connectedStub;
    std::string_view cancelHandler;
    std::initializer_list<std::string_view> patterns;
};

// In the order the server judges them: each type's proxy, then its stub.
const MethodClass kMethodClasses[] = {
    {"CALL", {"async_call", "async_return", "cancel"}, false, false, "", {"*", "*_cancel"}},
    {"CALL", {}, false, false, "on_call_cancel", {"on_*", "on_*_cancel"}},
    {"SIGNAL", {"signal", "cancel"}, false, false, "", {"*", "*_cancel"}},
    {"SIGNAL", {}, false, false, "on_signal_cancel", {"on_*", "on_*_cancel"}},
    {"BROADCAST", {}, false, false, "", {"on_*_broadcast"}},
    {"BROADCAST", {"broadcast"}, false, false, "", {"*_broadcast"}},
    {"EVENT", {}, true, false, "", {"*_is_connected", "*_connect", "*_shutdown", "on_*", "on_*_disconnected"}},
    {"EVENT",
     {"event"},
     false,
     true,
     "",
     {"*_disconnect", "*_disconnect_all_client_object", "*_disconnect_one_client_node",
      "*_disconnect_one_client_object", "*", "on_*_connect", "on_*_shutdown"}},
    {"INFORMATION",
     {"set_sync", "see_history", "set_history_size", "read"},
     true,
     false,
     "",
     {"*_is_connected", "*_connect", "*_shutdown", "*_set_sync", "*_see_history", "*_set_history_size", "*_read",
      "on_*_disconnected", "on_*_sync"}},
    {"INFORMATION",
     {"set_sync_model", "get", "cancel", "post", "write", "see_history", "set_history_size", "read"},
     false,
     true,
     "",
     {"*_set_sync_model", "*_disconnect", "*_disconnect_all_client_object", "*_disconnect_one_client_node",
      "*_disconnect_one_client_object", "*_get", "*_cancel", "*_post", "*_write", "*_see_history", "*_set_history_size",
      "*_read", "on_*_connect", "on_*_shutdown"}},
    {"COMMAND",
     {"set_sync_model", "get", "cancel", "post", "write", "see_history", "set_history_size", "read"},
     true,
     false,
     "",
     {"*_is_connected", "*_connect", "*_shutdown", "*_set_sync_model", "*_get", "*_cancel", "*_post", "*_write",
      "*_see_history", "*_set_history_size", "*_read", "on_*_disconnected"}},
    {"COMMAND",
     {"set_sync", "see_history", "set_history_size", "get_client_count", "read"},
     false,
     true,
     "",
     {"*_disconnect", "*_disconnect_all_client_object", "*_disconnect_one_client_node",
      "*_disconnect_one_client_object", "*_set_sync", "*_see_history", "*_set_history_size", "*_get_client_count",
      "*_read", "on_*_connect", "on_*_shutdown", "on_*_sync"}},
};

// The members the generator gives a structure itself: get_sizeof always, the dynamic buffer with a variable array.
constexpr std::string_view kStructMember = "get_sizeof";
constexpr std::string_view kDynamicFunctions[] = {"_maxDynamicSize", "init_daynamic_buffer"};
constexpr std::string_view kDynamicData[] = {"dynamicsize", "dynamicbuffer"};

template <typename Names>
bool Holds(const Names& names, std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool IsAsciiLetter(unsigned char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool IsAsciiDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

// The ASCII part of the form: letters, digits, "_" and "$", not a digit first. Bytes beyond ASCII pass.
bool HasIdentifierForm(const std::string& name) {
    if (name.empty() || IsAsciiDigit(static_cast<unsigned char>(name.front()))) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        const auto ch = static_cast<unsigned char>(c);
        return ch >= 0x80 || IsAsciiLetter(ch) || IsAsciiDigit(ch) || ch == '_' || ch == '$';
    });
}

// U?INT(_LEAST|_FAST)?(8|16|32|64|MAX|PTR)_(MIN|MAX|C): the limit macros of <cstdint>.
bool IsIntegerLimitMacro(const std::string& name) {
    std::string_view rest = name;
    auto take = [&rest](std::string_view part) {
        if (rest.substr(0, part.size()) != part) return false;
        rest.remove_prefix(part.size());
        return true;
    };
    take("U");
    if (!take("INT")) return false;
    take("_LEAST") || take("_FAST");
    if (!(take("8") || take("16") || take("32") || take("64") || take("MAX") || take("PTR"))) return false;
    return rest == "_MIN" || rest == "_MAX" || rest == "_C";
}

bool IsReservedForCompiler(const std::string& name) {
    return name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

std::string TakenNameText(const std::string& name) {
    return name + " 는 생성되는 코드나 Tamo SDK가 그 범위에서 이미 쓰는 이름이라서 쓸 수 없습니다.";
}

std::string Replaced(std::string_view pattern, const std::string& name) {
    std::string member;
    for (char c : pattern) {
        if (c == '*') {
            member += name;
        } else {
            member += c;
        }
    }
    return member;
}

bool Calls(const MethodClass& methodClass, std::string_view member) {
    return Holds(methodClass.calledMembers, member) ||
           (methodClass.connectingProxy && Holds(kConnectingProxyCalls, member)) ||
           (methodClass.connectedStub && Holds(kConnectedStubCalls, member));
}

// The member that a class of the method would declare over one of its base that the class calls or overrides
// with the same parameters; empty when none.
std::string MethodMemberClash(const std::string& type, const std::string& name) {
    for (const MethodClass& methodClass : kMethodClasses) {
        if (methodClass.type != type) continue;
        for (std::string_view pattern : methodClass.patterns) {
            const std::string member = Replaced(pattern, name);
            if (Calls(methodClass, member) || (pattern == "on_*_cancel" && member == methodClass.cancelHandler))
                return member;
        }
    }
    return {};
}

bool IsVariable(const StructField& field) { return field.arrayKind == "VARIABLE"; }

// The member functions a field declares in its structure.
bool DeclaresFunction(const StructField& field, const std::string& member) {
    return (IsVariable(field) &&
            (member == field.name || member == field.name + "_alloc" || member == field.name + "_size")) ||
           (IsScaledType(field.type) && (member == "min_" + field.name || member == "max_" + field.name));
}

// Every member a field declares in its structure.
bool Declares(const StructField& field, const std::string& member) {
    return member == field.name || DeclaresFunction(field, member) ||
           (IsVariable(field) && member == field.name + "_dctrl");
}

// Whether two fields share the member only as overloaded functions: the accessor of one variable array and the
// X_alloc(int) of another.
bool Overload(const StructField& field, const StructField& other, const std::string& member) {
    return IsVariable(field) && IsVariable(other) &&
           ((member == field.name && member == other.name + "_alloc") ||
            (member == other.name && member == field.name + "_alloc"));
}

std::vector<std::string> DeclaredNames(const StructField& field) {
    std::vector<std::string> names = {field.name};
    if (IsVariable(field)) {
        for (const char* suffix : {"_dctrl", "_alloc", "_size"}) names.push_back(field.name + suffix);
    }
    if (IsScaledType(field.type)) {
        for (const char* prefix : {"min_", "max_"}) names.push_back(prefix + field.name);
    }
    return names;
}

bool StructOwnMember(const std::string& member, bool withDynamicBuffer, bool functionsOnly) {
    return member == kStructMember || (withDynamicBuffer && Holds(kDynamicFunctions, member)) ||
           (withDynamicBuffer && !functionsOnly && Holds(kDynamicData, member));
}

std::string StructMembersRefusal(const std::string& structName, const std::vector<StructField>& others,
                                 const StructField& field) {
    const bool othersDynamic = std::any_of(others.begin(), others.end(), IsVariable);
    const std::vector<std::string> declared = DeclaredNames(field);
    for (const std::string& member : declared) {
        for (const StructField& other : others) {
            if (Declares(other, member) && !Overload(field, other, member)) {
                return member + " 는 생성되는 구조체 " + structName + "에서 필드 " + other.name +
                       "의 멤버와 같은 이름이 됩니다.";
            }
        }
    }
    for (const std::string& member : declared) {
        if (StructOwnMember(member, othersDynamic || IsVariable(field), false)) return TakenNameText(member);
    }
    if (IsVariable(field) && !othersDynamic) {
        for (const StructField& other : others) {
            for (const auto* buffer : {"_maxDynamicSize", "init_daynamic_buffer", "dynamicsize", "dynamicbuffer"}) {
                if (Declares(other, buffer)) {
                    return field.name + " 는 가변 배열이라 구조체 " + structName +
                           "에 가변 데이터 버퍼를 만드는데, 필드 " + other.name +
                           "의 이름이 그 버퍼의 멤버 이름입니다.";
                }
            }
        }
    }
    if (DeclaresFunction(field, structName) || (IsVariable(field) && StructOwnMember(structName, true, true))) {
        return structName + " 는 구조체의 이름이라서 필드 " + field.name +
               "가 만드는 멤버 함수의 이름이 될 수 없습니다.";
    }
    return {};
}

}  // namespace

std::string CodeNameRefusal(CodeNameScope scope, const std::string& name, const std::string& standingName) {
    if (!standingName.empty() && name == standingName) return {};
    return CodeNameRefusal(scope, name);
}

std::string CodeNameRefusal(CodeNameScope scope, const std::string& name) {
    if (!HasIdentifierForm(name)) {
        return name +
               " 는 코드의 이름이 될 수 없습니다: 이름에는 글자(한글 포함), 숫자, _ 와 $ 만 쓸 수 있고, "
               "숫자로 시작할 수 없습니다.";
    }
    if (IsReservedForCompiler(name)) {
        return name + " 는 쓸 수 없습니다: __ 나 _ 와 대문자로 시작하는 이름은 C++ 컴파일러가 씁니다.";
    }
    if (Holds(kKeywords, name) || IsIntegerLimitMacro(name))
        return name + " 는 C++ 예약어라서 이름으로 쓸 수 없습니다.";
    if (Holds(kSdkNames, name)) return TakenNameText(name);
    if ((scope == CodeNameScope::Domain || scope == CodeNameScope::Class) && name.size() > kCodeFileNameBytes) {
        return "이름이 파일 이름이 되므로 " + std::to_string(kCodeFileNameBytes) + "바이트까지 쓸 수 있는데 " +
               std::to_string(name.size()) + "바이트입니다.";
    }
    return {};
}

std::string MethodNameRefusal(const std::string& name, const std::string& type, const std::string& standingName,
                              const std::string& standingType) {
    if (!standingName.empty() && name == standingName && type == standingType) return {};
    std::string refusal = CodeNameRefusal(CodeNameScope::Method, name, standingName);
    if (!refusal.empty()) return refusal;
    const std::string member = MethodMemberClash(type, name);
    if (member.empty()) return {};
    return name + " 는 " + type + " 메서드의 이름으로 쓸 수 없습니다: 생성되는 클래스의 " + member +
           " 가 Tamo SDK가 그 클래스에 이미 둔 같은 이름의 멤버를 가립니다.";
}

std::string StructFieldRefusal(const std::string& structName, const std::vector<StructField>& others,
                               const StructField& field, const StructField* standing) {
    if (standing && standing->name == field.name && IsVariable(*standing) == IsVariable(field) &&
        IsScaledType(standing->type) == IsScaledType(field.type)) {
        return {};
    }
    const std::string refusal = CodeNameRefusal(CodeNameScope::Field, field.name, standing ? standing->name : "");
    if (!refusal.empty()) return refusal;
    return StructMembersRefusal(structName, others, field);
}
