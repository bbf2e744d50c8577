// The design table's cases of names judged in their own scope: methods against the SDK bases of their own type,
// fields against the members their structure actually gets, bit sizes of aliases, numbers as C++ writes them,
// the identifiers with a special meaning, items that stand from before the rules edited and imported again, and
// the classes of components against what their sources include (DesignTable.h says how a case runs).

#include "CodeNameRules.h"
#include "DesignTable.h"

using namespace design_table;

namespace {

// What one method type carries: input data for SIGNAL and COMMAND, output data for EVENT, INFORMATION and
// BROADCAST, both for CALL.
struct MethodType {
    const char* type;
    bool input;
    bool output;
};

const MethodType kMethodTypes[] = {{"CALL", true, true},         {"SIGNAL", true, false},  {"EVENT", false, true},
                                   {"INFORMATION", false, true}, {"COMMAND", true, false}, {"BROADCAST", false, true}};

// A data domain D with a structure Msg, a method domain M that uses it.
void MethodDesign(DesignTable& t, Design& d) {
    DataDomain(t, d, "D");
    Ok(t.Data(d.ids["D"], "Msg", "struct"));
    Ok(t.Field(d.ids["D"], "Msg", "value", "int32_t"));
    MethodDomain(t, d, "M");
    Ok(t.Link(d.ids["M"], "data", d.ids["D"], 1));
}

}  // namespace

// The names engineers give methods, for every method type: each is refused exactly where the rule unit says
// that one of the type's classes would hide a member of its SDK base, with the same text; the others are made,
// all in one interface, whose header, interface classes and component classes compile.
TEST_F(DesignTable, CommonMethodNamesMeetTheBasesOfTheirOwnTypeOnly) {
    // 24 names, none marked as allowed or refused. The expected outcome of each comes from
    // MethodNameRefusal, so the list can mix names that meet an SDK base member with names that do
    // not.
    const std::vector<std::string> names = {
        "get",      "read",         "write",       "connect",          "post",        "event",
        "signal",   "broadcast",    "shutdown",    "disconnect",       "sync",        "cancel",
        "call",     "call_cancel",  "async",       "disconnected",     "on_connect",  "on_call",
        "set_sync", "is_connected", "see_history", "get_client_count", "on_shutdown", "signal_cancel"};
    // One case per method type, built in the loop and run together at the end.
    std::vector<DesignCase> cases;
    for (const MethodType& type : kMethodTypes) {
        // names is captured by reference, which holds because RunDesigns runs before the test body
        // returns. The MethodType is copied into the lambda.
        cases.push_back({std::string("every name as ") + type.type, MethodDesign,
                         [&names, type](DesignTable& t, Design& d) {
                             std::vector<std::string> made;
                             // Codes run 1 to 24 in list order, one per name. Refused names still
                             // use up a code, so no two methods of M share one.
                             int code = 1;
                             for (const std::string& name : names) {
                                 // The data arguments follow the type. For example, a SIGNAL is
                                 // made with (D, "Msg") as input and (0, "") as output, and an
                                 // EVENT the other way round.
                                 const std::string outcome = t.Method(
                                     d.ids["M"], type.type, code++, name, type.input ? d.ids["D"] : 0,
                                     type.input ? "Msg" : "", type.output ? d.ids["D"] : 0, type.output ? "Msg" : "");
                                 // An empty refusal means the rule unit allows the name for this
                                 // type, and a non-empty one must match its text exactly. Type and
                                 // name are streamed so a failure points at the pair.
                                 EXPECT_EQ(outcome, MethodNameRefusal(name, type.type)) << type.type << " " << name;
                                 // Only names that were made go into the interface. A refused name
                                 // listed there would make the interface step fail instead.
                                 if (outcome.empty()) made.push_back(name);
                             }
                             // Each later step runs only while every earlier one returned empty.
                             // The body therefore returns the first refusal text, or empty after
                             // all three steps.
                             std::string outcome = t.Interface(d.ids["M"], "IAll", made);
                             if (outcome.empty())
                                 outcome = t.ComponentClass(d, "Proxy", d.ids["M"], "IAll", "AllProxy");
                             // A proxy and a stub class are both built on IAll, so the compile
                             // covers both sides' generated classes for every accepted name of
                             // this type.
                             if (outcome.empty()) outcome = t.ComponentClass(d, "Stub", d.ids["M"], "IAll", "AllStub");
                             return outcome;
                         },
                         Expect::compiles, ""});
    }
    RunDesigns(*this, cases);
}

