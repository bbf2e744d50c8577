/*
 * A dialog for the fields of one data structure (m_strStructName in domain m_nDomainId), backed by
 * the server at every step. LoadFieldList fetches the fields into m_vecFields and a list whose
 * hidden columns carry every value that a selection copies back into the inputs. Add, edit, delete
 * and move each call one procedure and then reload the list, so the list always shows the server's
 * state after a change. An alias field names real data in a real domain, and the two combos are
 * filled in that order. ReadInputs snapshots the controls into members. InputsRefusal,
 * KeepsRealData and PassesAliasCycleCheck then judge that snapshot before any write is sent.
 */
#include "CDataFieldViewDlg.h"

#include "CDataExchange.h"
#include "CMysqlQuery.h"
#include "CTreeDataDomainControl.h"
#include "CodeNameRules.h"
#include "CodeValueRules.h"
#include "DataDialogControls.h"

namespace {

// Appended after the real data's name by SelectFieldRealData.
const char* const kRealDataNotFound =
    " 을(를) 서버에서 찾을 수 없습니다. 다른 사용자가 삭제했거나 옮겼습니다.\n실제 데이타를 다시 고르세요.";

const int IDC_FIELD_LIST = 1018;
const int IDC_MOVE_UP = 1019;
const int IDC_MOVE_DOWN = 1020;
const int IDC_ARRAY_SIZE = 1021;
const int IDC_ADD = 1022;
const int IDC_MAXIMUM = 1023;
const int IDC_ARRAY_TYPE = 1024;
const int IDC_BIT_SIZE = 1025;
const int IDC_EDIT = 1026;
const int IDC_DELETE = 1027;
const int IDC_CLEAR = 1028;
const int IDC_FIELD_NAME = 1029;
const int IDC_MINIMUM = 1030;
const int IDC_DESCRIPTION = 1010;
const int IDC_FIELD_TYPE = 1011;
const int IDC_REAL_DOMAIN = 1013;
const int IDC_REAL_DATA = 1014;
const int IDC_SEARCH_DOMAIN = 1059;

// The list columns; only the name is visible, the others keep the values that a selection reads back.
enum FieldColumn {
    COLUMN_NAME,
    COLUMN_BITSIZE,
    COLUMN_TYPE,
    COLUMN_PHYSICAL,
    COLUMN_REAL_DOMAIN,
    COLUMN_REAL_DATA,
    COLUMN_MINIMUM,
    COLUMN_MAXIMUM,
    COLUMN_ARRAY_TYPE,
    COLUMN_ARRAY_SIZE,
    COLUMN_DESCRIPTION,
};

// Indexed by FieldColumn: eleven headings for the eleven enumerators, in the same order.
const char* const kColumnHeadings[] = {"필드", "크기", "형식", "물리량", "실제도메인", "실제데이타",
                                       "최소값", "최대값", "배열", "배열크기", "설명"};

// Formats the integer columns (bit size, array size) as list text.
CString Decimal(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDataFieldViewDlg, CDialogEx)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_FIELD_LIST, &CDataFieldViewDlg::OnFieldSelected)
    ON_CBN_SELCHANGE(IDC_FIELD_TYPE, &CDataFieldViewDlg::OnTypeChanged)
    ON_CBN_SELCHANGE(IDC_REAL_DOMAIN, &CDataFieldViewDlg::OnRealDomainChanged)
    ON_CBN_SELCHANGE(IDC_ARRAY_TYPE, &CDataFieldViewDlg::OnArrayTypeChanged)
    ON_BN_CLICKED(IDC_MOVE_UP, &CDataFieldViewDlg::OnMoveUp)
    ON_BN_CLICKED(IDC_MOVE_DOWN, &CDataFieldViewDlg::OnMoveDown)
    ON_BN_CLICKED(IDC_ADD, &CDataFieldViewDlg::OnAddField)
    ON_BN_CLICKED(IDC_EDIT, &CDataFieldViewDlg::OnEditField)
    ON_BN_CLICKED(IDC_CLEAR, &CDataFieldViewDlg::OnClearInputs)
    ON_BN_CLICKED(IDC_DELETE, &CDataFieldViewDlg::OnDeleteField)
    ON_BN_CLICKED(IDC_SEARCH_DOMAIN, &CDataFieldViewDlg::OnSearchDomain)
END_MESSAGE_MAP()

