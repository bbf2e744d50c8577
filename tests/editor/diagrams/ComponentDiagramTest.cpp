// The interface and component diagrams (kinds 0 to 4 and 9) and their elements, drawn from the design database.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CRgn.h"
#include "Class_ComponentEntity.h"
#include "DiagramBuilderFixture.h"
#include "class_circle_stub_interface.h"
#include "class_node.h"
#include "class_uml_proxyinterface.h"
#include "class_uml_stubinterface.h"
#include "class_umlline.h"

using tamo::platform::TestDriver;

namespace {

// The texts of a tree, depth first, each child indented by two blanks.
void collect_tree(CTreeCtrl& tree, HTREEITEM item, const std::string& indent, std::vector<std::string>& texts) {
    // Walks one level of siblings and recurses into each item's first child before moving to the
    // next sibling, so the texts come out depth first. A null item ends the loop, so an empty tree
    // or a leaf adds nothing.
    for (; item; item = tree.GetNextSiblingItem(item)) {
        texts.push_back(indent + tree.GetItemText(item).str());
        collect_tree(tree, tree.GetChildItem(item), indent + "  ", texts);
    }
}

// Starts at the root with no indent. A tree without items gives an empty vector, which the tests
// can compare with an expected list.
std::vector<std::string> tree_texts(CTreeCtrl& tree) {
    std::vector<std::string> texts;
    collect_tree(tree, tree.GetRootItem(), "", texts);
    return texts;
}

// GetWindowRect gives screen coordinates; converting them to the view's client area lets the
// result be compared with the rects the diagram elements report, as the tests do.
CRect window_in_view(CWnd& window, class_diagramscrollview* view) {
    CRect rect;
    window.GetWindowRect(&rect);
    view->ScreenToClient(&rect);
    return rect;
}

// The region is created empty first because GetWindowRgn copies into an existing region. When the
// window has no region and the call returns ERROR, the box is returned as constructed.
CRect region_box(CWnd& window) {
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    CRect box;
    if (window.GetWindowRgn(region) != ERROR) region.GetRgnBox(&box);
    return box;
}

// Matches only entries that begin with start, because Find must return 0; a longer entry such as
// one with a pen or format suffix still matches a shorter prefix.
bool drew(CWnd& window, const std::string& start) {
    const std::vector<CString> log = TestDriver::DrawingLog(window);
    return std::any_of(log.begin(), log.end(), [&](const CString& entry) { return entry.Find(start.c_str()) == 0; });
}

// Adds helpers to the database fixture: the sample's class records, a set of components that call
// each other, and a lookup of drawn components by name. The fields below are filled only by
// make_calling_components.
class ComponentDiagramTest : public DiagramBuilderTest {
protected:
    // A class record of a component of the sample as the system tree keeps it.
    template <class Relation>
    Relation sample_class(const class_component_info& component, const char* interfaceName, bool proxy) {
        // The select call is chosen at compile time by Relation: the proxy relation type reads
        // proxyInterfaceViewList, any other type reads stubInterfaceViewList. A nonzero result is
        // recorded as a failure, but the search still runs.
        std::vector<Relation> classes;
        if constexpr (std::is_same_v<Relation, class_proxy_interface_relation_info>)
            EXPECT_EQ(db->SelectProxyInterfaceList(
                          db->FormatCall("call proxyInterfaceViewList(%d)", component.component_id), classes),
                      0);
        else
            EXPECT_EQ(db->SelectStubInterfaceList(
                          db->FormatCall("call stubInterfaceViewList(%d)", component.component_id), classes),
                      0);
        (void)proxy;
        // Returns the first record whose interface name matches. When there is none, a failure is
        // recorded and a default Relation is returned so the test can go on.
        for (const Relation& relation : classes)
            if (relation.interface_name == interfaceName) return relation;
        ADD_FAILURE() << "no class of " << interfaceName;
        return Relation();
    }

