#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kit/core/bios_ticks.h"
#include "kit/core/keys.h"
#include "kit/core/kit.h"
#include "kit_fixture.h"

namespace ohmara {
namespace {

using namespace keys;
constexpr int kShiftF1 = ShiftF(1);

using KitEventsTest = KitTest;

TEST_F(KitEventsTest, KeysGiveTheirEventCodes) {
  struct Case {
    int key;
    int event;
  };
  const Case cases[] = {{27, 16},        {13, 15},         {kF1, 18},        {'a', 1},
                        {kDelete, 1},    {kUp, 101},       {kDown, 102},     {kLeft, 103},
                        {kRight, 104},   {kPageUp, 105},   {kPageDown, 106}, {kHome, 107},
                        {kEnd, 108},     {kCtrlHome, 109}, {kCtrlEnd, 110},  {9, 111},
                        {kShiftTab, 112}};
  for (const Case& c : cases) backend.Key(c.key);
  for (const Case& c : cases) {
    EXPECT_EQ(GetEvent(kWaitEvent), c.event) << c.key;
    EXPECT_EQ(LastKey(), c.key);
  }
}

TEST_F(KitEventsTest, IdleComesAfterTheSetTicksWithoutInput) {
  SetIdleTicks(18);
  backend.WaitTicks(17).Key('a').WaitTicks(17).WaitTicks(1).WaitTicks(36);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);  // 17 ticks were not enough
  EXPECT_EQ(GetEvent(kWaitEvent), kEventIdle);      // 18 after the key
  SetIdleTicks(36);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventIdle);  // 36 after the last idle event
  EXPECT_EQ(TicksAtMilliseconds(backend.NowMilliseconds()), 17 + 18 + 36);
}

TEST_F(KitEventsTest, WhileTheClockRunsRepeatedIdleEventsShareItsSeconds) {
  backend.SetTimeOfDay({9, 0, 0, 2024, 3, 1, 300});
  ShowClock(0, 1, 71, 0x17, true);
  SetIdleTicks(18);
  backend.WaitMilliseconds(2000).Key('a').WaitMilliseconds(4000).Key('b');
  const auto idleTimes = [&] {
    std::vector<std::int64_t> at;
    while (GetEvent(kWaitEvent) == kEventIdle) at.push_back(backend.NowMilliseconds());
    return at;
  };
  // From the start: on the clock's seconds (the time of day began 300 ms into a second), the
  // first of them at least 18 ticks after the one before.
  EXPECT_EQ(idleTimes(), (std::vector<std::int64_t>{1700}));
  // After a key the first one comes 18 ticks after it, the next ones on the clock's seconds.
  EXPECT_EQ(idleTimes(), (std::vector<std::int64_t>{
                             MillisecondsAtTick(TicksAtMilliseconds(2000) + 18), 4700, 5700}));
}

TEST_F(KitEventsTest, WithoutIdleTicksTheKitJustWaits) {
  backend.WaitTicks(1000).Key(13);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventEnter);
}

TEST_F(KitEventsTest, AnEmptyScriptFailsInsteadOfHanging) {
  EXPECT_THROW(GetEvent(kWaitEvent), std::runtime_error);
}

TEST_F(KitEventsTest, HotKeysGiveTheirId) {
  DefineHotKey(3, kF4);
  DefineHotKey(10, kShiftF1);
  DefineHotKey(4, 'q');
  DefineHotKey(4, 0);  // removed again
  backend.Key(kF4).Key(kShiftF1).Key('q');
  EXPECT_EQ(GetEvent(kWaitEvent), kEventHotKey);
  EXPECT_EQ(GetEvent(kHotKeyId), 3);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventHotKey);
  EXPECT_EQ(GetEvent(kHotKeyId), 10);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
}

TEST_F(KitEventsTest, MouseButtonsAndClicks) {
  backend.Click(5, 6, MouseButton::Right)
      .Click(7, 8, MouseButton::Middle)
      .Click(9, 10)
      .Click(9, 10)
      .WaitTicks(20)
      .Mouse(9, 10, MouseButton::Left, MouseAction::Press)
      .Mouse(9, 12, MouseButton::Left, MouseAction::Move)
      .Mouse(9, 12, MouseButton::Left, MouseAction::Release);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventRightButton);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMiddleButton);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftPress);
  EXPECT_EQ(LastMouseRow(), 9);
  EXPECT_EQ(LastMouseColumn(), 10);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftRelease);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftDoubleClick);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftRelease);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftPress);  // too late for a double click
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftDrag);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftRelease);
}

