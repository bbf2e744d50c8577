// The domain-account dialogs: the users of a domain with their grades, joining and leaving, the grade
// commands, and the join dialog of a private domain path.

#include "AccountDialogsTestSupport.h"

#include "CUserViewDlg.h"
#include "class_domain_info.h"
#include "class_join_domainaccount_dlg.h"

namespace {

using tamo::platform::TestDriver;

// Control identifiers of the users dialog that the tests look up with GetDlgItem or click through
// TestDriver; the grade buttons are numbered apart from the search and join controls.
enum : int {
    IDC_SEARCH_EDIT = 1088,
    IDC_GRADE_COMBO = 1089,
    IDC_USER_LIST = 1090,
    IDC_SEARCH_BUTTON = 1091,
    IDC_JOIN_BUTTON = 1092,
    IDC_LEAVE_BUTTON = 1093,
    IDC_MANAGER_BUTTON = 1075,
    IDC_MEMBER_BUTTON = 1076,
    IDC_GUEST_BUTTON = 1077,
    IDC_PURGE_BUTTON = 1078,
};

// Adds two helpers to the shared account-dialog fixture: one opens the users dialog around a
// script, the other reads a grade straight from the server.
class DomainAccountDialogsTest : public account_test::AccountDialogTest {
protected:
    // Runs the users of a domain with `script`; the test closes the dialog with "확인".
    void RunUsers(int domainId, LPCTSTR kind, std::function<void(CDialog&, CListCtrl&)> script) {
        // The handler runs once DoModal shows the dialog: it finds the list, lets the script drive
        // it, then clicks OK so that DoModal returns IDOK.
        driver.OnDialog(CUserViewDlg::IDD, [script](CDialog& dialog) {
            auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(IDC_USER_LIST));
            ASSERT_NE(list, nullptr);
            script(dialog, *list);
            TestDriver::Click(dialog, IDOK);
        });
        // The dialog keeps only a pointer to this domain, which lives on the stack until DoModal
        // returns; only its id is set.
        class_domain_info domain;
        domain.id = domainId;
        CUserViewDlg dialog;
        dialog.m_strKind = kind;
        dialog.m_pDomain = &domain;
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }

    // The query is built by concatenation, so the user names passed in carry no quotes; the grade
    // is read without going through the dialog.
    std::string GradeOf(const std::string& user, int domainId) {
        return AdminValue("SELECT grade FROM domain_member WHERE user_id = '" + user +
                          "' AND domain_id = " + std::to_string(domainId));
    }
};

// The expected order comes from the same procedure the dialog calls, with the pattern '%%' and the
// grade 'all', read back to front.
TEST_F(DomainAccountDialogsTest, UsersAreListedInReverseServerOrderAndFilteredByGradeAndName) {
    std::vector<class_member_domain> rows;
    ASSERT_EQ(db->SelectMemberDomainList("call userViewUserList(2,'data','%%','all')", rows), 0);
    std::vector<std::string> reversed;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) reversed.push_back(row->user_id);
    ASSERT_GE(reversed.size(), 2u);

    RunUsers(2, "data", [&](CDialog& dialog, CListCtrl& list) {
        EXPECT_EQ(Column(list, 0), reversed);
        // Item 3 is the guest grade; in domain 2 only the account "user" holds it.
        TestDriver::ChooseComboItem(dialog, IDC_GRADE_COMBO, 3);  // "guest"
        TestDriver::Click(dialog, IDC_SEARCH_BUTTON);
        EXPECT_EQ(Column(list, 0), std::vector<std::string>{"user"});
        EXPECT_EQ(Column(list, 1), std::vector<std::string>{"guest"});
        EXPECT_EQ(Column(list, 2), std::vector<std::string>{"일반 사용자"});
        // Item 0 goes back to every grade, and "dmi" matches "admin" as part of the name.
        TestDriver::ChooseComboItem(dialog, IDC_GRADE_COMBO, 0);
        TestDriver::Type(dialog, IDC_SEARCH_EDIT, "dmi");
        TestDriver::Click(dialog, IDC_SEARCH_BUTTON);
        EXPECT_EQ(Column(list, 0), std::vector<std::string>{"admin"});
    });
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// The answers are queued in the order the boxes appear: join, join again, decline the leave,
// accept it, then its confirmation.
TEST_F(DomainAccountDialogsTest, JoiningAndLeavingReloadTheList) {
    NewAccount("domain_joiner", "pw");
    LogIn("domain_joiner", "pw");
    driver.AnswerMessageBox(IDOK);      // "가입 신청하였습니다..."
    driver.AnswerMessageBox(IDOK);      // the server: already applied
    driver.AnswerMessageBox(IDCANCEL);  // "정말로 탈퇴하시겠습니까?", declined
    driver.AnswerMessageBox(IDOK);      // the same, accepted
    driver.AnswerMessageBox(IDOK);      // "탈퇴하였습니다."
    RunUsers(1, "data", [&](CDialog& dialog, CListCtrl& list) {
        EXPECT_EQ(RowOf(list, "domain_joiner"), -1);
        TestDriver::Click(dialog, IDC_JOIN_BUTTON);
        const int row = RowOf(list, "domain_joiner");
        ASSERT_NE(row, -1);
        EXPECT_EQ(list.GetItemText(row, 1), "applicant");
        TestDriver::Click(dialog, IDC_JOIN_BUTTON);
        TestDriver::Click(dialog, IDC_LEAVE_BUTTON);
        // The declined question leaves the row in place; only the accepted one removes it.
        EXPECT_NE(RowOf(list, "domain_joiner"), -1);
        TestDriver::Click(dialog, IDC_LEAVE_BUTTON);
        EXPECT_EQ(RowOf(list, "domain_joiner"), -1);
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"가입 신청하였습니다.\n도메인 관리자의 승인후 가입이 완료됩니다.",
                                                    "이미 가입했거나 가입을 신청한 도메인입니다.",
                                                    "정말로 탈퇴하시겠습니까?", "정말로 탈퇴하시겠습니까?",
                                                    "탈퇴하였습니다."}));
    EXPECT_EQ(driver.MessageBoxes()[2].caption, "클라이언트");
    // The second box, the server's refusal, has no owner window, unlike the dialog's own boxes.
    EXPECT_EQ(BoxOwners(), (std::vector<bool>{true, false, true, true, true}));
}

