// The batch transmissions of the NF-e: the invoices not sent of a series
// and an issue-date range, the first and last number picked, sent normally
// or under DPEC on "&Confirma"; and the DANFEs of such a range printed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/fiscal/CamposOperacoesDFe.h"
#include "forms/fiscal/RotinasOperacoesDFe.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoLookup.h"
#include "platform/ui/Controles.h"

namespace {

namespace CT = CamposTela;

DefinicaoCampo NumeroRemessaNFe(const char* Campo, const char* Caption, const char* Nome, const char* Lookup) {
  DefinicaoCampo C = CT::Lookup(Campo, Caption, Lookup, true);
  C.Nome = Nome;
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"},
                        {.Parametro = "dInicial", .Campo = "DataInicial"},
                        {.Parametro = "dFinal", .Campo = "DataFinal"}};
  return C;
}

std::vector<DefinicaoCampo> CamposRemessaNFe(const char* Lookup) {
  DefinicaoCampo Serie = CT::Lookup("FK_SerieNota", "Série", "SerieNFe");
  Serie.Nome = "DbLCBSerieNota";
  DefinicaoCampo Inicial = CT::Data("DataInicial", "Data Inicial");
  Inicial.Nome = "EDDataInicial";
  DefinicaoCampo Final = CT::Data("DataFinal", "Data Final", true);
  Final.Nome = "EDDataFinal";
  return {Inicial, Final, Serie,
          NumeroRemessaNFe("NotaInicial", "Nota Inicial", "DbLCBCodigoInicial", Lookup),
          NumeroRemessaNFe("NotaFinal", "Nota Final", "DbLCBCodigoFinal", Lookup)};
}

TKvDbLookupComboBox& CaixaRemessaNFe(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome));
}

bool ComSerieRemessaNFe(TTelaGenerica& Tela) { return Tela.DataSet().FieldByName("FK_SerieNota").AsInteger() != 0; }

// The numbers enabled with a series; without one disabled and cleared.
void HabilitaNumerosRemessaNFe(TTelaGenerica& Tela) {
  const bool ComSerie = ComSerieRemessaNFe(Tela);
  if (!ComSerie) {
    TKvClientDataSet& L = Tela.DataSet();
    L.FieldByName("NotaInicial").Clear();
    L.FieldByName("NotaFinal").Clear();
  }
  for (const char* Nome : {"DbLCBCodigoInicial", "DbLCBCodigoFinal"}) {
    TKvDbLookupComboBox& Caixa = CaixaRemessaNFe(Tela, Nome);
    if (!ComSerie) Caixa.AtualizaExibicao();
    Caixa.SetEnabled(ComSerie);
  }
}

TDateTime DataRemessaNFe(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsDateTime();
}

// The first and the last invoice of the lists: the lookup's rows by number.
void ReleNumerosRemessaNFe(TTelaGenerica& Tela, const char* Lookup) {
  HabilitaNumerosRemessaNFe(Tela);
  if (!ComSerieRemessaNFe(Tela)) return;
  TKvClientDataSet& L = Tela.DataSet();
  TKvClientDataSet Notas;
  Notas.RemoteServer = KvAmbiente().RemoteServer;
  Notas.ProviderName = ProcuraLookup(Lookup).Provedor;
  Notas.CommandText = CodificaPedidoLookup(
      {.Nome = Lookup, .Modo = TModoLookup::Todos, .Colunas = {"CODIGONOTA"}, .Ordem = "CODIGONOTA"});
  Notas.Params.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Notas.Params.CreateParam(TFieldType::ftInteger, "FK_SERIENOTA").Value =
      TValor::Inteiro32(L.FieldByName("FK_SerieNota").AsInteger());
  Notas.Params.CreateParam(TFieldType::ftDate, "dInicial").Value = TValor::Data(DataRemessaNFe(Tela, "DataInicial"));
  Notas.Params.CreateParam(TFieldType::ftDate, "dFinal").Value = TValor::Data(DataRemessaNFe(Tela, "DataFinal"));
  Notas.Abre();
  if (Notas.IsEmpty()) {
    L.FieldByName("NotaInicial").Clear();
    L.FieldByName("NotaFinal").Clear();
  } else {
    Notas.First();
    L.FieldByName("NotaInicial").SetAsInteger(Notas.FieldByName("PK").AsInteger());
    Notas.Last();
    L.FieldByName("NotaFinal").SetAsInteger(Notas.FieldByName("PK").AsInteger());
  }
  for (const char* Nome : {"DbLCBCodigoInicial", "DbLCBCodigoFinal"}) CaixaRemessaNFe(Tela, Nome).AtualizaExibicao();
}

