/*
 * Prints one layout for a range of invoices, with the actual run behind the replaceable function
 * ImprimeLayout. The fields hold keys, so Imprime first turns the two invoice keys into invoice
 * numbers, then builds text parameters and a title from them. The constructor ties the invoice
 * boxes to the series box, refreshing them when the series is left with another value.
 */
#include "forms/fiscal/SelImpressaoMinutaDespacho.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/comum/CamposTela.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

namespace {

// Both ends of the range use this same lookup, limited to the chosen series; only the field,
// caption and control name differ.
DefinicaoCampo NotaMinutaDespacho(const char* Campo, const char* Caption, const char* Nome) {
  DefinicaoCampo C = CamposTela::Lookup(Campo, Caption, "NotasSerieNaoCanceladas", true);
  C.Nome = Nome;
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

DefinicaoCampo NomeadoMinutaDespacho(const char* Nome, DefinicaoCampo C) {
  C.Nome = Nome;
  return C;
}

// The invoice number of the key in the field.
std::string NumeroMinutaDespacho(TTelaGenerica& Tela, const char* Campo) {
  // Looks the number up by primary key; when none is found the result is empty text, not "0".
  const TValor Numero =
      ValorCampoPorPk("NOTAFISCALSAIDA", "CODIGONOTA", Tela.DataSet().FieldByName(Campo).AsInteger());
  return Numero.EhNulo() ? std::string() : std::to_string(Numero.ComoInteiro());
}

// Nome must name a lookup box of the form; a control of another type makes the cast throw.
TKvDbLookupComboBox& CaixaMinutaDespacho(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.FindComponent(Nome));
}

}  // namespace

extern const DefinicaoTela SelImpressaoMinutaDespacho;

TSelImpressaoMinutaDespacho::TSelImpressaoMinutaDespacho(TComponent* Dono)
    : TTelaGenerica(Dono, SelImpressaoMinutaDespacho),
      ImprimeLayout([](TComponent* Dono, int PkLayout, const std::string& Titulo,
                       const std::vector<std::string>& Parametros) {
        ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Parametros, true);
      }) {
  auto& Confirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  Confirma.SetCaption("&Imprime");
  Confirma.OnClick = [this](TComponent*) { Imprime(); };
  // The invoices of the series left read again; their boxes show it first.
  AoSairComOutroValor(*ControleDoCampo("FK_SerieNota"), DataSet(), "FK_SerieNota", [this](const std::string&) {
    CaixaMinutaDespacho(*this, "DbLCBSerieNota").AtualizaExibicao();
    for (const char* Nome : {"DbLCBNotaInicial", "DbLCBNotaFinal"}) CaixaMinutaDespacho(*this, Nome).AtualizaExibicao();
  });
}

void TSelImpressaoMinutaDespacho::Imprime() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& L = DataSet();
  // Posts the pending edit, so the keys below come from the settled record.
  if (L.State() != TDataSetState::dsBrowse) L.Post();
  const std::string Inicial = NumeroMinutaDespacho(*this, "NotaInicial");
  const std::string Final = NumeroMinutaDespacho(*this, "NotaFinal");
  const int Configuracao = L.FieldByName("FK_Configuracao").AsInteger();
  // The invoices go by number but the series by its key. For invoices 120 to 135 the first two
  // lines are "CodigoInicial=120" and "CodigoFinal=135", and the title ends in "Notas 120 a 135".
  const std::vector<std::string> Parametros{"CodigoInicial=" + Inicial, "CodigoFinal=" + Final,
                                            "FK_SerieNota=" + L.FieldByName("FK_SerieNota").AsString()};
  // Everything needed is already copied, so the record returns to edit before the run; the form
  // stays editable even if printing throws.
  L.Edit();
  ImprimeLayout(this, Configuracao, "Minuta de Despacho - Notas " + Inicial + " a " + Final, Parametros);
}

extern const DefinicaoTela SelImpressaoMinutaDespacho{
    .Classe = "TSelImpressaoMinutaDespacho",
    .Caption = "Impressão de Minuta de Despacho",
    .Rotina = "AbreSelImpressaoMinutaDespacho",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoMinutaDespacho("DbLCBSerieNota", CamposTela::Lookup("FK_SerieNota", "Série Nota", "SeriesNota", true)),
               NotaMinutaDespacho("NotaInicial", "Nota Inicial", "DbLCBNotaInicial"),
               NotaMinutaDespacho("NotaFinal", "Nota Final", "DbLCBNotaFinal"),
               NomeadoMinutaDespacho("DbLCBConfiguracao",
                                     CamposTela::Lookup("FK_Configuracao", "Configuração", "LayoutsMinutaDespacho", true))},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelImpressaoMinutaDespacho(Dono); },
};