CDataFieldViewDlg::CDataFieldViewDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CDataFieldViewDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIELD_LIST, m_listFields);
    DDX_Control(pDX, IDC_SEARCH_DOMAIN, m_buttonSearchDomain);
    DDX_Control(pDX, IDC_ARRAY_SIZE, m_editArraySize);
    DDX_Control(pDX, IDC_ARRAY_TYPE, m_comboArrayType);
    DDX_Control(pDX, IDC_FIELD_TYPE, m_comboType);
    DDX_Control(pDX, IDC_REAL_DOMAIN, m_comboRealDomain);
    DDX_Control(pDX, IDC_REAL_DATA, m_comboRealData);
}

BOOL CDataFieldViewDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_editArraySize.EnableWindow(FALSE);
    m_listFields.SetExtendedStyle(m_listFields.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // Every column but the name gets width 0. The values stay in the items, where OnFieldSelected
    // reads them, but are hidden.
    for (int column = COLUMN_NAME; column <= COLUMN_DESCRIPTION; ++column)
        m_listFields.InsertColumn(column, kColumnHeadings[column], LVCFMT_LEFT, column == COLUMN_NAME ? 150 : 0);
    // The array type starts at "NO", which keeps the array size edit disabled.
    SelectExactComboEntry(m_comboArrayType, "NO");
    m_buttonSearchDomain.EnableWindow(FALSE);
    LoadFieldList();
    return TRUE;
}

// The list and the vector are cleared together, because each item's data is an index into
// m_vecFields. A failed load leaves both empty.
void CDataFieldViewDlg::LoadFieldList() {
    m_listFields.DeleteAllItems();
    m_vecFields.clear();
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->SelectDatafieldList(db->FormatCall("call metadataViewMetafieldList(%d,'%s','data')", m_nDomainId,
                                               m_strStructName),
                                m_vecFields) != 0) {
        db->ShowLastError();
        return;
    }
    for (size_t index = 0; index < m_vecFields.size(); ++index) {
        const class_datafield_info& field = m_vecFields[index];
        const int row = m_listFields.InsertItem(m_listFields.GetItemCount(), field.member_name.c_str());
        // The index into m_vecFields survives until the next reload, which rebuilds list and
        // vector together.
        m_listFields.SetItemData(row, static_cast<DWORD_PTR>(index));
        m_listFields.SetItemText(row, COLUMN_BITSIZE, Decimal(field.bitsize));
        m_listFields.SetItemText(row, COLUMN_TYPE, field.type.c_str());
        m_listFields.SetItemText(row, COLUMN_PHYSICAL, field.physical.c_str());
        m_listFields.SetItemText(row, COLUMN_REAL_DOMAIN, field.real_domain_name.c_str());
        m_listFields.SetItemText(row, COLUMN_REAL_DATA, field.real_data.c_str());
        m_listFields.SetItemText(row, COLUMN_MINIMUM, field.scmin.c_str());
        m_listFields.SetItemText(row, COLUMN_MAXIMUM, field.scmax.c_str());
        m_listFields.SetItemText(row, COLUMN_ARRAY_TYPE, field.arraytype.c_str());
        m_listFields.SetItemText(row, COLUMN_ARRAY_SIZE, Decimal(field.arraysize));
        m_listFields.SetItemText(row, COLUMN_DESCRIPTION, field.description.c_str());
    }
}

// -1 when no row is selected.
int CDataFieldViewDlg::GetSelectedRow() const { return m_listFields.GetNextItem(-1, LVNI_SELECTED); }

void CDataFieldViewDlg::SelectRow(int row) {
    m_listFields.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listFields.EnsureVisible(row, FALSE);
}

