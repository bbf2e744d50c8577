/*
 * Edits one method in a dialog whose input and output sides each pair a DataSide with a
 * SideControls id set, so one set of helpers serves both sides. OnInitDialog loads the data
 * domains that the method domain uses into both domain lists, then lets the selected type decide
 * which sides are open and, when editing, restores each open side's stored domain and data.
 * Choosing a domain reloads its data list from the server and copies each row to the heap as that
 * entry's item data. The copies pile up in m_vecOwnedData until the caller calls DeleteOwnedItems,
 * so a side's selected record stays valid across reloads. OK copies every control into the
 * members, then refuses an empty name, a name the method rules reject, a code that ParseMethodCode
 * rejects and a code the server reports in use.
 */
#include "CNewMethodDlg.h"

#include "CComboBox.h"
#include "CConstViewDlg.h"
#include "CDataFieldViewDlg.h"
#include "CMysqlQuery.h"
#include "CTreeDataDomainControl.h"
#include "CTreeMethodDomainControl.h"
#include "DataDialogControls.h"
#include "MethodRules.h"
#include "CodeNameRules.h"

namespace {

const int IDC_METHOD_TYPE = 1011;
const int IDC_METHOD_CODE = 1037;
const int IDC_METHOD_NAME = 1038;
const int IDC_DESCRIPTION = 1010;
const int IDC_ADD_DATA_DOMAIN = 1060;

// Only these three type names count as enumerations; any other type, an empty one included, keeps
// the constants button hidden.
bool IsEnumerationType(const std::string& type) {
    return type == "enum8_t" || type == "enum16_t" || type == "enum32_t";
}

}  // namespace

// Fields follow SideControls order: domain list, data list, Null check, add-data button, fields
// button, constants button; the message map binds the same ids to the input and output handlers.
const CNewMethodDlg::SideControls CNewMethodDlg::kInputControls = {1033, 1034, 1040, 1118, 1125, 1126};
const CNewMethodDlg::SideControls CNewMethodDlg::kOutputControls = {1035, 1036, 1041, 1119, 1127, 1128};

BEGIN_MESSAGE_MAP(CNewMethodDlg, CDialogEx)
    ON_CBN_SELCHANGE(IDC_METHOD_TYPE, &CNewMethodDlg::OnTypeChanged)
    ON_CBN_SELCHANGE(1033, &CNewMethodDlg::OnInputDomainChanged)
    ON_CBN_SELCHANGE(1035, &CNewMethodDlg::OnOutputDomainChanged)
    ON_CBN_SELCHANGE(1034, &CNewMethodDlg::OnInputDataChanged)
    ON_CBN_SELCHANGE(1036, &CNewMethodDlg::OnOutputDataChanged)
    ON_BN_CLICKED(1040, &CNewMethodDlg::OnInputNull)
    ON_BN_CLICKED(1041, &CNewMethodDlg::OnOutputNull)
    ON_BN_CLICKED(1118, &CNewMethodDlg::OnAddInputData)
    ON_BN_CLICKED(1119, &CNewMethodDlg::OnAddOutputData)
    ON_BN_CLICKED(1125, &CNewMethodDlg::OnInputFields)
    ON_BN_CLICKED(1127, &CNewMethodDlg::OnOutputFields)
    ON_BN_CLICKED(1126, &CNewMethodDlg::OnInputConstants)
    ON_BN_CLICKED(1128, &CNewMethodDlg::OnOutputConstants)
    ON_BN_CLICKED(IDC_ADD_DATA_DOMAIN, &CNewMethodDlg::OnAddDataDomain)
    ON_BN_CLICKED(IDOK, &CNewMethodDlg::OnBnClickedOk)
END_MESSAGE_MAP()

CNewMethodDlg::CNewMethodDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

