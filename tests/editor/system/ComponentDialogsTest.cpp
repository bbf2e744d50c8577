// The component dialog, the component class dialog in its three modes, and the object id dialog, driven as a
// user would against the sample design.

#include <algorithm>

#include "CNewComponentDlg.h"
#include "CNewComponentInterfaceDlg.h"
#include "CNewObjectId.h"
#include "CSearchDomainDlg.h"
#include "CodeNameRules.h"
#include "ComponentNameRules.h"
#include "SystemDialogsTestSupport.h"

using namespace dialog_test;
using tamo::platform::TestDriver;

namespace {

// Drives the component dialog, the component class dialog and the object id dialog modally: each
// test registers a callback with driver.OnDialog that runs once the dialog with that resource id
// is open, then types and clicks into it as a user would. After DoModal returns, the test checks
// the dialog's member fields and the message box texts that BoxTexts collects in the order they
// were raised. Every refused OK raises a box, so an answer must be queued before DoModal, either
// as a default or one per expected box. The fixture adds ClassId, which looks up sample classes,
// and EditNavigationClass, which preloads the class-edit mode.
class ComponentDialogsTest : public system_dialogs_test::SystemDialogsTest {
protected:
    // Looks the class up by name within one component's rows, so a class of the same name under
    // another component is not picked.
    int ClassId(const std::string& component, const std::string& className) const {
        return SampleId("SELECT id FROM component_class WHERE class_name = " + datatree_test::SqlText(className) +
                        " AND component_id = " + std::to_string(ComponentId(component)));
    }
    // The dialog opened to edit the sample's proxy class class_Navigation of 항법 관리자 (INavigation of NavService).
    void EditNavigationClass(CNewComponentInterfaceDlg& dialog) const {
        // These values must agree with the sample's rows, because the dialog preselects its method
        // domain and interface from them.
        dialog.m_bEditClassMode = TRUE;
        dialog.m_nComponentId = ComponentId("항법 관리자");
        dialog.m_nId = ClassId("항법 관리자", "class_Navigation");
        dialog.m_strKind = "proxy";
        dialog.m_nMethodDomainId = DomainId("method", "NavService");
        dialog.m_strMethodDomainName = "NavService";
        dialog.m_strInterfaceName = "INavigation";
        dialog.m_strClassName = "class_Navigation";
    }
};

// Control ids of the dialogs' resources: each must equal the id in the resource, or Type, Click
// and Text reach no control.
const int IDC_COMPONENT_NAME = 1076, IDC_COMPONENT_DESCRIPTION = 1077;
const int IDC_SEARCH = 1072, IDC_METHOD_DOMAIN = 1078, IDC_INTERFACE = 1079, IDC_NEW_INTERFACE = 1116,
          IDC_OBJECT_NAME = 1208, IDC_CLASS_NAME = 1209, IDC_ENTERED_OBJECTS = 1225;
const int IDC_OBJECT_ID = 1114, IDC_PUBLIC = 1217;

// Compared as whole strings with the box the dialog raises, so any change to the dialog's wording
// must be made here too.
const char* const kClassLocked = "*수정 불가*\n 외부 시스템과 연결된 Class 입니다. 현재 외수 시스템은 Lock 상태 입니다.";
const char* const kObjectLocked =
    "*수정 불가*\n 외부 시스템과 연결된 Object 입니다. 현재 외부 시스템은 Lock 상태 입니다.";

// ---- The component dialog ---------------------------------------------------------------------------------

TEST_F(ComponentDialogsTest, TheKindWordsAreRefusedAsNamesInAnyCase) {
    CNewComponentDlg dialog;
    // One default answer closes every refusal box, however many the loop raises.
    driver.SetDefaultMessageBoxAnswer(IDOK);
    driver.OnDialog(348, [](CDialog& d) {
        // Three spellings of the two kind words show that the check ignores case.
        for (const char* name : {"Proxy", "STUB", "stub"}) {
            TestDriver::Type(d, IDC_COMPONENT_NAME, name);
            TestDriver::Click(d, IDOK);
            // A modal loop still running means the OK was refused and the dialog stayed open.
            EXPECT_TRUE(d.IsModalRunning()) << name;
        }
        // A name that only contains a kind word passes, so the check is on the whole name.
        TestDriver::Type(d, IDC_COMPONENT_NAME, "stub 제어기");
        TestDriver::Type(d, IDC_COMPONENT_DESCRIPTION, "첫 줄\r\n둘째 줄");
        TestDriver::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // One box for each refused name, three in all, and none for the accepted one.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(3, "proxy, stub 명은 사용 할 수 없습니다"));
    EXPECT_EQ(dialog.m_strName, "stub 제어기");
    EXPECT_EQ(dialog.m_strDescription, "첫 줄\r\n둘째 줄");
}

TEST_F(ComponentDialogsTest, AComponentOnALockedSubSystemIsShownReadOnly) {
    struct Case {
        const char* component;
        const char* domain;
        bool locked;
    };
    driver.SetDefaultMessageBoxAnswer(IDOK);
    // 조타 제어기 lies in the locked system domain 조타실; 항법 관리자 in Ship is the unlocked counterpart.
    for (const Case& c : {Case{"조타 제어기", "조타실", true}, Case{"항법 관리자", "Ship", false}}) {
        CNewComponentDlg dialog;
        dialog.m_nSystemDomainId = DomainId("system", c.domain);
        dialog.m_nComponentId = ComponentId(c.component);
        dialog.m_strName = c.component;
        driver.OnDialog(348, [&](CDialog& d) {
            EXPECT_EQ(Text(d, IDC_COMPONENT_NAME), c.component);
            EXPECT_EQ(Enabled(d, IDC_COMPONENT_NAME), !c.locked);
            EXPECT_EQ(Enabled(d, IDC_COMPONENT_DESCRIPTION), !c.locked);
            EXPECT_EQ(Enabled(d, IDOK), !c.locked);
            TestDriver::Click(d, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    // Only the locked case raises a box, on opening; the unlocked one raises none.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "*수정 불가*\n외부 시스템과 연결된 컴포넌트 입니다. 상위 시스템은 Lock 상태 입니다."}));
}

// ---- The component class dialog ---------------------------------------------------------------------------

struct ModeCase {
    // Label given to SCOPED_TRACE, so a failure names its case.
    const char* name;
    BOOL objectMode;
    BOOL editClassMode;
    // The fields from here to objectName are copied into the dialog before it opens; an empty
    // className stands for a new class.
    const char* component;
    const char* kind;
    const char* className;
    const char* methodDomain;
    const char* interfaceName;
    const char* objectName;
    // What the dialog shows.
    const char* okText;
    const char* cancelText;
    // Covers the method domain combo, the search button, the interface combo and the class name
    // field together.
    bool choiceEnabled;
    bool objectEnabled;
    // The one box the mode raises on opening, or nullptr when it raises none.
    const char* box;
};

TEST_F(ComponentDialogsTest, EachModeEnablesItsControlsNamesItsButtonsAndAsksItsLock) {
    const ModeCase cases[] = {
        {"new class", FALSE, FALSE, "항법 관리자", "proxy", "", "", "", "", "입력", "종료", true, true, nullptr},
        {"edited class", FALSE, TRUE, "항법 관리자", "proxy", "class_Navigation", "NavService", "INavigation", "",
         "수정", "취소", true, false, nullptr},
        // In object mode only the object's lock counts: the class is locked, the new object is not.
        {"new object", TRUE, FALSE, "조타 제어기", "stub", "class_위치", "위치서비스", "I위치", "", "확인", "취소",
         false, true, nullptr},
        {"edited object", TRUE, FALSE, "항법 관리자", "proxy", "class_Navigation", "NavService", "INavigation",
         "object_proxy_nav", "수정", "취소", false, true, nullptr},
        {"locked class", FALSE, TRUE, "조타 제어기", "stub", "class_위치", "위치서비스", "I위치", "", "수정", "취소",
         false, false, kClassLocked},
        {"locked object", TRUE, FALSE, "조타 제어기", "stub", "class_위치", "위치서비스", "I위치", "object_stub_위치",
         "수정", "취소", false, false, kObjectLocked},
    };
    driver.SetDefaultMessageBoxAnswer(IDOK);
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // BoxTexts keeps growing across the loop's dialogs, so each case compares only the boxes
        // raised after this count.
        const size_t boxesBefore = driver.MessageBoxes().size();
        CNewComponentInterfaceDlg dialog;
        dialog.m_bObjectMode = c.objectMode;
        dialog.m_bEditClassMode = c.editClassMode;
        dialog.m_nComponentId = ComponentId(c.component);
        dialog.m_strKind = c.kind;
        // A new class has no row yet, so its class id and method domain id stay unset.
        if (*c.className != '\0') {
            dialog.m_nId = ClassId(c.component, c.className);
            dialog.m_nMethodDomainId = DomainId("method", c.methodDomain);
        }
        dialog.m_strMethodDomainName = c.methodDomain;
        dialog.m_strInterfaceName = c.interfaceName;
        dialog.m_strClassName = c.className;
        dialog.m_strObjectName = c.objectName;
        driver.OnDialog(367, [&](CDialog& d) {
            EXPECT_EQ(Text(d, IDOK), c.okText);
            EXPECT_EQ(Text(d, IDCANCEL), c.cancelText);
            for (int id : {IDC_METHOD_DOMAIN, IDC_SEARCH, IDC_INTERFACE, IDC_CLASS_NAME})
                EXPECT_EQ(Enabled(d, id), c.choiceEnabled) << id;
            EXPECT_EQ(Enabled(d, IDC_OBJECT_NAME), c.objectEnabled);
            EXPECT_EQ(Selected(d, IDC_METHOD_DOMAIN), c.methodDomain);
            EXPECT_EQ(Selected(d, IDC_INTERFACE), c.interfaceName);
            EXPECT_EQ(Text(d, IDC_CLASS_NAME), c.className);
            if (c.objectMode) {
                EXPECT_EQ(Text(d, IDC_OBJECT_NAME), c.objectName);
            }
            // The entered objects list has one column in every mode.
            EXPECT_EQ(List(d, IDC_ENTERED_OBJECTS).GetColumnCount(), 1);
            TestDriver::Click(d, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        const std::vector<std::string> all = BoxTexts();
        const std::vector<std::string> boxes(all.begin() + static_cast<long>(boxesBefore), all.end());
        EXPECT_EQ(boxes, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    }
}

TEST_F(ComponentDialogsTest, AnEditedClassNeedsAClassNameAndReturnsTheNewBinding) {
    CNewComponentInterfaceDlg dialog;
    EditNavigationClass(dialog);
    // Exactly one refusal is expected, for the blank class name.
    driver.AnswerMessageBox(IDOK);
    driver.OnDialog(367, [](CDialog& d) {
        // A name of only spaces and a tab is refused as if it were empty.
        TestDriver::Type(d, IDC_CLASS_NAME, " \t ");
        TestDriver::Click(d, IDOK);
        EXPECT_TRUE(d.IsModalRunning());
        // Choosing an interface rewrites the class name field from the interface name, here to
        // class_IWaypoint, before the user overrides it.
        Choose(d, IDC_INTERFACE, "IWaypoint");
        EXPECT_EQ(Text(d, IDC_CLASS_NAME), "class_IWaypoint");
        TestDriver::Type(d, IDC_CLASS_NAME, "class_Waypoint2");
        TestDriver::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"class 명을 입력해 주세요"}));
    // Only the interface changed, so the method domain still holds NavService.
    EXPECT_EQ(dialog.m_nMethodDomainId, DomainId("method", "NavService"));
    EXPECT_EQ(dialog.m_strMethodDomainName, "NavService");
    EXPECT_EQ(dialog.m_strInterfaceName, "IWaypoint");
    EXPECT_EQ(dialog.m_strClassName, "class_Waypoint2");
}

// A class name is a C++ class and two files: the OK check refuses what the generated code cannot carry, with the
// rule's text, before anything is sent, also at a second OK of the same name, and the typed name stays; the
// class's own name passes as it stands.
TEST_F(ComponentDialogsTest, AClassNameTheCodeCannotCarryIsRefused) {
    CNewComponentInterfaceDlg dialog;
    EditNavigationClass(dialog);
    // Three refusals are expected, one per refused OK.
    for (int box = 0; box < 3; ++box) driver.AnswerMessageBox(IDOK);
    driver.OnDialog(367, [](CDialog& d) {
        for (const char* name : {"class", "class", "my class"}) {
            // The second class is not retyped, so the repeated OK goes with an unchanged name and
            // must be refused again.
            if (Text(d, IDC_CLASS_NAME) != name) TestDriver::Type(d, IDC_CLASS_NAME, name);
            TestDriver::Click(d, IDOK);
            EXPECT_TRUE(d.IsModalRunning());
            // After a refusal the field keeps exactly what was typed.
            EXPECT_EQ(Text(d, IDC_CLASS_NAME), name);
        }
        TestDriver::Type(d, IDC_CLASS_NAME, "class_Navigation");
        TestDriver::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The expected texts come from CodeNameRefusal with the class scope, so the test follows the
    // rule's wording wherever it changes.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{CodeNameRefusal(CodeNameScope::Class, "class"),
                                                    CodeNameRefusal(CodeNameScope::Class, "class"),
                                                    CodeNameRefusal(CodeNameScope::Class, "my class")}));
    EXPECT_EQ(dialog.m_strClassName, "class_Navigation");
}

TEST_F(ComponentDialogsTest, NewClassModeInsertsEachClassAndListsItNewestFirst) {
    // A fresh system domain, component and method domain keep the inserted classes apart from the
    // sample's.
    const int domain = NewSystemDomain(UniqueName());
    const int component = NewComponent(domain, "컴포넌트");
    const std::string methodDomainName = UniqueName("_M");
    const int methodDomain = db->QueryNewId(db->FormatCall("call domainViewNewDomain('%s',%d,'%s', %d,'%s','%s')",
                                                           "method", 0, methodDomainName, 0, "1", ""));
    // QueryNewId yields the new row's id; a value not above zero means the call failed, and the
    // server's error is shown.
    ASSERT_GT(methodDomain, 0) << db->GetLastErrorText();
    for (const char* name : {"nav_if", "info_if"})
        Call(db->FormatCall("call interfaceViewNewInterface('%d', 'method', '%s', '%s')", methodDomain, name, ""));

    CNewComponentInterfaceDlg dialog;
    dialog.m_strKind = "proxy";
    dialog.m_nComponentId = component;
    dialog.m_nSystemDomainId = domain;
    // The chooser ticks only the fresh method domain among the root's children, so the combo below
    // receives that one entry.
    driver.OnDialogOf<CSearchDomainDlg>(338, [&](CSearchDomainDlg& chooser) {
        CTreeCtrl& tree = chooser.m_ctrlTree;
        for (HTREEITEM item = tree.GetChildItem(tree.GetRootItem()); item; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).str() == methodDomainName) tree.SetCheck(item, TRUE);
        TestDriver::Click(chooser, IDOK);
    });
    // Two answers for the two refusals: a missing object name, then a missing class name.
    driver.AnswerMessageBox(IDOK);
    driver.AnswerMessageBox(IDOK);
    driver.OnDialog(367, [&](CDialog& d) {
        EXPECT_TRUE(Enabled(d, IDC_NEW_INTERFACE));
        // Search opens the domain chooser registered above and fills the method domain combo from
        // its ticked items.
        TestDriver::Click(d, IDC_SEARCH);
        EXPECT_EQ(ComboEntries(d, IDC_METHOD_DOMAIN), std::vector<std::string>{methodDomainName});
        EXPECT_EQ(Text(d, IDC_CLASS_NAME), DefaultClassName(Selected(d, IDC_INTERFACE)));
        EXPECT_EQ(Text(d, IDC_OBJECT_NAME), "object_proxy_");

        Choose(d, IDC_INTERFACE, "nav_if");
        EXPECT_EQ(Text(d, IDC_CLASS_NAME), "class_nav");
        TestDriver::Type(d, IDC_OBJECT_NAME, "obj_a");
        // In new class mode OK inserts the class and keeps the dialog open, clearing the object
        // name for the next entry.
        TestDriver::Click(d, IDOK);
        EXPECT_EQ(Text(d, IDC_OBJECT_NAME), "");
        // The object name is now empty, so this OK is refused and raises the first box.
        TestDriver::Click(d, IDOK);  // no object name

        Choose(d, IDC_INTERFACE, "info_if");
        EXPECT_EQ(Text(d, IDC_CLASS_NAME), "class_nfo");
        // Choosing another interface restores the object name prefix.
        EXPECT_EQ(Text(d, IDC_OBJECT_NAME), "object_proxy_");
        TestDriver::Type(d, IDC_OBJECT_NAME, "obj_b");
        TestDriver::Click(d, IDOK);

        Choose(d, IDC_INTERFACE, "nav_if");
        // The class name combo lists the class just inserted for nav_if.
        EXPECT_EQ(ComboEntries(d, IDC_CLASS_NAME), std::vector<std::string>{"class_nav"});
        TestDriver::Type(d, IDC_CLASS_NAME, "   ");
        // Only spaces, so this OK is refused and raises the second box.
        TestDriver::Click(d, IDOK);  // no class name
        TestDriver::Type(d, IDC_CLASS_NAME, "class_nav2");
        TestDriver::Type(d, IDC_OBJECT_NAME, "obj_c");
        TestDriver::Click(d, IDOK);

        EXPECT_TRUE(d.IsModalRunning());
        // Each entered class is added at the top: obj_c came last and is listed first.
        EXPECT_EQ(ListNames(List(d, IDC_ENTERED_OBJECTS)),
                  (std::vector<std::string>{" - nav_if : class_nav2 : obj_c", " - info_if : class_nfo : obj_b",
                                            " - nav_if : class_nav : obj_a"}));
        TestDriver::Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The boxes appear in the order of the refusals above.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"객체 명을 입력 해주세요", "class 명을 입력해 주세요"}));
    std::vector<class_proxy_interface_relation_info> classes;
    // A result of 0 means the list was read; the names are sorted because the call's row order is
    // not relied on.
    ASSERT_EQ(db->SelectProxyInterfaceList(db->FormatCall("call proxyInterfaceViewList(%d)", component), classes), 0);
    std::vector<std::string> names;
    for (const auto& item : classes) names.push_back(item.interface_name + " " + item.class_name);
    std::sort(names.begin(), names.end());
    // Exactly the three accepted entries were stored; the refused OKs inserted nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"info_if class_nfo", "nav_if class_nav", "nav_if class_nav2"}));
}

TEST_F(ComponentDialogsTest, NewInterfaceMakesTheInterfaceThroughTheMethodTreeAndReloadsTheInterfaces) {
    const std::string methodDomainName = UniqueName("_M");
    const int methodDomain = db->QueryNewId(db->FormatCall("call domainViewNewDomain('%s',%d,'%s', %d,'%s','%s')",
                                                           "method", 0, methodDomainName, 0, "1", ""));
    ASSERT_GT(methodDomain, 0) << db->GetLastErrorText();
    CNewComponentInterfaceDlg dialog;
    dialog.m_strKind = "stub";
    dialog.m_nComponentId = ComponentId("항법 관리자");
    dialog.m_nMethodDomainId = methodDomain;
    dialog.m_strMethodDomainName = methodDomainName.c_str();
    // Answers the dialog that the new-interface button opens, naming the new interface made_if.
    driver.OnDialog(331, [](CDialog& named) {  // the method tree's interface dialog
        TestDriver::Type(named, 1031, "made_if");
        TestDriver::Click(named, IDOK);
    });
    driver.OnDialog(367, [](CDialog& d) {
        // The fresh method domain starts with no interfaces.
        EXPECT_TRUE(ComboEntries(d, IDC_INTERFACE).empty());
        TestDriver::Click(d, IDC_NEW_INTERFACE);
        // After the interface is made the combo is reloaded and holds exactly the new one.
        EXPECT_EQ(ComboEntries(d, IDC_INTERFACE), std::vector<std::string>{"made_if"});
        TestDriver::Click(d, IDCANCEL);
    });
    // The result is not checked: the test is about the reload while the dialog is open.
    dialog.DoModal();
}

// ---- The object id dialog ---------------------------------------------------------------------------------

TEST_F(ComponentDialogsTest, OnlyAnIdThatSortsAfterZeroIsShown) {
    // The stored id is compared as text with "0": "-5" and " 7" begin with characters that sort
    // before '0', so they are dropped, while "00" sorts after "0" and is shown although it is zero
    // as a number.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"0", ""}, {"-5", ""}, {" 7", ""}, {"101", "101"}, {"00", "00"}, {"x", "x"},
    };
    for (const auto& [stored, shown] : cases) {
        CNewObjectId dialog;
        dialog.SetInitialObjectId(stored);
        EXPECT_EQ(dialog.m_strObjectId, shown) << "\"" << stored << "\"";
    }
}

TEST_F(ComponentDialogsTest, ALockedDomainFixesThePublicFlagAndThePublicId) {
    struct Case {
        const char* object;
        const char* component;
        int isPublic;
        bool publicEnabled;
        bool idEnabled;
    };
    // A public object of the locked 조타 제어기 fixes both controls; a non-public one there fixes only
    // the public flag; 항법 관리자 fixes neither.
    for (const Case& c : {Case{"object_stub_위치", "조타 제어기", 1, false, false},
                          Case{"object_proxy_hb", "조타 제어기", 0, false, true},
                          Case{"object_proxy_nav", "항법 관리자", 0, true, true}}) {
        CNewObjectId dialog;
        dialog.SetInitialObjectId("301");
        dialog.m_nPublic = c.isPublic;
        // The lock is looked up through the component's deployment, which decides which controls
        // the dialog enables.
        dialog.m_nLockId = DeploymentId(c.component);
        driver.OnDialog(372, [&](CDialog& d) {
            EXPECT_EQ(Text(d, IDC_OBJECT_ID), "301");
            EXPECT_EQ(d.IsDlgButtonChecked(IDC_PUBLIC), static_cast<UINT>(c.isPublic));
            EXPECT_EQ(Enabled(d, IDC_PUBLIC), c.publicEnabled);
            EXPECT_EQ(Enabled(d, IDC_OBJECT_ID), c.idEnabled);
            // Only an unlocked dialog takes edits: the id is retyped and the public flag toggled
            // from 0 to 1.
            if (c.publicEnabled) {
                TestDriver::Type(d, IDC_OBJECT_ID, "555");
                TestDriver::Click(d, IDC_PUBLIC);
            }
            TestDriver::Click(d, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.object;
        // A fixed id keeps the initial 301; an editable one returns the typed 555.
        EXPECT_EQ(dialog.m_strObjectId, c.publicEnabled ? "555" : "301") << c.object;
        // The toggled flag returns 1; a fixed flag keeps the value it was given.
        EXPECT_EQ(dialog.m_nPublic, c.publicEnabled ? 1 : c.isPublic) << c.object;
    }
}

}  // namespace