// LVN_ITEMCHANGED also fires when a row loses its selection; GetSelectedRow then gives -1 and
// nothing is copied.
void CDataFieldViewDlg::OnFieldSelected(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    const int row = GetSelectedRow();
    if (row < 0) return;
    m_strSelectedField = m_listFields.GetItemText(row, COLUMN_NAME);
    SetDlgItemText(IDC_FIELD_NAME, m_strSelectedField);
    SelectExactComboEntry(m_comboType, m_listFields.GetItemText(row, COLUMN_TYPE));
    // OnTypeChanged resets the real-data combos and the min/max presets, so it must run before the
    // row's own values are written over them.
    OnTypeChanged();
    if (m_listFields.GetItemText(row, COLUMN_TYPE) == "alias") {
        LoadRealDomainList();
        // The real domain by the field's id: two domains of the list may share a name.
        const size_t index = m_listFields.GetItemData(row);
        const int realDomainId = index < m_vecFields.size() ? m_vecFields[index].real_domain_id : 0;
        // The name column is the fallback when the field has no stored domain id, or when that id
        // is not in the combo.
        if (realDomainId == 0 || !SelectComboEntryByData(m_comboRealDomain, static_cast<DWORD_PTR>(realDomainId)))
            SelectExactComboEntry(m_comboRealDomain, m_listFields.GetItemText(row, COLUMN_REAL_DOMAIN));
        // The real data list depends on the real domain selected just above, so it is loaded only
        // after that selection.
        LoadRealDataList();
        SelectFieldRealData(m_listFields.GetItemText(row, COLUMN_REAL_DATA));
        m_buttonSearchDomain.EnableWindow(TRUE);
    } else {
        // Only an alias can have lost its real data, so the flag is cleared for other types.
        m_bRealDataGone = false;
    }
    SetDlgItemText(IDC_MINIMUM, m_listFields.GetItemText(row, COLUMN_MINIMUM));
    SetDlgItemText(IDC_MAXIMUM, m_listFields.GetItemText(row, COLUMN_MAXIMUM));
    SelectExactComboEntry(m_comboArrayType, m_listFields.GetItemText(row, COLUMN_ARRAY_TYPE));
    // Enables or disables the array size edit before the row's size is written into it.
    OnArrayTypeChanged();
    SetDlgItemText(IDC_ARRAY_SIZE, m_listFields.GetItemText(row, COLUMN_ARRAY_SIZE));
    SetDlgItemText(IDC_BIT_SIZE, m_listFields.GetItemText(row, COLUMN_BITSIZE));
    SetDlgItemText(IDC_DESCRIPTION, m_listFields.GetItemText(row, COLUMN_DESCRIPTION));
}

// A value already in the combo, or an empty or "NULL" value, ends the search. Otherwise the
// server's current row for the selected field is fetched, and its real data is tried in the combo.
// Example: the list shows one name, but the server's current row now holds another entry that is
// in the combo; that entry is selected without a message. Only when both attempts fail is the data
// marked gone and the message shown.
void CDataFieldViewDlg::SelectFieldRealData(const CString& realData) {
    m_bRealDataGone = false;
    if (SelectExactComboEntry(m_comboRealData, realData) != CB_ERR || realData.IsEmpty() || realData == "NULL") return;
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    std::vector<class_datafield_info> stored;
    if (db->SelectDatafieldList(db->FormatCall("call metadataViewMetafieldList(%d,'%s','data')", m_nDomainId,
                                               m_strStructName),
                                stored) == 0) {
        for (const class_datafield_info& field : stored)
            if (field.member_name == m_strSelectedField.str() &&
                SelectExactComboEntry(m_comboRealData, field.real_data.c_str()) != CB_ERR)
                return;
    }
    m_bRealDataGone = true;
    MessageBox("실제 데이타 " + realData + kRealDataNotFound);
}

// An edit is blocked only while three things hold: the real data is marked gone, the type is still
// alias, and no real data entry is picked (id 0). Picking any entry, or changing the type, lets
// the edit through.
bool CDataFieldViewDlg::KeepsRealData() {
    if (!m_bRealDataGone || m_strType != "alias" || m_nRealDataId != 0) return true;
    MessageBox("실제 데이타를 찾을 수 없어 저장하지 않았습니다. 실제 데이타를 고르세요.");
    return false;
}

// GetScaledTypePresets fills the min/max defaults for the type and says whether the limits apply,
// which enables or disables both edits.
void CDataFieldViewDlg::OnTypeChanged() {
    const CString type = GetComboSelectionText(m_comboType);
    if (type == "alias") {
        m_comboRealDomain.EnableWindow(TRUE);
        m_comboRealData.EnableWindow(TRUE);
        m_buttonSearchDomain.EnableWindow(TRUE);
        LoadRealDomainList();
        // A type just switched to alias starts with no real data chosen.
        m_comboRealData.SetCurSel(-1);
    } else {
        m_comboRealDomain.EnableWindow(FALSE);
        m_comboRealData.EnableWindow(FALSE);
        m_buttonSearchDomain.EnableWindow(FALSE);
        m_comboRealDomain.SetCurSel(-1);
        m_comboRealData.SetCurSel(-1);
    }
    CString minimum, maximum;
    const bool scaled = GetScaledTypePresets(type, minimum, maximum);
    GetDlgItem(IDC_MINIMUM)->EnableWindow(scaled);
    GetDlgItem(IDC_MAXIMUM)->EnableWindow(scaled);
    SetDlgItemText(IDC_MINIMUM, minimum);
    SetDlgItemText(IDC_MAXIMUM, maximum);
}