// The id must name a combo box of this dialog: the pointer from GetDlgItem is cast and
// dereferenced as it is.
CComboBox& CNewMethodDlg::Combo(UINT id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

// Frees every record handed out as item data since the dialog opened, and clears both sides'
// pointers into them so no side keeps a pointer to freed memory; the data lists' item data must
// not be read after this.
void CNewMethodDlg::DeleteOwnedItems() {
    for (class_metadata_info* data : m_vecOwnedData) delete data;
    m_vecOwnedData.clear();
    m_input.selected = nullptr;
    m_output.selected = nullptr;
}

BOOL CNewMethodDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // Kept only when editing, so the name rules can let the method keep the type it already had;
    // empty for a new method.
    m_strStandingType = m_nEditMode != 0 ? m_strType.str() : std::string();
    m_vecDomains.clear();
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    // A failed load leaves the domain lists empty; the user sees that there is nothing to choose.
    db->SelectRealDomainList(db->FormatCall("call methodViewNewMethodRealdomainList(%d)", m_nDomainId), m_vecDomains);
    FillDomainLists();
    // Both sides start with their fields and constants buttons hidden until a data entry with a
    // record is chosen.
    ShowDataButtons(kInputControls, nullptr);
    ShowDataButtons(kOutputControls, nullptr);

    // A new method starts as "CALL" with nothing chosen on either side; an edited one shows its own data.
    if (m_nEditMode == 0)
        Combo(IDC_METHOD_TYPE).SetCurSel(0);
    else
        SelectExactComboEntry(Combo(IDC_METHOD_TYPE), m_strType);
    // false: here the type rules only open or close the sides, because choosing first entries
    // would overwrite the edited method's stored data that is restored next.
    ApplyTypeRules(false);
    if (m_nEditMode == 0) return TRUE;
    SetDlgItemText(IDC_METHOD_CODE, m_strCode);
    SetDlgItemText(IDC_METHOD_NAME, m_strName);
    // A side that the type does not carry stays as the type rules left it, closed with its Null box disabled,
    // whatever the stored method names there: the edit holds the rules that the new method held.
    bool hasInput = true, hasOutput = true;
    // Each side is restored only where the stored type carries it, as GetMethodTypeData reads that
    // type.
    GetMethodTypeData(m_strType.str(), hasInput, hasOutput);
    if (hasInput) StartEditSide(m_input, kInputControls);
    if (hasOutput) StartEditSide(m_output, kOutputControls);
    SetDlgItemText(IDC_DESCRIPTION, m_strDescription);
    return TRUE;
}

void CNewMethodDlg::FillDomainLists() {
    // Both domain lists get the same entries. The data lists are not reloaded here, so selecting
    // each side's data name again only matches where the data list still holds that name.
    for (const SideControls* controls : {&kInputControls, &kOutputControls}) {
        CComboBox& domains = Combo(controls->domainList);
        domains.ResetContent();
        AddNamedEntries(domains, m_vecDomains);
        // The side is picked by comparing the address of the control set with the input set.
        const DataSide& side = controls == &kInputControls ? m_input : m_output;
        SelectExactComboEntry(Combo(controls->dataList), side.dataName);
    }
}

void CNewMethodDlg::StartEditSide(DataSide& side, const SideControls& controls) {
    // An edited side without a stored domain carries no data: it is closed with the Null box left
    // clickable, so the user can still give it data.
    if (side.domainName.IsEmpty()) {
        CloseSide(side, controls, TRUE);
        return;
    }
    // The domain is found by its id where the caller knows it: two data domains may share a name.
    CComboBox& domains = Combo(controls.domainList);
    // The name is the fallback when no id was passed or no entry carries that id.
    if (side.domainId == 0 || !SelectComboEntryByData(domains, static_cast<DWORD_PTR>(side.domainId)))
        SelectExactComboEntry(domains, side.domainName);
    // The chosen domain's data has to be loaded before the stored data name can be selected in the
    // data list.
    DomainChanged(side, controls);
    SelectExactComboEntry(Combo(controls.dataList), side.dataName);
    side.isNull = 0;
    // Takes the selected entry's record and sets the buttons; when the stored name was not found,
    // nothing is selected and the side is left as it was.
    DataChanged(side, controls);
}

