// What the sign-in dialog asks of the unit of new and deleted persons: the New button
// (and an empty list at Refresh) opens the new-player dialog over it, the Delete button
// deletes the selected person.
#pragma once

class LoginDialog;

void OpenNewPlayerDialog(LoginDialog &dialog);
void DeleteSelectedLoginPlayer(LoginDialog &dialog);