// A method's name is judged again when its type changes: a CALL named event may not become an EVENT, a CALL
// named get may become an INFORMATION.
TEST_F(DesignTable, AMethodsNameIsJudgedAgainWhenItsTypeChanges) {
    // Setup for both cases: two CALLs with codes 1 and 2 and no data, so each edit below can keep
    // its method's code.
    auto methods = [](DesignTable& t, Design& d) {
        MethodDesign(t, d);
        // event is taken as a CALL here. The first case shows the same name refused once the type
        // becomes EVENT.
        Ok(t.Method(d.ids["M"], "CALL", 1, "event"));
        Ok(t.Method(d.ids["M"], "CALL", 2, "get"));
    };
    RunDesigns(*this,
               {{"a CALL named event becomes an EVENT", methods,
                 [](DesignTable& t, Design& d) { return t.EditMethod(d.ids["M"], "event", "EVENT", 1, "event"); },
                 Expect::refused, ""},
                {"a CALL named get becomes an INFORMATION", methods,
                 [](DesignTable& t, Design& d) {
                     // get is accepted as an INFORMATION. In this case event is still a CALL, so
                     // the interface can list both.
                     std::string outcome = t.EditMethod(d.ids["M"], "get", "INFORMATION", 2, "get");
                     if (outcome.empty()) outcome = t.Interface(d.ids["M"], "IGet", {"get", "event"});
                     // Only a stub class is built. Its compile takes in the generated code of the
                     // edited method.
                     if (outcome.empty()) outcome = t.ComponentClass(d, "Stub", d.ids["M"], "IGet", "GetStub");
                     return outcome;
                 },
                 Expect::compiles, ""}});
}

