/*
 * Passes the room's calls straight to a server it owns and holds the queue of messages on their
 * way back. StartGame and RestoreGame create both; before that the other game calls do nothing,
 * while PostMessage can make the queue by itself.
 */
#include "doublecross/rules/DblCrossClient.h"

#include "doublecross/rules/DblCrossServer.h"

DblCrossClient::DblCrossClient(DblCrossHost *host) : host_(host) {}

DblCrossClient::~DblCrossClient() {
  // Left to member order the queue would go first, being declared last. The server was given a
  // pointer to this client, so it is destroyed while the queue still exists.
  server_.reset();
  queue_.reset();
}

// Makes only what is missing, so a second StartGame keeps the same server and any messages still
// waiting.
void DblCrossClient::MakeServer() {
  if (!server_)
    server_ = std::make_unique<DblCrossServer>(this, host_);
  if (!queue_)
    queue_ = std::make_unique<DblCrossQueue>();
}

void DblCrossClient::StartGame(bool useBlock, const DblCrossPlayerBlock *block) {
  MakeServer();
  server_->StartGame(useBlock, block);
}

void DblCrossClient::Doit(int32_t ticksLeft) {
  if (server_)
    server_->Doit(ticksLeft);
}

void DblCrossClient::PlayTile(char letter, int32_t x, int32_t y, int16_t player, int16_t rackSlot) {
  if (server_)
    server_->PlayTile(letter, x, y, player, rackSlot);
}

void DblCrossClient::PlayBomb(int16_t bombCode, int32_t x, int32_t y, int16_t player, int16_t bombSlot) {
  if (server_)
    server_->PlayBomb(bombCode, x, y, player, bombSlot);
}

void DblCrossClient::EndTurn() {
  if (server_)
    server_->EndTurn();
}

void DblCrossClient::ExchangeRack() {
  if (server_)
    server_->ExchangeRack();
}

void DblCrossClient::UndoTile() {
  if (server_)
    server_->UndoTile();
}

void DblCrossClient::EndGame() {
  if (server_)
    server_->EndGame();
}

void DblCrossClient::ClearPasses() {
  if (server_)
    server_->ClearPasses();
}

void DblCrossClient::SetTurnTimerRunning(bool running) {
  if (server_)
    server_->SetTurnTimerRunning(running);
}

void DblCrossClient::SetComputerTurn(bool isComputer) {
  if (server_)
    server_->SetComputerTurn(isComputer);
}

void DblCrossClient::RestartGame(const DblCrossPlayerBlock *block) {
  if (server_)
    server_->RestartGame(block);
}

void DblCrossClient::UpdatePlayers(const DblCrossPlayerBlock *block, bool playersChanged) {
  if (server_)
    server_->UpdatePlayers(block, playersChanged);
}

void DblCrossClient::SaveGame(uint8_t *buffer, uint16_t timeLeft) {
  if (server_)
    server_->SaveGame(buffer, timeLeft);
}

bool DblCrossClient::RestoreGame(const uint8_t *saved, int size) {
  // The server is made before the saved data is examined, so it exists even after a refused
  // restore.
  MakeServer();
  return server_->RestoreGame(saved, size);
}

void DblCrossClient::PostMessage(int32_t type, const void *payload) {
  if (!queue_)
    queue_ = std::make_unique<DblCrossQueue>();
  queue_->AddToEnd(std::make_unique<DblCrossMessage>(type, payload));
}

// The caller owns the message it gets; null means there was none to take.
std::unique_ptr<DblCrossMessage> DblCrossClient::PopMessage() { return queue_ ? queue_->PopFront() : nullptr; }

void DblCrossClient::FlushMessages() {
  // Each popped message is destroyed as soon as the condition has been tested, so the loop needs
  // no body.
  while (PopMessage()) {
  }
}
