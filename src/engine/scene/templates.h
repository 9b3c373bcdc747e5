// Templates: trees of nodes described in assets/templates/**/*.xml and built by name.
//
//     <Templates>
//       <Style name="card" sprite="Card" size="600 400">
//         <Label name="txtTitle" anchor="top" pos="0 -60" size="500 80"/>
//         <Node name="Body" anchor="fill" margin="30 120 30 30" slot="true"/>
//       </Style>
//       <Image name="Greeting" style="card" add="Wobble" txtTitle.text="Hello">
//         <Use template="Coin" pos="0 40"/>
//         <Edit name="Body" opacity="0.5"/>
//       </Image>
//     </Templates>
//
// An element makes a node with the component of its name; <Node> makes one with none, and <Use> a copy of another
// template. Without a `name` the node is named after the component or template; a top-level name is the template's.
//
//   add="A B"          more components. All of a node's components read the same attributes.
//   style="a b"        takes the attributes and children of these styles first.
//   slot="true"        in a style or template: the children that its user writes go in here.
//   child.attr="..."   changes an attribute of a descendant that came with a style or template. <Edit name="child">
//                      does so for several, and adds its own children there.
//   anchor             center (the default), top, bottom, left, right, top-left, top-right, bottom-left, bottom-right;
//                      fill, fill-x, fill-y, fill-top, fill-bottom, fill-left, fill-right; "x y"; or "x0 y0 x1 y1".
//   pivot              center (the default) or another of the nine, or "x y".
//   pos, size          from the anchors, y up. On an axis that is stretched, the size adds to the parent's.
//   margin             "left top right bottom": on the axes that are stretched, in place of pos and size.
//   scale, rotation, opacity, active, interactable, blocksPointer
#pragma once

#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace wf {

class Templates {
public:
    /// Runs on the new tree before any of its components has been created or enabled.
    using Prepare = std::function<void(Node&)>;

    /// Lets templates name these components.
    template <class... T>
    static void Register() {
        (Register(TypeName<T>(), [](Node& node) -> Component& { return node.GetOrAdd<T>(); }), ...);
    }

    /// Without a parent, in the active scene. A missing template is logged and gives null.
    static Node* Instantiate(std::string_view name, Node* parent = nullptr, const Prepare& prepare = nullptr);
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();
    /// Reads templates and styles beside those of the asset folder, which is read at the first need.
    static void Load(std::string xml, std::string fileName);

private:
    friend class Node;

    static void Register(std::string_view name, Component& (*add)(Node&));
    static Node& Build(const Blueprint& blueprint, Node* parent, const Prepare& prepare);
    static Node& BuildTree(const Blueprint& blueprint, Node* parent);
};

} // namespace wf