void CNewMethodDlg::OpenSide(DataSide& side, const SideControls& controls, bool chooseFirst) {
    CComboBox& domains = Combo(controls.domainList);
    CComboBox& data = Combo(controls.dataList);
    // Opening enables both lists and the Null box and unticks it; without chooseFirst the lists
    // keep whatever selection they hold.
    domains.EnableWindow(TRUE);
    data.EnableWindow(TRUE);
    GetDlgItem(controls.nullCheck)->EnableWindow(TRUE);
    CheckDlgButton(controls.nullCheck, BST_UNCHECKED);
    side.isNull = 0;
    if (!chooseFirst) return;
    // The data list always shows the data of the domain shown above it, so that no data is sent with the wrong
    // domain; it is loaded only when another domain comes up.
    domains.SetCurSel(0);
    // Example: the first domain entry carries id 7 and the data list already lists domain 7, so no
    // reload is made and the entries' records stay; for id 9 DomainChanged reloads the list first.
    // An empty domain list gives CB_ERR, and then nothing is loaded.
    if (domains.GetCurSel() != CB_ERR && static_cast<int>(GetComboSelectionData(domains)) != side.listedDomainId)
        DomainChanged(side, controls);
    // With an empty data list this selects nothing, and DataChanged then returns without touching
    // the side.
    data.SetCurSel(0);
    DataChanged(side, controls);
}

// nullEnabled is FALSE where the type forbids data, so the user cannot reopen the side; it is TRUE
// where the user or an edited method without data closed the side.
void CNewMethodDlg::CloseSide(DataSide& side, const SideControls& controls, BOOL nullEnabled) {
    for (UINT list : {controls.domainList, controls.dataList}) {
        // No entry stays selected, so at OK ReadSide leaves a closed side's domainId as it last
        // was.
        Combo(list).SetCurSel(-1);
        Combo(list).EnableWindow(FALSE);
    }
    GetDlgItem(controls.nullCheck)->EnableWindow(nullEnabled);
    CheckDlgButton(controls.nullCheck, BST_CHECKED);
    side.isNull = 1;
}

void CNewMethodDlg::ApplyTypeRules(bool chooseFirst) {
    bool hasInput = false, hasOutput = false;
    // When GetMethodTypeData fails for the selected type text, both sides keep their controls as
    // they are and only their Null flags are cleared.
    if (!GetMethodTypeData(GetComboSelectionText(Combo(IDC_METHOD_TYPE)).str(), hasInput, hasOutput)) {
        m_input.isNull = m_output.isNull = 0;
        return;
    }
    if (hasInput)
        OpenSide(m_input, kInputControls, chooseFirst);
    else
        CloseSide(m_input, kInputControls, FALSE);
    if (hasOutput)
        OpenSide(m_output, kOutputControls, chooseFirst);
    else
        CloseSide(m_output, kOutputControls, FALSE);
}

// A type the user picks selects the first domain and the first data of each side it opens.
void CNewMethodDlg::OnTypeChanged() { ApplyTypeRules(true); }

void CNewMethodDlg::DomainChanged(DataSide& side, const SideControls& controls) {
    CComboBox& domains = Combo(controls.domainList);
    CComboBox& data = Combo(controls.dataList);
    // With no domain chosen, the data list loses its selection but keeps its entries, and the
    // side's ids stay unchanged.
    if (domains.GetCurSel() == CB_ERR) {
        data.SetCurSel(-1);
        return;
    }
    // Both ids are set before the load, so listedDomainId names this domain even when the load
    // fails and leaves the data list empty.
    side.domainId = static_cast<int>(GetComboSelectionData(domains));
    side.listedDomainId = side.domainId;
    data.ResetContent();
    m_vecDataRows.clear();
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    if (db->SelectRealMetadataList(db->FormatCall("call methodViewNewMethodRealmetadataList(%d)", side.domainId),
                                   m_vecDataRows) != 0) {
        db->ShowLastError();
        return;
    }
    for (const class_metadata_info& row : m_vecDataRows) {
        // Each row is copied because m_vecDataRows is overwritten by the next load; the copy is
        // owned through m_vecOwnedData, so records from earlier loads stay alive for any side
        // still pointing at them.
        auto* copy = new class_metadata_info(row);
        m_vecOwnedData.push_back(copy);
        // InsertString with -1 appends, and the returned index puts the record on the entry just
        // added.
        const int index = data.InsertString(-1, row.name.c_str());
        data.SetItemDataPtr(index, copy);
    }
}

