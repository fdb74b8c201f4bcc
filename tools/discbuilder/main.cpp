// discbuilder DATA OUT: builds the placeholder data set described by DATA/disc.manifest.
#include "manifest.h"

#include <fstream>
#include <iostream>
#include <sstream>

// Exit code 2 means a wrong call, 1 a missing manifest or the first step that failed, and 0 a
// finished data set. After a 1, files that earlier steps wrote directly can remain in the output
// folder.
int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: discbuilder DATA-FOLDER OUTPUT-FOLDER\n";
    return 2;
  }
  std::filesystem::path data = argv[1], out = argv[2];
  std::ifstream manifest(data / "disc.manifest");
  if (!manifest) {
    std::cerr << "discbuilder: no " << (data / "disc.manifest").string() << "\n";
    return 1;
  }
  std::stringstream text;
  text << manifest.rdbuf();
  std::string error = discbuilder::RunSteps(discbuilder::ParseManifest(text.str()), data, out);
  if (!error.empty()) {
    std::cerr << "discbuilder: " << error << "\n";
    return 1;
  }
  return 0;
}
