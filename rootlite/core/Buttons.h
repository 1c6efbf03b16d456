// Event codes that a window hands to TCanvas::HandleInput, with ROOT's values.
#ifndef ROOT_Buttons
#define ROOT_Buttons

// Numbers the mouse and key events so that one integer names both button and action: for button 2,
// down is 2, up 12, motion 22 and double click 62, so the last digit is the button.
enum EEventType {
   kNoEvent = 0,
   kButton1Down = 1,
   kButton2Down = 2,
   kButton3Down = 3,
   kKeyDown = 4,
   kWheelUp = 5,
   kWheelDown = 6,
   kButton1Shift = 7,
   kButton1ShiftMotion = 8,
   kButton1Up = 11,
   kButton2Up = 12,
   kButton3Up = 13,
   kKeyUp = 14,
   kButton1Motion = 21,
   kButton2Motion = 22,
   kButton3Motion = 23,
   kKeyPress = 24,
   kMouseMotion = 51,
   kMouseEnter = 52,
   kMouseLeave = 53,
   kButton1Double = 61,
   kButton2Double = 62,
   kButton3Double = 63
};

#endif