    // Three computers of a new system domain, and three components that call each other through stub objects
    // of the sample's NavService interfaces: A calls B twice and C once, B calls C, C calls B.
    void make_calling_components() {
        // The node and its address are made in the same pass, so nodes[i] always carries ips[i].
        domain = new_system_domain("_calls");
        const std::vector<std::string> ips = {"10.9.0.1", "10.9.0.2", "10.9.0.3"};
        for (int i = 0; i < 3; ++i) {
            nodes.push_back(new_node(domain, "컴퓨터 " + std::to_string(i + 1), "computer"));
            new_ip(nodes.back(), ips[i]);
        }
        // Each new_class call passes true for a proxy class and false for a stub class. So A has
        // three proxies, B has two stubs and one proxy, and C has one stub and one proxy.
        a = new_component(domain, "발신기");
        b = new_component(domain, "중계기");
        c = new_component(domain, "수신기");
        new_class(a, true, "IWaypoint", "a_wp");
        new_class(a, true, "IHeartbeat", "a_hb");
        new_class(a, true, "INavigation", "a_nav");
        new_class(b, false, "IWaypoint", "b_wp");
        new_class(b, false, "IHeartbeat", "b_hb");
        new_class(b, true, "INavigation", "b_nav");
        new_class(c, false, "INavigation", "c_nav");
        new_class(c, true, "IWaypoint", "c_wp");
        // Deployment must come before the object ids are set, because set_stub_object and
        // set_proxy_object look up the node's installed-object entries for the component.
        deploy(nodes[0], a);
        deploy(nodes[1], b);
        deploy(nodes[2], c);
        // Each proxy names the stub object id and address it calls. a_wp and a_hb call 601 and
        // 602, which are B's stubs on ips[1]. a_nav and b_nav call 701, C's stub on ips[2]. c_wp
        // calls 601 back on B.
        set_proxy_object(nodes[0], a, "a_wp", 501, 601, ips[1]);
        set_proxy_object(nodes[0], a, "a_hb", 502, 602, ips[1]);
        set_proxy_object(nodes[0], a, "a_nav", 503, 701, ips[2]);
        set_stub_object(nodes[1], b, "b_wp", 601);
        set_stub_object(nodes[1], b, "b_hb", 602);
        set_proxy_object(nodes[1], b, "b_nav", 603, 701, ips[2]);
        set_stub_object(nodes[2], c, "c_nav", 701);
        set_proxy_object(nodes[2], c, "c_wp", 702, 601, ips[1]);
    }

    // Returns the first component element with that name. Otherwise it records a failure and
    // returns nullptr, so callers check the result with ASSERT_TRUE before using it.
    Class_ComponentEntity* component_named(class_diagramscrollview* view, const std::string& name) {
        for (auto* box : elements<Class_ComponentEntity>(view, UML_COMPONENT))
            if (box->get_component_info().name == name) return box;
        ADD_FAILURE() << "no component element " << name;
        return nullptr;
    }

