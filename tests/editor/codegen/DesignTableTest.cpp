// The design table's first cases: names that are no C++ name, names that collide in one scope of the generated
// code, aliases among names that stand around them, values, changes that would break compiled code, file names,
// and the same rules for imports, copies and the classes of components (DesignTable.h says how a case runs).

#include "DesignTable.h"

using namespace design_table;

// Names that are no C++ name, of every kind that the code writes, made through the procedures.
TEST_F(DesignTable, NamesTheCodeCannotCarryAreRefusedForEveryKind) {
    // The list holds five C++ keywords and four strings, each with a hyphen, a space, a dot or a
    // leading digit.
    const std::vector<std::string> names = {"class",   "int",       "new",  "delete", "default",
                                            "gps-fix", "my domain", "v1.2", "1st"};
    // Nine kinds for each of the nine names make 81 cases.
    std::vector<DesignCase> cases;
    for (const std::string& name : names) {
        // The setup does not use name. It gives each case a structure S, an enumeration E and a
        // method domain M with one SIGNAL Go.
        auto domain = [](DesignTable& t, Design& d) {
            DataDomain(t, d, "D");
            Ok(t.Data(d.ids["D"], "S", "struct"));
            Ok(t.Data(d.ids["D"], "E", "enum8_t"));
            // NewDomain returns the new id, and ASSERT_GT stops the setup at once when the domain
            // was not made.
            const int m = t.NewDomain(d, "method", 0, t.Fresh("M"));
            ASSERT_GT(m, 0);
            d.ids["M"] = m;
            // Go takes code 1, so the method case uses code 2 and only its name can be refused.
            Ok(t.Method(m, "SIGNAL", 1, "Go"));
        };
        // TryNewDomain returns the outcome text rather than an id, so the case can judge the
        // refusal.
        cases.push_back({"data domain", domain,
                         [name](DesignTable& t, Design&) { return t.TryNewDomain("data", 0, name); }, Expect::refused,
                         ""});
        cases.push_back({"method domain", domain,
                         [name](DesignTable& t, Design&) { return t.TryNewDomain("method", 0, name); }, Expect::refused,
                         ""});
        // The same name goes under D as parent, so a sub-domain's name is judged as well as a
        // top-level one's.
        cases.push_back({"sub-domain", domain,
                         [name](DesignTable& t, Design& d) { return t.TryNewDomain("data", d.ids["D"], name); },
                         Expect::refused, ""});
        cases.push_back({"data item", domain,
                         [name](DesignTable& t, Design& d) { return t.Data(d.ids["D"], name, "int32_t"); },
                         Expect::refused, ""});
        // Renames S rather than making a new item, so the edit path meets the same names.
        cases.push_back({"renamed data item", domain,
                         [name](DesignTable& t, Design& d) { return t.EditData(d.ids["D"], "S", name, "struct"); },
                         Expect::refused, ""});
        cases.push_back({"field", domain,
                         [name](DesignTable& t, Design& d) { return t.Field(d.ids["D"], "S", name, "int32_t"); },
                         Expect::refused, ""});
        cases.push_back({"constant", domain,
                         [name](DesignTable& t, Design& d) { return t.Constant(d.ids["D"], "E", name, "1"); },
                         Expect::refused, ""});
        cases.push_back({"method", domain,
                         [name](DesignTable& t, Design& d) { return t.Method(d.ids["M"], "SIGNAL", 2, name); },
                         Expect::refused, ""});
        // The interface lists the existing Go, so only the interface's own name can be refused.
        cases.push_back({"interface", domain,
                         [name](DesignTable& t, Design& d) { return t.Interface(d.ids["M"], name, {"Go"}); },
                         Expect::refused, ""});
    }
    RunDesigns(*this, cases);
}

