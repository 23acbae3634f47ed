#ifndef VN_PLATFORM_WEB_PAGE_TURN_H
#define VN_PLATFORM_WEB_PAGE_TURN_H

namespace vn {

/// The browser runs the page's events, timers and painting only while the
/// game's code waits: these hand it its turn (the code resumes afterwards,
/// under ASYNCIFY).
///@{

/// Waits about `milliseconds`, the page running meanwhile; on a visible page
/// it may end in an animation frame after then, before the refresh is painted.
void givePageTurn(int milliseconds);

/// Waits, the page running meanwhile, for the display's refresh nearest to
/// `milliseconds` from now (the one whose animation frame is running, if it
/// is the nearest), and returns before that refresh is painted: what the
/// canvas gets then is shown in it. Should no refresh come within two
/// refreshes of that time, returns then. False at once, without waiting,
/// where the page gets no animation frames (no page, or a hidden tab).
bool givePageTurnUntilRefresh(int milliseconds);

/// Gives the page a turn if it has had none for a while: a game that cannot
/// keep up never sleeps, and the page would freeze.
void givePageTurnIfOverdue();
///@}

} // namespace vn

#endif
