// The only exceptions of the library: reading past the end of a buffer or file, and file errors.
#pragma once
#include <exception>
#include <string>

namespace ZANAPI {
class MessageException : public std::exception {
public:
  explicit MessageException(std::string message) : message_(std::move(message)) {}
  const char *what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

class ReadBufferException : public MessageException {
  using MessageException::MessageException;
};
class FileReaderException : public MessageException {
  using MessageException::MessageException;
};
class FileWriterException : public MessageException {
  using MessageException::MessageException;
};
} // namespace ZANAPI