// What does pass: names of letters of any script with digits, "_" and "$", of every kind, compile.
TEST_F(DesignTable, NamesOfLettersDigitsUnderscoreAndDollarCompile) {
    RunDesigns(*this, {{"every kind",
                        [](DesignTable& t, Design& d) {
                            // The top-level domain's name goes through t.Fresh. Every name inside
                            // the domain is used as written, with $, _ and digits beside Korean
                            // letters.
                            DataDomain(t, d, "D", 0, t.Fresh("위치$"));
                            Ok(t.Data(d.ids["D"], "좌표_1", "struct"));
                            Ok(t.Data(d.ids["D"], "상태$", "enum8_t"));
                            Ok(t.Constant(d.ids["D"], "상태$", "_정지", "0"));
                            Ok(t.Field(d.ids["D"], "좌표_1", "x$1", "int32_t"));
                        },
                        [](DesignTable& t, Design& d) {
                            // The method domain is made in the body, so a refused name here
                            // returns the database's last error text as the outcome.
                            const int m = t.NewDomain(d, "method", 0, t.Fresh("항법"));
                            if (m <= 0) return t.db->GetLastErrorText();
                            // M must link D before the CALL can name 좌표_1 as input and output.
                            std::string outcome = t.Link(m, "data", d.ids["D"], 1);
                            if (outcome.empty())
                                outcome = t.Method(m, "CALL", 1, "조회_1", d.ids["D"], "좌표_1", d.ids["D"], "좌표_1");
                            if (outcome.empty()) outcome = t.Interface(m, "I위치$", {"조회_1"});
                            return outcome;
                        },
                        Expect::compiles, "return 0;"}});
}