    class_domain_info domain;
    std::vector<class_node_info> nodes;
    class_component_info a, b, c;
};

TEST_F(ComponentDiagramTest, InterfaceClassListsItsMembersByTypeAndSizesItselfByThem) {
    // The sample component is read from domain 9 of the prepared database, and its proxy and stub
    // records are taken as the system tree keeps them.
    const class_component_info manager = sample_component(9, "항법 관리자");
    auto proxy = sample_class<class_proxy_interface_relation_info>(manager, "INavigation", true);
    auto stub = sample_class<class_stub_interface_relation_info>(manager, "IWaypoint", false);
    const TreeNodeData proxyItem(TREE_PROXY_CLASS, nullptr, &proxy, "root\\Ship\\Components\\항법 관리자\\proxy\\");
    const TreeNodeData stubItem(TREE_STUB_CLASS, nullptr, &stub, "root\\Ship\\Components\\항법 관리자\\stub\\");

    // open makes a child frame named by the item's path, and its view becomes the active view. The
    // draw call then fills that view.
    class_diagramscrollview* proxyView = open(proxyItem.path);
    ASSERT_NE(proxyView, nullptr);
    Class_UmlControl::get_instance()->draw_proxy_interface_diagram(proxyItem);
    settle();
    // Kind 0 marks a proxy interface diagram; the stub diagram below reports kind 1.
    EXPECT_EQ(proxyView->get_diagram_kind(), 0);

    // CALLBACK and SIGNALBACK members are listed nowhere; INFORMATION only on the stub side, COMMAND only on
    // the proxy side.
    auto* proxyBox = elements<class_uml_proxyinterface>(proxyView, UML_PROXY_INTERFACE).at(0);
    EXPECT_EQ(proxyBox->get_relation().interface_name, "INavigation");
    EXPECT_EQ(tree_texts(proxyBox->get_tree()),
              (std::vector<std::string>{"<< call >> \n", "  GetPosition(in,out):tamo_err_t", "<< event >> \n",
                                        "  PositionChanged event(out):void", "  CourseChanged event(out):void"}));

    // 10 per character of the longest member, the item height for every member in each of the four passes
    // and for every group; the group texts keep the rows one line high.
    const int itemHeight = proxyBox->get_tree().GetItemHeight();
    // Width: the longest member, PositionChanged event(out):void, has 31 characters, so 310.
    // Height: 4 members times 4 passes plus 2 groups gives 18 rows.
    EXPECT_EQ(proxyBox->GetSize(), CSize(310, itemHeight * (4 * 4 + 2)));
    // The box is placed at (100, 100) in the view, and its window there has the same 310 by 18-row
    // size.
    EXPECT_EQ(window_in_view(*proxyBox, proxyView), CRect(100, 100, 410, 100 + itemHeight * 18));
    CRect treeRect = window_in_view(proxyBox->get_tree(), proxyView);
    EXPECT_EQ(treeRect.TopLeft(), CPoint(111, 151));  // (10, 50) of the client area inside the frame
    TestDriver::RecordDrawing(*proxyBox);
    TestDriver::Repaint(*proxyBox);
    // The stereotype and the name share the same 310-wide band, which ends at 37; the name starts
    // 20 lower at y 20.
    EXPECT_TRUE(drew(*proxyBox, "DrawText \"<< proxy_interface >> \n\" 0,0,310,37"));
    EXPECT_TRUE(drew(*proxyBox, "DrawText \"INavigation\" 0,20,310,37"));

    class_diagramscrollview* stubView = open(stubItem.path);
    ASSERT_NE(stubView, nullptr);
    Class_UmlControl::get_instance()->draw_stub_interface_diagram(stubItem);
    settle();
    EXPECT_EQ(stubView->get_diagram_kind(), 1);
    auto* stubBox = elements<class_uml_stubinterface>(stubView, UML_STUB_INTERFACE).at(0);
    EXPECT_EQ(tree_texts(stubBox->get_tree()),
              (std::vector<std::string>{"<< signal >> \n", "  SetWaypoint(in,out):void"}));
    // SetWaypoint(in,out):void has 24 characters, so the box is 240 wide. With one group, the
    // height is 16 + 1 = 17 rows.
    EXPECT_EQ(stubBox->GetSize(), CSize(240, itemHeight * (4 * 4 + 1)));
}

TEST_F(ComponentDiagramTest, ComponentWithItsInterfacesInARowAboveAndBelow) {
    const class_domain_info system = new_system_domain("_c");
    // A Korean name measures 2 per character, as the original code page did.
    const std::string longName = "I항법상태" + tamo::testing::UniqueTag();
    // The interface is created in method domain 6, so that new_class below can relate the
    // component to it under this name.
    call(db->FormatCall("call interfaceViewNewInterface('%d','%s','%s','%s')", 6, "method", longName, ""));
    class_component_info component = new_component(system, "관리자");
    new_class(component, true, "IWaypoint", "p1");
    new_class(component, true, longName, "p2");
    new_class(component, false, "INavigation", "s1");
    class_component_info lonely = new_component(system, "혼자");
    const TreeNodeData item(TREE_COMPONENT, nullptr, &component, "root\\" + system.name + "\\Components\\관리자\\");
    const TreeNodeData lonelyItem(TREE_COMPONENT, nullptr, &lonely, "root\\" + system.name + "\\Components\\혼자\\");

    class_diagramscrollview* view = open(item.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_component_interface_diagram(item);
    settle();

    const auto proxies = elements<class_uml_proxyinterface>(view, UML_PROXY_INTERFACE);
    const auto stubs = elements<class_uml_stubinterface>(view, UML_STUB_INTERFACE);
    ASSERT_EQ(proxies.size(), 2u);
    ASSERT_EQ(stubs.size(), 1u);
    const int longWidth = 10 * static_cast<int>(longName.size() - 4);  // 4 characters of 3 bytes count 2 each
    // Proxies go in a row at y 100, starting at x 100, then 300. The stub goes at y 500, the
    // component between them at (300, 300), and the view extent is 600 by 700.
    EXPECT_EQ(proxies[0]->GetRect(), CRect(100, 100, 210, 150));
    EXPECT_EQ(proxies[1]->GetRect(), CRect(300, 100, 300 + longWidth, 150));
    EXPECT_EQ(stubs[0]->GetRect(), CRect(100, 500, 210, 550));
    EXPECT_EQ(window_in_view(*proxies[1], view), proxies[1]->GetRect());
    auto* box = elements<Class_ComponentEntity>(view, UML_COMPONENT).at(0);
    EXPECT_EQ(box->GetRect(), CRect(300, 300, 400, 370));
    EXPECT_EQ(view->get_extent(), CSize(600, 700));
    EXPECT_EQ(view->get_diagram_kind(), 2);

    // Lines from the component: an open head to each proxy, a closed one to the stub.
    const auto lines = elements<class_umlline>(view, UML_LINE);
    ASSERT_EQ(lines.size(), 3u);
    // Every line starts at the component box. The third line, to the stub, ends on the stub's rect
    // with the stub end kind, while the proxy lines report end kind 0.
    for (class_umlline* line : lines) EXPECT_EQ(line->get_line_ends().first, box->GetRect());
    EXPECT_EQ(lines[2]->get_line_ends().second, stubs[0]->GetRect());
    EXPECT_EQ(lines[2]->get_end_kind(), UML_STUB_INTERFACE);
    EXPECT_EQ(lines[0]->get_end_kind(), 0);

    // The component window covers the view but is cut to its box; a click on it shows the component (as a
    // component of the tree) and highlights its lines.
    EXPECT_EQ(region_box(*box), box->GetRect());
    // (350, 340) lies inside the component box (300..400, 300..370). Only one item may be shown
    // for it.
    TestDriver::ClickAt(*view, CPoint(350, 340));
    ASSERT_EQ(frame->m_shownItems.size(), 1u);
    EXPECT_EQ(frame->m_shownItems[0].first, TREE_COMPONENT);
    EXPECT_EQ(static_cast<const class_component_info*>(frame->m_shownItems[0].second)->component_id,
              component.component_id);
    // All three lines of the clicked component take the highlight colour RGB(192, 0, 0).
    for (class_umlline* line : lines) EXPECT_EQ(line->get_line_colour(), RGB(192, 0, 0));

    // Without classes: only the component.
    class_diagramscrollview* lonelyView = open(lonelyItem.path);
    ASSERT_NE(lonelyView, nullptr);
    Class_UmlControl::get_instance()->draw_component_interface_diagram(lonelyItem);
    ASSERT_EQ(document_of(lonelyView)->GetElements().size(), 1u);
    EXPECT_EQ(document_of(lonelyView)->GetElements()[0]->GetRect(), CRect(300, 300, 400, 370));
    EXPECT_TRUE(box_texts().empty());
}

TEST_F(ComponentDiagramTest, DomainComponentsInRowsShareTheirInterfaces) {
    class_domain_info system = new_system_domain("_d");
    std::vector<class_component_info> components;
    // Five components, but c4 gets no class, and only IWaypoint is shared, between c1's proxy and
    // c2's stub.
    for (const char* name : {"c1", "c2", "c3", "c4", "c5"}) components.push_back(new_component(system, name));
    new_class(components[0], true, "IWaypoint", "o1");
    new_class(components[1], false, "IWaypoint", "o2");
    new_class(components[2], true, "INavigation", "o3");
    new_class(components[4], false, "IHeartbeat", "o5");
    const TreeNodeData folder(TREE_COMPONENTS_FOLDER, nullptr, &system, "root\\" + system.name + "\\Components\\");

    class_diagramscrollview* view = open(folder.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_domain_component_diagram(folder);
    settle();
    EXPECT_EQ(view->get_diagram_kind(), 3);

    // Three in the first row (a new row starts when more than half are placed), two 500 lower.
    const auto boxes = elements<Class_ComponentEntity>(view, UML_COMPONENT);
    ASSERT_EQ(boxes.size(), 5u);
    // Columns step by 200 from x 200. The second row's boxes sit at y 670.
    const std::vector<CPoint> places = {CPoint(200, 100), CPoint(400, 100), CPoint(600, 100), CPoint(200, 670),
                                        CPoint(400, 670)};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i]->GetPosition(), places[i]) << i;
        // Boxes in a domain diagram report themselves as components of the tree.
        EXPECT_EQ(boxes[i]->get_reported_item_kind(), TREE_COMPONENT);
    }

