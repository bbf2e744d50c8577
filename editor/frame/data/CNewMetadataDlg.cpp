/*
 * Runs the data dialog in new or edit mode. OnInitDialog either clears every input or shows the
 * caller's texts, keeps them as the standing values that the name and limit rules let pass, and
 * reselects the stored real domain and real data by id before name. OnTypeChanged enables and
 * resets the alias and limit controls for the chosen type keyword. A real-domain change reloads
 * only the real data. OK reads every input back into the public members, then checks name, limits,
 * a lost real data and the server's cycle check in that order, and ends the dialog only when all
 * pass.
 */
#include "CNewMetadataDlg.h"

#include "CDataExchange.h"
#include "CMysqlQuery.h"
#include "CTreeDataDomainControl.h"
#include "CodeNameRules.h"
#include "CodeValueRules.h"
#include "DataDialogControls.h"

namespace {

// Appended after the real data's name, so the message starts with the name the item held.
const char* const kRealDataNotFound =
    " 을(를) 서버에서 찾을 수 없습니다. 다른 사용자가 삭제했거나 옮겼습니다.\n실제 데이타를 다시 고르세요.";

const int IDC_DATA_NAME = 1010;
const int IDC_DATA_TYPE = 1011;
const int IDC_REAL_DOMAIN = 1013;
const int IDC_REAL_DATA = 1014;
const int IDC_MINIMUM = 1015;
const int IDC_MAXIMUM = 1016;
const int IDC_DESCRIPTION = 1017;
const int IDC_ADD_REAL_DOMAIN = 1058;

}  // namespace

BEGIN_MESSAGE_MAP(CNewMetadataDlg, CDialogEx)
    ON_CBN_SELCHANGE(IDC_DATA_TYPE, &CNewMetadataDlg::OnTypeChanged)
    ON_CBN_SELCHANGE(IDC_REAL_DOMAIN, &CNewMetadataDlg::OnRealDomainChanged)
    ON_BN_CLICKED(IDC_ADD_REAL_DOMAIN, &CNewMetadataDlg::OnAddRealDomain)
    ON_BN_CLICKED(IDOK, &CNewMetadataDlg::OnBnClickedOk)
END_MESSAGE_MAP()

CNewMetadataDlg::CNewMetadataDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CNewMetadataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DATA_TYPE, m_comboType);
    DDX_Control(pDX, IDC_REAL_DOMAIN, m_comboRealDomain);
    DDX_Control(pDX, IDC_REAL_DATA, m_comboRealData);
    DDX_Control(pDX, IDC_ADD_REAL_DOMAIN, m_buttonAddDomain);
}

BOOL CNewMetadataDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // New mode discards the caller's texts; OnTypeChanged then runs with no type selected, so it
    // decides which controls are enabled and what the limit fields show.
    if (m_nEditMode == 0) {
        m_strName.Empty();
        m_strType.Empty();
        m_strRealDomain.Empty();
        m_strRealData.Empty();
        m_strDescription.Empty();
        m_strMin = "0";
        m_strMax = "0";
        SetDlgItemText(IDC_DATA_NAME, m_strName);
        m_comboType.SetCurSel(-1);
        m_comboRealDomain.SetCurSel(-1);
        m_comboRealData.SetCurSel(-1);
        SetDlgItemText(IDC_MINIMUM, m_strMin);
        SetDlgItemText(IDC_MAXIMUM, m_strMax);
        SetDlgItemText(IDC_DESCRIPTION, m_strDescription);
        OnTypeChanged();
        return TRUE;
    }
    // Kept before any handler overwrites the members; OnBnClickedOk passes them to the rules so
    // that what the item already held is accepted again.
    m_strStandingName = m_strName.str();
    m_strStandingType = m_strType.str();
    m_strStandingMin = m_strMin.str();
    m_strStandingMax = m_strMax.str();
    SetDlgItemText(IDC_DATA_NAME, m_strName);
    SelectExactComboEntry(m_comboType, m_strType);
    // OnTypeChanged clears the real-domain and real-data selections and the limit fields, so the
    // stored selections and values are applied after it.
    OnTypeChanged();
    // Loaded for every type, not only alias, so the stored real domain can be shown even while its
    // combo stays disabled.
    LoadRealDomainList();
    // The real domain by its id where the caller knows it: two domains of the list may share a name.
    if (m_nRealDomainId == 0 || !SelectComboEntryByData(m_comboRealDomain, static_cast<DWORD_PTR>(m_nRealDomainId)))
        SelectExactComboEntry(m_comboRealDomain, m_strRealDomain);
    // Depends on the real-domain selection just made; with none selected, 1014 stays empty.
    LoadRealDataList();
    SelectStoredRealData();
    // The stored values replace the presets of the type.
    SetDlgItemText(IDC_MINIMUM, m_strMin);
    SetDlgItemText(IDC_MAXIMUM, m_strMax);
    SetDlgItemText(IDC_DESCRIPTION, m_strDescription);
    return TRUE;
}

