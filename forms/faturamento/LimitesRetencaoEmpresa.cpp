/*
 * Turns the store settings row into the limits used by the retention rules, and the answer of a
 * procedure into the customer's earlier retentions. Both return plain structures and keep no state
 * here.
 */
#include "forms/faturamento/LimitesRetencaoEmpresa.h"

#include "Lib/core/DMKovraLoja.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace {

namespace RTN = RegrasTotaisNota;

// A floor's value and comparison ("A": below it, "N": not above it).
void LeLimiteRetencao(RTN::TLimiteRetencao& Limite, const char* Valor, const char* Comparacao) {
  const TField& V = CampoConfiguracaoLoja(Valor);
  // A null setting leaves the value the structure was built with, which differs from a setting of
  // 0: 0 does overwrite it.
  if (!V.IsNull()) Limite.Valor = V.AsBCD();
  const std::string C = CampoConfiguracaoLoja(Comparacao).AsString();
  // Any other letter, or an empty one, keeps the comparison already in the structure.
  if (C == "A") Limite.Comparacao = RTN::TLimiteRetencao::AbaixoDe;
  if (C == "N") Limite.Comparacao = RTN::TLimiteRetencao::NaoMaiorQue;
}

}  // namespace

RTN::TLimitesRetencao LimitesRetencaoEmpresa() {
  RTN::TLimitesRetencao L;
  LeLimiteRetencao(L.Inss, "LimiteRetencaoInss", "ComparacaoLimiteInss");
  LeLimiteRetencao(L.Ir, "LimiteRetencaoIr", "ComparacaoLimiteIr");
  LeLimiteRetencao(L.PisCofinsCsll, "LimiteRetencaoPisCofinsCsll", "ComparacaoLimitePisCofinsCsll");
  const TField& Piso = CampoConfiguracaoLoja("PisoMensalPisCofinsCsll");
  if (!Piso.IsNull()) L.PisoMensalPisCofinsCsll = Piso.AsBCD();
  const TField& Inicio = CampoConfiguracaoLoja("InicioRetencaoPorNota");
  if (!Inicio.IsNull()) L.InicioRetencaoPorNota = Inicio.AsDateTime();
  // Just "S" turns accumulation on; an empty setting means no.
  L.AcumulaRetencoesMes = CampoConfiguracaoLoja("AcumulaRetencoesMes").AsString() == "S";
  return L;
}

RTN::TRetencoesAnteriores RetencoesAnterioresLidas(const TClientDataSet& Resposta) {
  // Without a row, the value-initialised structure is returned and no field is read.
  if (Resposta.IsEmpty()) return {};
  const auto V = [&Resposta](const char* C) { return Resposta.FieldByName(C).AsBCD(); };
  return {.Base = V("NBASEANTERIOR"),
          .Pis = V("NVALORPISRETIDO"),
          .Cofins = V("NVALORCOFINSRETIDO"),
          .Csll = V("NVALORCSLLRETIDO"),
          .Ir = V("NVALORIRRETIDO")};
}
