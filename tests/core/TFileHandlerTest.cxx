/*
 * Passes bytes through a pipe to check how the event loop calls a registered file handler: not
 * while the pipe is empty, once per dispatch when it holds data. It also checks that a dispatch
 * returns when no handler is left.
 */
#include "TList.h"
#include "TSysEvtHandler.h"
#include "TSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
class CountingHandler : public TFileHandler {
public:
   explicit CountingHandler(int fd) : TFileHandler(fd, kRead) {}
   Bool_t Notify() override
   {
      char c;
      // Takes one byte per call, so the unread rest keeps the descriptor ready and "ab" needs two
      // notifications.
      if (::read(GetFd(), &c, 1) == 1) fRead += c;
      ++fCalls;
      return kTRUE;
   }
   std::string fRead;
   int fCalls = 0;
};
} // namespace

TEST(TFileHandler, TheLoopNotifiesAHandlerWhoseDescriptorIsReady)
{
   int fds[2];
   ASSERT_EQ(pipe(fds), 0);
   CountingHandler handler(fds[0]);
   handler.Add();
   EXPECT_EQ(gSystem->GetListOfFileHandlers()->GetSize(), 1);
   // nothing to read: a pending-only dispatch returns at once
   EXPECT_FALSE(gSystem->DispatchOneEvent(kTRUE));
   EXPECT_EQ(handler.fCalls, 0);
   ASSERT_EQ(write(fds[1], "ab", 2), 2);
   // This call may wait, but the pipe already holds data, so it returns after one notification.
   EXPECT_TRUE(gSystem->DispatchOneEvent(kFALSE));
   EXPECT_EQ(handler.fRead, "a");
   gSystem->ProcessEvents();
   EXPECT_EQ(handler.fRead, "ab");
   handler.Remove();
   EXPECT_EQ(gSystem->GetListOfFileHandlers()->GetSize(), 0);
   // without handlers nor a window backend there is nothing to wait for
   EXPECT_FALSE(gSystem->DispatchOneEvent(kFALSE));
   close(fds[0]);
   close(fds[1]);
}