// Names that collide in one scope of the generated code.
TEST_F(DesignTable, NamesThatCollideInOneScopeAreRefused) {
    // One domain holds names of every kind that can collide: constants, scaled limits, history
    // typedefs, variable-array accessors and a sub-domain. A method domain is linked to it.
    auto domain = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        const int dom = d.ids["D"];
        Ok(t.Data(dom, "Mode", "enum8_t"));
        Ok(t.Constant(dom, "Mode", "NONE", "0"));
        Ok(t.Data(dom, "Other", "enum8_t"));
        // Speed's limits give functions such as minSpeed, which the case named like a scaled
        // item's limit meets.
        Ok(t.Data(dom, "Speed", "scaled16_t", "0", "10"));
        Ok(t.Data(dom, "Count", "int32_t"));
        Ok(t.Data(dom, "Track", "struct"));
        // pts gives Track accessors such as pts_size and pts_alloc.
        Ok(t.Field(dom, "Track", "pts", "int16_t", 0, "VARIABLE", 4));
        // The scaled field gain gives the limit function min_gain.
        Ok(t.Field(dom, "Track", "gain", "scaled8_t", 0, "NO", 0, "0", "1"));
        // x_alloc is taken while Track has no array x. A later case makes x a variable array,
        // whose accessors would meet this field.
        Ok(t.Field(dom, "Track", "x_alloc", "int8_t"));
        const int m = t.NewDomain(d, "method", 0, t.Fresh("M"));
        ASSERT_GT(m, 0);
        d.ids["M"] = m;
        Ok(t.Link(m, "data", dom, 1));
        // Inner is a sub-domain of D, and the two cases pairing Inner and Count refuse a data item
        // and a sub-domain of one name.
        DataDomain(t, d, "Inner", dom, "Inner");
    };
    RunDesigns(
        *this,
        {{"a constant of the same name in two enumerations", domain,
          [](DesignTable& t, Design& d) { return t.Constant(d.ids["D"], "Other", "NONE", "1"); }, Expect::refused, ""},
         {"a constant named like its enumeration", domain,
          [](DesignTable& t, Design& d) { return t.Constant(d.ids["D"], "Other", "Other", "1"); }, Expect::refused, ""},
         {"a constant named like a data item", domain,
          [](DesignTable& t, Design& d) { return t.Constant(d.ids["D"], "Other", "Count", "1"); }, Expect::refused, ""},
         {"a data item named like a constant", domain,
          [](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "NONE", "int8_t"); }, Expect::refused, ""},
         {"a data item named like another's history typedef", domain,
          [](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "Count_history", "int8_t"); }, Expect::refused, ""},
         {"a data item named like a scaled item's limit", domain,
          [](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "minSpeed", "int8_t"); }, Expect::refused, ""},
         {"a data item renamed to a constant's name", domain,
          [](DesignTable& t, Design& d) { return t.EditData(d.ids["D"], "Count", "NONE", "int32_t"); }, Expect::refused,
          ""},
         {"a field beside the accessors of a variable array", domain,
          [](DesignTable& t, Design& d) { return t.Field(d.ids["D"], "Track", "pts_size", "int8_t"); }, Expect::refused,
          ""},
         {"a variable array whose accessors a field has", domain,
          [](DesignTable& t, Design& d) { return t.Field(d.ids["D"], "Track", "x", "int8_t", 0, "VARIABLE", 2); },
          Expect::refused, ""},
         {"a field named like a scaled field's limit", domain,
          [](DesignTable& t, Design& d) { return t.Field(d.ids["D"], "Track", "min_gain", "int8_t"); }, Expect::refused,
          ""},
         {"a field named like the generator's members", domain,
          [](DesignTable& t, Design& d) { return t.Field(d.ids["D"], "Track", "get_sizeof", "int8_t"); },
          Expect::refused, ""},
         {"a structure renamed like its field", domain,
          [](DesignTable& t, Design& d) { return t.EditData(d.ids["D"], "Track", "pts", "struct"); }, Expect::refused,
          ""},
         {"a data item named like the SDK's types", domain,
          [](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "client_addr_t", "int32_t"); }, Expect::refused,
          ""},
         {"a data item named like a sub-domain", domain,
          [](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "Inner", "int8_t"); }, Expect::refused, ""},
         {"a sub-domain named like a data item", domain,
          [](DesignTable& t, Design& d) { return t.TryNewDomain("data", d.ids["D"], "Count"); }, Expect::refused, ""},
         {"a method named cancel", domain,
          [](DesignTable& t, Design& d) { return t.Method(d.ids["M"], "CALL", 1, "cancel"); }, Expect::refused, ""},
         {"a method named signal", domain,
          [](DesignTable& t, Design& d) { return t.Method(d.ids["M"], "SIGNAL", 1, "signal"); }, Expect::refused, ""},
         {"a method named event", domain,
          [](DesignTable& t, Design& d) { return t.Method(d.ids["M"], "EVENT", 1, "event"); }, Expect::refused, ""},
         {"a method whose handler is the SDK's", domain,
          [](DesignTable& t, Design& d) { return t.Method(d.ids["M"], "CALL", 1, "call"); }, Expect::refused, ""},
         {"what does not collide compiles", domain,
          [](DesignTable& t, Design& d) {
              // NONE2 differs from every constant. size is taken because the accessors carry the
              // array's name, as pts_size does.
              std::string outcome = t.Constant(d.ids["D"], "Other", "NONE2", "1");
              if (outcome.empty()) outcome = t.Field(d.ids["D"], "Track", "size", "int8_t");
              // GetTrack uses Track both ways, so the interface's compile takes in the structure
              // with its variable array and scaled field.
              if (outcome.empty())
                  outcome = t.Method(d.ids["M"], "CALL", 1, "GetTrack", d.ids["D"], "Track", d.ids["D"], "Track");
              if (outcome.empty()) outcome = t.Interface(d.ids["M"], "ITrack", {"GetTrack"});
              return outcome;
          },
          Expect::compiles, ""}});
}

