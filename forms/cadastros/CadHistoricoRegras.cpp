/*
 * Applies field rules to a form passed in by reference and keeps no state of its own. The public
 * functions mostly name fields and tables, while the private helpers hold the shared logic: one
 * copies a looked-up code and description, the other clears and locks an apportionment. Changes to
 * the record or to its locks happen only while the form's dataset is in insert or edit. The
 * accounting account takes a separate path, between a plain edit and a nested dataset whose cursor
 * position is shared by the helper that searches it and the functions that then read or write the
 * row.
 */
#include "forms/cadastros/CadHistoricoRegras.h"

#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasHistorico {

namespace {

bool Editando(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

// Only an exact "S" turns a setting on; an empty or any other value counts as off.
bool Configuracao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

void Habilita(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  // The reference cast throws std::bad_cast if the field's control is not a lookup combo, so this
  // is only for lookup fields.
  auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Campo));
  Combo.SetEnabled(Habilitado);
  if (TWinControl* Descricao = Combo.EditAssociado()) Descricao->SetEnabled(Habilitado);
}

// Code and description of the table's row that the key field names, into
// the record's display fields; both cleared without a row.
void Copia(TTelaGenerica& Tela, const char* Chave, const std::string& Tabela, const std::string& ColunaCodigo,
           const char* Codigo, const char* Descricao) {
  if (!Editando(Tela)) return;
  TKvClientDataSet& D = Tela.DataSet();
  const TField& K = D.FieldByName(Chave);
  // Without a key the old code and description must go too, or they would describe a choice no
  // longer made.
  if (K.IsNull()) {
    D.FieldByName(Codigo).Clear();
    D.FieldByName(Descricao).Clear();
    return;
  }
  D.FieldByName(Codigo).SetValue(ValorCampoPorPk(Tabela, ColunaCodigo, K.AsInteger()));
  D.FieldByName(Descricao).SetValue(ValorCampoPorPk(Tabela, "DESCRICAO", K.AsInteger()));
}

// A direct choice excludes its apportionment.
void Exclui(TTelaGenerica& Tela, const char* Direto, const char* Rateio, bool RateioPermitido) {
  if (!Editando(Tela)) return;
  const bool Escolhido = !Tela.DataSet().FieldByName(Direto).IsNull();
  // The value is cleared before the control is locked. With an area and an apportionment both
  // filled, the apportionment becomes null and its combo is disabled; with no area, the combo
  // follows the setting alone and the value is left as it is.
  if (Escolhido && !Tela.DataSet().FieldByName(Rateio).IsNull()) Tela.DataSet().FieldByName(Rateio).Clear();
  Habilita(Tela, Rateio, !Escolhido && RateioPermitido);
}

// The nested row of type 1 of the current company, the dataset on it; false when none.
bool LocalizaConta(TKvClientDataSet& Contas) {
  const int Empresa = KvAmbiente().PkEmpresa();
  // The search moves the cursor: on success it stays on the row found, which callers rely on, and
  // on failure it ends past the last row.
  for (Contas.First(); !Contas.Eof(); Contas.Next())
    if (Contas.FieldByName("FK_TipoContaContabil").AsInteger() == 1 &&
        Contas.FieldByName("FK_Empresas").AsInteger() == Empresa)
      return true;
  return false;
}

// The account's edit; null when the accounting integration is not offered.
TEdit* EditConta(TTelaGenerica& Tela) {
  // A component that is not found gives a null cast, so both absence and a hidden parent end in
  // null.
  auto* Edit = dynamic_cast<TEdit*>(Tela.FindComponent("DbECalcContaContabil"));
  return Edit && Edit->Parent()->Visible() ? Edit : nullptr;
}

}  // namespace

void AplicaConfiguracao(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  Habilita(Tela, "FK_ClassFinanceira", Configuracao("UtilizaClassFinanceira"));
  // The apportionments go through the exclusion rule instead of being enabled from the setting
  // directly, so a setting of "S" cannot unlock one that a direct choice already excludes.
  AplicaArea(Tela);
  AplicaCentroCusto(Tela);
}

