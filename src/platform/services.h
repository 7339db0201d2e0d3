#pragma once
// Small services of the operating system: beep, hourglass pointer, moving the
// focus as a Tab keystroke would, and letting pending events run.

class QWidget;

namespace platform {

// The platform's beep.
void Beep();

// Shows the hourglass (wait) pointer for the object's lifetime. Nestable: each
// object adds one override cursor and removes exactly that one, also when the
// scope is left by an exception.
class HourglassPointer {
  public:
    HourglassPointer();
    ~HourglassPointer();
    HourglassPointer(const HourglassPointer &) = delete;
    HourglassPointer &operator=(const HourglassPointer &) = delete;

  private:
    bool active_;
};

// Screen.MousePointer = 11 / 0 style switch. SetHourglass(true) twice and then
// false once leaves no hourglass: the switch is a state, not a counter, and never
// removes an override cursor it did not set (such as a HourglassPointer's).
void SetHourglass(bool on);
// Whether SetHourglass(true) is in force.
bool HourglassIsOn();

// SendKeys "{TAB}" / "+{TAB}": moves the focus to the next (or previous) control
// in the window's tab chain. With no focused control in the window, the first
// (or last) control of the chain gets it.
void FocusNextControl(QWidget *window, bool previous = false);

// DoEvents: runs the events that are pending now (posted events included), then
// returns.
void DoEvents();

} // namespace platform