// Aliases name their real data whatever names stand around them.
TEST_F(DesignTable, AliasesFindTheirRealDataWhateverTheNamesAround) {
    RunDesigns(*this, {{"a structure named like its own domain, and an alias after it",
                        [](DesignTable& t, Design& d) {
                            // The structure takes the same fresh name as its domain, and its field
                            // lat is an alias of Lat.
                            const std::string name = t.Fresh("Position");
                            DataDomain(t, d, "D", 0, name);
                            Ok(t.Data(d.ids["D"], "Lat", "int32_t"));
                            Ok(t.Data(d.ids["D"], name, "struct"));
                            Ok(t.Field(d.ids["D"], name, "lat", "alias", 0, "NO", 0, "", "", d.ids["D"], "Lat"));
                        },
                        [](DesignTable& t, Design& d) { return t.Alias(d.ids["D"], "LatAlias", d.ids["D"], "Lat"); },
                        Expect::compiles, ""},
                       {"two domains named Common under different parents",
                        [](DesignTable& t, Design& d) {
                            DataDomain(t, d, "A");
                            DataDomain(t, d, "B");
                            // Both sub-domains are named Common as written, not through Fresh, and
                            // only their parents A and B tell them apart.
                            d.ids["CA"] = t.NewDomain(d, "data", d.ids["A"], "Common");
                            d.ids["CB"] = t.NewDomain(d, "data", d.ids["B"], "Common");
                            ASSERT_GT(d.ids["CA"], 0);
                            ASSERT_GT(d.ids["CB"], 0);
                            Ok(t.Data(d.ids["CA"], "Id", "int32_t"));
                            // The two Id items differ in width, 32 and 64 bits, so an alias that
                            // reached the wrong one would give the wrong type.
                            Ok(t.Data(d.ids["CB"], "Id", "int64_t"));
                            DataDomain(t, d, "U");
                            // U links both Common domains, so both Id items are within its reach
                            // under one domain name.
                            Ok(t.Link(d.ids["U"], "data", d.ids["CA"], 0));
                            Ok(t.Link(d.ids["U"], "data", d.ids["CB"], 0));
                        },
                        [](DesignTable& t, Design& d) {
                            // IdA names CA's Id and IdB names CB's Id. The second alias is made
                            // only when the first was taken.
                            std::string outcome = t.Alias(d.ids["U"], "IdA", d.ids["CA"], "Id");
                            return outcome.empty() ? t.Alias(d.ids["U"], "IdB", d.ids["CB"], "Id") : outcome;
                        },
                        Expect::compiles, ""},
                       {"a structure named like a domain whose data an alias names",
                        [](DesignTable& t, Design& d) {
                            const std::string base = t.Fresh("Base");
                            DataDomain(t, d, "Base", 0, base);
                            Ok(t.Data(d.ids["Base"], "Value", "int16_t"));
                            DataDomain(t, d, "U");
                            Ok(t.Link(d.ids["U"], "data", d.ids["Base"], 0));
                            // A structure in U is named like the Base domain. The alias V must
                            // still reach Base's Value rather than this structure.
                            Ok(t.Data(d.ids["U"], base, "struct"));
                            Ok(t.Field(d.ids["U"], base, "v", "int8_t"));
                        },
                        [](DesignTable& t, Design& d) { return t.Alias(d.ids["U"], "V", d.ids["Base"], "Value"); },
                        Expect::compiles, ""}});
}

