// The product's tax page: the NCM's defaults, the CEST search, the fields
// each situation leaves usable and the IPI framework check (rules of TCadProdutos).
#include <string>

#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/SelCEST.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/produtos/TributacaoProduto.h"

namespace RegrasCadProdutos {

namespace {

namespace T = TributacaoProduto;

// Reads a lookup's key as an integer. Callers that must tell an empty lookup from a real key test
// IsNull on the field first, through Aplica or directly.
int Chave(TTelaGenerica& Tela, const char* Nome) { return Campo(Tela, Nome).AsInteger(); }

// The field's control usable or not; a field not usable is set to 0.
void Usavel(TTelaGenerica& Tela, const char* Nome, bool Habilitado) {
  // A field without a control on this screen is still cleared below, because the data rule does
  // not depend on the field being shown.
  if (TWinControl* Controle = Tela.ControleDoCampo(Nome)) Controle->SetEnabled(Habilitado);
  // A field already at 0 is not written again. Disabling is therefore destructive: a rate of 18
  // becomes 0 here, and enabling the field later does not bring it back.
  if (!Habilitado && Campo(Tela, Nome).AsFloat() != 0) Campo(Tela, Nome).SetAsFloat(0);
}

// The code of the row of that key in a table with PK and CODIGO.
std::string CodigoDaChave(const char* Tabela, int Chave) {
  // The table name only selects which stored query runs; the key goes in as a parameter. A key
  // without a row gives an empty string, which callers must accept as "no code".
  auto Q = ConsultaTela(std::string("Produtos.CodigoDaChave.") + Tabela);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q->IsEmpty() ? std::string() : Q->FieldByName("CODIGO").AsString();
}

// The situation rules apply to the row being edited whose lookup shows a value.
bool Aplica(TTelaGenerica& Tela, const char* Nome) { return Editando(Tela) && !Campo(Tela, Nome).IsNull(); }

// Copies the tax defaults of one NCM row onto the product being edited. Callers check for edit or
// insert before calling, since the fields are written here without that test. An NCM without a row
// leaves the product as it is.
void AtribuiDadosClassificacao(TTelaGenerica& Tela, int Classificacao) {
  auto Q = ConsultaTela("Produtos.Tributacao");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Classificacao);
  Q->Abre();
  if (Q->IsEmpty()) return;
  // A key the NCM leaves null does not erase the product's own: with only the ICMS situation
  // filled, the other five keys stay as they were.
  for (const char* Nome : {"FK_MensagemPadrao", "FK_OrigemMercadoria", "FK_SituacaoTributariaIcms",
                           "FK_SituacaoTributariaIpi", "FK_SituacaoTributariaPis", "FK_SituacaoTributariaCofins"})
    if (!Q->FieldByName(Nome).IsNull()) Campo(Tela, Nome).SetAsInteger(Q->FieldByName(Nome).AsInteger());
  // Unlike the keys above, these rates are copied without a null test, so they replace whatever
  // the product held.
  for (const char* Nome : {"AliquotaIcms", "ReducaoIcms", "AliquotaIpi", "AliquotaPis", "AliquotaCofins", "AliquotaII",
                           "MargemSubsTributaria"})
    Campo(Tela, Nome).SetAsFloat(Q->FieldByName(Nome).AsFloat());
}

}  // namespace

// Remembers the key on entry so that SaiDaClassificacaoFiscal can tell a real change from merely
// passing through the field.
void EntraNaClassificacaoFiscal(TTelaGenerica& Tela) {
  dynamic_cast<TTelaProduto&>(Tela).ClassificacaoEntrada = Chave(Tela, "FK_ClassificacaoFiscalIPI");
}

void AtribuiClassificacaoFiscal(TTelaGenerica& Tela, int Classificacao) {
  if (!Editando(Tela)) return;
  Campo(Tela, "FK_ClassificacaoFiscalIPI").SetAsInteger(Classificacao);
  // The chosen key also becomes the remembered one, so leaving the field afterwards sees no change
  // and does not ask the same question again.
  dynamic_cast<TTelaProduto&>(Tela).ClassificacaoEntrada = Classificacao;
  // An insert takes the defaults without asking, as the short-circuit skips the message. An
  // existing product may hold rates typed by hand, so there the user decides.
  if (Tela.DataSet().State() == TDataSetState::dsInsert ||
      Mensagem("Deseja atribuir Dados da Classificação Fiscal ?", 3, bmSim) == mrYes)
    AtribuiDadosClassificacao(Tela, Classificacao);
}

