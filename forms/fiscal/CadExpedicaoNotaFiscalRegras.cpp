#include "forms/fiscal/CadExpedicaoNotaFiscalRegras.h"

#include <string>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"

namespace {

bool EditandoExpedicao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

}  // namespace

void RegrasCadExpedicaoNotaFiscal::CarimbaSolicitacao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!EditandoExpedicao(D)) D.Edit();
  const TKvAmbiente& A = KvAmbiente();
  D.FieldByName("FK_Usuarios").SetAsInteger(A.iPkUsuario);
  D.FieldByName("NomeUsuario").SetAsString(A.NomeUsuario);
  D.FieldByName("DataSolicitacao").SetAsDateTime(Date());
  D.FieldByName("HoraSolicitacao").SetAsString(FormatDateTime("hh:nn", Now()));
}

void RegrasCadExpedicaoNotaFiscal::CopiaDadosNota(TTelaGenerica& Tela) {
  TKvClientDataSet& Notas = Tela.Detalhe("NotasExpedidas")->DataSet;
  if (!EditandoExpedicao(Notas)) return;
  const TField& Chave = Notas.FieldByName("FK_NotaFiscalSaida");
  if (Chave.IsNull()) return;
  auto Nota = DataSetAdHoc(
      "select N.CODIGONOTA, N.NOMECLIENTE, N.DATAEMISSAO, N.TOTALNOTASAIDA, N.TOTALPESOBRUTO, N.TOTALVOLUMES,\n"
      "  S.CODSERIENOTA, A.ENDERECO, A.NUMERO, A.COMPLEMENTO, A.BAIRRO, A.CIDADE, A.UF, A.CEP\n"
      "from NOTAFISCALSAIDA N\n"
      "  left outer join SERIENOTA S on S.PK = N.FK_SERIENOTA\n"
      "  left outer join ENDERECOSNFSAIDA A on A.PK = (select min(Y.PK) from ENDERECOSNFSAIDA Y\n"
      "    where Y.FK_NOTAFISCALSAIDA = N.PK and Y.FK_TIPOENDERECO = 4)\n"
      "where N.PK = :PK and N.FK_EMPRESAS = :FK_EMPRESAS");
  Nota->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave.AsInteger());
  Nota->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Nota->Abre();
  if (Nota->IsEmpty()) return;
  const struct {
    const char *Destino, *Origem;
  } Copias[] = {{"CodigoNota", "CODIGONOTA"},          {"NomeCliente", "NOMECLIENTE"},
                {"DataEmissao", "DATAEMISSAO"},        {"TotalNotaSaida", "TOTALNOTASAIDA"},
                {"CodSerieNota", "CODSERIENOTA"},      {"EnderecoEntrega", "ENDERECO"},
                {"NumeroEntrega", "NUMERO"},           {"ComplementoEnderecoEntrega", "COMPLEMENTO"},
                {"BairroEntrega", "BAIRRO"},           {"CidadeEntrega", "CIDADE"},
                {"UFEntrega", "UF"},                   {"CEPEntrega", "CEP"},
                {"PesoTotalNota", "TOTALPESOBRUTO"},   {"QuantidadeVolumes", "TOTALVOLUMES"}};
  for (const auto& C : Copias) Notas.FieldByName(C.Destino).SetValue(Nota->FieldByName(C.Origem).Value());
}
