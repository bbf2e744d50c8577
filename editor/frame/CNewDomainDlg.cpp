/*
 * The dialog that collects a new or edited domain's name, standard port, public flag and
 * description, without writing anything itself. OnInitDialog fills the controls and, for a new
 * method domain, runs ProposeFreePort. That loop depends on OnEnChangeStandardportEdit, which runs
 * on each write to the port edit. The two share m_bProposalPending and m_bPortCheckFailed.
 * OnBnClickedOk checks the port range, the empty name, the code-name rules and the server's
 * duplicate check, in that order. It reads the remaining inputs back only after all of them pass.
 */
#include "CNewDomainDlg.h"

#include "CDataExchange.h"
#include "CMysqlQuery.h"
#include "CodeNameRules.h"

namespace {

const int IDC_DOMAIN_NAME = 1007;
const int IDC_STANDARD_PORT = 1008;
const int IDC_PUBLIC = 1009;
const int IDC_DESCRIPTION = 1010;
const int IDC_PORT_WARNING = 1198;

// The largest 16-bit port. Ports are checked against this bound before PortIsTaken casts them to
// std::uint16_t, so the cast cannot wrap.
const int kHighestPort = 65535;
const int kFirstProposedPort = 10000;

const char* const kPortRangeMessage = "표준 포트값의 범위는 0~65536 사이의 값이어야 합니다.";

// Scans every method domain whatever its parent key, because a standard port clashes across the
// whole design, not only under one parent.
bool PortIsTaken(const std::multimap<int, class_domain_info>& domains, int port) {
    for (const auto& entry : domains)
        if (entry.second.standard_port == static_cast<std::uint16_t>(port)) return true;
    return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(CNewDomainDlg, CDialogEx)
    ON_BN_CLICKED(IDOK, &CNewDomainDlg::OnBnClickedOk)
    ON_EN_CHANGE(IDC_STANDARD_PORT, &CNewDomainDlg::OnEnChangeStandardportEdit)
END_MESSAGE_MAP()

CNewDomainDlg::CNewDomainDlg(CWnd* pParent) : CDialogEx(IDD, pParent) {}

void CNewDomainDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PUBLIC, m_checkPublic);
    DDX_Control(pDX, IDC_PORT_WARNING, m_staticWarning);
}

BOOL CNewDomainDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // A new domain keeps an empty standing name, so CodeNameRefusal judges its name as wholly new.
    // An edited one passes its opening name, so that name can be kept.
    m_strStandingName = m_nDomainId != 0 ? m_strName.str() : std::string();
    SetDlgItemText(IDC_DOMAIN_NAME, m_strName);
    if (m_strPort == "false") {
        SetDlgItemText(IDC_STANDARD_PORT, "");
        GetDlgItem(IDC_STANDARD_PORT)->EnableWindow(FALSE);
    } else {
        // An empty port text marks a new method domain: only that one gets a proposal. An edited domain keeps
        // its stored port; the change handler only warns about it.
        const bool propose = m_strPort.IsEmpty();
        // Writing the port text runs the change handler. An empty text returns there at once,
        // before any server call.
        SetDlgItemText(IDC_STANDARD_PORT, m_strPort);
        if (propose) ProposeFreePort();
    }
    m_checkPublic.SetCheck(m_bPublic ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_DESCRIPTION, m_strDescription);
    return TRUE;
}

bool CNewDomainDlg::RefusePortOutOfRange(int port) {
    if (port >= 0 && port <= kHighestPort) return false;
    MessageBox(kPortRangeMessage);
    return true;
}

int CNewDomainDlg::LoadMethodDomains(std::multimap<int, class_domain_info>& domains) {
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    domains.clear();
    // On failure the server's text is shown here, so callers only test for -1.
    if (db->SelectDomainAllList(db->FormatCall("call mainViewDomainAllList('%%%%','method')"), domains) != 0) {
        db->ShowLastError();
        return -1;
    }
    return 0;
}