// The number shown by the combo of that field; 0 when empty.
int NumeroRemessaNFe(TTelaGenerica& Tela, const char* Campo) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  if (F.IsNull() || !ComSerieRemessaNFe(Tela)) return 0;
  const TValor Numero = ValorCampoPorPk("NOTAFISCALSAIDA", "CODIGONOTA", F.AsInteger());
  return Numero.EhNulo() ? 0 : static_cast<int>(Numero.ComoInteiro());
}


// Today in both dates (unless preset); the series and a date left changed
// read the numbers again; then the form's own step.
std::vector<DefinicaoEvento> EventosRemessaNFe(const char* Classe, const char* Lookup,
                                               std::function<void(TTelaGenerica&)> Depois) {
  return {{Classe, "OnShow", [Lookup, Depois](TTelaGenerica& Tela) {
             TKvClientDataSet& L = Tela.DataSet();
             for (const char* Data : {"DataInicial", "DataFinal"})
               if (L.FieldByName(Data).IsNull()) L.FieldByName(Data).SetAsDateTime(Date());
             HabilitaNumerosRemessaNFe(Tela);
             const auto Controle = [&Tela](const char* Nome) -> TWinControl& {
               return dynamic_cast<TWinControl&>(*Tela.FindComponent(Nome));
             };
             AoSairComOutroValor(Controle("DbLCBSerieNota"), L, "FK_SerieNota",
                                 [&Tela, Lookup](const std::string&) { ReleNumerosRemessaNFe(Tela, Lookup); });
             for (const auto& [Nome, Campo] : {std::pair{"EDDataInicial", "DataInicial"},
                                               std::pair{"EDDataFinal", "DataFinal"}})
               AoSairComOutroValor(Controle(Nome), L, Campo, [&Tela, Lookup](const std::string&) {
                 if (ComSerieRemessaNFe(Tela)) ReleNumerosRemessaNFe(Tela, Lookup);
               });
             if (Depois) Depois(Tela);
           }}};
}

constexpr char LookupRemessaNFe[] = "NotasNFeRemessa";
constexpr char LookupRemessaDPEC[] = "NotasNFeRemessaDPEC";
constexpr char LookupPeriodoDanfe[] = "NotasNFePeriodo";

int ValorRemessaNFe(const std::vector<int>& Valores, size_t I) { return I < Valores.size() ? Valores[I] : 0; }

}  // namespace

extern const DefinicaoTela TransmissaoNFe;