void SaiDaClassificacaoFiscal(TTelaGenerica& Tela) {
  TTelaProduto& P = dynamic_cast<TTelaProduto&>(Tela);
  const int Classificacao = Chave(Tela, "FK_ClassificacaoFiscalIPI");
  // With key 10 on entry, leaving with 10 ends here, while leaving with 12 goes on to the defaults
  // and the CEST search.
  if (!Editando(Tela) || Classificacao == P.ClassificacaoEntrada) return;
  // Stored before the question, so a second exit with the same key does nothing, even when the
  // user answered no.
  P.ClassificacaoEntrada = Classificacao;
  if (Tela.DataSet().State() == TDataSetState::dsInsert ||
      Mensagem("Deseja atribuir Dados da Classificação Fiscal ?", 3, bmSim) == mrYes)
    AtribuiDadosClassificacao(Tela, Classificacao);
  // Runs whatever the answer was: the CEST depends on the NCM itself, not on its defaults being
  // taken.
  BuscaCEST(Tela, true);
}

void BuscaCEST(TTelaGenerica& Tela, bool Automatico) {
  const std::string NCM = CodigoDaChave("CLASSIFICACAOFISCALIPI", Chave(Tela, "FK_ClassificacaoFiscalIPI"));
  const std::string CEST = Campo(Tela, "CEST").AsString();
  // Starts as the current CEST, so a selection that leaves it untouched compares equal below and
  // counts as no choice.
  std::string Escolhido = CEST;
  AbreSelCEST(&Tela, NCM, CEST, Escolhido, Automatico);
  // The search may be opened while browsing; only the write needs the product in edit or insert.
  if (Escolhido != CEST && Editando(Tela)) Campo(Tela, "CEST").SetAsString(Escolhido);
}

void AplicaSituacaoIcms(TTelaGenerica& Tela, int Situacao) {
  const T::TCamposIcms C = T::CamposIcms(Situacao);
  Usavel(Tela, "AliquotaIcms", C.Aliquota);
  Usavel(Tela, "PercIcmsDiferido", C.Diferido);
  Usavel(Tela, "ReducaoIcms", C.Reducao);
  // With substitution the margin is opened and the method ends before the two calls below, which
  // would clear the substitution values.
  if (C.Substituicao) {
    if (TWinControl* Margem = Tela.ControleDoCampo("MargemSubsTributaria")) Margem->SetEnabled(true);
    return;
  }
  Usavel(Tela, "MargemSubsTributaria", false);
  Usavel(Tela, "ReducaoIcmsST", false);
}

void AplicaSituacaoIpi(TTelaGenerica& Tela, int Situacao) {
  // Takes the situation as an argument instead of reading the product's field, so a supplier row's
  // situation can drive the same rule.
  Usavel(Tela, "AliquotaIpi", T::AliquotaIpiUsavel(Situacao));
}

void MudaSituacaoIcms(TTelaGenerica& Tela) {
  if (Aplica(Tela, "FK_SituacaoTributariaIcms")) AplicaSituacaoIcms(Tela, Chave(Tela, "FK_SituacaoTributariaIcms"));
}

void MudaSituacaoIpi(TTelaGenerica& Tela) {
  if (Aplica(Tela, "FK_SituacaoTributariaIpi")) AplicaSituacaoIpi(Tela, Chave(Tela, "FK_SituacaoTributariaIpi"));
}

void MudaSituacaoPisCofins(TTelaGenerica& Tela) {
  // Aplica is not used here because PIS and COFINS have separate lookups, and one may be empty
  // while the other is filled.
  if (!Editando(Tela)) return;
  // A kind by value per unit keeps the rates off whatever the situations.
  const int Tipo = Chave(Tela, "FK_TipoCalculoPisCofins");
  // An empty calculation kind counts as calculation by rate, leaving the decision to the
  // situations.
  const bool PorAliquota = Campo(Tela, "FK_TipoCalculoPisCofins").IsNull() || T::CalculoPorAliquota(Tipo);
  // A rate is usable when both the kind and its situation allow it. An empty situation leaves its
  // rate and control untouched.
  if (!Campo(Tela, "FK_SituacaoTributariaPis").IsNull())
    Usavel(Tela, "AliquotaPis", PorAliquota && T::AliquotaPisCofinsUsavel(Chave(Tela, "FK_SituacaoTributariaPis")));
  if (!Campo(Tela, "FK_SituacaoTributariaCofins").IsNull())
    Usavel(Tela, "AliquotaCofins",
           PorAliquota && T::AliquotaPisCofinsUsavel(Chave(Tela, "FK_SituacaoTributariaCofins")));
}

