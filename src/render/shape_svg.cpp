/*
 * Builds the document as text, one element per shape in list order, so later shapes paint over
 * earlier ones. Each shape passes checkDrawable before its element is written, and an exception
 * there leaves svgOf without returning a partial document. Geometry comes from element, while
 * paint adds the same colour attributes to whichever kind it is.
 */
#include "render/shape_svg.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace render {

namespace {

std::string colour(const rt::Color& c) {
    // Seven characters and the closing zero. Alpha has no place here; paint writes it as an
    // opacity.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// fill="..." and stroke="..." with their opacities.
std::string paint(const rt::Shape& s) {
    std::ostringstream out;
    // "none" must be written out, because SVG fills a shape black when the attribute is missing. A
    // missing stroke already means no outline.
    out << " fill=\"" << (s.fill ? colour(*s.fill) : "none") << '"';
    // The shape's alpha and the colour's are multiplied: 0.5 with 128 gives about 0.251. At full
    // opacity the attribute is left out, since SVG's default is 1.
    if (s.fill && (s.fill->a != 255 || s.alpha != 1)) out << " fill-opacity=\"" << s.alpha * s.fill->a / 255 << '"';
    if (s.stroke && s.strokeWidth > 0) {
        out << " stroke=\"" << colour(*s.stroke) << "\" stroke-width=\"" << s.strokeWidth << '"';
        if (s.stroke->a != 255 || s.alpha != 1) out << " stroke-opacity=\"" << s.alpha * s.stroke->a / 255 << '"';
    }
    return out.str();
}

void checkDrawable(const rt::Shape& s) {
    const bool plainKind = s.kind == rt::ShapeKind::Rect || s.kind == rt::ShapeKind::RoundRect ||
                           s.kind == rt::ShapeKind::Ellipse || s.kind == rt::ShapeKind::Polygon;
    if (!plainKind || s.gradient || s.shadow || s.material != rt::Material::None)
        throw std::invalid_argument("only plain rectangles, ellipses and polygons have an SVG form here");
}

std::string element(const rt::Shape& s) {
    checkDrawable(s);
    std::ostringstream out;
    switch (s.kind) {
        case rt::ShapeKind::Rect:
        case rt::ShapeKind::RoundRect:
            out << "<rect x=\"" << s.x << "\" y=\"" << s.y << "\" width=\"" << s.w << "\" height=\"" << s.h << '"';
            // Only rx is written; SVG uses it for ry too when that is missing.
            if (s.kind == rt::ShapeKind::RoundRect) out << " rx=\"" << s.radius << '"';
            break;
        case rt::ShapeKind::Ellipse:
            // SVG wants the centre and half sizes: x = 10 and w = 40 become cx 30 and rx 20.
            out << "<ellipse cx=\"" << s.x + s.w / 2 << "\" cy=\"" << s.y + s.h / 2 << "\" rx=\"" << s.w / 2
                << "\" ry=\"" << s.h / 2 << '"';
            break;
        // Only polygons get here, since checkDrawable has thrown for the remaining kinds. A new
        // kind allowed there needs its own case, or it would be written as a polygon.
        default:
            out << "<polygon points=\"";
            for (std::size_t i = 0; i < s.points.size(); ++i)
                out << (i ? " " : "") << s.points[i].x << ',' << s.points[i].y;
            out << '"';
            break;
    }
    out << paint(s) << "/>\n";
    return out.str();
}

}  // namespace

std::string svgOf(const std::vector<rt::Shape>& shapes, float grid) {
    std::ostringstream out;
    // Size and view box are equal, so one shape unit is one SVG pixel at natural size.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << grid << "\" height=\"" << grid << "\" viewBox=\"0 0 "
        << grid << ' ' << grid << "\">\n";
    for (const rt::Shape& s : shapes) out << "  " << element(s);
    out << "</svg>\n";
    return out.str();
}

}  // namespace render
