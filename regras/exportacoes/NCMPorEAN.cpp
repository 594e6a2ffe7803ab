/*
 * Gives products the NCM that the table holds for their barcode, adding registrations for codes
 * not yet in Registros.
 */
#include "regras/exportacoes/NCMPorEAN.h"

#include "platform/base/Texto.h"
#include "regras/exportacoes/TabelaIBPT.h"

void AplicaNCMPorEAN(std::vector<TProdutoNCMEAN>& Produtos, const std::map<std::string, std::string>& Tabela,
                     std::vector<TRegistroNCM>& Registros, const std::function<int()>& NovaChave) {
  // Holds positions, not pointers, because push_back may move the elements of Registros.
  std::map<std::string, size_t> PorCodigo;
  // emplace keeps the first entry, so of two registrations with the same trimmed code the earlier
  // one is used.
  for (size_t I = 0; I < Registros.size(); ++I) PorCodigo.emplace(Utf8::Apara(Registros[I].Codigo), I);
  for (TProdutoNCMEAN& P : Produtos) {
    if (P.CodigoBarra <= 0) continue;
    const auto Achado = Tabela.find(std::to_string(P.CodigoBarra));
    if (Achado == Tabela.end()) continue;
    const std::string Ncm = FormataCodigoNCM(Utf8::Apara(Achado->second));
    if (Ncm.empty()) continue;
    auto Registro = PorCodigo.find(Ncm);
    if (Registro == PorCodigo.end()) {
      Registros.push_back({NovaChave(), Ncm, true});
      Registro = PorCodigo.emplace(Ncm, Registros.size() - 1).first;
    }
    // A product that already has an NCM keeps it and only shows the table's code in NCMEAN.
    if (P.PkNCM == 0) {
      P.PkNCM = Registros[Registro->second].Pk;
      P.CodigoNCM = Ncm;
    }
    P.NCMEAN = Ncm;
    P.Marcado = true;
  }
}
