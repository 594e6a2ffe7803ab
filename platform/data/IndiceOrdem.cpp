#include "platform/data/IndiceOrdem.h"

#include <algorithm>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Registro.h"

TIndiceOrdem::TIndiceOrdem(std::string_view IndexFieldNames, const TProcuraSlot& ProcuraSlot) {
  while (!IndexFieldNames.empty()) {
    const size_t Fim = std::min(IndexFieldNames.find(';'), IndexFieldNames.size());
    std::string Nome = Utf8::Apara(IndexFieldNames.substr(0, Fim));
    IndexFieldNames.remove_prefix(std::min(Fim + 1, IndexFieldNames.size()));
    bool Descendente = false;
    if (const size_t DoisPontos = Nome.rfind(':'); DoisPontos != std::string::npos) {
      const std::string Sentido = Utf8::Maiusculas(Utf8::Apara(Nome.substr(DoisPontos + 1)));
      if (Sentido != "A" && Sentido != "D") throw EDatabaseError("Sentido de ordem inválido: '" + Nome + "'");
      Descendente = Sentido == "D";
      Nome = Utf8::Apara(Nome.substr(0, DoisPontos));
    }
    if (Nome.empty()) continue;
    const std::optional<int> Slot = ProcuraSlot(Nome);
    if (!Slot) throw EDatabaseError("Campo '" + Nome + "' não encontrado");
    FChaves.push_back({*Slot, Descendente});
  }
}

int TIndiceOrdem::Compara(const TRegistro& A, const TRegistro& B) const {
  for (const TChave& C : FChaves) {
    const TValor& VA = A.Valor(static_cast<size_t>(C.Slot));
    const TValor& VB = B.Valor(static_cast<size_t>(C.Slot));
    int R;
    if (VA.EhInteiro() && VB.EhInteiro())
      R = VA.ComoInteiro() < VB.ComoInteiro() ? -1 : (VA.ComoInteiro() > VB.ComoInteiro() ? 1 : 0);
    else
      R = ComparaValores(VA, VB);
    if (R != 0) return C.Descendente ? -R : R;
  }
  return 0;
}

void TIndiceOrdem::Ordena(std::vector<TRegistro*>& Registros) const {
  std::stable_sort(Registros.begin(), Registros.end(),
                   [this](const TRegistro* A, const TRegistro* B) { return Compara(*A, *B) < 0; });
}

size_t TIndiceOrdem::Posicao(const std::vector<TRegistro*>& Registros, const TRegistro& Registro) const {
  const auto It = std::upper_bound(Registros.begin(), Registros.end(), &Registro,
                                   [this](const TRegistro* A, const TRegistro* B) { return Compara(*A, *B) < 0; });
  return static_cast<size_t>(It - Registros.begin());
}