// The dynamic buffer's members stand in a structure only with a variable array; a field may carry its
// structure's name as a data member (the structure has no constructor), not as a member function.
TEST_F(DesignTable, AFieldMeetsTheMembersItsStructureActuallyGets) {
    // S has no variable array and gets a field named dynamicsize. T has a 4-element variable array
    // pts, which gives T the buffer's members and the pts accessors.
    auto structures = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        const int dom = d.ids["D"];
        Ok(t.Data(dom, "S", "struct"));
        Ok(t.Field(dom, "S", "dynamicsize", "int8_t"));
        Ok(t.Data(dom, "T", "struct"));
        // The arguments after the type are bit size 0, array kind VARIABLE and 4 elements.
        Ok(t.Field(dom, "T", "pts", "int16_t", 0, "VARIABLE", 4));
    };
    // Builds a case body that adds one field to owner with bit size 0 and a 2-element array of the
    // given kind. The type defaults to int8_t.
    auto field = [](const char* owner, const char* name, const char* arrayKind, const char* type = "int8_t") {
        return [=](DesignTable& t, Design& d) { return t.Field(d.ids["D"], owner, name, type, 0, arrayKind, 2); };
    };
    RunDesigns(
        *this,
        {{"the buffer's names and the structure's own name as fields without a variable array", structures,
          [](DesignTable& t, Design& d) {
              const int dom = d.ids["D"];
              // dynamicbuffer is made as a fixed array of two int16_t. On S, which has no variable
              // array, the buffer's names are plain fields.
              std::string outcome = t.Field(dom, "S", "dynamicbuffer", "int16_t", 0, "FIX", 2);
              // Adding stops at the first refusal. The last name is S itself, a data member named
              // like its own structure.
              for (const char* name : {"_maxDynamicSize", "init_daynamic_buffer", "S"}) {
                  if (outcome.empty()) outcome = t.Field(dom, "S", name, "int8_t");
              }
              // T carries a variable array, so this shows the structure's name is still allowed as
              // a data member there.
              if (outcome.empty()) outcome = t.Field(dom, "T", "T", "u_int8_t");  // beside a variable array
              // In the snippet, T's get_sizeof counts the 2 pts elements in use, not the 4
              // reserved. It equals sizeof(T) minus 8 bytes (4 × int16_t) plus 4 bytes (2 ×
              // int16_t).
              return outcome;
          },
          Expect::compiles,
          "S s{}; s.dynamicsize = 1; s.S = 2; s.dynamicbuffer[1] = 3;\n"
          "if (sizeof(S) != 8 || s.get_sizeof() != sizeof(S)) return 1;\n"
          "T t; t.init_daynamic_buffer(); t.T = 5;\n"
          "return t.pts_alloc(2) && t.T == 5 && t.get_sizeof() == sizeof(T) - 8 + 4 ? 0 : 2;"},
         {"a variable array beside a field named like the buffer's members", structures,
          field("S", "values", "VARIABLE"), Expect::refused, ""},
         {"the buffer's members beside a variable array", structures, field("T", "dynamicsize", "NO"), Expect::refused,
          ""},
         {"a variable array named like its structure", structures, field("T", "T", "VARIABLE"), Expect::refused, ""},
         {"a scaled field whose limit function is the structure's name",
          [structures](DesignTable& t, Design& d) {
              // min_g is made a structure. A scaled field g in it gets a limit function min_g, the
              // structure's own name, as S::min_g() in the limits test shows.
              structures(t, d);
              Ok(t.Data(d.ids["D"], "min_g", "struct"));
          },
          [](DesignTable& t, Design& d) {
              // A u_scaled8_t field with limits 0 and 1, bit size 0 and array kind NO.
              return t.Field(d.ids["D"], "min_g", "g", "u_scaled8_t", 0, "NO", 0, "0", "1");
          },
          Expect::refused, ""},
         {"a field that becomes a variable array beside the buffer's names",
          [structures](DesignTable& t, Design& d) {
              structures(t, d);
              // S gets a plain field more next to its dynamicsize field. Both are allowed while S
              // has no variable array.
              Ok(t.Field(d.ids["D"], "S", "more", "int8_t"));
          },
          [](DesignTable& t, Design& d) {
              // Turning more into a variable array would give S the buffer's members, one of which
              // its dynamicsize field already names.
              return t.EditField(d.ids["D"], "S", "more", "more", "int8_t", 0, "VARIABLE", 2);
          },
          Expect::refused, ""},
         {"a structure renamed like the member function of a field, and like a data member", structures,
          [](DesignTable& t, Design& d) {
              // pts_size is a member function T gets from its variable array, so renaming T to it
              // is refused. The case still goes on to the rename it judges.
              EXPECT_NE(t.EditData(d.ids["D"], "T", "pts_size", "struct"), "");
              // dynamicsize is a data member of S, and a structure may share a data member's name.
              // The snippet checks that get_sizeof is 1 for the single int8_t field.
              return t.EditData(d.ids["D"], "S", "dynamicsize", "struct");
          },
          Expect::compiles, "dynamicsize s{}; s.dynamicsize = 4; return s.get_sizeof() == 1 ? 0 : 1;"}});
}

