#pragma once
// What the template packer and the letter filler both write into drawings.
#include <cmath>
#include <pugixml.hpp>

namespace letter {

// English Metric Units: 12700 to the point.
inline long long emu(double points) { return std::llround(points * 12700); }

// A shape's size at its own origin, as a plain rectangle.
inline void rectangle_geometry(pugi::xml_node shape_properties, long long cx, long long cy) {
  pugi::xml_node xfrm = shape_properties.append_child("a:xfrm");
  pugi::xml_node off = xfrm.append_child("a:off");
  off.append_attribute("x") = 0;
  off.append_attribute("y") = 0;
  pugi::xml_node ext = xfrm.append_child("a:ext");
  ext.append_attribute("cx") = cx;
  ext.append_attribute("cy") = cy;
  pugi::xml_node geom = shape_properties.append_child("a:prstGeom");
  geom.append_attribute("prst") = "rect";
  geom.append_child("a:avLst");
}

}  // namespace letter