// The invoice of a preset (series, invoice key and a day number, 0 for the
// invoice's issue date) in both numbers and dates, the focus on "&Confirma";
// the main menu's fourth value is not read.
extern const DefinicaoTela TransmissaoNFe{
    .Classe = "TTransmissaoNFe",
    .Caption = "Remessa de NFe",
    .Rotina = "AbreTransmissaoNFe",
    .Argumentos = "série, nota, data, valor",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = [] {
      std::vector<DefinicaoCampo> C = CamposRemessaNFe(LookupRemessaNFe);
      DefinicaoCampo Imprime = CT::SimNao("ImprimeDanfe", "Imprime Danfe");
      Imprime.Nome = "CBImprimeDanfe";
      C.push_back(Imprime);
      return C;
    }(),
    .Eventos = EventosRemessaNFe("TTransmissaoNFe", LookupRemessaNFe,
                                 [](TTelaGenerica& Tela) {
                                   TKvClientDataSet& L = Tela.DataSet();
                                   L.FieldByName("ImprimeDanfe").SetAsString("S");
                                   if (!L.FieldByName("NotaInicial").IsNull())
                                     Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent("BtnConfirma")));
                                 }),
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          return AbreOperacaoPreenchida(TransmissaoNFe, Dono, [&Valores](TTelaGenerica& Tela) {
            const int Nota = ValorRemessaNFe(Valores, 1);
            if (Nota == 0) return;
            TKvClientDataSet& L = Tela.DataSet();
            TDateTime Data = ValorRemessaNFe(Valores, 2);
            if (Data == 0) {
              const TValor Emissao = ValorCampoPorPk("NOTAFISCALSAIDA", "DATAEMISSAO", Nota);
              if (!Emissao.EhNulo()) Data = Emissao.ComoDataHora();
            }
            L.FieldByName("DataInicial").SetAsDateTime(Data);
            L.FieldByName("DataFinal").SetAsDateTime(Data);
            L.FieldByName("FK_SerieNota").SetAsInteger(ValorRemessaNFe(Valores, 0));
            L.FieldByName("NotaInicial").SetAsInteger(Nota);
            L.FieldByName("NotaFinal").SetAsInteger(Nota);
            for (const char* Nome : {"DbLCBSerieNota", "DbLCBCodigoInicial", "DbLCBCodigoFinal"})
              CaixaRemessaNFe(Tela, Nome).AtualizaExibicao();
          });
        },
    .Execucao = {.Texto = "Realizando Transmissão de NF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TransmiteLoteNFe(&Tela, Tela.DataSet().FieldByName("FK_SerieNota").AsInteger(),
                                        NumeroRemessaNFe(Tela, "NotaInicial"), DataRemessaNFe(Tela, "DataInicial"),
                                        DataRemessaNFe(Tela, "DataFinal"), NumeroRemessaNFe(Tela, "NotaFinal"),
                                        teNormal, Tela.DataSet().FieldByName("ImprimeDanfe").AsString() == "S");
                     }},
};

extern const DefinicaoTela TransmissaoNFeDPEC{
    .Classe = "TTransmissaoNFeDPEC",
    .Caption = "Remessa de NFe - DPEC",
    .Rotina = "AbreTransmissaoNFeDPEC",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = CamposRemessaNFe(LookupRemessaDPEC),
    .Eventos = EventosRemessaNFe("TTransmissaoNFeDPEC", LookupRemessaDPEC, nullptr),
    .Execucao = {.Texto = "Realizando Transmissão de NF-e.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       TransmiteLoteDPEC(&Tela, Tela.DataSet().FieldByName("FK_SerieNota").AsInteger(),
                                         NumeroRemessaNFe(Tela, "NotaInicial"), DataRemessaNFe(Tela, "DataInicial"),
                                         DataRemessaNFe(Tela, "DataFinal"), NumeroRemessaNFe(Tela, "NotaFinal"));
                     }},
};

// Every invoice of the range, whatever its status; the run button "&Imprime".
extern const DefinicaoTela SelImpressaoDanfe{
    .Classe = "TSelImpressaoDanfe",
    .Caption = "Emissão do Danfe",
    .Rotina = "AbreSelImpressaoDanfe",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = CamposRemessaNFe(LookupPeriodoDanfe),
    .Eventos = EventosRemessaNFe("TSelImpressaoDanfe", LookupPeriodoDanfe,
                                 [](TTelaGenerica& Tela) {
                                   dynamic_cast<TControl&>(*Tela.FindComponent("BtnConfirma")).SetCaption("&Imprime");
                                 }),
    .Execucao = {.Texto = "Preparando Impressão do DANFE.",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       ImprimeDanfesSelecionadas(&Tela, Tela.DataSet().FieldByName("FK_SerieNota").AsInteger(),
                                                 NumeroRemessaNFe(Tela, "NotaInicial"),
                                                 DataRemessaNFe(Tela, "DataInicial"), DataRemessaNFe(Tela, "DataFinal"),
                                                 NumeroRemessaNFe(Tela, "NotaFinal"));
                     }},
};