void CNewMetadataDlg::SelectStoredRealData() {
    // The id stays when another engineer renames the real data; the name is what an older record may have alone.
    if (m_nRealDataId != 0 && SelectComboEntryByData(m_comboRealData, static_cast<DWORD_PTR>(m_nRealDataId))) return;
    if (SelectExactComboEntry(m_comboRealData, m_strRealData) != CB_ERR) return;
    // An item refers to real data when it has an id, or a name other than empty or "NULL". Only
    // such an alias is flagged lost; any other item returns without a message.
    const bool referred = m_nRealDataId != 0 || (!m_strRealData.IsEmpty() && m_strRealData != "NULL");
    if (GetComboSelectionText(m_comboType) != "alias" || !referred) return;
    m_bRealDataGone = true;
    MessageBox("실제 데이타 " + m_strRealData + kRealDataNotFound, "", MB_OK);
}

bool CNewMetadataDlg::KeepsRealData() {
    // Blocks only when all three hold: the real data was flagged lost at open, the type read on OK
    // is still alias, and OK found no real data chosen (id 0). Choosing another real data or
    // another type lets the save through.
    if (!m_bRealDataGone || m_strType != "alias" || m_nRealDataId != 0) return true;
    MessageBox("실제 데이타를 찾을 수 없어 저장하지 않았습니다. 실제 데이타를 고르세요.", "", MB_OK);
    return false;
}

void CNewMetadataDlg::OnTypeChanged() {
    const CString type = GetComboSelectionText(m_comboType);
    m_comboRealDomain.EnableWindow(FALSE);
    m_comboRealData.EnableWindow(FALSE);
    GetDlgItem(IDC_MINIMUM)->EnableWindow(FALSE);
    GetDlgItem(IDC_MAXIMUM)->EnableWindow(FALSE);
    m_comboRealDomain.SetCurSel(0);
    m_comboRealData.SetCurSel(0);
    SetDlgItemText(IDC_MINIMUM, "");
    SetDlgItemText(IDC_MAXIMUM, "");

    // Only struct enables the name box; nothing here disables it again.
    if (type == "struct") GetDlgItem(IDC_DATA_NAME)->EnableWindow(TRUE);
    if (type == "alias") {
        LoadRealDomainList();
        LoadRealDataList();
        m_comboRealDomain.EnableWindow(TRUE);
        m_comboRealData.EnableWindow(TRUE);
        m_buttonAddDomain.EnableWindow(TRUE);
    } else {
        m_buttonAddDomain.EnableWindow(FALSE);
    }
    // Each type change leaves both lists unselected, including right after the alias reload above.
    m_comboRealDomain.SetCurSel(-1);
    m_comboRealData.SetCurSel(-1);

    CString minimum, maximum;
    // Only a type with scaled presets enables and fills the limit fields; any other type leaves
    // them disabled and blank.
    if (GetScaledTypePresets(type, minimum, maximum)) {
        GetDlgItem(IDC_MINIMUM)->EnableWindow(TRUE);
        GetDlgItem(IDC_MAXIMUM)->EnableWindow(TRUE);
        SetDlgItemText(IDC_MINIMUM, minimum);
        SetDlgItemText(IDC_MAXIMUM, maximum);
    }
}

