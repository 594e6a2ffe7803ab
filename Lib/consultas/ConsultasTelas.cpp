#include "Lib/consultas/ConsultasTelas.h"

#include <stdexcept>

const std::vector<DefinicaoConsultaTela>& ConsultasTelas() {
  static const std::vector<DefinicaoConsultaTela> Todas = [] {
    std::vector<DefinicaoConsultaTela> R;
    for (const auto* Area : {&ConsultasCadastros(), &ConsultasFaturamento(), &ConsultasFiscal(), &ConsultasProdutos(),
                             &ConsultasSistema(), &ConsultasVendas()})
      R.insert(R.end(), Area->begin(), Area->end());
    return R;
  }();
  return Todas;
}

const DefinicaoConsultaTela& ProcuraConsultaTela(std::string_view Nome) {
  for (const DefinicaoConsultaTela& C : ConsultasTelas())
    if (C.Nome == Nome) return C;
  throw std::logic_error("Consulta desconhecida: " + std::string(Nome));
}
