// The launcher's single-instance check against the product named in ".\autorun.inf".
#pragma once

// False while another program holds the mutex named by "IdentFile" (section "Lundar" of
// the current folder's "autorun.inf"); true without the key or the file.
bool ProbeIdentMutex();
