// The floor of a row that shows a frame: the best a bare X client gets for the same work,
// on the same server in the same run. It fills a 32-bit frame of its own in X shared memory
// with one grey (memset), puts it whole with one shared-memory request and waits for the
// server (XSync), a frame at a time; its window lies on the server's second screen where
// there is one, so that it hides nothing of the row's window and nothing of it is hidden.
#pragma once
#include <memory>

class XClientFloor {
public:
  XClientFloor(int width, int height);
  ~XClientFloor();
  XClientFloor(const XClientFloor &) = delete;
  XClientFloor &operator=(const XClientFloor &) = delete;
  // False without an X server that shares memory with us: Seconds() stays at 1e9 then.
  bool Ready() const { return client_ != nullptr; }
  // True when its window has a screen of its own (else it may overlap the row's window).
  bool OwnScreen() const;
  void Sample(int frames);
  double Seconds() const { return best_; }
  // The mean processor time of a frame on our side (the server's work not in it).
  double CpuSeconds() const { return frames_ ? cpuSeconds_ / frames_ : 0; }

private:
  struct Client;
  std::unique_ptr<Client> client_;
  double best_ = 1e9, cpuSeconds_ = 0;
  int frames_ = 0;
};