    // IWaypoint, proxy of c1 and stub of c2, is one box that both lines reach.
    std::vector<CUmlEntity*> interfaces;
    // Interfaces are collected in document order. Four classes give only three boxes because the
    // shared IWaypoint is drawn once.
    for (CUmlEntity* element : document_of(view)->GetElements())
        if (element->GetEntityKind() == UML_PROXY_INTERFACE || element->GetEntityKind() == UML_STUB_INTERFACE)
            interfaces.push_back(element);
    ASSERT_EQ(interfaces.size(), 3u);
    // Each interface box begins 50 after the previous one ends: 210 → 260, 370 → 420. The last
    // box, the stub IHeartbeat, is 105 wide.
    EXPECT_EQ(interfaces[0]->GetRect(), CRect(100, 400, 210, 450));
    EXPECT_EQ(interfaces[1]->GetRect(), CRect(260, 400, 370, 450));
    EXPECT_EQ(interfaces[2]->GetRect(), CRect(420, 400, 525, 450));
    EXPECT_EQ(interfaces[2]->GetEntityKind(), UML_STUB_INTERFACE);
    const auto lines = elements<class_umlline>(view, UML_LINE);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->get_line_ends().second, interfaces[0]->GetRect());
    EXPECT_EQ(lines[1]->get_line_ends().second, interfaces[0]->GetRect());
    EXPECT_EQ(lines[1]->get_line_ends().first, boxes[1]->GetRect());
    EXPECT_EQ(lines[1]->get_end_kind(), UML_STUB_INTERFACE);
    EXPECT_EQ(lines[3]->get_line_ends().first, boxes[4]->GetRect());

    // The boxes of a domain's components leave out the proxy_/stub_ prefix.
    TestDriver::RecordDrawing(*interfaces[0]);
    TestDriver::Repaint(*interfaces[0]);
    EXPECT_TRUE(drew(*interfaces[0], "DrawText \"<< interface >> \n\""));
    EXPECT_TRUE(box_texts().empty());
}

