#include "forms/faturamento/DMBoletos.h"

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/financeiro/Boletos.h"

namespace RB = RegrasBoletos;

TDMBoletos::TDMBoletos(TComponent* Dono) {
  CriaEmissao(Dono);
  if (TDMClient* Cliente = DMClient()) {
    ShCBoletos.ParentConnection = &Cliente->SCGeralLoja;
    ShCProxNumBoleto.ParentConnection = &Cliente->SCGeralLoja;
  }
  ShCBoletos.ChildName = "DMCadBoletos";
  ShCProxNumBoleto.ChildName = "DMCadBoletos";
  for (auto [Dados, Provedor] :
       {std::pair{&cdsBoletos, "dspCadBoletos"}, std::pair{&cdsParcPagarReceber, "dspParcPagarReceber"},
        std::pair{&cdsDadosCarteira, "dspDadosCarteira"}, std::pair{&cdsBoletosEmitir, "dspBoletosEmitir"},
        std::pair{&cdsDadosEmitente, "dspDadosEmitente"}}) {
    Dados->RemoteServer = &ShCBoletos;
    Dados->ProviderName = Provedor;
  }
  cdsProxNumBoleto.RemoteServer = &ShCProxNumBoleto;
  cdsProxNumBoleto.ProviderName = "dspProxNumBoleto";
  cdsBoletos.AfterOpen = [this](TClientDataSet& D) {
    cdsHistoricoBoleto.SetDataSetField(&D.FieldByName("QHistoricoBoleto"));
    cdsBoletoParcPagarReceber.SetDataSetField(&D.FieldByName("QBoletoParcPagarReceber"));
    // The database keys the history and link rows.
    cdsHistoricoBoleto.FieldByName("PK").Required = false;
    cdsBoletoParcPagarReceber.FieldByName("PK").Required = false;
  };
}

int TDMBoletos::ProximoNumero(int Carteira) {
  cdsProxNumBoleto.Close();
  cdsProxNumBoleto.FetchParams();
  cdsProxNumBoleto.Params.ParamByName("iPkCarteirasContaCorrente").Value = TValor::Inteiro32(Carteira);
  cdsProxNumBoleto.Abre();
  const int Numero = cdsProxNumBoleto.FieldByName("IRESULT").AsInteger();
  cdsProxNumBoleto.Close();
  return Numero;
}