// A bit size stands on an alias of an integer or an enumeration, through any chain of aliases, up to its width;
// the data a bit field uses keeps a type that carries it.
TEST_F(DesignTable, AliasBitFieldsOfIntegersCompile) {
    // The setup makes an 8-bit enumeration with constants 0 and 3 and an alias of it. It also
    // makes a 16-bit enumeration, a 32-bit unsigned integer, a structure Inner and Flags to
    // receive the bit fields.
    auto aliases = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        const int dom = d.ids["D"];
        Ok(t.Data(dom, "상태", "enum8_t"));
        Ok(t.Constant(dom, "상태", "정지", "0"));
        Ok(t.Constant(dom, "상태", "운행", "3"));
        // 상태별칭 is an alias of 상태. A bit field on it goes through a chain of two names to an 8-bit
        // enumeration.
        Ok(t.Alias(dom, "상태별칭", dom, "상태"));
        Ok(t.Data(dom, "Wide", "enum16_t"));
        Ok(t.Data(dom, "Count", "u_int32_t"));
        Ok(t.Data(dom, "Inner", "struct"));
        Ok(t.Field(dom, "Inner", "a", "int8_t"));
        Ok(t.Data(dom, "Flags", "struct"));
    };
    auto bitField = [](const char* name, int bits, const char* real) {
        return [=](DesignTable& t, Design& d) {
            // Adds a bit field of type alias to Flags. After the two empty limits come the domain
            // and the name of the real data the alias names.
            return t.Field(d.ids["D"], "Flags", name, "alias", bits, "NO", 0, "", "", d.ids["D"], real);
        };
    };
    // Setup in which the bit fields already stand: 4 bits on the enumeration, 16 on Wide's whole
    // width and 20 on Count. The cases then change the data under them.
    auto withFields = [aliases](DesignTable& t, Design& d) {
        aliases(t, d);
        const int dom = d.ids["D"];
        Ok(t.Field(dom, "Flags", "status", "alias", 4, "NO", 0, "", "", dom, "상태"));
        Ok(t.Field(dom, "Flags", "wide", "alias", 16, "NO", 0, "", "", dom, "Wide"));
        Ok(t.Field(dom, "Flags", "count", "alias", 20, "NO", 0, "", "", dom, "Count"));
    };
    RunDesigns(*this,
               {{"alias bit fields of an enumeration, an alias of it and an integer", aliases,
                 [](DesignTable& t, Design& d) {
                     const int dom = d.ids["D"];
                     // 4 bits are enough for the constant 3 that the snippet stores.
                     std::string outcome = t.Field(dom, "Flags", "status", "alias", 4, "NO", 0, "", "", dom, "상태");
                     // 3 bits go on the alias of an alias, reaching the 8-bit enumeration through
                     // both names.
                     if (outcome.empty())
                         outcome = t.Field(dom, "Flags", "again", "alias", 3, "NO", 0, "", "", dom, "상태별칭");
                     // 32 bits is the whole width of u_int32_t, the upper end the rule allows.
                     if (outcome.empty())
                         outcome = t.Field(dom, "Flags", "count", "alias", 32, "NO", 0, "", "", dom, "Count");
                     // The cases that follow work through the bit limits. 9 bits exceed the 8 of
                     // enum8_t, and bits on Inner are refused because a structure has no integer
                     // width. Shrinking Wide to 8 bits would leave its 16-bit field wider than its
                     // type, and turning Count into a structure leaves no integer. Widening Count
                     // to 64 bits keeps its 20 bits within range.
                     return outcome;
                 },
                 Expect::compiles,
                 "Flags f{}; f.status = 운행; f.again = 5; f.count = 7;\n"
                 "return f.status == 3 && f.again == 5 && f.count == 7 ? 0 : 1;"},
                {"more bits than the enumeration holds", aliases, bitField("wide", 9, "상태"), Expect::refused, ""},
                {"bits on an alias of a structure", aliases, bitField("inner", 3, "Inner"), Expect::refused, ""},
                {"the enumeration a 16-bit field uses becomes 8 bits wide", withFields,
                 [](DesignTable& t, Design& d) { return t.EditData(d.ids["D"], "Wide", "Wide", "enum8_t"); },
                 Expect::refused, ""},
                {"the integer a bit field uses becomes a structure", withFields,
                 [](DesignTable& t, Design& d) { return t.EditData(d.ids["D"], "Count", "Count", "struct"); },
                 Expect::refused, ""},
                {"the integer a bit field uses becomes wider", withFields,
                 [](DesignTable& t, Design& d) { return t.EditData(d.ids["D"], "Count", "Count", "u_int64_t"); },
                 Expect::compiles, "Flags f{}; f.count = 9; return f.count == 9 ? 0 : 1;"}});
}

