#include "forms/faturamento/CaixaNotaSaida.h"

#include <utility>

#include "Lib/core/KvAmbiente.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Params.h"

namespace {

constexpr const char* SqlNotasDaSerie =
    "select NOTAFISCALSAIDA.PK, NOTAFISCALSAIDA.CODIGONOTA, NOTAFISCALSAIDA.DATAEMISSAO, ENTIDADES.CODIGO,\n"
    "  NOTAFISCALSAIDA.NOMECLIENTE\n"
    "from NOTAFISCALSAIDA\n"
    "  left join ENTIDADES on ENTIDADES.PK = NOTAFISCALSAIDA.FK_ENTIDADES\n"
    "where ClausulaLookup and NOTAFISCALSAIDA.FK_EMPRESAS = :FK_EMPRESAS and NOTAFISCALSAIDA.FK_SERIENOTA = :FK_SERIENOTA";

}  // namespace

TKvDbLookupComboBox* CaixaNotaDaSerie(TComponent* Dono, const std::string& Nome, std::function<int()> Serie) {
  TKvDbLookupComboBox* C =
      CriaCaixaSelecao(Dono, Nome, "NOTAFISCALSAIDA;ENTIDADES;", SqlNotasDaSerie, "CODIGONOTA",
                       "CODIGONOTA;DATAEMISSAO;CODIGO;NOMECLIENTE;", "Código Nota;Emissão;Código Cliente;Cliente;");
  C->KeyFieldAssociado = "NOMECLIENTE";
  C->ListFieldPicture = ";dd/mm/yyyy;;;";
  C->OnBeforeAtivaSelect = [C, Serie = std::move(Serie)](TComponent*) {
    C->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    C->Params.ParamByName("FK_SERIENOTA").Value = TValor::Inteiro32(Serie());
  };
  return C;
}