void CDataFieldViewDlg::OnArrayTypeChanged() {
    m_editArraySize.EnableWindow(GetComboSelectionText(m_comboArrayType) != "NO");
}

// ResetContent also drops the selection, so after this no real domain is selected until one is
// picked.
void CDataFieldViewDlg::LoadRealDomainList() {
    m_comboRealDomain.ResetContent();
    m_vecRealDomains.clear();
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    // A failure leaves the list empty without a message.
    if (db->SelectRealDomainList(db->FormatCall("call metadataViewEditMetadataRealdomainList(%d)", m_nDomainId),
                                 m_vecRealDomains) != 0)
        return;
    AddNamedEntries(m_comboRealDomain, m_vecRealDomains);
}

void CDataFieldViewDlg::LoadRealDataList() {
    m_comboRealData.ResetContent();
    // With no real domain selected, the data combo stays empty, and m_nRealDomainId and
    // m_vecRealData keep their earlier contents.
    if (m_comboRealDomain.GetCurSel() == CB_ERR) return;
    m_nRealDomainId = static_cast<int>(GetComboSelectionData(m_comboRealDomain));
    m_vecRealData.clear();
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->SelectRealMetadataList(db->FormatCall("call metadataViewEditMetafieldRealmetadataList(%d)",
                                                  m_nRealDomainId),
                                   m_vecRealData) != 0) {
        db->ShowLastError();
        return;
    }
    AddNamedEntries(m_comboRealData, m_vecRealData);
    // Nothing is preselected after a load; OnFieldSelected or the user picks the entry.
    m_comboRealData.SetCurSel(-1);
}

void CDataFieldViewDlg::OnRealDomainChanged() { LoadRealDataList(); }

// Everything after this reads these members, not the controls. m_nRealDataId comes from the item
// data of the selected real-data entry.
void CDataFieldViewDlg::ReadInputs() {
    GetDlgItemText(IDC_FIELD_NAME, m_strName);
    GetDlgItemText(IDC_BIT_SIZE, m_strBitSize);
    m_strType = GetComboSelectionText(m_comboType);
    m_strRealDomain = GetComboSelectionText(m_comboRealDomain);
    m_strRealData = GetComboSelectionText(m_comboRealData);
    GetDlgItemText(IDC_MINIMUM, m_strMin);
    GetDlgItemText(IDC_MAXIMUM, m_strMax);
    m_strArrayType = GetComboSelectionText(m_comboArrayType);
    GetDlgItemText(IDC_ARRAY_SIZE, m_strArraySize);
    GetDlgItemText(IDC_DESCRIPTION, m_strDescription);
    m_nRealDataId = static_cast<int>(GetComboSelectionData(m_comboRealData));
}

int CDataFieldViewDlg::RealDomainIdOfInputs() const {
    // Only an alias refers to another domain; the id of an earlier alias must not travel with a plain field.
    if (m_strType != "alias") return 0;
    return static_cast<int>(GetComboSelectionData(m_comboRealDomain));
}

// The server decides whether aliasing m_nRealDataId from this structure would close a loop. Any
// status other than 0, a failed call included, refuses the write.
bool CDataFieldViewDlg::PassesAliasCycleCheck() {
    if (m_strType != "alias") return true;
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->ExecuteStatus(db->FormatCall("call check_child_depth_limit_loop(%d, '%s', %d)", m_nDomainId,
                                         m_strStructName, m_nRealDataId)) == 0)
        return true;
    MessageBox(m_strStructName + " 는 수정한 alias real_data는 순환 구조를 발생합니다.");
    return false;
}

// For an alias, this is the type of its real data as loaded in m_vecRealData. It is empty when
// that entry is missing or is itself an alias, and the bit size check is then skipped.
std::string CDataFieldViewDlg::BaseTypeOfInputs() const {
    if (m_strType != "alias") return m_strType.str();
    for (const class_metadata_info& real : m_vecRealData) {
        if (real.id == m_nRealDataId && real.type != "alias") return real.type;
    }
    return {};
}