void CNewMethodDlg::OnInputDomainChanged() { DomainChanged(m_input, kInputControls); }
void CNewMethodDlg::OnOutputDomainChanged() { DomainChanged(m_output, kOutputControls); }

void CNewMethodDlg::DataChanged(DataSide& side, const SideControls& controls) {
    CComboBox& data = Combo(controls.dataList);
    // With no selection, side.selected and the buttons keep their last state.
    if (data.GetCurSel() == CB_ERR) return;
    // The "NULL" entry carries no record: the side has no data whose fields or constants could be shown.
    side.selected = static_cast<class_metadata_info*>(data.GetItemDataPtr(data.GetCurSel()));
    ShowDataButtons(controls, side.selected);
}

void CNewMethodDlg::OnInputDataChanged() { DataChanged(m_input, kInputControls); }
void CNewMethodDlg::OnOutputDataChanged() { DataChanged(m_output, kOutputControls); }

void CNewMethodDlg::ShowDataButtons(const SideControls& controls, const class_metadata_info* data) {
    // Only a record of type struct shows the fields button, and only an enumeration type shows the
    // constants button; a null record hides both. Example: type enum16_t shows constants and hides
    // fields.
    const bool structure = data != nullptr && data->type == "struct";
    const bool enumeration = data != nullptr && IsEnumerationType(data->type);
    GetDlgItem(controls.fields)->EnableWindow(structure);
    GetDlgItem(controls.fields)->ShowWindow(structure ? SW_SHOW : SW_HIDE);
    GetDlgItem(controls.constants)->EnableWindow(enumeration);
    GetDlgItem(controls.constants)->ShowWindow(enumeration ? SW_SHOW : SW_HIDE);
}

void CNewMethodDlg::ToggleNull(DataSide& side, const SideControls& controls) {
    // A side with data is closed with its Null box still clickable and its buttons hidden; a null
    // side is reopened with the first entry of each list selected, and its data list is reloaded
    // for that domain.
    if (side.isNull == 0) {
        CloseSide(side, controls, TRUE);
        ShowDataButtons(controls, nullptr);
        return;
    }
    side.isNull = 0;
    for (UINT list : {controls.domainList, controls.dataList}) {
        Combo(list).SetCurSel(0);
        Combo(list).EnableWindow(TRUE);
    }
    CheckDlgButton(controls.nullCheck, BST_UNCHECKED);
    DomainChanged(side, controls);
    if (Combo(controls.dataList).GetCurSel() != CB_ERR) DataChanged(side, controls);
}

void CNewMethodDlg::OnInputNull() { ToggleNull(m_input, kInputControls); }
void CNewMethodDlg::OnOutputNull() { ToggleNull(m_output, kOutputControls); }

void CNewMethodDlg::AddData(DataSide& side, const SideControls& controls) {
    CComboBox& domains = Combo(controls.domainList);
    if (domains.GetCurSel() == CB_ERR) {
        AfxMessageBox("도메인을 선택하세요");
        CComboBox& data = Combo(controls.dataList);
        // The inserted NULL entry has no item data, so DataChanged clears the side's record and
        // hides its buttons.
        data.InsertString(0, "NULL");
        data.SetCurSel(0);
        DataChanged(side, controls);
        return;
    }
    // The data-domain tree control is created on first use and kept in the global for later calls.
    if (g_pTreeDataDomainControl == nullptr) g_pTreeDataDomainControl = new CTreeDataDomainControl;
    CString name;
    // Only a result other than -1 reloads the data list, so the new data item can be chosen at
    // once; the name written into `name` is not used here.
    if (g_pTreeDataDomainControl->NewMetadata(static_cast<int>(GetComboSelectionData(domains)), name) != -1)
        DomainChanged(side, controls);
}