void ConfereClassificacao(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  const TField& K = Tela.DataSet().FieldByName("FK_ClassFinanceira");
  if (K.IsNull()) return;
  const TValor Titulo = ValorCampoPorPk("CLASSFINANCEIRA", "TITULOGRUPO", K.AsInteger());
  // A null title flag lets the classification through, as does any value but "S". On refusal the
  // key stays in the field; only the message and the kept focus hold the user there.
  if (Titulo.EhNulo() || Titulo.ComoTexto() != "S") return;
  Mensagem("Lançamento não permitido em título de grupo.", 1);
  Tela.MantemFoco();
}

void CopiaClassificacao(TTelaGenerica& Tela) {
  Copia(Tela, "FK_ClassFinanceira", "CLASSFINANCEIRA", "CODIGOCLASSIFICACAO", "CodigoClassificacao",
        "DescricaoClassFinanceira");
}

void CopiaRateioAreas(TTelaGenerica& Tela) {
  Copia(Tela, "FK_RateioAreasEmpresa", "RATEIOAREASEMPRESA", "CODIGO", "CodigoRateioAreasEmpresa",
        "DescricaoAreasEmpresa");
}

void CopiaRateioCentroCusto(TTelaGenerica& Tela) {
  Copia(Tela, "FK_RateioCentroCusto", "RATEIOCENTROCUSTO", "CODIGO", "CodigoCentroCusto", "DescricaoCentroCusto");
}

void AplicaArea(TTelaGenerica& Tela) {
  Exclui(Tela, "FK_AreasEmpresa", "FK_RateioAreasEmpresa", Configuracao("UtilizaRateioAreas"));
}

void AplicaCentroCusto(TTelaGenerica& Tela) {
  Exclui(Tela, "FK_CentroCusto", "FK_RateioCentroCusto", Configuracao("UtilizaRateioCentroCusto"));
}

void ModoEdicao(TTelaGenerica& Tela) { AplicaConfiguracao(Tela); }

void MostraConta(TTelaGenerica& Tela, TKvClientDataSet& Contas) {
  TEdit* Conta = EditConta(Tela);
  if (!Conta) return;
  // Active is tested first, so a closed dataset is never searched. An empty text is set when no
  // row matches, so that the previous record's account does not linger.
  Conta->SetText(Contas.Active() && LocalizaConta(Contas) ? Contas.FieldByName("Conta").AsString() : std::string());
}

void GravaConta(TTelaGenerica& Tela, TKvClientDataSet& Contas) {
  TEdit* Edit = EditConta(Tela);
  if (!Edit || !Editando(Tela)) return;
  const std::string Conta = Utf8::Apara(Edit->Text());
  // This leaves the cursor on the row that the delete, comparison and edit below act on; nothing
  // may move Contas in between.
  const bool Existe = LocalizaConta(Contas);
  if (Conta.empty()) {
    if (Existe) Contas.Delete();
    return;
  }
  // An unchanged account returns before Edit, so the nested row is not posted for nothing.
  if (Existe && Contas.FieldByName("Conta").AsString() == Conta) return;
  if (Existe) {
    Contas.Edit();
  } else {
    Contas.Append();
    // The generator is read only for an appended row; an edited one keeps its key.
    Contas.FieldByName("Pk").SetAsInteger(LeGenerator("G_CONTACONTABILANALITICA"));
  }
  Contas.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  Contas.FieldByName("FK_TipoContaContabil").SetAsInteger(1);
  Contas.FieldByName("FK_Historico").SetAsInteger(Tela.DataSet().FieldByName("Pk").AsInteger());
  Contas.FieldByName("Conta").SetAsString(Conta);
  Contas.Post();
}

void LigaPesquisaArea(TTelaGenerica& Tela) {
  auto& Area = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo("FK_AreasEmpresa"));
  // The handler holds the form by reference, so it must not outlive it. It passes the current area
  // and writes the answer to Chave, the caller's variable.
  Area.OnClickBtnConsulta = [&Tela](TComponent*, int& Chave) {
    Chave = AbreSelAreaEmpresa(&Tela, Tela.DataSet().FieldByName("FK_AreasEmpresa").AsInteger());
  };
}

}  // namespace RegrasHistorico