// Scaled limits written as C++ writes numbers compile and give the numbers written; what C++ reads as another
// number, or cannot hold, is refused.
TEST_F(DesignTable, ScaledLimitsAreNumbersAsCppWritesThem) {
    // The domain holds only a structure S; each case makes its scaled items itself.
    auto domain = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        Ok(t.Data(d.ids["D"], "S", "struct"));
    };
    // Builds a body that makes a scaled16_t item L with the given limits. Every case gets its own
    // setup, so each one makes L anew.
    auto limits = [](const char* min, const char* max) {
        return [=](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "L", "scaled16_t", min, max); };
    };
    RunDesigns(
        *this,
        {{"hexadecimal, exponents, signs and points", domain,
          [](DesignTable& t, Design& d) {
              // 0x10 is 16 and 1e100 fits a double, so the snippet expects minL() to be 16.0 and
              // maxL() to be 1e100.
              std::string outcome = t.Data(d.ids["D"], "L", "scaled16_t", "0x10", "1e100");
              // The field limits are -.5 and +2.5e2, which is 250. Their limit functions become
              // S::min_g and S::max_g.
              if (outcome.empty()) outcome = t.Field(d.ids["D"], "S", "g", "u_scaled8_t", 0, "NO", 0, "-.5", "+2.5e2");
              // -0x7FFFFFFF is -2147483647, still a signed value once negated. 0x100000000 is
              // 4294967296, past 32 bits but held by a double.
              if (outcome.empty()) outcome = t.Data(d.ids["D"], "H", "u_scaled32_t", "-0x7FFFFFFF", "0x100000000");
              // The refused cases each break a different rule. 010 is octal eight in C++, not ten,
              // and with a 32-bit int, 0x80000000 is typed unsigned, so its negation is not
              // negative. 1e400 exceeds the largest double, about 1.8e308, and
              // 99999999999999999999 exceeds 18446744073709551615, the largest unsigned 64-bit
              // value. 0x20, which is 32, lies above 0x10, which is 16.
              return outcome;
          },
          Expect::compiles,
          "return minL() == 16.0 && maxL() == 1e100 && S::min_g() == -0.5 && S::max_g() == 250.0\n"
          "    && minH() == -2147483647.0 && maxH() == 4294967296.0 ? 0 : 1;"},
         {"an octal integer", domain, limits("010", "20"), Expect::refused, ""},
         {"a negative hexadecimal number C++ holds unsigned", domain, limits("-0x80000000", "1"), Expect::refused, ""},
         {"a number beyond a double", domain, limits("0", "1e400"), Expect::refused, ""},
         {"an integer no literal holds", domain, limits("1", "99999999999999999999"), Expect::refused, ""},
         {"hexadecimal limits the wrong way round", domain, limits("0x20", "0x10"), Expect::refused, ""}});
}

// final, override, import and module are identifiers with a special meaning in a few places only: data items,
// fields and constants of those names compile, also as C++20.
TEST_F(DesignTable, IdentifiersWithASpecialMeaningAreNames) {
    // The setup makes only D, and every item is made in the body. The first refusal of any of the
    // four names is therefore the outcome.
    RunDesigns(*this, {{"fields, constants and items", [](DesignTable& t, Design& d) { DataDomain(t, d, "D"); },
                        [](DesignTable& t, Design& d) {
                            const int dom = d.ids["D"];
                            std::string outcome = t.Data(dom, "S", "struct");
                            if (outcome.empty()) outcome = t.Data(dom, "E", "enum8_t");
                            // Each name becomes both a field of S and a constant of E, and every
                            // constant has the value 1.
                            for (const char* name : {"final", "override", "import", "module"}) {
                                if (outcome.empty()) outcome = t.Field(dom, "S", name, "int8_t");
                                if (outcome.empty()) outcome = t.Constant(dom, "E", name, "1");
                            }
                            return outcome;
                        },
                        Expect::compiles, "S s{}; s.final = 1; s.import = 2; return s.final + s.import == 3 ? 0 : 1;",
                        "c++20"}});
}