void TDMBoletos::NovoBoleto(int Carteira) {
  TKvClientDataSet& P = cdsParcPagarReceber;
  TKvClientDataSet& C = cdsDadosCarteira;
  TKvClientDataSet& B = cdsBoletos;
  const auto Campo = [&B](const char* Nome) -> TField& { return B.FieldByName(Nome); };
  B.Append();
  Campo("PK").SetAsInteger(LeGenerator("G_BOLETOS"));
  Campo("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  Campo("FK_CARTEIRASCONTACORRENTE").SetAsInteger(Carteira);
  Campo("FK_ENTIDADES").SetAsInteger(P.FieldByName("FK_ENTIDADES").AsInteger());
  Campo("NUMERODOCUMENTO").SetAsString(RB::RemoveZerosEsquerda(P.FieldByName("DOCUMENTOPARCELA").AsString()));
  if (C.FieldByName("GERANUMEROBOLETO").AsString() == "S") {
    const std::string Numero = std::to_string(ProximoNumero(Carteira));
    Campo("NOSSONUMERO").SetAsString(Numero);
    Campo("DIGITOVERIFICADOR")
        .SetAsString(RB::CalculaDigitoNossoNumero(
            C.FieldByName("CODIGOBANCO").AsInteger(), C.FieldByName("CODIGOAGENCIA").AsString(),
            C.FieldByName("DIGITOAGENCIA").AsString(), C.FieldByName("CONTACORRENTE").AsString(),
            C.FieldByName("DIGITOCONTA").AsString(), C.FieldByName("CODIGO").AsString(), Numero,
            C.FieldByName("IDENTIFICACAOEMPRESA").AsString()));
  }
  const Currency Valor = P.FieldByName("VALORTOTAL").AsCurrency();
  const TDateTime Vencimento = P.FieldByName("DATAVENCIMENTO").AsDateTime();
  Campo("VALOR").SetAsCurrency(Valor);
  Campo("EMISSAO").SetAsDateTime(P.FieldByName("DATAEMISSAO").AsDateTime());
  Campo("VENCIMENTO").SetAsDateTime(Vencimento);
  const RB::TConfiguracaoBoletos Configuracao{
      .PercDesconto = C.FieldByName("PERCDESCONTOBOLETOS").AsCurrency(),
      .DiasLimiteDesconto = C.FieldByName("DIASLIMITEDESCONTOBOLETOS").AsInteger(),
      .PercMulta = C.FieldByName("PERCMULTABOLETOS").AsCurrency(),
      .DiasMulta = C.FieldByName("DIASMULTABOLETOS").AsInteger(),
      .PercMora = C.FieldByName("PERCMORABOLETOS").AsCurrency(),
      .DiasMora = C.FieldByName("DIASMORABOLETOS").AsInteger()};
  const RB::TValoresBoleto V = RB::ValoresBoleto(Valor, Vencimento, Configuracao);
  Campo("PERCDESCONTO").SetAsCurrency(Configuracao.PercDesconto);
  Campo("VALORDESCONTO").SetAsCurrency(V.ValorDesconto);
  Campo("PERCMULTA").SetAsCurrency(Configuracao.PercMulta);
  Campo("PERCMORA").SetAsCurrency(Configuracao.PercMora);
  for (const auto& [Nome, Data] : {std::pair{"LIMITEDESCONTO", V.LimiteDesconto}, std::pair{"DATAMULTA", V.DataMulta},
                                   std::pair{"DATAMORA", V.DataMora}})
    if (Data != 0) Campo(Nome).SetAsDateTime(Data);
  for (const char* Instrucao : {"FK_INSTRUCOESCNAB1", "FK_INSTRUCOESCNAB2", "FK_INSTRUCOESCNAB3", "FK_INSTRUCOESCNAB4"})
    if (!C.FieldByName(Instrucao).IsNull()) Campo(Instrucao).SetAsInteger(C.FieldByName(Instrucao).AsInteger());
  B.Post();
  cdsHistoricoBoleto.Append();
  cdsHistoricoBoleto.FieldByName("FK_BOLETOS").SetAsInteger(Campo("PK").AsInteger());
  cdsHistoricoBoleto.FieldByName("DATA").SetAsDateTime(Date());
  cdsHistoricoBoleto.FieldByName("FK_STATUSBOLETO").SetAsInteger(1);
  cdsHistoricoBoleto.Post();
  cdsBoletoParcPagarReceber.Append();
  cdsBoletoParcPagarReceber.FieldByName("FK_BOLETOS").SetAsInteger(Campo("PK").AsInteger());
  cdsBoletoParcPagarReceber.FieldByName("FK_PARCPAGARRECEBER").SetAsInteger(P.FieldByName("PK").AsInteger());
  cdsBoletoParcPagarReceber.Post();
}

bool TDMBoletos::GeraBoletos(int NotaFiscal, int Carteira) {
  cdsBoletos.Close();
  cdsBoletos.FetchParams();
  cdsBoletos.Params.ParamByName("TipoSelect").Value = TValor::Inteiro32(3);
  cdsBoletos.Params.ParamByName("Pk").Value = TValor::Inteiro32(0);
  cdsBoletos.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsBoletos.Abre();
  cdsParcPagarReceber.Close();
  cdsParcPagarReceber.FetchParams();
  cdsParcPagarReceber.Params.ParamByName("iFK_NotaFiscalSaida").Value = TValor::Inteiro32(NotaFiscal);
  cdsParcPagarReceber.Abre();
  cdsDadosCarteira.Close();
  cdsDadosCarteira.FetchParams();
  cdsDadosCarteira.Params.ParamByName("iFK_CarteirasContaCorrente").Value = TValor::Inteiro32(Carteira);
  cdsDadosCarteira.Abre();
  for (cdsParcPagarReceber.First(); !cdsParcPagarReceber.Eof(); cdsParcPagarReceber.Next()) NovoBoleto(Carteira);
  bool Gravou = false;
  try {
    Gravou = cdsBoletos.GravaComTransacao();
  } catch (const std::exception&) {
    // The database's refusal: the transaction is undone and reported below.
  }
  if (Gravou) return true;
  Mensagem("Erro na gravação dos Boletos.", 1);
  return false;
}

bool GeraBoletosNotaFiscal(int NotaFiscal, int Carteira) {
  TDMBoletos Boletos;
  if (Carteira == 0) Carteira = AbreRotinaNomeada("AbreSelCarteiraContaCorrente", nullptr, 0);
  if (Carteira == 0) return false;
  return Boletos.GeraBoletos(NotaFiscal, Carteira);
}