void MudaOrigem(TTelaGenerica& Tela) {
  if (Aplica(Tela, "FK_OrigemMercadoria"))
    Usavel(Tela, "AliquotaII", T::AliquotaIIUsavel(Chave(Tela, "FK_OrigemMercadoria")));
}

void MudaTipoCalculoPisCofins(TTelaGenerica& Tela) {
  if (!Aplica(Tela, "FK_TipoCalculoPisCofins")) return;
  const int Tipo = Chave(Tela, "FK_TipoCalculoPisCofins");
  const bool PorAliquota = T::CalculoPorAliquota(Tipo);
  // Rates and unit values exclude each other: a kind by rate clears and disables both unit values,
  // a kind by value does the same to both rates.
  for (const char* Nome : {"AliquotaPis", "AliquotaCofins"}) Usavel(Tela, Nome, PorAliquota);
  for (const char* Nome : {"ValorUnitarioPis", "ValorUnitarioCofins"}) Usavel(Tela, Nome, !PorAliquota);
  // A substitution kind puts the same situation in both lookups. This must come before the last
  // call, which judges the rates by the situations now in the fields.
  if (T::CalculoPorSubstituicao(Tipo)) {
    auto Q = ConsultaTela("Produtos.SituacaoPisCofinsCodigo5");
    Q->Abre();
    if (!Q->IsEmpty())
      for (const char* Nome : {"FK_SituacaoTributariaPis", "FK_SituacaoTributariaCofins"})
        Campo(Tela, Nome).SetAsInteger(Q->FieldByName("PK").AsInteger());
  }
  // Narrows what the loop above opened: a kind by rate enables both rates, and a situation that
  // takes no rate then closes its own again.
  MudaSituacaoPisCofins(Tela);
}

void HabilitaTributos(TTelaGenerica& Tela) {
  // The button is set before the edit test below, so it is also disabled when the screen returns
  // to browsing. The pointer cast lets a screen of another class pass.
  if (TTelaProduto* P = dynamic_cast<TTelaProduto*>(&Tela); P && P->BtnBuscaCEST)
    P->BtnBuscaCEST->SetEnabled(Editando(Tela));
  if (!Editando(Tela)) return;
  MudaSituacaoIcms(Tela);
  MudaSituacaoIpi(Tela);
  MudaOrigem(Tela);
  // Without a kind the unit values are left alone, and the situations alone settle the rates.
  if (Campo(Tela, "FK_TipoCalculoPisCofins").IsNull()) return MudaSituacaoPisCofins(Tela);
  // The kind's rates and unit values, the situations left as they are.
  const bool PorAliquota = T::CalculoPorAliquota(Chave(Tela, "FK_TipoCalculoPisCofins"));
  // MudaTipoCalculoPisCofins is not called here because a substitution kind would overwrite the
  // saved situations each time editing starts.
  for (const char* Nome : {"ValorUnitarioPis", "ValorUnitarioCofins"}) Usavel(Tela, Nome, !PorAliquota);
  MudaSituacaoPisCofins(Tela);
}

void ConfereEnquadramentoIpi(TTelaGenerica& Tela) {
  if (!Editando(Tela) || Campo(Tela, "FK_EnquadramentoIpi").IsNull()) return;
  auto Q = ConsultaTela("Produtos.GrupoCstEnquadramentoIpi");
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave(Tela, "FK_EnquadramentoIpi"));
  Q->Abre();
  const std::string Grupo = Q->IsEmpty() ? std::string() : Q->FieldByName("GRUPOCST").AsString();
  const std::string Codigo = CodigoDaChave("SITUACAOTRIBUTARIAIPI", Chave(Tela, "FK_SituacaoTributariaIpi"));
  // A missing IPI situation is checked as code 0 instead of being converted from an empty string,
  // which std::stoi rejects with an exception.
  const int CodigoIpi = Codigo.empty() ? 0 : std::stoi(Codigo);
  if (T::EnquadramentoIpiCompativel(CodigoIpi, Grupo)) return;
  Mensagem("Código de Situação Tributária do IPI incompatível com o Código de Enquadramento Legal do IPI.", 1);
  // Runs after the message, so the user returns to the framework field to correct it. The value
  // typed is not erased.
  Tela.MantemFoco();
}

}  // namespace RegrasCadProdutos