// An item that stands from before the rules (the administrator's SQL stands for an older server) may still be
// changed where the change leaves its name and values as they are, and a document brings it again, with the items
// after it; a change of what breaks a rule is judged.
TEST_F(DesignTable, ItemsThatStandAreChangedAndImportedAgain) {
    // Setup makes valid items through the procedures. It then plants rule-breaking values with raw
    // SQL through Admin, past the procedures' checks.
    auto standing = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        const int dom = d.ids["D"];
        // Appended to each UPDATE, so only rows of this test's domain change.
        const std::string where = " WHERE domain_id = " + std::to_string(dom);
        Ok(t.Data(dom, "Speed", "int16_t"));
        Ok(t.Data(dom, "Other", "int8_t"));
        Ok(t.Data(dom, "L", "scaled16_t", "0", "10"));
        Ok(t.Data(dom, "E", "enum8_t"));
        Ok(t.Constant(dom, "E", "BIG", "1"));
        Ok(t.Data(dom, "Inner", "struct"));
        Ok(t.Field(dom, "Inner", "a", "int8_t"));
        Ok(t.Data(dom, "Flags", "struct"));
        Ok(t.Field(dom, "Flags", "f", "alias", 0, "NO", 0, "", "", dom, "Inner"));
        Ok(t.Field(dom, "Flags", "pts", "int8_t", 0, "VARIABLE", 2));
        Ok(t.Field(dom, "Flags", "x", "int8_t"));
        // Five changes are planted. Other becomes Speed_history, the name of Speed's history
        // typedef, and L's minimum becomes 010, an octal literal. E's constant gets 0x1FF, which
        // is 511 and more than 8 bits. f gets 3 bits on an alias of the structure Inner, and x
        // becomes dynamicsize beside the variable array pts.
        t.Admin("UPDATE data_item SET name = 'Speed_history'" + where +
                " AND name = 'Other';"
                "UPDATE data_item SET scmin = '010'" +
                where +
                " AND name = 'L';"
                "UPDATE data_field f JOIN data_item d ON d.id = f.data_id SET f.scmin = '0x1FF'" +
                where +
                " AND d.name = 'E';"
                "UPDATE data_field f JOIN data_item d ON d.id = f.data_id SET f.bitsize = 3" +
                where +
                " AND d.name = 'Flags' AND f.member_name = 'f';"
                "UPDATE data_field f JOIN data_item d ON d.id = f.data_id SET f.member_name = 'dynamicsize'" +
                where + " AND d.name = 'Flags' AND f.member_name = 'x';");
        MethodDomain(t, d, "M");
        // Stop is made through the procedure and renamed by SQL below to cancel, a name that
        // file's method test refuses for a CALL.
        Ok(t.Method(d.ids["M"], "CALL", 1, "Stop"));
        t.Admin("UPDATE method SET name = 'cancel' WHERE domain_id = " + std::to_string(d.ids["M"]));
    };
    // A constant carries no bit size; the name only marks that argument in the edit below.
    const int kNoBits = 0;
    RunDesigns(
        *this,
        {{"descriptions of items, fields, constants and methods that stand", standing,
          [kNoBits](DesignTable& t, Design& d) {
              const int dom = d.ids["D"];
              // Each edit repeats the item's name, type and stored values and changes only the
              // description. Whatever breaks a rule is left as it stands.
              std::string outcome = t.EditData(dom, "Speed", "Speed", "int16_t", 0, "", "", "설명");
              if (outcome.empty())
                  outcome = t.EditData(dom, "Speed_history", "Speed_history", "int8_t", 0, "", "", "설명");
              // The limit 010 is passed as it stands. A later case shows the same limit refused
              // once the maximum changes.
              if (outcome.empty()) outcome = t.EditData(dom, "L", "L", "scaled16_t", 0, "010", "10", "설명");
              // 0x1FF is passed unchanged, so the constant's standing value is not judged.
              if (outcome.empty())
                  outcome = t.EditField(dom, "E", "BIG", "BIG", "const", kNoBits, "NO", 0, "0x1FF", "", 0, "", "설명");
              // Keeps the 3 bits on the alias of Inner, as the SQL left them.
              if (outcome.empty())
                  outcome = t.EditField(dom, "Flags", "f", "f", "alias", 3, "NO", 0, "", "", dom, "Inner", "설명");
              if (outcome.empty())
                  outcome = t.EditField(dom, "Flags", "dynamicsize", "dynamicsize", "int8_t", 0, "NO", 0, "", "", 0, "",
                                        "설명");
              // Code 7 replaces 1 while name and type stay, so the standing name cancel is not
              // judged again.
              if (outcome.empty()) outcome = t.EditMethod(d.ids["M"], "cancel", "CALL", 7, "cancel");
              return outcome;
          },
          Expect::taken, ""},
         {"a document that brings the items that stand again, and one after them", standing,
          [](DesignTable& t, Design& d) {
              const int dom = d.ids["D"];
              // The document brings the standing items with their standing names and values. The
              // item after them, After, must still follow.
              std::string outcome = t.ImportData(dom, "Speed", "int16_t");
              if (outcome.empty()) outcome = t.ImportData(dom, "Speed_history", "int8_t");
              if (outcome.empty()) outcome = t.ImportData(dom, "L", "scaled16_t", "010", "10");
              if (outcome.empty()) outcome = t.ImportData(dom, "After", "int8_t");
              // An empty outcome does not prove After was inserted, so the case looks it up.
              // DataId gives 0 when no such item is found in the domain.
              if (outcome.empty() && t.DataId(dom, "After") == 0) outcome = "After was not brought";
              return outcome;
          },
          Expect::taken, ""},
         {"the limit that stands is judged once a limit changes", standing,
          [](DesignTable& t, Design& d) { return t.EditData(d.ids["D"], "L", "L", "scaled16_t", 0, "010", "20"); },
          Expect::refused, ""},
         {"the bit size that stands is judged once it changes", standing,
          [](DesignTable& t, Design& d) {
              // 3 bits become 2 on the alias of Inner, so the bit size is judged and refused.
              return t.EditField(d.ids["D"], "Flags", "f", "f", "alias", 2, "NO", 0, "", "", d.ids["D"], "Inner");
          },
          Expect::refused, ""},
         {"the method's name that stands is judged once its type changes", standing,
          [](DesignTable& t, Design& d) { return t.EditMethod(d.ids["M"], "cancel", "SIGNAL", 1, "cancel"); },
          Expect::refused, ""}});
}

