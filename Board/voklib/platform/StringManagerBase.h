// A parser and dictionary of key and value pairs read from a resource's text. The
// resource operations are left to the subclass. Pairs from every load end up in one
// sorted table; when a key was loaded more than once, the pair loaded last is found.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class StringManagerBase {
public:
  // keyDelimiter ' ' stands for any white space.
  StringManagerBase(char keyDelimiter = ',', char valueDelimiter = '\n', bool quoting = true);
  virtual ~StringManagerBase();
  StringManagerBase(const StringManagerBase &) = delete;
  StringManagerBase &operator=(const StringManagerBase &) = delete;

  virtual void *OpenResource(uint32_t number) = 0;
  virtual void *OpenResourceByName(const char *name) = 0;
  virtual void CloseResource(void *resource) = 0;
  virtual const uint8_t *GetResourceData(void *resource) = 0;
  virtual uint32_t GetResourceSize(void *resource) = 0;
  virtual int GetLineEnd() { return '\n'; }
  virtual bool IsWhiteSpace(int c) { return c == ' ' || c == '\t' || IsLineBreak(c); }
  virtual bool IsLineBreak(int c) { return c == '\r' || c == '\n'; }
  virtual int Unescape(int c);
  virtual int Match(int c, int onMatch, int otherwise);
  virtual void SkipLine();
  virtual void AddPair(char *key, char *value); // takes both (new[])
  virtual char *ReadToken(char delimiter, char *buffer, size_t maxLen);
  virtual char *ReadKey();
  virtual char *ReadValue();
  virtual void ParsePair();
  virtual void Parse();
  virtual void Sort();
  virtual bool LoadFromResourceNumber(uint32_t number);
  virtual bool LoadFromResourceName(const char *name);
  virtual bool LoadFromResource(void *resource);
  virtual bool CopyString(const char *key, char *buffer, size_t maxLen);
  virtual const char *Find(const char *key);

  // Parses text from memory as one table (the resource path ends here too).
  bool LoadFromText(const uint8_t *text, uint32_t length);
  int GetCount() const { return static_cast<int>(pairs_.size()); }

protected:
  int ReadChar(); // -1 at the end of the text
  void PutBack() { --m_ptr; }

  struct Pair {
    char *key, *value;
    uint32_t order; // load order: the later of two equal keys wins
  };
  std::vector<Pair> pairs_;
  bool sorted_ = true;
  uint32_t nextOrder_ = 0;
  const uint8_t *m_Start = nullptr, *m_ptr = nullptr;
  uint32_t m_Length = 0;
  char keyDelimiter_, valueDelimiter_;
  bool quoting_;
  char *valueBuffer_; // 4096 bytes for the table's lifetime
};
