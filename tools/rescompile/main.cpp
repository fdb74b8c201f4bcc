// Turns a program's resource script into a C++ source that embeds and registers its
// resources (see script.h for the script's lines). Pictures are drawn from simple
// shapes with labels through the stand-in's GDI.
#include "encode.h"
#include "script.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
std::string CIdentifier(size_t index) { return "resource" + std::to_string(index); }

std::string Quoted(const std::string &s) {
  std::string out = "\"";
  for (char c : s)
    out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
  return out + "\"";
}

std::string Source(const std::vector<rescompile::Resource> &resources) {
  std::ostringstream out;
  out << "// Written by rescompile from a resource script; do not edit.\n"
         "#include \"wince/resources.h\"\n\n#include <iterator>\n\nnamespace {\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    out << "const BYTE " << CIdentifier(i) << "[] = {";
    for (size_t b = 0; b < resources[i].bytes.size(); ++b)
      out << (b % 24 ? "" : "\n ") << int(resources[i].bytes[b]) << ",";
    out << "0};\n";
  }
  out << "const compat::ResourceEntry kEntries[] = {\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    const auto &r = resources[i];
    out << "    {" << (r.typeName.empty() ? "nullptr" : Quoted(r.typeName)) << ", " << r.typeId << ", nullptr, " << r.id
        << ", " << CIdentifier(i) << ", " << r.bytes.size() << "},\n";
  }
  out << "};\nstruct Registration {\n  Registration() { compat::RegisterResources(kEntries, std::size(kEntries)); }\n"
         "} registration;\n} // namespace\n";
  return out.str();
}
} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: rescompile SCRIPT OUTPUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::vector<rescompile::Resource> resources;
  std::string error;
  if (!rescompile::Compile(in, resources, error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temporary);
    out << Source(resources);
    if (!out.flush())
      return 1;
  }
  return std::rename(temporary.c_str(), argv[2]) == 0 ? 0 : 1;
}