// `standing` is empty for an add, or the selected field's name for an edit. The standing field is
// kept out of `others`, so keeping or reusing its own name is not counted as a duplicate.
std::string CDataFieldViewDlg::InputsRefusal(const std::string& standing) const {
    if (m_strName.str().find_first_not_of(" \t") == std::string::npos) return "필드 이름을 입력하세요.";
    std::vector<StructField> others;
    const class_datafield_info* before = nullptr;
    for (const class_datafield_info& field : m_vecFields) {
        if (!standing.empty() && field.member_name == standing) {
            before = &field;
        } else {
            others.push_back({field.member_name, field.arraytype, field.type});
        }
    }
    // An empty array type counts as "NO", the same as the combo's default.
    const std::string arrayKind = m_strArrayType.IsEmpty() ? std::string("NO") : m_strArrayType.str();
    const StructField typed = {m_strName.str(), arrayKind, m_strType.str()};
    const StructField standingField = before ? StructField{before->member_name, before->arraytype, before->type}
                                             : StructField{};
    std::string refusal =
        StructFieldRefusal(m_strStructName.str(), others, typed, before ? &standingField : nullptr);
    if (!refusal.empty()) return refusal;
    const int bits = string_to_int(m_strBitSize);
    const bool alias = m_strType == "alias";
    // An edit that keeps the bit size, array type, type and alias target of the stored field skips
    // the bit size rule. That lets a stored field save its other changes even if its size no
    // longer meets the rule.
    const bool sameBits = before && before->bitsize == bits && before->arraytype == arrayKind &&
                          before->type == m_strType.str() &&
                          (!alias || (before->real_domain_id == RealDomainIdOfInputs() &&
                                      before->real_data == m_strRealData.str()));
    const std::string baseType = BaseTypeOfInputs();
    // Bit sizes are checked only for non-array fields with a known base type.
    if (!sameBits && arrayKind == "NO" && !baseType.empty()) {
        refusal = BitSizeRefusal(bits, m_strType.str(), baseType);
        if (!refusal.empty()) return refusal;
    }
    // An edit passes the stored type and limits, so ScaledLimitsRefusal can judge the new limits
    // against what the field had.
    return before ? ScaledLimitsRefusal(m_strType.str(), m_strMin.str(), m_strMax.str(), before->type, before->scmin,
                                        before->scmax)
                  : ScaledLimitsRefusal(m_strType.str(), m_strMin.str(), m_strMax.str());
}

bool CDataFieldViewDlg::RefusesInputs(const std::string& standing) {
    const std::string refusal = InputsRefusal(standing);
    if (refusal.empty()) return false;
    MessageBox(refusal.c_str());
    return true;
}

void CDataFieldViewDlg::OnAddField() {
    ReadInputs();
    // An empty standing name makes every existing field count as another field.
    if (RefusesInputs("")) return;
    // The local rules run first, so the server's cycle check is asked only about inputs that
    // already pass them.
    if (!PassesAliasCycleCheck()) return;
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->ExecuteProc(db->FormatCall("call metadataViewNewMetafield(%d,'%s','%s',%d,'%s',%d,'%s','%s','%s','%s',%d,'%s')",
                                       m_nDomainId, m_strStructName, m_strName, string_to_int(m_strBitSize), m_strType,
                                       RealDomainIdOfInputs(), m_strRealData, m_strMin, m_strMax, m_strArrayType,
                                       string_to_int(m_strArraySize), m_strDescription)) != 0) {
        db->ShowLastError();
        return;
    }
    // The reload also resets the list's selection.
    LoadFieldList();
}

void CDataFieldViewDlg::OnEditField() {
    ReadInputs();
    // The field is sent by its selected name, so a rename passes both the old name and the new
    // one.
    if (RefusesInputs(m_strSelectedField.str())) return;
    // KeepsRealData applies only to edits, because only an existing field can point at real data
    // that has since disappeared.
    if (!KeepsRealData() || !PassesAliasCycleCheck()) return;
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->ExecuteProc(db->FormatCall(
            "call metadataViewEditMetafield(%d,'%s','%s','%s', %d,'%s',%d,'%s','%s','%s','%s',%d,'%s')", m_nDomainId,
            m_strStructName, m_strSelectedField, m_strName, string_to_int(m_strBitSize), m_strType,
            RealDomainIdOfInputs(), m_strRealData, m_strMin, m_strMax, m_strArrayType, string_to_int(m_strArraySize),
            m_strDescription)) != 0) {
        db->ShowLastError();
        // A refused change shows the fields as the server holds them now.
        LoadFieldList();
        return;
    }
    LoadFieldList();
}

