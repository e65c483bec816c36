/*
 * Finds which clip lies under a point, whether a clip draws there, and whether two clips overlap.
 * The point is carried down the tree through the inverse of each child's matrix, so shapes are
 * tested in their own coordinates. The search for a pointer target obeys the mouse switches, while
 * the drawing tests look at visibility alone. Clips whose transform cannot be inverted are
 * skipped, as they cover nothing.
 */
#include "runtime/hit_test.h"

#include <cmath>

#include "runtime/shape_geometry.h"

namespace rt {

namespace {

// True if `c`'s own drawing (shapes on its frame, or its text box) covers local `p`.
bool ownDrawingAt(const Clip& c, Point p) {
    if (c.textDef()) return textFieldContains(*c.textDef(), p);
    if (!c.symbol()) return false;
    for (const Shape& s : c.symbol()->shapes)
        if (s.frames.contains(c.currentFrame()) && shapeContains(s, p)) return true;
    return false;
}

bool drawnAtLocal(const Clip& c, Point local) {
    if (!c.visible) return false;
    if (ownDrawingAt(c, local)) return true;
    for (const auto& child : c.children()) {
        Matrix m = localMatrix(*child);
        if (!child->visible || !m.invertible()) continue;
        if (drawnAtLocal(*child, m.inverse().apply(local))) return true;
    }
    return false;
}

Clip* targetAt(Clip& c, Point local) {
    if (!c.visible) return nullptr;
    if (c.mouseChildren) {
        const auto& kids = c.children();
        // Walks backwards because the last child is topmost and must win.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Clip& child = **it;
            Matrix m = localMatrix(child);
            if (!m.invertible()) continue;
            if (Clip* hit = targetAt(child, m.inverse().apply(local))) return hit;
        }
    }
    if (!c.mouseEnabled) return nullptr;
    // With mouseChildren off, the clip answers for everything drawn inside it, so a click on a
    // button's label hits the button. Otherwise the children were asked above and only its own
    // drawing is left.
    bool hit = c.mouseChildren ? ownDrawingAt(c, local) : drawnAtLocal(c, local);
    return hit ? &c : nullptr;
}

Box boundsLocal(const Clip& c) {
    Box box;
    if (!c.visible) return box;
    if (const TextFieldDef* f = c.textDef()) {
        box.add(Point{f->x, f->y});
        box.add(Point{f->x + f->w, f->y + f->h});
    } else if (c.symbol()) {
        for (const Shape& s : c.symbol()->shapes)
            if (s.frames.contains(c.currentFrame())) box.add(shapeBox(s));
    }
    for (const auto& child : c.children()) {
        Matrix m = localMatrix(*child);
        // A child that draws nothing gives an empty box, which stays empty when transformed and
        // adds nothing.
        if (m.invertible()) box.add(boundsLocal(*child).transformed(m));
    }
    return box;
}

}  // namespace

Matrix localMatrix(const Clip& c) { return Matrix::of(c.x, c.y, c.scaleX, c.scaleY, c.rotation); }

Matrix stageMatrix(const Clip& c) {
    Matrix m = localMatrix(c);
    // Parents multiply from the left, so the clip's own transform applies first and the root's
    // last.
    for (const Clip* p = c.parent(); p; p = p->parent()) m = localMatrix(*p) * m;
    return m;
}

Clip* pointerTarget(Clip& root, Point p) {
    Matrix m = localMatrix(root);
    return m.invertible() ? targetAt(root, m.inverse().apply(p)) : nullptr;
}

// Starts at the clip itself, so a hidden ancestor does not matter here.
bool drawnAt(const Clip& c, Point p) {
    Matrix m = stageMatrix(c);
    return m.invertible() && drawnAtLocal(c, m.inverse().apply(p));
}

Box stageBounds(const Clip& c) {
    Box local = boundsLocal(c);
    return local.transformed(stageMatrix(c));
}

bool pixelsOverlap(const Clip& a, const Clip& b) {
    Box common = stageBounds(a).intersect(stageBounds(b));
    if (common.empty() || !stageMatrix(a).invertible() || !stageMatrix(b).invertible()) return false;
    Matrix toA = stageMatrix(a).inverse(), toB = stageMatrix(b).inverse();
    // Tests pixel centres: a common range of 3.2 to 5.1 tries 3.5 and 4.5. An overlap that touches
    // no centre does not count.
    for (float y = std::floor(common.top) + 0.5f; y <= common.bottom; y += 1.f)
        for (float x = std::floor(common.left) + 0.5f; x <= common.right; x += 1.f) {
            Point p{x, y};
            if (drawnAtLocal(a, toA.apply(p)) && drawnAtLocal(b, toB.apply(p))) return true;
        }
    return false;
}

}  // namespace rt