void CNewMetadataDlg::LoadRealDomainList() {
    m_comboRealDomain.ResetContent();
    m_vecRealDomains.clear();
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->SelectRealDomainList(db->FormatCall("call metadataViewNewMetadataRealdomainList(%d)", m_nDomainId),
                                 m_vecRealDomains) != 0) {
        // On failure the combo stays empty after the reset above.
        db->ShowLastError();
        return;
    }
    AddNamedEntries(m_comboRealDomain, m_vecRealDomains);
}

void CNewMetadataDlg::LoadRealDataList() {
    m_comboRealData.ResetContent();
    // With no real domain selected, m_vecRealData keeps its previous entries, because the clear
    // comes after this return.
    if (m_comboRealDomain.GetCurSel() == CB_ERR) return;
    m_vecRealData.clear();
    const int realDomainId = static_cast<int>(GetComboSelectionData(m_comboRealDomain));
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->SelectRealMetadataList(db->FormatCall("call metadataViewNewMetadataRealmetadataList(%d)", realDomainId),
                                   m_vecRealData) != 0) {
        db->ShowLastError();
        return;
    }
    AddNamedEntries(m_comboRealData, m_vecRealData);
}

void CNewMetadataDlg::OnRealDomainChanged() { LoadRealDataList(); }

void CNewMetadataDlg::OnAddRealDomain() {
    // The tree control is created on first use and kept in the global for later callers.
    if (g_pTreeDataDomainControl == nullptr) g_pTreeDataDomainControl = new CTreeDataDomainControl;
    if (g_pTreeDataDomainControl->EditParentDomains(m_nDomainId) == -1) {
        CMysqlQuery::GetInstance()->ShowLastError();
        return;
    }
    // Reloaded so a newly linked domain appears in 1013; this drops the current real-domain
    // selection and leaves 1014 as it was.
    LoadRealDomainList();
}

void CNewMetadataDlg::OnBnClickedOk() {
    // Every input is read before any check, so a refused OK leaves the members holding what was
    // typed.
    m_nRealDataId = static_cast<int>(GetComboSelectionData(m_comboRealData));
    m_nRealDomainId = static_cast<int>(GetComboSelectionData(m_comboRealDomain));
    GetDlgItemText(IDC_DATA_NAME, m_strName);
    m_strType = GetComboSelectionText(m_comboType);
    m_strRealDomain = GetComboSelectionText(m_comboRealDomain);
    m_strRealData = GetComboSelectionText(m_comboRealData);
    GetDlgItemText(IDC_MINIMUM, m_strMin);
    GetDlgItemText(IDC_MAXIMUM, m_strMax);
    GetDlgItemText(IDC_DESCRIPTION, m_strDescription);

    if (m_strName.IsEmpty()) {
        MessageBox("데이타 이름을 입력하세요", "", MB_OK);
        return;
    }
    std::string refusal = CodeNameRefusal(CodeNameScope::Data, m_strName.str(), m_strStandingName);
    // Limits are checked only when the name passes, so one refusal shows at a time, name first.
    if (refusal.empty()) {
        refusal = ScaledLimitsRefusal(m_strType.str(), m_strMin.str(), m_strMax.str(), m_strStandingType,
                                      m_strStandingMin, m_strStandingMax);
    }
    if (!refusal.empty()) {
        MessageBox(refusal.c_str(), "", MB_OK);
        return;
    }
    if (!KeepsRealData()) return;
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    // Runs for every type, with id 0 when no real data is chosen; any nonzero status is reported
    // as a cycle.
    if (db->ExecuteStatus(db->FormatCall("call check_child_depth_limit_loop(%d, '%s', %d)", m_nDomainId, m_strName,
                                         m_nRealDataId)) != 0) {
        MessageBox("선택한  alias 타입 real_data는 순환 구조를 발생합니다.");
        return;
    }
    // The only place the dialog ends with IDOK; the caller then reads the members back.
    EndDialog(IDOK);
}
