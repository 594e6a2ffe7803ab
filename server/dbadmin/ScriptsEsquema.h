#pragma once
// The schema scripts of server/schema, embedded into the program when it is
// built, in the order of their versions.
#include <string>
#include <string_view>
#include <vector>

struct TScriptEsquema {
  int Versao;
  std::string Nome;
  std::string_view Texto;
};

const std::vector<TScriptEsquema>& ScriptsDoEsquema();
