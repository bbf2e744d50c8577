// The OK checks of every dialog that makes or renames a name of the generated code: a name the code cannot carry
// is refused with the rule's text before anything is sent, and the dialog stays open; a name that stands already
// passes the rule unchanged.

#include <functional>
#include <string>
#include <vector>

#include "CConstViewDlg.h"
#include "CDataFieldViewDlg.h"
#include "CNewDomainDlg.h"
#include "CNewInterfaceDlg.h"
#include "CNewMetadataDlg.h"
#include "CNewMethodDlg.h"
#include "CodeNameRules.h"
#include "CodeValueRules.h"
#include "DataTreeTestSupport.h"
#include "DialogTestControls.h"

using namespace dialog_test;
using tamo::platform::TestDriver;

namespace {

class CodeNameDialogsTest : public datatree_test::DataTreeTest {
protected:
    CodeNameDialogsTest() : DataTreeTest("datatree_code_names") {}
};

struct DialogCase {
    const char* what;
    CodeNameScope scope;
    int nameControl;
    int okButton;
    int closeButton;
    // Runs the dialog with the script; the dialog ends when the script cancels it.
    std::function<void(const std::function<void(CDialog&)>&)> run;
};

}  // namespace

TEST_F(CodeNameDialogsTest, EveryDialogRefusesANameTheCodeCannotCarryBeforeItSends) {
    const int domain = NewDataDomain(UniqueName());
    Call(db->FormatCall("call metadataViewNewMetadata(%d,'%s','%s',%d,'%s','%s','%s')", domain, "S", "struct", 0, "",
                        "", ""));
    Call(db->FormatCall("call metadataViewNewMetadata(%d,'%s','%s',%d,'%s','%s','%s')", domain, "E", "enum8_t", 0, "",
                        "", ""));
    const std::vector<DialogCase> cases = {
        {"domain", CodeNameScope::Domain, 1007, IDOK, IDCANCEL,
         [this](const std::function<void(CDialog&)>& script) {
             CNewDomainDlg dialog;
             dialog.m_strKind = "data";
             driver.OnDialog(CNewDomainDlg::IDD, script);
             dialog.DoModal();
         }},
        {"data item", CodeNameScope::Data, 1010, IDOK, IDCANCEL,
         [this, domain](const std::function<void(CDialog&)>& script) {
             CNewMetadataDlg dialog;
             dialog.m_nDomainId = domain;
             driver.OnDialog(CNewMetadataDlg::IDD, script);
             dialog.DoModal();
         }},
        {"field", CodeNameScope::Field, 1029, 1022, IDCANCEL,
         [this, domain](const std::function<void(CDialog&)>& script) {
             CDataFieldViewDlg dialog;
             dialog.m_nDomainId = domain;
             dialog.m_strStructName = "S";
             driver.OnDialog(CDataFieldViewDlg::IDD, script);
             dialog.DoModal();
         }},
        {"constant", CodeNameScope::Data, 1052, 1055, IDOK,
         [this, domain](const std::function<void(CDialog&)>& script) {
             CConstViewDlg dialog;
             dialog.m_nDomainId = domain;
             dialog.m_strEnumName = "E";
             driver.OnDialog(CConstViewDlg::IDD, [script](CDialog& d) {
                 TestDriver::Type(d, 1053, "1");
                 script(d);
             });
             dialog.DoModal();
         }},
        {"interface", CodeNameScope::Interface, 1031, IDOK, IDCANCEL,
         [this](const std::function<void(CDialog&)>& script) {
             CNewInterfaceDlg dialog;
             driver.OnDialog(CNewInterfaceDlg::IDD, script);
             dialog.DoModal();
         }},
        {"method", CodeNameScope::Method, 1038, IDOK, IDCANCEL,
         [this](const std::function<void(CDialog&)>& script) {
             CNewMethodDlg dialog;
             dialog.m_nDomainId = 6;
             driver.OnDialog(CNewMethodDlg::IDD, [script](CDialog& d) {
                 TestDriver::Type(d, 1037, "7ff0");
                 script(d);
             });
             dialog.DoModal();
             dialog.DeleteOwnedItems();
         }},
    };
    const int before = std::stoi(AdminValue("SELECT COUNT(*) FROM data_item d LEFT JOIN data_field f ON f.data_id = d.id "
                                            "WHERE d.domain_id = " + std::to_string(domain)));
    for (const DialogCase& c : cases) {
        for (const char* name : {"class", "gps-fix", "1st", "cancel", "get_sizeof"}) {
            const std::string refusal = CodeNameRefusal(c.scope, name);
            if (refusal.empty()) continue;  // an SDK member is a name only where it meets the SDK
            SCOPED_TRACE(std::string(c.what) + " " + name);
            driver.AnswerMessageBox(IDOK);
            c.run([&](CDialog& d) {
                TestDriver::Type(d, c.nameControl, name);
                TestDriver::Click(d, c.okButton);
                EXPECT_TRUE(d.IsModalRunning());
                TestDriver::Click(d, c.closeButton);
            });
            ASSERT_FALSE(BoxTexts().empty());
            EXPECT_EQ(BoxTexts().back(), refusal);
        }
    }
    EXPECT_EQ(std::stoi(AdminValue("SELECT COUNT(*) FROM data_item d LEFT JOIN data_field f ON f.data_id = d.id "
                                   "WHERE d.domain_id = " + std::to_string(domain))),
              before);
}