void CNewMethodDlg::OnAddInputData() { AddData(m_input, kInputControls); }
void CNewMethodDlg::OnAddOutputData() { AddData(m_output, kOutputControls); }

void CNewMethodDlg::ShowFields(const DataSide& side) {
    // A side without a record, as after a NULL entry, shows nothing; the viewer is given the
    // record's own domain id and name.
    if (side.selected == nullptr) return;
    CDataFieldViewDlg dialog(this);
    dialog.m_nDomainId = side.selected->domain_id;
    dialog.m_strStructName = side.selected->name;
    dialog.DoModal();
}

void CNewMethodDlg::ShowConstants(const DataSide& side) {
    if (side.selected == nullptr) return;
    CConstViewDlg dialog(this);
    dialog.m_nDomainId = side.selected->domain_id;
    dialog.m_strEnumName = side.selected->name;
    dialog.DoModal();
}

void CNewMethodDlg::OnInputFields() { ShowFields(m_input); }
void CNewMethodDlg::OnOutputFields() { ShowFields(m_output); }
void CNewMethodDlg::OnInputConstants() { ShowConstants(m_input); }
void CNewMethodDlg::OnOutputConstants() { ShowConstants(m_output); }

void CNewMethodDlg::OnAddDataDomain() {
    if (g_pTreeMethodDomainControl == nullptr) g_pTreeMethodDomainControl = new CTreeMethodDomainControl;
    // The list is emptied and then refilled by EditDataInheritance; on -1 the combo lists are not
    // refilled.
    m_vecDomains.clear();
    if (g_pTreeMethodDomainControl->EditDataInheritance(m_nDomainId, m_vecDomains) != -1) FillDomainLists();
}

void CNewMethodDlg::ReadSide(DataSide& side, const SideControls& controls) {
    CComboBox& domains = Combo(controls.domainList);
    // domainId changes only when a domain is selected, so a closed side keeps the id it last had.
    if (domains.GetCurSel() != CB_ERR) side.domainId = static_cast<int>(GetComboSelectionData(domains));
    side.domainName = GetComboSelectionText(domains);
    side.dataName = GetComboSelectionText(Combo(controls.dataList));
}

void CNewMethodDlg::OnBnClickedOk() {
    // Every control is read before any check, so a refused OK still leaves the members holding
    // what the user typed.
    ReadSide(m_input, kInputControls);
    ReadSide(m_output, kOutputControls);
    m_strType = GetComboSelectionText(Combo(IDC_METHOD_TYPE));
    GetDlgItemText(IDC_METHOD_CODE, m_strCode);
    GetDlgItemText(IDC_METHOD_NAME, m_strName);
    GetDlgItemText(IDC_DESCRIPTION, m_strDescription);

    if (m_strName.IsEmpty()) {
        AfxMessageBox("메서드 이름을 입력하세요");
        return;
    }
    const std::string refusal =
        MethodNameRefusal(m_strName.str(), m_strType.str(), m_strPreviousName, m_strStandingType);
    if (!refusal.empty()) {
        AfxMessageBox(refusal.c_str());
        return;
    }
    // Upper-cased before parsing, and the caller reads the upper-case text back after OK.
    m_strCode.MakeUpper();
    unsigned code = 0;
    if (!ParseMethodCode(m_strCode.str(), code)) {
        AfxMessageBox("코드값은 4자리 16진수 이어야 합니다.");
        return;
    }
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    CString report;
    // The server lists the other methods that use the code, and m_strPreviousName lets it leave
    // out the method being edited. Only a count above 0 refuses OK; the -1 of a failed call is not
    // treated as a refusal here.
    if (db->CheckMethodCode(db->FormatCall("call check_method_code(%d, %ld,'%s' , '%s')", m_nDomainId,
                                           static_cast<long>(code), m_strType, m_strPreviousName),
                            report) > 0) {
        AfxMessageBox(report);
        return;
    }
    EndDialog(IDOK);
}
