#ifndef VN_SPRITE_TOOL_EXIT_STATUS_H
#define VN_SPRITE_TOOL_EXIT_STATUS_H

namespace sprite_tool {

const int EXIT_DONE = 0;     ///< every file was fine, the work is done
const int EXIT_PROBLEMS = 1; ///< a file has problems, or the work failed
const int EXIT_USAGE = 2;    ///< the command line was not understood

} // namespace sprite_tool

#endif
