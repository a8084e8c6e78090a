/*
 * Turns pointer contacts into swipes, drags and pinches and reports them to the registered
 * handlers from within the event calls. A contact waits until it leaves the dead zone; a finger
 * held long enough by then drags, and other contacts swipe. Two fingers pinch, and the wheel
 * reports as a pinch too. Update has to be called as time passes, because hold time is counted
 * only there.
 */
#include "engine/input/gestures.h"

#include <cmath>

namespace engine {
namespace {

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Numbers are not used again after Remove, so an old id cannot hit a newer handler.
GestureRecognizer::Id GestureRecognizer::Add(GestureHandlers handlers) {
  handlers_.emplace_back(next_, std::move(handlers));
  return next_++;
}

void GestureRecognizer::Remove(Id id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

template <class F>
void GestureRecognizer::Each(F&& call) {
  // A handler may add or remove handlers: call a copy.
  const auto handlers = handlers_;
  // A handler removed during this round is still called in it, and one added waits for the next.
  for (const auto& [id, h] : handlers) call(h);
}

GestureRecognizer::Contact* GestureRecognizer::Find(int pointer) {
  for (auto& c : contacts_) {
    if (c.pointer == pointer) return &c;
  }
  return nullptr;
}

void GestureRecognizer::Down(int pointer, Vec2 position, bool touch, bool taken) {
  // A press marked as taken leaves no contact, so its later Move and Up find nothing and are
  // ignored.
  if (taken || Find(pointer)) return;
  contacts_.push_back({pointer, position, position, 0, touch});
  // Collected only after the new contact is in, since adding it may move the others in memory.
  std::vector<Contact*> fingers;
  for (auto& c : contacts_) {
    if (c.touch) fingers.push_back(&c);
  }
  if (touch && fingers.size() == 2) {
    // A second finger turns whatever the first was doing into a pinch.
    End(*fingers[0]);
    fingers[0]->mode = fingers[1]->mode = Mode::Pinch;
    // The starting distance, so that the first Move reports only the change: fingers going from
    // 100 to 130 apart report 30.
    pinchDistance_ = Distance(fingers[0]->last, fingers[1]->last);
  }
}

void GestureRecognizer::Move(int pointer, Vec2 position) {
  Contact* c = Find(pointer);
  if (!c) return;
  const Vec2 movement = position - c->last;
  c->last = position;
  switch (c->mode) {
    case Mode::Pinch: {
      Contact* other = nullptr;
      for (auto& o : contacts_) {
        if (&o != c && o.mode == Mode::Pinch) other = &o;
      }
      if (!other) return;
      const float distance = Distance(position, other->last);
      const float change = distance - pinchDistance_;
      pinchDistance_ = distance;
      if (change != 0)
        Each([change](const GestureHandlers& h) {
          if (h.pinch) h.pinch(change);
        });
      return;
    }
    case Mode::Waiting: {
      // Measured from where the contact went down, so slow movement adds up instead of being lost
      // in small steps.
      if (Distance(position, c->start) < kDeadZone) return;
      // Decided once, on leaving the dead zone. A mouse swipes however long it was held.
      c->mode = c->touch && c->held >= kHoldSeconds ? Mode::Drag : Mode::Swipe;
      // The first report covers the whole way from the start, so the movements add up to the
      // pointer's own and the dead zone is not lost.
      const Vec2 first = position - c->start;
      const bool drag = c->mode == Mode::Drag;
      Each([&](const GestureHandlers& h) {
        if (drag && h.drag) h.drag(first);
        if (!drag && h.swipe) h.swipe(first);
      });
      return;
    }
    case Mode::Drag:
      Each([movement](const GestureHandlers& h) {
        if (h.drag) h.drag(movement);
      });
      return;
    case Mode::Swipe:
      Each([movement](const GestureHandlers& h) {
        if (h.swipe) h.swipe(movement);
      });
      return;
  }
}

// The mode is reset before the handlers run, so a gesture reports its end only once. A pinch ends
// without a callback.
void GestureRecognizer::End(Contact& contact) {
  const Mode mode = contact.mode;
  contact.mode = Mode::Waiting;
  if (mode == Mode::Drag)
    Each([](const GestureHandlers& h) {
      if (h.dragEnd) h.dragEnd();
    });
  if (mode == Mode::Swipe)
    Each([](const GestureHandlers& h) {
      if (h.swipeEnd) h.swipeEnd();
    });
}

void GestureRecognizer::Up(int pointer) {
  Contact* c = Find(pointer);
  if (!c) return;
  // Read before End, which sets the mode back to Waiting.
  const bool pinching = c->mode == Mode::Pinch;
  End(*c);
  std::erase_if(contacts_, [pointer](const Contact& o) { return o.pointer == pointer; });
  if (pinching) {
    // The finger left on the glass starts afresh: it does not jump into a swipe.
    for (auto& o : contacts_) {
      if (o.mode == Mode::Pinch) {
        o.mode = Mode::Waiting;
        // The dead zone is measured anew from where the finger is now, and its hold time starts
        // over.
        o.start = o.last;
        o.held = 0;
      }
    }
  }
}

void GestureRecognizer::Wheel(float notches) {
  if (notches == 0) return;
  // Scales notches to the unit of a pinch, a change in finger distance, so handlers need not tell
  // the two apart.
  const float change = notches * kWheelPinch;
  Each([change](const GestureHandlers& h) {
    if (h.pinch) h.pinch(change);
  });
}

void GestureRecognizer::Update(float seconds) {
  for (auto& c : contacts_) {
    // Hold time stops counting once a gesture is chosen. Movement inside the dead zone does not
    // reset it.
    if (c.mode == Mode::Waiting) c.held += seconds;
  }
}

void GestureRecognizer::Cancel() {
  // Running swipes and drags still report their end, so handlers are not left in the middle of
  // one. Later events for the dropped pointers are ignored until a new Down.
  for (auto& c : contacts_) End(c);
  contacts_.clear();
}

}  // namespace engine
