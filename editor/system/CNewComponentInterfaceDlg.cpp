/*
 * A proxy or stub class dialog whose three combo boxes fill in a cascade: the method domain's item
 * data gives m_nMethodDomainId, which LoadInterfaces uses to fill the interface box, and the
 * selected interface drives LoadClassNames. LoadClassNames also writes default class and object
 * names. OK reads every control back into the public members. Only new class mode writes to the
 * database here; the other modes return the members to the caller. The lock checks run once, at
 * opening, and disable controls rather than refusing the OK.
 */
#include "CNewComponentInterfaceDlg.h"

#include <algorithm>

#include "CTreeMethodDomainControl.h"

#include "CDataExchange.h"
#include "CMysqlQuery.h"
#include "ComponentNameRules.h"
#include "DataDialogControls.h"
#include "SystemDialogControls.h"
#include "CodeNameRules.h"

namespace {

// Control ids in template 367, used by the message map, by DDX and by the Get/SetDlgItem calls.
const int IDC_SEARCH_DOMAIN = 1072;
const int IDC_METHOD_DOMAIN = 1078;
const int IDC_INTERFACE = 1079;
const int IDC_NEW_INTERFACE = 1116;
const int IDC_OBJECT_NAME = 1208;
const int IDC_CLASS_NAME = 1209;
const int IDC_ENTERED_OBJECTS = 1225;

}  // namespace

// The class box has no handler, so a typed class name is read only when OK is pressed.
BEGIN_MESSAGE_MAP(CNewComponentInterfaceDlg, CDialogEx)
    ON_CBN_SELCHANGE(IDC_METHOD_DOMAIN, &CNewComponentInterfaceDlg::OnDomainChanged)
    ON_CBN_SELCHANGE(IDC_INTERFACE, &CNewComponentInterfaceDlg::OnInterfaceChanged)
    ON_BN_CLICKED(IDC_SEARCH_DOMAIN, &CNewComponentInterfaceDlg::OnBnClickedSearch)
    ON_BN_CLICKED(IDC_NEW_INTERFACE, &CNewComponentInterfaceDlg::OnBnClickedNewInterface)
    ON_BN_CLICKED(IDOK, &CNewComponentInterfaceDlg::OnBnClickedOk)
END_MESSAGE_MAP()


CNewComponentInterfaceDlg::CNewComponentInterfaceDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

// The object name edit is not bound here; it is read and written by id through Get/SetDlgItemText.
void CNewComponentInterfaceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_METHOD_DOMAIN, m_comboDomain);
    DDX_Control(pDX, IDC_INTERFACE, m_comboInterface);
    DDX_Control(pDX, IDC_CLASS_NAME, m_comboClass);
    DDX_Control(pDX, IDC_ENTERED_OBJECTS, m_listObjects);
}

// The order matters. LoadClassNames overwrites the class text and the object name with defaults,
// so the preset class (96) and, in object mode, the preset object name (104) are written back
// after it.
BOOL CNewComponentInterfaceDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // This records the preset name before any box changes it; in new class mode StandingClassName
    // works the name out instead.
    if (!IsNewClassMode()) m_strStandingClass = m_strClassName.str();
    if (!m_strMethodDomainName.IsEmpty()) {
        m_comboDomain.InsertString(0, m_strMethodDomainName);
        // LoadInterfaces reads this item data back as m_nMethodDomainId.
        m_comboDomain.SetItemData(0, static_cast<DWORD_PTR>(m_nMethodDomainId));
        m_comboDomain.SetCurSel(0);
        LoadInterfaces();
    }
    if (!m_strInterfaceName.IsEmpty()) {
        // If no entry matches, the interface box has no selection and LoadClassNames returns
        // without filling the class box.
        SelectExactComboEntry(m_comboInterface, m_strInterfaceName);
        LoadClassNames();
    }
    if (!m_strClassName.IsEmpty()) {
        // A stored name that the list does not hold is still the class's name.
        if (SelectExactComboEntry(m_comboClass, m_strClassName) == CB_ERR) m_comboClass.SetWindowText(m_strClassName);
        // Object mode checks the object's lock at 105 instead, which disables the same class
        // controls.
        if (!m_bObjectMode) LockClassIfUsed();
    }
    if (m_bObjectMode) {
        // A non-empty preset marks an existing object, which relabels the buttons at 112.
        m_strInitialObjectName = m_strObjectName;
        DisableClassChoice();
        SetDlgItemText(IDC_OBJECT_NAME, m_strObjectName);
        LockObjectIfUsed();
    }
    // A disabled object edit also skips OK's empty object name check at 244.
    if (m_bEditClassMode) GetDlgItem(IDC_OBJECT_NAME)->EnableWindow(FALSE);
    if (IsNewClassMode()) {
        SetDlgItemText(IDOK, "입력");
        SetDlgItemText(IDCANCEL, "종료");
    }
    if (m_bEditClassMode || !m_strInitialObjectName.IsEmpty()) {
        SetDlgItemText(IDOK, "수정");
        SetDlgItemText(IDCANCEL, "취소");
    }
    InsertListColumns(m_listObjects, {{"입력 object", 400, LVCFMT_LEFT}});
    return TRUE;
}