// An edit that keeps a name that stands from before (the server took it before its rules) is not refused by
// them: the domain dialog closes with the name as it was.
TEST_F(CodeNameDialogsTest, ANameThatStandsPassesUnchanged) {
    const int domain = NewDataDomain(UniqueName());
    const std::string standing = "old name " + std::to_string(domain);
    AdminRows("UPDATE domain SET name = '" + standing + "' WHERE id = " + std::to_string(domain));
    CNewDomainDlg dialog;
    dialog.m_nDomainId = domain;
    dialog.m_strName = standing.c_str();
    dialog.m_strKind = "data";
    driver.OnDialog(CNewDomainDlg::IDD, [](CDialog& d) { TestDriver::Click(d, IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, standing.c_str());
    EXPECT_TRUE(BoxTexts().empty()) << BoxTexts().front();
}

// After a refused OK the dialog keeps what the user typed, and a second OK is refused again by the dialog's own
// check (the name that stands is the one the dialog opened with, not the refused one), so that nothing reaches
// the server to be refused there after the dialog has closed.
TEST_F(CodeNameDialogsTest, ASecondOkOfARefusedNameIsRefusedAgainAndTheTypedNameStays) {
    const int domain = NewDataDomain(UniqueName());
    Call(db->FormatCall("call metadataViewNewMetadata(%d,'%s','%s',%d,'%s','%s','%s')", domain, "Item", "int8_t", 0, "",
                        "", ""));
    const std::string methods = UniqueName("methods");
    const int methodDomain = db->QueryNewId(db->FormatCall("call domainViewNewDomain('method',0,'%s',0,'1','')", methods));
    ASSERT_GT(methodDomain, 0) << db->GetLastErrorText();
    Call(db->FormatCall("call interfaceViewNewInterface(%d,'method','%s','')", methodDomain, "IFresh"));
    const struct {
        const char* what;
        CodeNameScope scope;
        int nameControl;
        std::function<void(const std::function<void(CDialog&)>&)> run;
    } cases[] = {
        {"data item", CodeNameScope::Data, 1010,
         [&](const std::function<void(CDialog&)>& script) {
             CNewMetadataDlg dialog;
             dialog.m_nEditMode = 1;
             dialog.m_nDomainId = domain;
             dialog.m_strName = "Item";
             dialog.m_strType = "int8_t";
             driver.OnDialog(CNewMetadataDlg::IDD, script);
             dialog.DoModal();
         }},
        {"domain", CodeNameScope::Domain, 1007,
         [&](const std::function<void(CDialog&)>& script) {
             CNewDomainDlg dialog;
             dialog.m_nDomainId = domain;
             dialog.m_strKind = "data";
             dialog.m_strName = UniqueName().c_str();
             driver.OnDialog(CNewDomainDlg::IDD, script);
             dialog.DoModal();
         }},
        {"interface", CodeNameScope::Interface, 1031,
         [&](const std::function<void(CDialog&)>& script) {
             CNewInterfaceDlg dialog;
             dialog.m_nDomainId = methodDomain;
             dialog.m_strName = "IFresh";
             driver.OnDialog(CNewInterfaceDlg::IDD, script);
             dialog.DoModal();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver.AnswerMessageBox(IDOK);
        driver.AnswerMessageBox(IDOK);
        const std::size_t boxesBefore = BoxTexts().size();
        c.run([&](CDialog& d) {
            TestDriver::Type(d, c.nameControl, "class");
            for (int ok = 0; ok < 2; ++ok) {
                TestDriver::Click(d, IDOK);
                EXPECT_TRUE(d.IsModalRunning()) << "OK " << ok + 1;
                EXPECT_EQ(Text(d, c.nameControl), "class");
            }
            TestDriver::Click(d, IDCANCEL);
        });
        ASSERT_EQ(BoxTexts().size(), boxesBefore + 2);
        EXPECT_EQ(BoxTexts().back(), CodeNameRefusal(c.scope, "class"));
    }
}

// The field dialog answers an empty name in the server's words, before anything is sent.
TEST_F(CodeNameDialogsTest, TheFieldDialogAnswersAnEmptyNameInTheServersWords) {
    const int domain = NewDataDomain(UniqueName());
    Call(db->FormatCall("call metadataViewNewMetadata(%d,'%s','%s',%d,'%s','%s','%s')", domain, "S", "struct", 0, "",
                        "", ""));
    CDataFieldViewDlg dialog;
    dialog.m_nDomainId = domain;
    dialog.m_strStructName = "S";
    driver.AnswerMessageBox(IDOK);
    driver.OnDialog(CDataFieldViewDlg::IDD, [&](CDialog& d) {
        Choose(d, 1011, "int8_t");
        const int sent = CallsOf([&] { TestDriver::Click(d, 1022); });
        EXPECT_EQ(sent, 0);
        TestDriver::Click(d, IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"필드 이름을 입력하세요."});
}

// Values are checked as names are: a scaled limit or a bit size that the code cannot carry is refused by the
// dialog with the rule's text, the dialog stays open with what was typed, and nothing is sent.
TEST_F(CodeNameDialogsTest, ValuesAreCheckedBeforeTheyAreSent) {
    const int domain = NewDataDomain(UniqueName());
    Call(db->FormatCall("call metadataViewNewMetadata(%d,'%s','%s',%d,'%s','%s','%s')", domain, "S", "struct", 0, "",
                        "", ""));
    {
        CNewMetadataDlg dialog;
        dialog.m_nDomainId = domain;
        driver.AnswerMessageBox(IDOK);
        driver.OnDialog(CNewMetadataDlg::IDD, [&](CDialog& d) {
            TestDriver::Type(d, 1010, "L");
            Choose(d, 1011, "scaled16_t");
            TestDriver::Type(d, 1015, "010");
            TestDriver::Type(d, 1016, "20");
            TestDriver::Click(d, IDOK);
            EXPECT_TRUE(d.IsModalRunning());
            EXPECT_EQ(Text(d, 1015), "010");
            // Numbers as C++ writes them pass.
            TestDriver::Type(d, 1015, "0x10");
            TestDriver::Type(d, 1016, "1e100");
            TestDriver::Click(d, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(BoxTexts().back(), CodeNumberRefusal("010"));
    }
    CDataFieldViewDlg dialog;
    dialog.m_nDomainId = domain;
    dialog.m_strStructName = "S";
    driver.AnswerMessageBox(IDOK);
    driver.AnswerMessageBox(IDOK);
    driver.OnDialog(CDataFieldViewDlg::IDD, [&](CDialog& d) {
        TestDriver::Type(d, 1029, "flags");
        Choose(d, 1011, "u_int8_t");
        TestDriver::Type(d, 1025, "9");
        EXPECT_EQ(CallsOf([&] { TestDriver::Click(d, 1022); }), 0);
        EXPECT_EQ(Text(d, 1025), "9");
        TestDriver::Type(d, 1029, "gain");
        Choose(d, 1011, "u_scaled8_t");
        TestDriver::Type(d, 1025, "0");
        TestDriver::Type(d, 1030, "0x20");
        TestDriver::Type(d, 1023, "0x10");
        EXPECT_EQ(CallsOf([&] { TestDriver::Click(d, 1022); }), 0);
        TestDriver::Click(d, IDCANCEL);
    });
    dialog.DoModal();
    const std::vector<std::string> boxes = BoxTexts();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[boxes.size() - 2], BitSizeRefusal(9, "u_int8_t", "u_int8_t"));
    EXPECT_EQ(boxes.back(), "최소값은 최대값보다 작아야 합니다.");
}

// The method dialog judges a name for the type chosen: a CALL may be named get, an EVENT not event.
TEST_F(CodeNameDialogsTest, TheMethodDialogJudgesANameForItsType) {
    for (const auto& [type, name] : {std::pair<std::string, std::string>{"EVENT", "event"}, {"CALL", "get"}}) {
        SCOPED_TRACE(type);
        const std::size_t boxesBefore = BoxTexts().size();
        CNewMethodDlg dialog;
        dialog.m_nDomainId = 6;
        if (!MethodNameRefusal(name, type).empty()) driver.AnswerMessageBox(IDOK);
        driver.OnDialog(CNewMethodDlg::IDD, [&](CDialog& d) {
            Choose(d, 1011, type);
            TestDriver::Type(d, 1037, "7ff1");
            TestDriver::Type(d, 1038, name.c_str());
            TestDriver::Click(d, IDOK);
            if (d.IsModalRunning()) TestDriver::Click(d, IDCANCEL);
        });
        const int ended = static_cast<int>(dialog.DoModal());
        dialog.DeleteOwnedItems();
        const std::string refusal = MethodNameRefusal(name, type);
        if (refusal.empty()) {
            EXPECT_EQ(ended, IDOK);
            EXPECT_EQ(BoxTexts().size(), boxesBefore);
        } else {
            EXPECT_EQ(ended, IDCANCEL);
            ASSERT_EQ(BoxTexts().size(), boxesBefore + 1);
            EXPECT_EQ(BoxTexts().back(), refusal);
        }
    }
}