TEST_F(ComponentDiagramTest, DeployedComponentWithTheComponentsItCallsAndThatCallIt) {
    make_calling_components();
    // A on the first computer calls B twice (two lollipops 30 apart) and C once.
    class_component_info installedA = installed_component(nodes[0], "발신기");
    const TreeNodeData item(TREE_INSTALLED_COMPONENT, nullptr, &installedA,
                            "root\\" + domain.name + "\\Nodes\\컴퓨터 1\\발신기\\");
    const TreeNodeData nodeItem(TREE_NODE, nullptr, &nodes[0], "root\\" + domain.name + "\\Nodes\\컴퓨터 1\\");
    class_diagramscrollview* view = open(item.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_node_component_deploy_diagram(item, nodeItem);
    settle();
    // Kind 4 is the deployed-component diagram. The view also keeps the node item as its second
    // item.
    EXPECT_EQ(view->get_diagram_kind(), 4);
    EXPECT_EQ(view->get_second_item().path, nodeItem.path);

    Class_ComponentEntity* central = component_named(view, "발신기");
    Class_ComponentEntity* called = component_named(view, "중계기");
    Class_ComponentEntity* last = component_named(view, "수신기");
    ASSERT_TRUE(central && called && last);
    EXPECT_EQ(elements<Class_ComponentEntity>(view, UML_COMPONENT).size(), 3u);
    // The central component sits at (500, 200). The components it calls are on the left at x 20: B
    // at y 100, C at y 240.
    EXPECT_EQ(central->GetPosition(), CPoint(500, 200));
    // The central component is installed on the node of the parent item.
    EXPECT_EQ(central->get_node_info().name, "컴퓨터 1");
    EXPECT_EQ(called->GetPosition(), CPoint(20, 100));
    EXPECT_EQ(called->get_node_info().name, "컴퓨터 2");
    EXPECT_EQ(last->GetPosition(), CPoint(20, 240));
    EXPECT_EQ(central->get_reported_item_kind(), TREE_INSTALLED_COMPONENT);

    const auto circles = elements<class_circle_stub_interface>(view, UML_CIRCLE_STUB_INTERFACE);
    ASSERT_EQ(circles.size(), 3u);
    // Each lollipop head is 20 by 20 at x 140. B's two heads start at y 100 and 130, and the stick
    // starts 20 left of the head at its middle, y 110.
    EXPECT_EQ(circles[0]->get_head_box(), CRect(140, 100, 160, 120));
    EXPECT_EQ(circles[0]->get_stick_start(), CPoint(120, 110));
    EXPECT_EQ(circles[1]->get_head_box(), CRect(140, 130, 160, 150));
    EXPECT_EQ(circles[2]->get_head_box(), CRect(140, 240, 160, 260));
    // The circle shows the stub object id it reaches, the interface name, and the method domain 6
    // that new_class used.
    EXPECT_EQ(circles[0]->get_interface_text(), "601");
    EXPECT_EQ(circles[0]->get_interface_name(), "IWaypoint");
    EXPECT_EQ(circles[0]->get_method_domain_id(), 6);
    EXPECT_EQ(circles[1]->get_component_text(), "중계기");
    const auto lines = elements<class_umlline>(view, UML_LINE);
    ASSERT_EQ(lines.size(), 3u);
    // Lines and circles come in the same order: line i runs from the central box to the head of
    // circle i.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->get_line_ends().first, central->GetRect());
        EXPECT_EQ(lines[i]->get_line_ends().second, circles[i]->get_head_box());
    }

    // B on the second computer: it calls C, and A and C call it; A reaches two of its stub objects, so B
    // carries two lollipops, the callers' lines meet at them.
    class_component_info installedB = installed_component(nodes[1], "중계기");
    const TreeNodeData itemB(TREE_INSTALLED_COMPONENT, nullptr, &installedB,
                             "root\\" + domain.name + "\\Nodes\\컴퓨터 2\\중계기\\");
    const TreeNodeData nodeItemB(TREE_NODE, nullptr, &nodes[1], "root\\" + domain.name + "\\Nodes\\컴퓨터 2\\");
    class_diagramscrollview* viewB = open(itemB.path);
    ASSERT_NE(viewB, nullptr);
    Class_UmlControl::get_instance()->draw_node_component_deploy_diagram(itemB, nodeItemB);
    settle();
    EXPECT_EQ(elements<Class_ComponentEntity>(viewB, UML_COMPONENT).size(), 3u);
    Class_ComponentEntity* callerA = component_named(viewB, "발신기");
    Class_ComponentEntity* calledC = component_named(viewB, "수신기");
    ASSERT_TRUE(callerA && calledC);
    // For B, the component it calls is on the left at (20, 100), and its caller A is on the right
    // at x 800.
    EXPECT_EQ(calledC->GetPosition(), CPoint(20, 100));
    EXPECT_EQ(callerA->GetPosition(), CPoint(800, 100));
    const auto circlesB = elements<class_circle_stub_interface>(viewB, UML_CIRCLE_STUB_INTERFACE);
    ASSERT_EQ(circlesB.size(), 3u);
    // B's own stub lollipops 601 and 602 are stacked 30 apart at x 620. They carry B's name as
    // their component text.
    EXPECT_EQ(circlesB[1]->get_head_box(), CRect(620, 200, 640, 220));
    EXPECT_EQ(circlesB[2]->get_head_box(), CRect(620, 230, 640, 250));
    EXPECT_EQ(circlesB[1]->get_interface_text(), "601");
    EXPECT_EQ(circlesB[1]->get_component_text(), "중계기");
    const auto linesB = elements<class_umlline>(viewB, UML_LINE);
    ASSERT_EQ(linesB.size(), 4u);
    EXPECT_EQ(linesB[1]->get_line_ends().first, callerA->GetRect());
    EXPECT_EQ(linesB[2]->get_line_ends().first, calledC->GetRect());
    EXPECT_EQ(linesB[2]->get_line_ends().second, circlesB[1]->get_head_box());
    EXPECT_EQ(linesB[3]->get_line_ends().second, circlesB[2]->get_head_box());
    EXPECT_TRUE(box_texts().empty());
    // A picture of the whole frame is saved as an artifact of the run.
    EXPECT_TRUE(TestDriver::SaveWindowPng(*viewB->GetParentFrame(), TestDriver::ArtifactPath("deployment_calls.png")));

    // Once painted, the circles that bring themselves to the top in every paint and the lines they cross
    // stay quiet.
    for (CUmlEntity* element : document_of(viewB)->GetElements()) TestDriver::RecordDrawing(*element);
    settle();
    for (CUmlEntity* element : document_of(viewB)->GetElements())
        EXPECT_TRUE(TestDriver::DrawingLog(*element).empty()) << element->GetEntityKind();
}