// Values the code cannot carry are refused; those it can compile and give the right sizes.
TEST_F(DesignTable, ValuesTheCodeCannotCarryAreRefused) {
    auto domain = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        Ok(t.Data(d.ids["D"], "Inner", "struct"));
        Ok(t.Field(d.ids["D"], "Inner", "a", "int8_t"));
        Ok(t.Data(d.ids["D"], "S", "struct"));
    };
    auto withLargeArray = [domain](DesignTable& t, Design& d) {
        domain(t, d);
        // 500,000,000 int32_t take 2,000,000,000 bytes. A second such array brings the sum to
        // 4,000,000,000, past 2,147,483,647.
        Ok(t.Field(d.ids["D"], "S", "a", "int32_t", 0, "FIX", 500000000));
    };
    // Each factory builds a body that makes one item or field from its arguments, so each case
    // stays one line.
    auto scaled = [](const char* min, const char* max) {
        return [min, max](DesignTable& t, Design& d) { return t.Data(d.ids["D"], "L", "scaled16_t", min, max); };
    };
    auto scaledField = [](const char* min, const char* max) {
        return [min, max](DesignTable& t, Design& d) {
            return t.Field(d.ids["D"], "S", "l", "u_scaled8_t", 0, "NO", 0, min, max);
        };
    };
    // Adds field f with the given type and bit size; the later arguments are left out.
    auto bits = [](const char* type, int size) {
        return [type, size](DesignTable& t, Design& d) { return t.Field(d.ids["D"], "S", "f", type, size); };
    };
    RunDesigns(
        *this,
        {{"a scaled minimum that is no number", domain, scaled("abc", "1"), Expect::refused, ""},
         {"a scaled minimum with a decimal comma", domain, scaled("-1,5", "1"), Expect::refused, ""},
         {"an empty scaled range", domain, scaled("", ""), Expect::refused, ""},
         {"an equal scaled range", domain, scaled("1", "1"), Expect::refused, ""},
         {"an inverted scaled range", domain, scaled("2", "-2"), Expect::refused, ""},
         {"an inverted range of a scaled field", domain, scaledField("5", "0"), Expect::refused, ""},
         {"a bit size on ieee754_32_t", domain, bits("ieee754_32_t", 3), Expect::refused, ""},
         {"a bit size on a scaled type", domain, bits("scaled16_t", 3), Expect::refused, ""},
         {"a bit size on an alias to a structure", domain,
          [](DesignTable& t, Design& d) {
              return t.Field(d.ids["D"], "S", "f", "alias", 3, "NO", 0, "", "", d.ids["D"], "Inner");
          },
          Expect::refused, ""},
         {"9 bits on u_int8_t", domain, bits("u_int8_t", 9), Expect::refused, ""},
         {"an array of 2^31 int64_t", domain,
          [](DesignTable& t, Design& d) {
              // 2147483647 elements of 8 bytes would take 17,179,869,176 bytes.
              return t.Field(d.ids["D"], "S", "big", "int64_t", 0, "VARIABLE", 2147483647);
          },
          Expect::refused, ""},
         {"fixed arrays whose sum the size cannot hold", withLargeArray,
          [](DesignTable& t, Design& d) { return t.Field(d.ids["D"], "S", "b", "int32_t", 0, "FIX", 500000000); },
          Expect::refused, ""},
         {"values the code carries", domain,
          [](DesignTable& t, Design& d) {
              const int dom = d.ids["D"];
              // -1.5 to 2.5e3, which is 2500, is a range in order, written as C++ writes numbers.
              std::string outcome = t.Data(dom, "L", "scaled16_t", "-1.5", "2.5e3");
              // 8 bits is the whole width of u_int8_t, and the next field puts 3 bits on a 16-bit
              // enumeration.
              if (outcome.empty()) outcome = t.Field(dom, "S", "bits8", "u_int8_t", 8);
              if (outcome.empty()) outcome = t.Field(dom, "S", "bits3", "enum16_t", 3);
              // Limits 0 and .5 show that a leading point is read as a number.
              if (outcome.empty()) outcome = t.Field(dom, "S", "gain", "u_scaled8_t", 0, "NO", 0, "0", ".5");
              if (outcome.empty()) outcome = t.Field(dom, "S", "pts", "int64_t", 0, "VARIABLE", 1000);
              // In the snippet, 8000 is the 1000 reserved elements × 8 bytes and 24 the 3 in use ×
              // 8. get_sizeof thus counts only the elements in use.
              return outcome;
          },
          Expect::compiles,
          // 1000 elements reserved, 3 in use
          "S s; s.init_daynamic_buffer();\n"
          "if (!s.pts_alloc(3) || s.pts_size() != 3) return 1;\n"
          "return s.get_sizeof() == sizeof(S) - 8000 + 24 ? 0 : 2;"}});
}