void CDataFieldViewDlg::OnDeleteField() {
    // The field deleted is m_strSelectedField, the name taken at the last selection.
    if (MessageBox("선택된 메타데이터를 삭제하시겠습니까?", "클라이언트", MB_OKCANCEL) != IDOK) return;
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->ExecuteProc(db->FormatCall("call metadataViewDeleteMetafield('%d','%s','%s')", m_nDomainId,
                                       m_strStructName, m_strSelectedField)) != 0) {
        db->ShowLastError();
        LoadFieldList();
        return;
    }
    LoadFieldList();
    // Clearing the inputs after a successful delete keeps the deleted field's values from being
    // sent again by Edit.
    OnClearInputs();
}

// The neighbour's name is read from the list now, before any reload changes the rows. The
// procedure swaps the order of the selected field and this neighbour.
int CDataFieldViewDlg::SwapWithRow(int neighbourRow) {
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    return db->ExecuteProc(db->FormatCall("call metadataViewEditMetafieldSeq(%d,'data','%s','%s','%s')", m_nDomainId,
                                          m_strStructName, m_strSelectedField,
                                          m_listFields.GetItemText(neighbourRow, COLUMN_NAME)));
}

void CDataFieldViewDlg::OnMoveUp() {
    const int row = GetSelectedRow();
    // The first row cannot move up, and a list of one row has nothing to swap with.
    if (row <= 0 || m_listFields.GetItemCount() <= 1) return;
    // The list is reloaded and the row above is selected whether or not the swap succeeded.
    if (SwapWithRow(row - 1) != 0) CMysqlQuery::GetInstance()->ShowLastError();
    LoadFieldList();
    // Selecting the row fires OnFieldSelected, which refreshes m_strSelectedField, so repeated
    // moves follow the moved field.
    SelectRow(row - 1);
}

void CDataFieldViewDlg::OnMoveDown() {
    const int row = GetSelectedRow();
    const int count = m_listFields.GetItemCount();
    // Example: with 3 rows, the last row (2) and the empty selection (-1) both return here without
    // a call.
    if (row < 0 || count <= 1 || row == count - 1) return;
    // A failed move down shows the error and leaves the list as it was.
    if (SwapWithRow(row + 1) != 0) {
        CMysqlQuery::GetInstance()->ShowLastError();
        return;
    }
    LoadFieldList();
    SelectRow(row + 1);
}

void CDataFieldViewDlg::OnClearInputs() {
    SetDlgItemText(IDC_FIELD_NAME, "");
    SetDlgItemText(IDC_BIT_SIZE, "");
    m_comboType.SetCurSel(-1);
    LoadRealDomainList();
    // LoadRealDomainList leaves no domain selected, so this call only empties the real data combo.
    LoadRealDataList();
    m_comboRealDomain.SetCurSel(-1);
    m_comboRealData.SetCurSel(-1);
    m_comboRealDomain.EnableWindow(FALSE);
    m_comboRealData.EnableWindow(FALSE);
    m_buttonSearchDomain.EnableWindow(FALSE);
    SetDlgItemText(IDC_MINIMUM, "");
    SetDlgItemText(IDC_MAXIMUM, "");
    // Index 0 is the combo's first entry; OnArrayTypeChanged then sets the array size edit to
    // match it.
    m_comboArrayType.SetCurSel(0);
    OnArrayTypeChanged();
    SetDlgItemText(IDC_ARRAY_SIZE, "");
    SetDlgItemText(IDC_DESCRIPTION, "");
}

void CDataFieldViewDlg::OnSearchDomain() {
    // The shared tree control is created on first use. The real domain list is reloaded only when
    // EditParentDomains returns 0.
    if (g_pTreeDataDomainControl == nullptr) g_pTreeDataDomainControl = new CTreeDataDomainControl;
    if (g_pTreeDataDomainControl->EditParentDomains(m_nDomainId) == 0) LoadRealDomainList();
}