void CNewDomainDlg::OnEnChangeStandardportEdit() {
    // Both flags are reset on every run, so ProposeFreePort reads only the result for the
    // candidate just written.
    m_bPortCheckFailed = false;
    GetDlgItemText(IDC_STANDARD_PORT, m_strPort);
    if (m_strPort.IsEmpty()) return;
    const int port = string_to_int(m_strPort);
    if (RefusePortOutOfRange(port)) return;

    CString warning = "                      < 경고 표준 Protocol Port 사용 >\n\n";
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    // The count of standard protocols using this port, with their lines appended to `warning`. A
    // negative count means the server could not be asked.
    const int protocols = db->CollectCheckReport(db->FormatCall("call standard_portViewCheckPort('%s/%%')", m_strPort),
                                                 warning);
    if (protocols < 0) {
        m_bPortCheckFailed = true;
        AfxMessageBox("error(void CNewDomainDlg::OnEnChangeStandardportEdit()");
        return;
    }
    if (protocols == 0) {
        // A free port: an earlier warning no longer applies.
        m_staticWarning.SetWindowText("");
        // Clearing this flag ends ProposeFreePort's loop at the current candidate.
        m_bProposalPending = false;
        return;
    }
    m_staticWarning.SetWindowText(warning);
    std::multimap<int, class_domain_info> domains;
    if (LoadMethodDomains(domains) != 0) {
        m_bPortCheckFailed = true;
        return;
    }
    // Each method domain holding the same port adds its own line, and the static is rewritten with
    // the warning built so far.
    for (const auto& entry : domains) {
        if (entry.second.standard_port != static_cast<std::uint16_t>(port)) continue;
        warning += "\n ";
        warning += entry.second.name;
        warning += " 도메인 PORT와 같습니다.";
        m_staticWarning.SetWindowText(warning);
    }
}

// Each SetDlgItemText runs OnEnChangeStandardportEdit, which clears m_bProposalPending when no
// standard protocol uses the candidate. PortIsTaken sets it again when another method domain holds
// that port. Example: 10000 is used by a protocol, so the flag stays set. 10001 is free of
// protocols but held by a domain, so the flag is cleared and then set again. 10002 is free of
// both, so the loop ends with 10002 in the edit. If the domain list cannot be loaded, no candidate
// is written.
void CNewDomainDlg::ProposeFreePort() {
    std::multimap<int, class_domain_info> domains;
    if (LoadMethodDomains(domains) != 0) return;
    // Stops at the highest port, and at the first candidate the server could not check: the edit then keeps
    // the last candidate.
    int candidate = kFirstProposedPort - 1;
    while (m_bProposalPending && candidate < kHighestPort) {
        ++candidate;
        CString text;
        text.Format("%d", candidate);
        SetDlgItemText(IDC_STANDARD_PORT, text);
        if (m_bPortCheckFailed) break;
        if (PortIsTaken(domains, candidate)) m_bProposalPending = true;
    }
}

// CountResultRows returns the number of rows naming the same domain kind and name under the
// parent, excluding this domain's own id.
int CNewDomainDlg::CheckOverlapDomainName() {
    CMysqlQuery* db = CMysqlQuery::GetInstance();
    const int rows = db->CountResultRows(db->FormatCall("call domainviewCheckOverlapDomainName(%d, %d,'%s', '%s')",
                                                        m_nDomainId, m_nParentDomainId, m_strName, m_strKind));
    if (rows >= 1) {
        AfxMessageBox("Path에 도메인 이름이 중복 입니다. 다시 입력해주세요");
        return -1;
    }
    // A failed check has shown the server's text and lets the name pass: the server refuses duplicates itself.
    return 0;
}

void CNewDomainDlg::OnBnClickedOk() {
    GetDlgItemText(IDC_STANDARD_PORT, m_strPort);
    // The range is checked before the name, so an out-of-range port is reported first even when
    // the name is empty.
    if (RefusePortOutOfRange(string_to_int(m_strPort))) return;
    GetDlgItemText(IDC_DOMAIN_NAME, m_strName);
    if (m_strName.IsEmpty()) {
        MessageBox("도메인 이름을 입력하세요");
        return;
    }
    // System domains are exempt from the code-name rules; data and method domains are checked
    // against the standing name.
    const std::string refusal = m_strKind == "system"
                                    ? std::string()
                                    : CodeNameRefusal(CodeNameScope::Domain, m_strName.str(), m_strStandingName);
    if (!refusal.empty()) {
        MessageBox(refusal.c_str());
        return;
    }
    if (CheckOverlapDomainName() != 0) return;
    GetDlgItemText(IDC_STANDARD_PORT, m_strPort);
    // The public flag and description are read only once every check has passed, so a refused OK
    // leaves these members as the caller set them.
    m_bPublic = m_checkPublic.GetCheck() == BST_CHECKED;
    GetDlgItemText(IDC_DESCRIPTION, m_strDescription);
    EndDialog(IDOK);
}