// Changes that would break a design whose code compiled.
TEST_F(DesignTable, ChangesThatBreakCompiledCodeAreRefused) {
    // U reaches Base2 only through Base1, since U links Base1 and Base1 links Base2. The alias V
    // in U names Base2's Value.
    auto linked = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "Base2");
        Ok(t.Data(d.ids["Base2"], "Value", "int32_t"));
        DataDomain(t, d, "Base1");
        Ok(t.Link(d.ids["Base1"], "data", d.ids["Base2"], 0));
        DataDomain(t, d, "U");
        Ok(t.Link(d.ids["U"], "data", d.ids["Base1"], 0));
        Ok(t.Alias(d.ids["U"], "V", d.ids["Base2"], "Value"));
        Ok(t.Data(d.ids["U"], "Mode", "enum8_t"));
        Ok(t.Constant(d.ids["U"], "Mode", "AUTO", "1"));
        Ok(t.Data(d.ids["U"], "Pair", "struct"));
        Ok(t.Field(d.ids["U"], "Pair", "a", "int8_t"));
        const int m = t.NewDomain(d, "method", 0, t.Fresh("M"));
        ASSERT_GT(m, 0);
        d.ids["M"] = m;
        // M links Base2 directly, and Put's input is Base2's Value.
        Ok(t.Link(m, "data", d.ids["Base2"], 1));
        Ok(t.Method(m, "SIGNAL", 1, "Put", d.ids["Base2"], "Value"));
    };
    RunDesigns(*this, {{"removing the parent link that an alias uses data through", linked,
                        [](DesignTable& t, Design& d) { return t.Unlink(d.ids["U"], "data", d.ids["Base1"], 0); },
                        Expect::refused, ""},
                       {"removing the data link that a method's input uses", linked,
                        [](DesignTable& t, Design& d) { return t.Unlink(d.ids["M"], "data", d.ids["Base2"], 1); },
                        Expect::refused, ""},
                       {"an enumeration with constants changed into a structure", linked,
                        [](DesignTable& t, Design& d) { return t.EditData(d.ids["U"], "Mode", "Mode", "struct"); },
                        Expect::refused, ""},
                       {"a structure with fields changed into an enumeration", linked,
                        [](DesignTable& t, Design& d) { return t.EditData(d.ids["U"], "Pair", "Pair", "enum8_t"); },
                        Expect::refused, ""},
                       {"an enumeration that changes its width, and a link nothing uses", linked,
                        [](DesignTable& t, Design& d) {
                            // A wider enumeration keeps Mode an enumeration with its constants, so
                            // the change is taken.
                            std::string outcome = t.EditData(d.ids["U"], "Mode", "Mode", "enum16_t");
                            // Spare is made in the body, then linked and unlinked. Nothing in U
                            // uses it, so removing the link breaks nothing.
                            DataDomain(t, d, "Spare");
                            if (outcome.empty()) outcome = t.Link(d.ids["U"], "data", d.ids["Spare"], 0);
                            if (outcome.empty()) outcome = t.Unlink(d.ids["U"], "data", d.ids["Spare"], 0);
                            return outcome;
                        },
                        Expect::compiles, ""}});
}