// The object name edit and OK stay enabled; LockObjectIfUsed disables the edit itself.
void CNewComponentInterfaceDlg::DisableClassChoice() {
    m_comboDomain.EnableWindow(FALSE);
    GetDlgItem(IDC_SEARCH_DOMAIN)->EnableWindow(FALSE);
    m_comboInterface.EnableWindow(FALSE);
    GetDlgItem(IDC_NEW_INTERFACE)->EnableWindow(FALSE);
    m_comboClass.EnableWindow(FALSE);
}

// Any kind other than "proxy" is checked with the stub procedure. Only an answer of exactly 1
// locks the class; any other answer leaves the controls enabled.
void CNewComponentInterfaceDlg::LockClassIfUsed() {
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    const CString check = m_strKind == "proxy" ? db->FormatCall("call check_system_lock_proxy_class(%d)", m_nId)
                                               : db->FormatCall("call check_system_lock_stub_class(%d)", m_nId);
    if (db->CheckSystemLock(check) != 1) return;
    DisableClassChoice();
    MessageBox("*수정 불가*\n 외부 시스템과 연결된 Class 입니다. 현재 외수 시스템은 Lock 상태 입니다.");
}

// The object name is the one written at opening, so the check concerns the stored object and not
// later typing.
void CNewComponentInterfaceDlg::LockObjectIfUsed() {
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    const CString check =
        m_strKind == "proxy"
            ? db->FormatCall("call check_system_lock_proxy_object(%d, '%s')", m_nId, m_strObjectName)
            : db->FormatCall("call check_system_lock_stub_object(%d, '%s')", m_nId, m_strObjectName);
    if (db->CheckSystemLock(check) != 1) return;
    DisableClassChoice();
    GetDlgItem(IDC_OBJECT_NAME)->EnableWindow(FALSE);
    MessageBox("*수정 불가*\n 외부 시스템과 연결된 Object 입니다. 현재 외부 시스템은 Lock 상태 입니다.");
}

// With no domain selected, the interface box and m_vecInterfaces keep their old contents.
void CNewComponentInterfaceDlg::LoadInterfaces() {
    if (m_comboDomain.GetCurSel() == CB_ERR) {
        m_comboDomain.SetCurSel(-1);
        return;
    }
    m_nMethodDomainId = static_cast<int>(GetComboSelectionData(m_comboDomain));
    m_vecInterfaces.clear();
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->SelectInterfaceList(db->FormatCall("call interfaceViewInterfaceList('%d','method','%%')",
                                               m_nMethodDomainId),
                                m_vecInterfaces) != 0)
        db->ShowLastError();
    // The list was cleared before the query, so a failed query leaves the box empty.
    m_comboInterface.ResetContent();
    for (const class_interface_info& item : m_vecInterfaces) m_comboInterface.AddString(item.name.c_str());
    // SetCurSel sends no CBN_SELCHANGE, so the class box keeps its entries until LoadClassNames
    // runs.
    if (m_comboInterface.GetCount() > 0) m_comboInterface.SetCurSel(0);
}

// With no interface selected, nothing changes.
void CNewComponentInterfaceDlg::LoadClassNames() {
    if (m_comboInterface.GetCurSel() == CB_ERR) {
        m_comboInterface.SetCurSel(-1);
        return;
    }
    // This interface name feeds both the class name query and the default names.
    m_strInterfaceName = GetComboSelectionText(m_comboInterface);
    std::vector<std::string> names;
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    const CString list =
        m_strKind == "proxy"
            ? db->FormatCall("call proxyInterfaceRelationViewClassNameList(%d, %d, '%s')", m_nComponentId,
                             m_nMethodDomainId, m_strInterfaceName)
            : db->FormatCall("call stubInterfaceRelationViewClassNameList(%d, %d, '%s')", m_nComponentId,
                             m_nMethodDomainId, m_strInterfaceName);
    // On failure, the old class list and the current class and object texts stay, and no defaults
    // are offered.
    if (db->SelectClassNameList(list, names) != 0) {
        db->ShowLastError();
        return;
    }
    m_vecClassNames = std::move(names);
    m_comboClass.ResetContent();
    for (const std::string& name : m_vecClassNames) m_comboClass.AddString(name.c_str());
    // With no class selected, the edit text written by OfferDefaultNames is what OK reads.
    m_comboClass.SetCurSel(-1);
    OfferDefaultNames(m_strInterfaceName);
}

// Whatever the user typed in the class box and the object edit is replaced.
void CNewComponentInterfaceDlg::OfferDefaultNames(const CString& interfaceName) {
    m_comboClass.SetWindowText(DefaultClassName(interfaceName.str()).c_str());
    SetDlgItemText(IDC_OBJECT_NAME, DefaultObjectNamePrefix(m_strKind.str()).c_str());
}

void CNewComponentInterfaceDlg::OnDomainChanged() { LoadInterfaces(); }

void CNewComponentInterfaceDlg::OnInterfaceChanged() { LoadClassNames(); }

