// The entry dialog of a cash movement that is neither a sale nor a
// withdrawal: its value and history text, both required, the text typed in
// upper case or picked among the company's cash history texts (a text typed
// is never overwritten by one picked).
#include "forms/balcao/CadOutrosLctosCaixa.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaDadosChamador.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/base/Texto.h"
#include "platform/ui/Controles.h"

extern const DefinicaoTela CadOutrosLctosCaixa;

namespace {

// The caption the caller gave, and the buttons' own captions.
void MostraLancamento(TTelaGenerica& Tela) {
  Tela.SetCaption(Tela.FonteDados().DataSet()->FieldByName("Titulo").AsString());
  dynamic_cast<TBitBtn&>(*Tela.FindComponent("BtnConfirma")).SetCaption("Confim&a");
  dynamic_cast<TBitBtn&>(*Tela.FindComponent("BtnCancela")).SetCaption("&Cancela");
}

// A history text picked goes to the history edit only while it is empty;
// the pick is cleared either way.
void PegaHistorico(TTelaGenerica& Tela) {
  TClientDataSet& L = *Tela.FonteDados().DataSet();
  const int Historico = L.FieldByName("FK_Historico").AsInteger();
  if (Historico == 0) return;
  if (L.State() == TDataSetState::dsBrowse) L.Edit();
  if (Utf8::Apara(L.FieldByName("Historico").AsString()).empty()) {
    const TValor Texto = ValorCampoPorPk("HISTORICO", "DESCRICAO", Historico);
    if (!Texto.EhNulo()) L.FieldByName("Historico").SetAsString(Texto.ComoTexto());
  }
  L.FieldByName("FK_Historico").Clear();
  if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent("DbLCBHistorico")))
    Lookup->AtribuiText("");
}

}  // namespace

extern const DefinicaoTela CadOutrosLctosCaixa{
    .Classe = "TCadOutrosLctosCaixa",
    .Caption = "Lançamentos Avulsos",
    .Rotina = "AbreCadOutrosLctosCaixa",
    .Argumentos = "",
    .DataSet = "cdsLancamento",
    .Tipo = TTipoTela::Dialogo,
    .Campos = {[] {
                 DefinicaoCampo C = CamposTela::Numero("Valor", "Valor", "999.999.999,99");
                 C.Nome = "ENValor";
                 C.Obrigatorio = true;
                 return C;
               }(),
               [] {
                 DefinicaoCampo C = CamposTela::Maiusculo("Historico", "Histórico", 60);
                 C.Nome = "ECHistorico";
                 C.Obrigatorio = true;
                 return C;
               }(),
               [] {
                 DefinicaoCampo C = CamposTela::Lookup("FK_Historico", "", "HistoricosCaixa");
                 C.Nome = "DbLCBHistorico";
                 return C;
               }()},
    .Eventos = {{"TCadOutrosLctosCaixa", "OnShow", MostraLancamento}, {"DbLCBHistorico", "OnExit", PegaHistorico}},
};

bool AbreCadOutrosLctosCaixa(TComponent* Dono, const std::string& Caption, std::string& Historico, TDecimal& Valor) {
  TKvClientDataSet Lancamento;
  Lancamento.FieldDefs = {{.Name = "Valor", .DataType = TFieldType::ftBCD, .Size = 2},
                          {.Name = "Historico", .DataType = TFieldType::ftString, .Size = 60},
                          {.Name = "FK_Historico", .DataType = TFieldType::ftInteger},
                          {.Name = "Titulo", .DataType = TFieldType::ftString, .Size = 60}};
  Lancamento.CreateDataSet();
  Lancamento.Append();
  Lancamento.FieldByName("Titulo").SetAsString(Caption);
  if (!AbreDialogoDados(CadOutrosLctosCaixa, Dono, Lancamento, false)) return false;
  Historico = Lancamento.FieldByName("Historico").AsString();
  Valor = Lancamento.FieldByName("Valor").AsBCD().ComEscala(2);
  return true;
}