TEST_F(KitEventsTest, AClickReleasedInAZoneIsItsKey) {
  kit.AddMouseZone({3, 3, 3, 8}, 'z');
  backend.Click(3, 5)
      .Mouse(3, 5, MouseButton::Left, MouseAction::Press)
      .Mouse(4, 5, MouseButton::Left, MouseAction::Release)  // let go outside: nothing
      .Key(27);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  EXPECT_EQ(LastKey(), 'z');
  EXPECT_EQ(GetEvent(kWaitEvent), kEventEscape);
  ClearMouseZones();
  backend.Click(3, 5);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventLeftPress);
}

TEST_F(KitEventsTest, ClockIsKeptWhileWaiting) {
  backend.SetTimeOfDay({23, 59, 58, 2024, 3, 1, 500});
  FillScreen(1, 1, 24, 80, 177, 63);
  ShowClock(0, 1, 71, 23, true);
  EXPECT_EQ(Text(1, 71, 8), "23:59:58");
  EXPECT_EQ(At(1, 71).attr, 23);
  backend.WaitMilliseconds(600).Key('x').WaitMilliseconds(1000).Key('y');
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.Text(1, 71, 8), "23:59:59");
  FillScreen(1, 1, 24, 80, 177, 63);  // the desktop painted over it
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.Text(1, 71, 8), "00:00:00");
  EXPECT_EQ(backend.Text(1, 70, 1), "▒");
  // The kit slept until each second turned, never in short polls.
  EXPECT_LE(backend.Presents(), 6);
}

TEST_F(KitEventsTest, ClockStaysOffShownWindows) {
  ShowClock(0, 1, 71, 23, true);
  OpenWindow(1, 3, 10, 0x1F, 1, 0, 0, 0);
  ShowWindow(1, 1, 65, 3, 10);
  backend.WaitMilliseconds(1000).Key('x');
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.Text(1, 73, 6), "─┐0:01");
}

TEST_F(KitEventsTest, WaitForKeyCanLeaveTheKeyForTheNextRead) {
  backend.Click(2, 2).Key('k').WaitTicks(5);
  EXPECT_TRUE(WaitForKey(18, false));
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  EXPECT_EQ(LastKey(), 'k');
  EXPECT_FALSE(WaitForKey(5, true));
  EXPECT_EQ(backend.ScriptLeft(), 0u);
}

TEST_F(KitEventsTest, PointerIsATextBlockWithCountedHides) {
  FillScreen(1, 1, 25, 80, ' ', 0x1F);
  EXPECT_TRUE(MouseInit());
  MoveMouseTo(4, 5);
  backend.Key('a').Key('b').Key('c').Key('d');
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.At(4, 5).attr, 0x1F);  // a driver starts hidden
  ShowMouse();
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.At(4, 5).attr, 0x71);
  HideMouse();
  HideMouse();
  ShowMouse();
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.At(4, 5).attr, 0x1F);  // one hide still outstanding
  ShowMouse();
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.At(4, 5).attr, 0x71);
  EXPECT_EQ(At(4, 5).attr, 0x1F);  // never part of the screen itself
  // A display with a pointer of its own gets no second one.
  backend.SetOwnPointer(true);
  backend.Key('e');
  GetEvent(kWaitEvent);
  EXPECT_EQ(backend.At(4, 5).attr, 0x1F);
}

class Recorder : public EventClient {
 public:
  explicit Recorder(int answer) : answer_(answer) {}
  int OfferInput(const InputEvent& input) override {
    seen.push_back(input.key);
    return input.key == 'm' ? answer_ : kNotTaken;
  }
  std::vector<int> seen;

 private:
  int answer_;
};

TEST_F(KitEventsTest, MenuBarIsOfferedInputBeforeHotKeysAndTheForm) {
  class Menu : public EventClient {
   public:
    explicit Menu(WindowKit& kit) : kit_(kit) {}
    int OfferInput(const InputEvent& input) override {
      if (input.key != 'm') return kNotTaken;
      kit_.SetMenuCode(203);
      return kEventMenuPicked;
    }

   private:
    WindowKit& kit_;
  } menu(kit);
  Recorder form(EventClient::kConsumed);
  kit.SetMenuClient(&menu);
  kit.SetFormClient(&form);
  DefineHotKey(1, kF4);
  backend.Key('m').Key(kF4).Key('x').Key(27);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventMenuPicked);
  EXPECT_EQ(GetEvent(kMenuCode), 203);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventHotKey);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventOtherKey);
  EXPECT_EQ(GetEvent(kWaitEvent), kEventEscape);
  // The menu's key and the hot key never reached the form.
  EXPECT_EQ(form.seen, (std::vector<int>{'x', 27}));
}

}  // namespace
}  // namespace ohmara