// If the choice is cancelled, the domain box is unchanged. If it is empty, SetCurSel(0) selects
// nothing, LoadInterfaces returns early and the interface box keeps its old entries.
void CNewComponentInterfaceDlg::OnBnClickedSearch() {
    std::vector<class_domain_info> chosen;
    if (!ChooseDomains("method", chosen)) return;
    m_vecMethodDomains = std::move(chosen);
    m_comboDomain.ResetContent();
    for (const class_domain_info& domain : m_vecMethodDomains) {
        const int index = m_comboDomain.AddString(domain.name.c_str());
        m_comboDomain.SetItemData(index, static_cast<DWORD_PTR>(domain.id));
    }
    m_comboDomain.SetCurSel(0);
    LoadInterfaces();
    CString interfaceName;
    m_comboInterface.GetWindowText(interfaceName);
    // The defaults come from the first interface's text, but the class box entries are not
    // reloaded.
    OfferDefaultNames(interfaceName);
}

void CNewComponentInterfaceDlg::OnBnClickedNewInterface() {
    // The tree control is created on first use and kept in the global for later calls.
    if (g_pTreeMethodDomainControl == nullptr) g_pTreeMethodDomainControl = new CTreeMethodDomainControl;
    // A return of 0 from NewInterface reloads the interfaces, so the new one appears.
    if (g_pTreeMethodDomainControl->NewInterface(static_cast<int>(GetComboSelectionData(m_comboDomain))) == 0)
        LoadInterfaces();
}

// All four texts are stored before any check, so a refused OK still leaves the members holding
// what was typed. The checks run in order: domain, interface, blank class, class rule, object.
void CNewComponentInterfaceDlg::OnBnClickedOk() {
    m_comboDomain.GetWindowText(m_strMethodDomainName);
    m_comboInterface.GetWindowText(m_strInterfaceName);
    m_comboClass.GetWindowText(m_strClassName);
    GetDlgItemText(IDC_OBJECT_NAME, m_strObjectName);
    if (m_strMethodDomainName.IsEmpty()) {
        MessageBox("도메인을 선택 해주세요");
        return;
    }
    if (m_strInterfaceName.IsEmpty()) {
        MessageBox("Interface를 선택 해주세요");
        return;
    }
    if (TrimBlanks(m_strClassName.str()).empty()) {
        MessageBox("class 명을 입력해 주세요");
        return;
    }
    // The standing name lets the rule tell a class name that already stands from a new one.
    const std::string classRefusal = CodeNameRefusal(CodeNameScope::Class, m_strClassName.str(), StandingClassName());
    if (!classRefusal.empty()) {
        MessageBox(classRefusal.c_str());
        return;
    }
    if (GetDlgItem(IDC_OBJECT_NAME)->IsWindowEnabled() && TrimBlanks(m_strObjectName.str()).empty()) {
        MessageBox("객체 명을 입력 해주세요");
        return;
    }
    // New class mode inserts and stays open for the next entry; the other modes close, and the
    // caller reads the members.
    if (IsNewClassMode()) {
        InsertClass();
        return;
    }
    EndDialog(IDOK);
}

// The match is exact and case-sensitive, with no trimming. For example, with class names
// {"A","B"}, typing "B" returns "B" and typing "C" returns "".
std::string CNewComponentInterfaceDlg::StandingClassName() const {
    if (!IsNewClassMode()) return m_strStandingClass;
    const std::string name = m_strClassName.str();
    const bool reused = std::find(m_vecClassNames.begin(), m_vecClassNames.end(), name) != m_vecClassNames.end();
    return reused ? name : std::string();
}

void CNewComponentInterfaceDlg::InsertClass() {
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    CString insert;
    if (m_strKind == "proxy")
        insert = db->FormatCall("call insertProxyInserfaceRelation(%d, %d, %d, '%s','%s', '%s')", m_nSystemDomainId,
                                m_nComponentId, m_nMethodDomainId, m_strInterfaceName, m_strClassName,
                                m_strObjectName);
    else if (m_strKind == "stub")
        insert = db->FormatCall("call insertStubInserfaceRelation(%d, %d, %d, '%s','%s', '%s')", m_nSystemDomainId,
                                m_nComponentId, m_nMethodDomainId, m_strInterfaceName, m_strClassName,
                                m_strObjectName);
    else {
        // Only "proxy" and "stub" are inserted; any other kind stops here.
        MessageBox("err(newcomponentInterfaceDlg 370)");
        return;
    }
    // On failure the object name is kept so the entry can be corrected and sent again.
    if (db->ExecuteProc(insert) != 0) {
        db->ShowLastError();
        return;
    }
    // The class name stays, so another object of the same class can be entered next.
    SetDlgItemText(IDC_OBJECT_NAME, "");
    m_vecEnteredObjects.push_back(
        EnteredObjectLine(m_strInterfaceName.str(), m_strClassName.str(), m_strObjectName.str()));
    m_listObjects.DeleteAllItems();
    // Each line is inserted at index 0, so entries L1, L2, L3 show as L3, L2, L1.
    for (const std::string& line : m_vecEnteredObjects) m_listObjects.InsertItem(0, line.c_str());
}