// A proxy or stub class's sources include its interface's method domain header: a class named like a type or a
// name space of what they include is refused, and so is a change that brings such a name to a class that stands.
// A class named like what they do not include, or like a constant, compiles.
TEST_F(DesignTable, AClassNameMeetsWhatItsSourcesDeclareAndInclude) {
    // D gets a structure Req, an enumeration Mode with one constant, and a method domain with a
    // CALL Get that uses Req both ways and an interface INav. N is never linked to M, and Spare
    // stays empty until a case fills it.
    auto design = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        const int dom = d.ids["D"];
        Ok(t.Data(dom, "Req", "struct"));
        Ok(t.Field(dom, "Req", "value", "int32_t"));
        Ok(t.Data(dom, "Mode", "enum8_t"));
        Ok(t.Constant(dom, "Mode", "IDLE", "0"));
        // The method domain's name goes through t.Fresh and is kept in d.names, so the first case
        // can name a proxy class after it.
        d.names["M"] = t.Fresh("NavSvc");
        MethodDomain(t, d, "M", 0, d.names["M"]);
        Ok(t.Link(d.ids["M"], "data", dom, 1));
        // Req as both input and output puts D's data into the method domain header the classes
        // include.
        Ok(t.Method(d.ids["M"], "CALL", 1, "Get", dom, "Req", dom, "Req"));
        Ok(t.Interface(d.ids["M"], "INav", {"Get"}));
        DataDomain(t, d, "N");
        Ok(t.Data(d.ids["N"], "Other", "int8_t"));
        DataDomain(t, d, "Spare");
    };
    // Builds a body that makes a component class on INav, on the given side and with the given
    // name.
    auto named = [](const char* side, const std::string& name) {
        return [=](DesignTable& t, Design& d) { return t.ComponentClass(d, side, d.ids["M"], "INav", name); };
    };
    // Adds a proxy class Later, so the cases can bring that name to data, domains and links
    // afterwards.
    auto standingClass = [design](DesignTable& t, Design& d) {
        design(t, d);
        Ok(t.ComponentClass(d, "Proxy", d.ids["M"], "INav", "Later"));
    };
    std::vector<DesignCase> cases = {
        {"a proxy class named like its method domain", design,
         [](DesignTable& t, Design& d) { return t.ComponentClass(d, "Proxy", d.ids["M"], "INav", d.names["M"]); },
         Expect::refused, ""},
        {"a stub class named like the data of its method", design, named("Stub", "Req"), Expect::refused, ""},
        {"a class named like the data's history typedef", design, named("Proxy", "Req_history"), Expect::refused, ""},
        {"a class named like a method's class", design, named("Stub", "method_Get"), Expect::refused, ""},
        {"a class named like the interface's class", design, named("Proxy", "proxy_interface_INav"), Expect::refused,
         ""},
        {"a class named like the name space of the data domains", design, named("Proxy", "Data"), Expect::refused, ""},
        {"classes named like what their sources do not include, and like a constant", design,
         [](DesignTable& t, Design& d) {
             // Other is an item of N, which M does not link, so the proxy's sources do not include
             // it. IDLE is a constant of an included enumeration and is still accepted as a stub
             // class name.
             std::string outcome = t.ComponentClass(d, "Proxy", d.ids["M"], "INav", "Other");
             if (outcome.empty()) outcome = t.ComponentClass(d, "Stub", d.ids["M"], "INav", "IDLE");
             return outcome;
         },
         Expect::compiles, ""},
        {"a data item named like a class that sees it", standingClass,
         [](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "Later", "int8_t"); }, Expect::refused, ""},
        {"a data item whose history typedef is a class's name",
         [standingClass](DesignTable& t, Design& d) {
             standingClass(t, d);
             // The stub's name Pos_history is what a data item Pos would give as its history
             // typedef, so the later item Pos is refused.
             Ok(t.ComponentClass(d, "Stub", d.ids["M"], "INav", "Pos_history"));
         },
         [](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "Pos", "int8_t"); }, Expect::refused, ""},
        {"the method domain renamed like its class", standingClass,
         [](DesignTable& t, Design& d) { return t.RenameDomain(d.ids["M"], "method", "Later"); }, Expect::refused, ""},
        {"a link that brings data named like a class",
         [standingClass](DesignTable& t, Design& d) {
             standingClass(t, d);
             // Later in Spare is taken because nothing links Spare yet. Linking Spare to M is then
             // what would bring the name into the class's sources.
             Ok(t.Data(d.ids["Spare"], "Later", "int8_t"));
         },
         [](DesignTable& t, Design& d) { return t.Link(d.ids["M"], "data", d.ids["Spare"], 1); }, Expect::refused, ""},
        {"a data domain moved below a domain named like a class",
         [standingClass](DesignTable& t, Design& d) {
             standingClass(t, d);
             // Makes a data domain Later under Spare. Moving D under it would put a domain named
             // like the class into D's path.
             DataDomain(t, d, "Later", d.ids["Spare"], "Later");
         },
         [](DesignTable& t, Design& d) { return t.MoveDomain(d.ids["D"], "data", d.ids["Later"]); }, Expect::refused,
         ""},
        {"what a class does not see takes its name", standingClass,
         [](DesignTable& t, Design& d) {
             // N is not linked to M, so an item named Later there is taken. Later2 in D differs
             // from every class name.
             std::string outcome = t.Data(d.ids["N"], "Later", "int8_t");
             if (outcome.empty()) outcome = t.Data(d.ids["D"], "Later2", "int8_t");
             return outcome;
         },
         Expect::compiles, ""},
        {"a document's new data domain named like an item of its parent", design,
         [](DesignTable& t, Design& d) {
             // MAX(id) + 100000 gives an id that no domain holds yet, for the imported domain to
             // take.
             const int id = std::stoi(t.Admin("SELECT MAX(id) + 100000 FROM domain"));
             // The document makes a data domain named Req under D, where Req is already a data
             // item.
             return t.Run(t.db->FormatCall("call xmldocumentViewimportDomain(%d,%d,'%s','%s',%d,%d,'%s')", id,
                                           d.ids["D"], "data", "Req", 0, 1, ""));
         },
         Expect::refused, ""},
    };
    // Runs all thirteen cases, each on its own setup.
    RunDesigns(*this, cases);
}
