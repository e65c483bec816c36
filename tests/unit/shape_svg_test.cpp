/*
 * Checks the SVG text that svgOf makes from shapes: the element and attributes for each supported
 * kind, the refusal of shapes that have no SVG form, and the icon drawn from the shared list
 * iconShapes. The checks search the text instead of comparing it whole, so the document around the
 * elements may change, but attribute order, number format and the indentation of elements are
 * fixed by them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "render/icon_picture.h"
#include "render/shape_svg.h"

namespace {

// The fill is opaque, so the expected elements carry #ff8000 and no opacity attribute.
rt::Shape shapeOf(rt::ShapeKind kind, float x, float y, float w, float h) {
    rt::Shape s;
    s.kind = kind;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = rt::Color{255, 128, 0, 255};
    return s;
}

TEST(ShapeSvg, EachShapeBecomesTheElementOfTheSameGeometry) {
    rt::Shape round = shapeOf(rt::ShapeKind::RoundRect, 1, 2, 10, 20);
    round.radius = 3;
    rt::Shape outlined = shapeOf(rt::ShapeKind::Rect, 0, 0, 8, 8);
    // Half transparent on purpose: an alpha of 128 out of 255 is the 0.501961 expected as
    // stroke-opacity.
    outlined.stroke = rt::Color{0, 0, 0, 128};
    outlined.strokeWidth = 2;
    rt::Shape triangle;
    triangle.kind = rt::ShapeKind::Polygon;
    triangle.points = {{0, 0}, {4, 0}, {2, 3.5f}};
    triangle.fill = rt::Color{1, 2, 3, 255};
    struct Case {
        const char* what;
        rt::Shape shape;
        const char* element;
    };
    // An ellipse is given by its box but written by its centre: x 26 and width 3 give cx 27.5 and
    // rx 1.5, y 48 and height 4 give cy 50 and ry 2.
    const Case cases[] = {
        {"rectangle", shapeOf(rt::ShapeKind::Rect, 9, 28, 46, 33),
         "<rect x=\"9\" y=\"28\" width=\"46\" height=\"33\" fill=\"#ff8000\"/>"},
        {"rounded", round, "<rect x=\"1\" y=\"2\" width=\"10\" height=\"20\" rx=\"3\" fill=\"#ff8000\"/>"},
        {"ellipse filling its box", shapeOf(rt::ShapeKind::Ellipse, 26, 48, 3, 4),
         "<ellipse cx=\"27.5\" cy=\"50\" rx=\"1.5\" ry=\"2\" fill=\"#ff8000\"/>"},
        {"outline", outlined,
         "<rect x=\"0\" y=\"0\" width=\"8\" height=\"8\" fill=\"#ff8000\" stroke=\"#000000\" stroke-width=\"2\" "
         "stroke-opacity=\"0.501961\"/>"},
        {"polygon", triangle, "<polygon points=\"0,0 4,0 2,3.5\" fill=\"#010203\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(render::svgOf({c.shape}, 64).find(c.element), std::string::npos) << render::svgOf({c.shape}, 64);
    }
}

TEST(ShapeSvg, AShapeWithoutAnSvgFormIsRefused) {
    rt::Shape text = shapeOf(rt::ShapeKind::Text, 0, 0, 10, 10);
    rt::Shape wooden = shapeOf(rt::ShapeKind::Rect, 0, 0, 10, 10);
    wooden.material = rt::Material::Wood;
    for (const rt::Shape& s : {text, wooden}) EXPECT_THROW(render::svgOf({s}, 64), std::invalid_argument);
}

TEST(ShapeSvg, TheScalableIconHoldsEveryShapeOfThePngIconOnItsGrid) {
    const std::string svg = render::svgOf(render::iconShapes(), render::kIconGrid);
    EXPECT_NE(svg.find("viewBox=\"0 0 64 64\""), std::string::npos);
    std::size_t elements = 0;
    // Counts the lines that open a tag after exactly two spaces, which relies on svgOf writing
    // each shape on such a line. A change of its indentation breaks this count, not the icon.
    for (std::size_t at = svg.find("\n  <"); at != std::string::npos; at = svg.find("\n  <", at + 1)) ++elements;
    EXPECT_EQ(elements, render::iconShapes().size());
}

}  // namespace