TEST_F(ComponentDiagramTest, CircleStubOpensTheInterfaceMembersAtTheCursorAndClosesThemAgain) {
    make_calling_components();
    class_component_info installedA = installed_component(nodes[0], "발신기");
    // Only the path differs between frames here; the draw call reads the installed record and the
    // node item.
    const TreeNodeData item(TREE_INSTALLED_COMPONENT, nullptr, &installedA, "root\\" + domain.name + "\\a\\");
    const TreeNodeData nodeItem(TREE_NODE, nullptr, &nodes[0], "root\\" + domain.name + "\\n\\");
    class_diagramscrollview* view = open(item.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_node_component_deploy_diagram(item, nodeItem);
    settle();
    class_circle_stub_interface* circle = elements<class_circle_stub_interface>(view, UML_CIRCLE_STUB_INTERFACE).at(0);
    const CRect head = circle->get_head_box();
    // Cut to the stick (2 above and below it) and the circle.
    EXPECT_EQ(region_box(*circle), CRect(120, 100, 160, 120));
    TestDriver::RecordDrawing(*circle);
    TestDriver::Repaint(*circle);
    // The head box is drawn as a circle with a one-pixel solid black pen, with the stub id as its
    // text.
    EXPECT_TRUE(drew(*circle, "Ellipse 140,100,160,120 pen=solid/1/#000000"));
    EXPECT_TRUE(drew(*circle, "DrawText \"601\" 140,100,160,120 format=0x25"));

    // The square below and right of the circle, where lines to the central component run.
    const CRect square(head.right, head.bottom, head.right + 300, head.bottom + 300);
    // The pixels under the square are taken before the click, to check afterwards that opening the
    // pop-up changed nothing there.
    const std::vector<COLORREF> before = TestDriver::PixelsIn(*view, square);
    // (150, 110) is the centre of the head box (140..160, 100..120). A click there opens the
    // pop-up.
    TestDriver::ClickAt(*view, CPoint(150, 110));
    ASSERT_TRUE(circle->is_popup_shown());
    class_stub_circle_method_pop_up& popup = circle->get_popup();
    ASSERT_TRUE(popup.GetSafeHwnd());
    CString caption;
    popup.GetWindowText(caption);
    // The caption joins the called component's name and the stub object id.
    EXPECT_EQ(caption, "중계기 : 601");
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect outer;
    popup.GetWindowRect(&outer);
    // The pop-up opens with its top-left corner at the cursor.
    EXPECT_EQ(outer.TopLeft(), cursor);
    // 10 per character of the longest member, 10 per row (2, every member in each of the four passes, and
    // the group).
    EXPECT_EQ(outer.Size(), CSize(270, 10 * (2 + 4 * 4 + 1)));
    EXPECT_EQ(tree_texts(popup.get_tree()),
              (std::vector<std::string>{"[Metod_Domain] : NavService", "  [Interface] : IWaypoint",
                                        "    << signal >> \n", "      on_SetWaypoint(in,out):void"}));
    settle();
    // The pop-up is a window of its own: the circle's window covers nothing more while it is open, and the
    // view shows what it showed under the square.
    EXPECT_EQ(region_box(*circle), CRect(120, 100, 160, 120));
    EXPECT_TRUE(TestDriver::PixelsIn(*view, square) == before);

    // A second click on the same spot hides the pop-up and destroys its window. The circle's
    // region stays the same.
    TestDriver::ClickAt(*view, CPoint(150, 110));
    EXPECT_FALSE(circle->is_popup_shown());
    EXPECT_FALSE(popup.GetSafeHwnd());
    settle();
    EXPECT_EQ(region_box(*circle), CRect(120, 100, 160, 120));
}

TEST_F(ComponentDiagramTest, DeployedComponentsInCallOrderMoveRatherThanRepeat) {
    make_calling_components();
    // The item path carries a _deploy_component suffix under the domain's name.
    const TreeNodeData item(TREE_SYSTEM_DOMAIN, nullptr, &domain, domain.name + "\\_deploy_component");
    class_diagramscrollview* view = open(item.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_deploy_diagram(item);
    settle();
    // Kind 9 is the call-order deployment diagram, kept with its item's path.
    EXPECT_EQ(view->get_diagram_kind(), 9);
    EXPECT_EQ(view->get_diagram_item().path, item.path);

    // A calls B and C; B calls C and C calls B: both move on to the third column, once each.
    const auto boxes = elements<Class_ComponentEntity>(view, UML_COMPONENT);
    ASSERT_EQ(boxes.size(), 3u);
    // A sits at column x 50. C and B sit together at x 450, y 50 and 150, one row of 100 apart.
    EXPECT_EQ(component_named(view, "발신기")->GetPosition(), CPoint(50, 50));
    EXPECT_EQ(component_named(view, "수신기")->GetPosition(), CPoint(450, 50));
    EXPECT_EQ(component_named(view, "중계기")->GetPosition(), CPoint(450, 150));
    EXPECT_EQ(component_named(view, "중계기")->get_node_info().name, "컴퓨터 2");
    for (Class_ComponentEntity* box : boxes) {
        // Each deployed box has a window whose region is cut to its own rect.
        EXPECT_TRUE(box->GetSafeHwnd());
        EXPECT_EQ(region_box(*box), box->GetRect());
    }
    const auto lines = elements<class_umlline>(view, UML_LINE);
    // There are four lines: A to B, A to C, B to C and C to B. The first starts at A and the last
    // ends at B.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->get_line_ends().first, component_named(view, "발신기")->GetRect());
    EXPECT_EQ(lines[3]->get_line_ends().second, component_named(view, "중계기")->GetRect());
    // The extent must reach at least the right edge of the third column, 450 + 100.
    EXPECT_GE(view->get_extent().cx, 550);

    // A click on a deployed component shows it as a component installed on a node.
    TestDriver::ClickAt(*view, CPoint(100, 80));
    ASSERT_EQ(frame->m_shownItems.size(), 1u);
    EXPECT_EQ(frame->m_shownItems[0].first, TREE_INSTALLED_COMPONENT);
}

TEST_F(ComponentDiagramTest, ComponentAtTheLeftEdgePaintsNothing) {
    class_diagramscrollview* view = open("root\\edge\\");
    ASSERT_NE(view, nullptr);
    // AddComponent makes the new element the current one, which the cast below reads. The box is
    // set up by hand rather than from the database.
    document_of(view)->AddComponent();
    auto* box = dynamic_cast<Class_ComponentEntity*>(document_of(view)->GetCurrentElement());
    class_component_info component;
    component.component_id = 1;
    component.name = "가나다라마바사아자";  // 9 characters of 2: 180 wide
    box->set_component_info(component);
    EXPECT_EQ(box->GetSize(), CSize(180, 70));
    component.name = "abcdefghi";
    box->set_component_info(component);
    // Nine one-unit characters would measure 90, yet the box is 100 wide, so 100 is the least
    // width seen here.
    EXPECT_EQ(box->GetSize(), CSize(100, 70));
    // The box starts at x 0. Its repaint must log no drawing at all.
    box->SetPosition(0, 40);
    ASSERT_TRUE(box->CreateEntityWindow(view));
    TestDriver::RecordDrawing(*box);
    TestDriver::Repaint(*box);
    EXPECT_TRUE(TestDriver::DrawingLog(*box).empty());
}

}  // namespace

namespace {

// Another user of the design database runs the call in a session of its own.
void colleague(const tamo::testing::ConnectionValues& server, const std::string& call) {
    // A separate connection with its own login makes the change outside the editor's session. An
    // ASSERT here only leaves this helper, not the test.
    tamo::testing::TestConnection other(server);
    ASSERT_TRUE(other.Login("admin", "admin"));
    ASSERT_TRUE(other.Run(call).ok) << call;
}

}  // namespace

// A diagram is drawn from what the server holds when it opens, not from the record the tree read: a component,
// an interface or a node that another user renamed shows its current name; one that it deleted is refused with a
// message and nothing is drawn.
TEST_F(ComponentDiagramTest, DiagramsShowWhatTheServerHoldsWhenTheyOpen) {
    const class_domain_info system = new_system_domain("_stale");
    const std::string tag = tamo::testing::UniqueTag();
    const std::string face = "I옛이름" + tag, renamedFace = "I새이름" + tag;
    // The interface is made in method domain 6, so the component's proxy class can refer to it by
    // this name.
    call(db->FormatCall("call interfaceViewNewInterface('%d','%s','%s','%s')", 6, "method", face, ""));
    class_component_info component = new_component(system, "옛 부품");
    new_class(component, true, face, "p1");
    // The proxy record is read after new_class, so it holds the old interface name the tree would
    // keep.
    class_proxy_interface_relation_info proxy =
        sample_class<class_proxy_interface_relation_info>(component, face.c_str(), true);
    class_node_info node = new_node(system, "옛 노드", "computer");
    deploy(node, component);
    class_component_info installed = installed_component(node, "옛 부품");
    const std::string systemId = std::to_string(system.id), componentId = std::to_string(component.component_id);
    // These renames happen after every record above was read, so each record the items point to
    // holds a stale name.
    colleague(m_server, "call ComponentViewEditComponent(" + componentId + "," + systemId + ",'새 부품','')");
    colleague(m_server, "call interfaceViewEditInterface(6,'" + face + "','" + renamedFace + "','')");
    colleague(m_server, "call NodeViewEditNode(" + std::to_string(node.id) + ", " + systemId +
                            ",'새 노드','computer','', " + std::to_string(m_portTemplate) + ", 0)");

    const TreeNodeData componentItem(TREE_COMPONENT, nullptr, &component, "root\\" + system.name + "\\c\\");
    const TreeNodeData proxyItem(TREE_PROXY_CLASS, nullptr, &proxy, "root\\" + system.name + "\\p\\");
    const TreeNodeData nodeItem(TREE_NODE, nullptr, &node, "root\\" + system.name + "\\n\\");
    const TreeNodeData installedItem(TREE_INSTALLED_COMPONENT, nullptr, &installed, "root\\" + system.name + "\\i\\");
    class_diagramscrollview* view = open(componentItem.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_component_interface_diagram(componentItem);
    // The drawn elements carry the renamed component and interface, not the names in the item's
    // records.
    EXPECT_EQ(elements<Class_ComponentEntity>(view, UML_COMPONENT).at(0)->get_component_info().name, "새 부품");
    EXPECT_EQ(elements<class_uml_proxyinterface>(view, UML_PROXY_INTERFACE).at(0)->get_relation().interface_name,
              renamedFace);
    view = open(proxyItem.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_proxy_interface_diagram(proxyItem);
    EXPECT_EQ(elements<class_uml_proxyinterface>(view, UML_PROXY_INTERFACE).at(0)->get_relation().interface_name,
              renamedFace);
    view = open(nodeItem.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_node_diagram(nodeItem);
    EXPECT_EQ(elements<class_node>(view, UML_NODE).at(0)->get_node_info().name, "새 노드");
    // A click on it shows the node as the diagram shows it, not the tree's older record.
    TestDriver::ClickAt(*view, CPoint(450, 120));
    TestDriver::PumpPostedMessages();
    ASSERT_EQ(frame->m_shownItems.size(), 1u);
    EXPECT_EQ(frame->m_shownItems[0].first, TREE_NODE);
    EXPECT_EQ(static_cast<const class_node_info*>(frame->m_shownItems[0].second)->name, "새 노드");
    view = open(installedItem.path);
    ASSERT_NE(view, nullptr);
    Class_UmlControl::get_instance()->draw_node_component_deploy_diagram(installedItem, nodeItem);
    EXPECT_EQ(component_named(view, "새 부품")->get_node_info().name, "새 노드");
    EXPECT_TRUE(box_texts().empty());

    // Every message box raised from here on is answered with IDOK.
    driver.SetDefaultMessageBoxAnswer(IDOK);
    // Each entry deletes one thing through another session, then draws its diagram in a fresh
    // frame. The order is installed component, proxy class, component, node.
    const struct {
        const TreeNodeData& item;
        std::string colleagueCall;
        std::function<void()> draw;
    } gone[] = {
        {installedItem, "call nodeDeploymentViewDeleteComponent(" + std::to_string(installed.deployment_id) + ")",
         [&] { Class_UmlControl::get_instance()->draw_node_component_deploy_diagram(installedItem, nodeItem); }},
        {proxyItem, "call proxyInterfaceRalationDeleteInterface(" + std::to_string(proxy.id) + ")",
         [&] { Class_UmlControl::get_instance()->draw_proxy_interface_diagram(proxyItem); }},
        {componentItem, "call componentViewDeletecomponent(" + componentId + "," + systemId + ")",
         [&] { Class_UmlControl::get_instance()->draw_component_interface_diagram(componentItem); }},
        {nodeItem, "call nodeDeleteNodes(" + std::to_string(node.id) + ")",
         [&] { Class_UmlControl::get_instance()->draw_node_diagram(nodeItem); }},
    };
    for (const auto& g : gone) {
        colleague(m_server, g.colleagueCall);
        // Adding gone to the path gives a frame name not used before, so a new view is opened.
        view = open(g.item.path + "gone\\");
        ASSERT_NE(view, nullptr);
        g.draw();
        // A refused diagram leaves its view with no elements.
        EXPECT_TRUE(document_of(view)->GetElements().empty()) << g.item.path;
    }
    // One message per refusal, in the order of the table above.
    EXPECT_EQ(box_texts(), (std::vector<std::string>{"설치된 컴포넌트가 없습니다. 다른 사용자가 지웠습니다.",
                                                     "Proxy Class가 없습니다. 다른 사용자가 지웠습니다.",
                                                     "컴포넌트가 없습니다. 다른 사용자가 지웠습니다.",
                                                     "노드가 없습니다. 다른 사용자가 지웠습니다."}));
}
