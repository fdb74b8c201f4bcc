/*
 * Forwards the room's calls to a server made on demand and queues the messages that server posts
 * back. StartGame and SetSaveData create the server; until one of them has run, the other calls do
 * nothing or return false.
 */
#include "words/zadivuvez/WYachtClient.h"

#include "words/zadivuvez/WYachtServer.h"

std::unique_ptr<WYachtMessage> WYachtQueue::PopFront() {
  if (items_.empty())
    return nullptr;
  std::unique_ptr<WYachtMessage> m = std::move(items_.front());
  items_.pop_front();
  return m;
}

WYachtClient::WYachtClient(ZadiVuvezHost *host) : host_(host) {}

// The server keeps a bare pointer to this client and posts through it, so it goes first. Left to
// member order, the queue would be destroyed before it.
WYachtClient::~WYachtClient() {
  server_.reset();
  queue_.reset();
}

void WYachtClient::PostMessage(int32_t type, const void *payload) {
  if (!queue_)
    queue_ = std::make_unique<WYachtQueue>();
  queue_->Append(std::make_unique<WYachtMessage>(type, payload));
}

// Erasing invalidates the iterator, so the search returns at once instead of going on.
std::unique_ptr<WYachtMessage> WYachtQueue::TakeFirst(int32_t type) {
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if (*it && (*it)->Type() == type) {
      std::unique_ptr<WYachtMessage> m = std::move(*it);
      items_.erase(it);
      return m;
    }
  return nullptr;
}

std::unique_ptr<WYachtMessage> WYachtClient::PopMessage() { return queue_ ? queue_->PopFront() : nullptr; }

void WYachtClient::StartGame(bool fromRecord, const WYachtStartRecord *record) {
  if (!server_)
    server_ = std::make_unique<wytsrv::Server>(this, host_);
  if (!queue_)
    queue_ = std::make_unique<WYachtQueue>();
  server_->NewGame(fromRecord, record);
}

void WYachtClient::Restart(const WYachtStartRecord *record) {
  if (server_)
    server_->Restart(record);
}

void WYachtClient::SetPlayers(const WYachtStartRecord *record, bool gameOver, bool wasHuman) {
  if (server_)
    server_->SetPlayers(record, gameOver, wasHuman);
}

void WYachtClient::GetSaveData(uint8_t *buffer, uint16_t timeLeft) {
  if (server_)
    server_->GetSaveData(buffer, timeLeft);
}

// The server is kept even when the blob is refused, but it gets a state only from an accepted one.
bool WYachtClient::SetSaveData(const uint8_t *buffer) {
  if (!server_)
    server_ = std::make_unique<wytsrv::Server>(this, host_);
  if (!queue_)
    queue_ = std::make_unique<WYachtQueue>();
  return server_->SetSaveData(buffer);
}

void WYachtClient::RollDice() {
  if (server_)
    server_->RollDice();
}

// For the computer, true means the word was not recorded. A human word returns false whatever
// happens; its outcome arrives as WYM_WORD_CHECKED.
bool WYachtClient::SubmitWord(const char *word, bool fromComputer) {
  if (!server_)
    return false;
  if (fromComputer)
    return server_->AddComputerWord(word);
  server_->SubmitWord(word);
  return false;
}

void WYachtClient::AddBonus() {
  if (server_)
    server_->AddBonus();
}

void WYachtClient::ScoreCategory(int16_t category, int16_t points) {
  if (server_)
    server_->ScoreCategory(category, points);
}

void WYachtClient::EndWordTime(bool wait) {
  if (server_)
    server_->EndWordTime(wait);
}

void WYachtClient::SetComputerTurn(bool on) {
  if (server_)
    server_->SetComputerTurn(on);
}

void WYachtClient::ComputerScore() {
  if (server_)
    server_->ComputerScore();
}

void WYachtClient::Doit() {
  if (server_)
    server_->Doit();
}