// A domain name whose header file name the file system holds is taken; a longer one is refused.
TEST_F(DesignTable, DomainNamesFitAFileName) {
    std::string longest;
    for (int i = 0; i < 83; ++i) longest += "가";  // 249 bytes: "<name>.h" is 251
    RunDesigns(*this, {{"128 Korean letters", [](DesignTable&, Design&) {},
                        [](DesignTable& t, Design&) {
                            std::string name;
                            // 128 letters of 3 UTF-8 bytes each make 384 bytes, far past the 249
                            // that the longest name takes.
                            for (int i = 0; i < 128; ++i) name += "가";
                            return t.TryNewDomain("data", 0, name);
                        },
                        Expect::refused, ""},
                       {"83 Korean letters", [](DesignTable&, Design&) {},
                        [longest](DesignTable& t, Design& d) {
                            // The suite's database may hold it from an earlier test process of the run.
                            const int top = t.NewDomain(d, "data", 0, t.Fresh("L"));
                            // Returns empty when the domain was made, or else the database's last
                            // error text as the outcome.
                            return t.NewDomain(d, "data", top, longest) > 0 ? std::string() : t.db->GetLastErrorText();
                        },
                        Expect::compiles, ""}});
}

// Imports, copies and the classes of components take the same rules as the dialogs' calls; a name that stands
// (an older database holds it) is brought again by a document as it is.
TEST_F(DesignTable, ImportsCopiesAndClassesFollowTheSameRules) {
    // D gets a constant NONE and an item Count, and Source gets items that collide with them once
    // brought into D. A method domain with interface IGo and a system domain with one component
    // serve the proxy class case.
    auto domains = [](DesignTable& t, Design& d) {
        DataDomain(t, d, "D");
        Ok(t.Data(d.ids["D"], "Mode", "enum8_t"));
        Ok(t.Constant(d.ids["D"], "Mode", "NONE", "0"));
        Ok(t.Data(d.ids["D"], "Count", "int8_t"));
        DataDomain(t, d, "Source");
        // NONE is a data item in Source but a constant in D, so a copy of it into D collides.
        Ok(t.Data(d.ids["Source"], "NONE", "int8_t"));
        Ok(t.Data(d.ids["Source"], "Kept", "int8_t"));
        Ok(t.Data(d.ids["Source"], "T", "struct"));
        Ok(t.Data(d.ids["Source"], "Flags", "enum8_t"));
        Ok(t.Constant(d.ids["Source"], "Flags", "NONE_FLAG", "0"));
        Ok(t.Constant(d.ids["Source"], "Flags", "Count", "1"));  // a data item of the target
        const int m = t.NewDomain(d, "method", 0, t.Fresh("M"));
        ASSERT_GT(m, 0);
        d.ids["M"] = m;
        Ok(t.Method(m, "SIGNAL", 1, "Go"));
        Ok(t.Interface(m, "IGo", {"Go"}));
        // The system domain is made by calling the procedure directly. QueryNewId gives its id,
        // and on failure the assertion reports the database's last error.
        const int system = t.db->QueryNewId(t.db->FormatCall("call domainViewNewDomain('%s',%d,'%s',%d,'%s','%s')",
                                                             "system", 0, t.Fresh("시스템 도메인"), 0, "Y", ""));
        ASSERT_GT(system, 0) << t.db->GetLastErrorText();
        d.ids["S"] = system;
        // The component is made in the system domain, and both ids go into d.ids for the proxy
        // class calls.
        const int component = t.db->QueryNewId(
            t.db->FormatCall("call componentsNewcomponent(%d,'%s','%s')", system, t.Fresh("부품"), ""));
        ASSERT_GT(component, 0) << t.db->GetLastErrorText();
        d.ids["C"] = component;
        // A name that stands from before the rules.
        t.Admin("UPDATE data_item SET name = 'old name' WHERE domain_id = " + std::to_string(d.ids["D"]) +
                " AND name = 'Mode'");
    };
    // Imports a data item into D with only a name and a type, leaving every other argument empty
    // or 0. A scaled type therefore arrives with no limits.
    auto importData = [](const char* name, const char* type) {
        return [name, type](DesignTable& t, Design& d) {
            return t.Run(t.db->FormatCall("call xmldocumentViewimportData(%d,'%s','%s','%s',%d,'%s','%s','%s','%s')",
                                          d.ids["D"], name, type, "", 0, "", "", "", ""));
        };
    };
    RunDesigns(
        *this,
        {{"an imported data item named like a keyword", domains, importData("class", "int8_t"), Expect::refused, ""},
         {"an imported data item named like a constant", domains, importData("NONE", "int8_t"), Expect::refused, ""},
         {"an imported scaled item without limits", domains, importData("S", "scaled8_t"), Expect::refused, ""},
         {"an imported field named like the generator's members", domains,
          [](DesignTable& t, Design& d) {
              // Imports field get_sizeof into Source's structure T, a name the generator gives its
              // own member.
              return t.Run(t.db->FormatCall(
                  "call xmldocumentViewimportDatafield(%d,'%s','%s',%d,'%s','%s',%d,'%s','%s','%s','%s',%d,'%s')",
                  d.ids["Source"], "T", "get_sizeof", 0, "int8_t", "", 0, "", "", "", "NO", 0, ""));
          },
          Expect::refused, ""},
         {"an imported method named like the SDK's members", domains,
          [](DesignTable& t, Design& d) {
              // Imports cancel as a CALL with code 2, a name the dialogs' call also refuses for a
              // CALL.
              return t.Run(t.db->FormatCall("call xmldocumentViewimportMethod(%d,'%s','%s',%d,%d,'%s',%d,'%s','%s')",
                                            d.ids["M"], "cancel", "CALL", 2, 0, "", 0, "", ""));
          },
          Expect::refused, ""},
         {"an imported interface named like a keyword", domains,
          [](DesignTable& t, Design& d) {
              // Imports an interface named delete into the method domain.
              return t.Run(
                  t.db->FormatCall("call xmldocumentViewimportInterface(%d,'%s','%s')", d.ids["M"], "delete", ""));
          },
          Expect::refused, ""},
         {"a copy whose name is a constant of the target", domains,
          [](DesignTable& t, Design& d) {
              // Copies Source's item NONE into D, where NONE is a constant of Mode.
              return t.Run(
                  t.db->FormatCall("call metadataViewCopyData(%d,%d)", t.DataId(d.ids["Source"], "NONE"), d.ids["D"]));
          },
          Expect::refused, ""},
         {"a copied enumeration whose constant the target declares", domains,
          [](DesignTable& t, Design& d) {
              // Copies Flags, whose constant Count meets D's data item Count.
              return t.Run(
                  t.db->FormatCall("call metadataViewCopyData(%d,%d)", t.DataId(d.ids["Source"], "Flags"), d.ids["D"]));
          },
          Expect::refused, ""},
         {"a proxy class named like a keyword", domains,
          [](DesignTable& t, Design& d) {
              // Makes a proxy class named class on IGo for the component.
              return t.Run(t.db->FormatCall("call insertProxyInserfaceRelation(%d,%d,%d,'%s','%s','%s')", d.ids["S"],
                                            d.ids["C"], d.ids["M"], "IGo", "class", "object_1"));
          },
          Expect::refused, ""}});

    // Outside RunDesigns, a design on the fixture itself checks that the same paths take what the
    // rules allow.
    Design design;
    domains(*this, design);
    // The item that SQL renamed to 'old name' is imported again under that name and taken as it
    // stands.
    EXPECT_EQ(importData("old name", "enum8_t")(*this, design), "");
    // Kept collides with nothing in D, so its copy is taken.
    EXPECT_EQ(
        Run(db->FormatCall("call metadataViewCopyData(%d,%d)", DataId(design.ids["Source"], "Kept"), design.ids["D"])),
        "");
    // class_Go is a C++ name, unlike the class refused in the case above.
    EXPECT_EQ(Run(db->FormatCall("call insertProxyInserfaceRelation(%d,%d,%d,'%s','%s','%s')", design.ids["S"],
                                 design.ids["C"], design.ids["M"], "IGo", "class_Go", "object_1")),
              "");
}
