#include "backend/posix_write.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

// More than a pipe holds, so write() returns short counts while the reader drains it.
TEST(WriteWholeBuffer, WritesEveryByteThroughShortWrites) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::vector<unsigned char> sent(1 << 20);
  for (size_t i = 0; i < sent.size(); ++i)
    sent[i] = static_cast<unsigned char>(i * 7 + i / 251);
  std::vector<unsigned char> received;
  std::thread reader([&] {
    unsigned char chunk[4096];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;)
      received.insert(received.end(), chunk, chunk + n);
  });
  EXPECT_TRUE(compat::WriteWholeBuffer(fds[1], sent.data(), sent.size()));
  close(fds[1]);
  reader.join();
  close(fds[0]);
  EXPECT_EQ(received, sent);
}

TEST(WriteWholeBuffer, FailsOnADescriptorThatCannotBeWritten) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[1]);
  EXPECT_FALSE(compat::WriteWholeBuffer(fds[0], "x", 1)); // the read end
  close(fds[0]);
  EXPECT_FALSE(compat::WriteWholeBuffer(fds[0], "x", 1)); // closed
  EXPECT_TRUE(compat::WriteWholeBuffer(fds[0], "", 0));  // nothing to write
}