TEST_F(DomainAccountDialogsTest, GradeCommandsAskFirstAndShowTheirOwnRefusals) {
    // An applicant of Nav (1) whom the manager admin makes a member.
    const std::string tag = tamo::testing::UniqueTag(), applicant = "grade_target" + tag;
    const std::string outsider = "grade_outsider" + tag;
    NewAccount(applicant, "pw");
    {
        tamo::testing::TestConnection session(m_server);
        ASSERT_TRUE(session.Login(applicant, "pw"));
        ASSERT_TRUE(session.Run("call userViewJoinDomain(1,'data')").ok);
    }
    // The purge click with no row selected shows only the "nothing selected" box and asks no
    // question.
    driver.AnswerMessageBox(IDOK);  // nothing selected
    driver.AnswerMessageBox(IDOK);  // the question
    driver.AnswerMessageBox(IDOK);  // "멤버 권한으로 변경하였습니다."
    RunUsers(1, "data", [&](CDialog& dialog, CListCtrl& list) {
        TestDriver::Click(dialog, IDC_PURGE_BUTTON);
        TestDriver::ClickListRow(list, RowOf(list, applicant));
        TestDriver::Click(dialog, IDC_MEMBER_BUTTON);
        EXPECT_EQ(list.GetItemText(RowOf(list, applicant), 1), "member");
    });
    EXPECT_EQ(GradeOf(applicant, 1), "member");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"선택된 계정이 없습니다.",
                                                    "선택한 계정에 멤버권한을 부여 하시겠습니까?",
                                                    "멤버 권한으로 변경하였습니다."}));

    // Someone without the right: the server refuses, each command shows its own text.
    NewAccount(outsider, "pw");
    LogIn(outsider, "pw");
    // Every question from here on is answered OK, so each command reaches the server and gets its
    // refusal.
    driver.SetDefaultMessageBoxAnswer(IDOK);
    RunUsers(1, "data", [&](CDialog& dialog, CListCtrl& list) {
        for (int button : {IDC_MANAGER_BUTTON, IDC_GUEST_BUTTON, IDC_PURGE_BUTTON}) {
            TestDriver::ClickListRow(list, RowOf(list, applicant));
            TestDriver::Click(dialog, button);
        }
    });
    const std::vector<std::string> texts = BoxTexts();
    // The recorder keeps the first three boxes, so nine means one question and one refusal for
    // each of the three buttons.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.end()),
              (std::vector<std::string>{"선택한 계정에 관리자 권한을 부여 하시겠습니까?", "root로 로그인 하세요.",
                                        "선택한 계정에 손님권한을 부여 하시겠습니까?", "손님 변경 권한이 없습니다",
                                        "선택한 계정을 추방 하시겠습니까?", "추방 권한이 없습니다"}));
    // Box 4 is the manager command's "root로 로그인 하세요." refusal.
    EXPECT_FALSE(driver.MessageBoxes()[4].owner);  // the manager right's refusal is the application's box
    EXPECT_TRUE(driver.MessageBoxes()[6].owner);
    // None of the refused commands changed the grade set earlier.
    EXPECT_EQ(GradeOf(applicant, 1), "member");
}

TEST_F(DomainAccountDialogsTest, TheJoinDialogGivesThePathAsTypedAndTheTickedKind) {
    const struct {
        // Case 0 clicks no radio button and still expects "data", the same kind as button 1162.
        int radio;  // 0: left as it opens
        const char* kind;
    } cases[] = {{0, "data"}, {1163, "method"}, {1164, "system"}, {1162, "data"}};
    for (const auto& c : cases) {
        driver.OnDialog(class_join_domainaccount_dlg::IDD, [c](CDialog& dialog) {
            // The typed path holds doubled and trailing backslashes, and the dialog must return it
            // exactly as typed.
            TestDriver::Type(dialog, 1095, "Ship\\\\조타실\\");
            if (c.radio) TestDriver::Click(dialog, c.radio);
            TestDriver::Click(dialog, IDOK);
        });
        class_join_domainaccount_dlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strKind, c.kind) << c.radio;
        EXPECT_EQ(dialog.m_strPath, "Ship\\\\조타실\\");
    }
}

}  // namespace
