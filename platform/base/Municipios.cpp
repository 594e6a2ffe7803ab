#include "platform/base/Municipios.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/base/InteiroEstrito.h"

namespace {

struct TMunicipioIbgeTom {
  int32_t Ibge;
  int16_t Tom;
  const char* Nome;
  const char* Uf;
};

constexpr TMunicipioIbgeTom Municipios[] = {
#include "platform/base/TabelaMunicipios.inc"
};

constexpr int MaiorTom = 9997;

static_assert(std::adjacent_find(std::begin(Municipios), std::end(Municipios),
                                 [](const auto& A, const auto& B) { return A.Ibge >= B.Ibge; }) ==
                  std::end(Municipios),
              "municipalities must be sorted by IBGE code, each code once");

// IBGE code per TOM code, 0 where no municipality has that TOM code.
constexpr auto IbgePorTom = [] {
  std::array<int32_t, MaiorTom + 1> Tabela{};
  for (const auto& M : Municipios) {
    if (M.Tom < 1 || M.Tom > MaiorTom || Tabela[M.Tom] != 0)
      throw "TOM code out of range or repeated";
    Tabela[M.Tom] = M.Ibge;
  }
  return Tabela;
}();

const TMunicipioIbgeTom* BuscaIbge(int32_t CodigoIbge) {
  const auto Achado =
      std::lower_bound(std::begin(Municipios), std::end(Municipios), CodigoIbge,
                       [](const TMunicipioIbgeTom& M, int32_t Codigo) { return M.Ibge < Codigo; });
  return Achado != std::end(Municipios) && Achado->Ibge == CodigoIbge ? Achado : nullptr;
}

}  // namespace

bool ExisteMunicipioIbge(int32_t CodigoIbge) { return BuscaIbge(CodigoIbge) != nullptr; }

std::string ConverteMunicipioIbgeParaTom(int32_t CodigoIbge) {
  if (const TMunicipioIbgeTom* Achado = BuscaIbge(CodigoIbge)) {
    char Tom[8];
    std::snprintf(Tom, sizeof Tom, "%04d", Achado->Tom);
    return Tom;
  }
  if (CodigoIbge >= 1 && CodigoIbge <= 9999) return std::to_string(CodigoIbge);
  return {};
}

std::vector<TMunicipio> ListaMunicipios() {
  std::vector<TMunicipio> Lista;
  Lista.reserve(std::size(Municipios));
  for (const auto& M : Municipios) Lista.push_back({M.Ibge, M.Nome, M.Uf});
  return Lista;
}

std::string ConverteCodigoParaMunicipioIbge(std::string_view CodigoTom) {
  const int64_t Tom = LeInteiroEstrito(CodigoTom);
  if (Tom < 0 || Tom > MaiorTom || IbgePorTom[Tom] == 0) return "-1";
  return std::to_string(IbgePorTom[Tom]);
}
