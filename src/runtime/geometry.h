/*
 * Carries points and boxes between coordinate systems. A matrix is built from position, scale and
 * rotation, chained by multiplication with the right-hand side applied first, and inverted to lead
 * back. A box starts inside out and grows as points are added, so a fresh one counts as empty.
 */
#pragma once
// 2-D affine transforms and boxes for drawing and hit testing.

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/art_model.h"

namespace rt {

struct Matrix {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then rotates, then moves: of(10, 0, 2, 2, 90) takes (1, 0) to (10, 2).
    static Matrix of(float x, float y, float sx, float sy, float degrees) {
        float r = degrees * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Matrix operator*(const Matrix& m) const {  // this after m
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // False for a transform that squashes everything onto a line or a point
    // (a scale of 0): what it draws covers nothing.
    bool invertible() const { return std::fabs(a * d - b * c) >= 1e-12f; }
    Matrix inverse() const {
        float det = a * d - b * c;
        // Avoids dividing by zero; the zero matrix sends every point to (0, 0), so check
        // invertible() first.
        if (!invertible()) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Square root of the area factor: scales of 2 and 8 give 4.
    float scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

struct Box {
    float left = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest(), bottom = std::numeric_limits<float>::lowest();

    bool empty() const { return left > right || top > bottom; }
    void add(Point p) {
        left = std::min(left, p.x); right = std::max(right, p.x);
        top = std::min(top, p.y); bottom = std::max(bottom, p.y);
    }
    void add(const Box& o) {
        // An empty box has extreme corners that would spoil this one.
        if (o.empty()) return;
        add(Point{o.left, o.top});
        add(Point{o.right, o.bottom});
    }
    Box transformed(const Matrix& m) const {
        Box out;
        if (empty()) return out;
        // Rotation can make any corner the outermost, so all four are needed.
        for (Point p : {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}}) out.add(m.apply(p));
        return out;
    }
    Box intersect(const Box& o) const {
        // Boxes that lie apart come out with left above right or top above bottom, which empty()
        // reports.
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

}  // namespace rt
